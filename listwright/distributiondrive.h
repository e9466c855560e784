#pragma once
// Preparing a removable drive for list distribution: a fresh copy of the words folder in
// the drive's "WORDS" folder and the list installer in its root. Plain file work, no
// widgets; failures come back as text for the drive window to show.
#include <QString>
#include <QStringList>

namespace drill {

namespace DistributionDrive {

inline constexpr char kWordsFolder[] = "WORDS";
#ifdef Q_OS_WIN
inline constexpr char kInstallerName[] = "SETUP.EXE";
#else
inline constexpr char kInstallerName[] = "SETUP";
#endif
inline constexpr char kInstallerFolder[] = "EDITOR";

// True when the folder holds at least one (non-hidden) file: the sign that a drive is
// inserted and readable.
bool holdsAnyFile(const QString &folder);

// The installer of an installation: program folder + "EDITOR/SETUP" (found without
// regard to letter case).
QString installerOf(const QString &programFolder);

struct Result
{
    bool ok = false;
    QString error;         // why the drive was not prepared; empty on success
    QString wordsFolder;   // the drive's words folder, ending with a separator
};

// Copies every file of `wordsFolder` into driveRoot + "WORDS/", whose old files are
// deleted, and `installer` (unless empty) to the drive root. Everything is first copied
// into a scratch folder on the drive; the drive's old lists are replaced only once the
// whole copy is there, so a drive that is full, read-only or pulled out keeps its old
// lists.
Result prepare(const QString &driveRoot, const QString &wordsFolder, const QString &installer);

} // namespace DistributionDrive

} // namespace drill
