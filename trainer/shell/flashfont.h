#pragma once
// The program's own flash font: the TrueType file "<base>.TTF" of the program folder is
// registered for this process and the face "Quorvane000" is made to resolve to it. The
// faces the text styles name ("MS Sans Serif", "Arial") are mapped onto installed
// sans-serif fonts.
#include <QString>

namespace drill {

class FlashFont
{
public:
    static constexpr char kBaseName[] = "RUREDAV";
    static constexpr char kCannotCreate[] = "*Can't create font!";

    // Registers the font file; false when it is missing or unusable (after one retry).
    bool registerFont(const QString &programFolder, const QString &baseName = QString::fromLatin1(kBaseName));
    // Removes the registration again; nothing happens when none was made.
    void unregister();
    bool registered() const { return m_id >= 0; }
    // Family name of the registered file.
    QString family() const { return m_family; }

    // Maps the style faces onto installed fonts (once per process).
    static void substituteSystemFaces();

private:
    int m_id = -1;
    QString m_family;
};

} // namespace drill
