#pragma once
// The folders the trainer works with, fixed once at start-up: its program folder, the work
// folder "DRILLOW" (beep sound, unpacked audio), the words folder "WORDS" (group files of
// word lists) and the audio folder of the installation. Stored folders end with a separator.
#include <QString>

namespace drill {

struct ProgramFolders
{
    QString program; // no trailing separator
    QString work;
    QString words;
    QString audio;   // empty when the installation names none
    QString reportExtension = QStringLiteral("000");

    // Folders of an installation; `development` switches work and words to the
    // development tree.
    static ProgramFolders of(const QString &programFolder, const QString &audioFolder, bool development);

    // The help index page in the program folder, found without regard to letter case.
    QString helpPage() const;

    // The development tree: "I:\ZAZEDEZEZURID\Drillo\" on Windows, the folder
    // "ZAZEDEZEZURID/Drillo" in the user's home elsewhere.
    static QString developmentRoot();
};

} // namespace drill
