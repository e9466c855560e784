#pragma once
// The list installer that the distribution drive carries: copies the drive's group files
// into the words folder of another computer's installation. Group files of the same name
// are replaced (each in one step), other group files stay as they are.
#include <QString>
#include <QStringList>

namespace drill {

namespace ListInstaller {

inline constexpr char kSettingsFile[] = "TANDORIX.INI";
inline constexpr char kWordsFolder[] = "WORDS";

// True when the folder is an installation of the package: it holds the settings file.
bool isInstallation(const QString &folder);

// The installation to install into: `given` when not empty, else the first of
// `candidates` that is an installation; empty when there is none.
QString findInstallation(const QString &given, const QStringList &candidates);

struct Installed
{
    QString fileName;
    QString groupName;
};

struct Report
{
    QList<Installed> installed;
    QStringList errors;
    bool ok() const { return errors.isEmpty() && !installed.isEmpty(); }
    // What the installer tells the teacher.
    QString text(const QString &installation) const;
};

// Copies every group file ("wordsNNN.dat") of `sourceWords` into the installation's
// words folder.
Report install(const QString &sourceWords, const QString &installation);

} // namespace ListInstaller

} // namespace drill
