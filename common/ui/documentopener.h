#pragma once
// Opens a document with the application the system associates with it and turns what can
// go wrong into the trainer's error texts. The empty text means nothing to report. A help
// page (HTML) that no program of the system can show opens in the program's own help
// viewer instead, so the help works on a computer without a browser.
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace drill {

namespace DocumentTexts {
inline constexpr char kNoProgram[] = "No program on this computer can show the page.";
inline constexpr char kFileNotFound[] = "Error: File not found.  Couldn't Execute!";
inline constexpr char kPathNotFound[] = "Error: Path not found. Couldn't Execute!";
inline constexpr char kBadFormat[] = "Error:  Bad File Format. Couldn't Execute!";
} // namespace DocumentTexts

class DocumentOpener
{
public:
    // What the system offers; a call left unset is the system's own.
    struct System
    {
        // Whether some program of the system shows files like this one.
        std::function<bool(const QString &path)> hasProgramFor;
        // Hands the file to that program (QDesktopServices::openUrl); false when refused.
        std::function<bool(const QUrl &url)> open;
    };

    // Help pages shown by the program itself get a window owned by `owner`'s window (a
    // window of their own when there is no owner).
    explicit DocumentOpener(System system = {}, QWidget *owner = nullptr);

    // A missing folder or file is told apart before the system is asked. A help page the
    // system cannot show goes to the help viewer; any other document gives kNoProgram.
    QString open(const QString &path) const;

    // Whether the help viewer can show this file (an HTML page).
    static bool isHelpPage(const QString &path);

private:
    System m_system;
    QWidget *m_owner = nullptr;
};

} // namespace drill
