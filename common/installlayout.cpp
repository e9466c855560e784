/*
 * Works out where an installation writes. Without a data folder, all paths stay in the
 * installation folder. With one, records go to its "records" folder and each user's work folder
 * goes to that user's runtime or cache folder. read builds the layout from the marker file, and
 * prepareWorkFolder makes and fills the folder that workFolder names.
 */
#include "common/installlayout.h"

#include "common/inifile.h"
#include "common/pathnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace drill {

UserFolders UserFolders::ofEnvironment()
{
    return UserFolders{qEnvironmentVariable("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_CACHE_HOME"),
                       QDir::homePath()};
}

// The data folder is cleaned and given a final separator, so localRecords can append "records"
// directly; an empty one stays empty and means a folder installation.
InstallLayout::InstallLayout(const QString &installationFolder, const QString &dataFolder)
    : m_installation(QDir::cleanPath(installationFolder)),
      m_data(dataFolder.isEmpty() ? QString() : PathNames::withSeparator(QDir::cleanPath(dataFolder)))
{
}

InstallLayout InstallLayout::read(const QString &installationFolder)
{
    const PathNames::Entry marker = PathNames::find(installationFolder, QString::fromLatin1(kMarkerFile));
    if (!marker.isFile())
        return InstallLayout(installationFolder, QString());
    const IniFile ini(marker.path, QString::fromLatin1(kSection));
    const QString data = ini.read(QString::fromLatin1(kDataFolderKey)).trimmed();
    // Only an absolute folder can be meant: a relative one would depend on where the program
    // was started from.
    return InstallLayout(installationFolder, QDir::isAbsolutePath(data) ? data : QString());
}

QString InstallLayout::localRecords(const QString &recordsProgramFolder) const
{
    if (!isSystem())
        return PathNames::withSeparator(recordsProgramFolder);
    return PathNames::withSeparator(m_data + QString::fromLatin1(kRecordsFolder));
}

QString InstallLayout::workFolder(const UserFolders &user) const
{
    if (!isSystem())
        return PathNames::withSeparator(PathNames::resolve(m_installation, QString::fromLatin1(kWorkFolder)));
    QString base = user.runtime;
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::isAbsolutePath(user.cache) ? user.cache : user.home + QStringLiteral("/.cache");
    return PathNames::withSeparator(QDir::cleanPath(base + QLatin1Char('/') + QString::fromLatin1(kUserFolder)
                                                    + QLatin1Char('/') + QString::fromLatin1(kWorkFolder)));
}

bool InstallLayout::prepareWorkFolder(const QString &workFolder) const
{
    if (!QDir().mkpath(workFolder))
        return false;
    const QString shipped = PathNames::resolve(m_installation, QString::fromLatin1(kWorkFolder));
    const QStringList files = QDir(shipped).entryList(QDir::Files);
    for (const QString &name : files) {
        const QString target = QDir(workFolder).filePath(name);
        // Files the user already has are left untouched. A failed copy is ignored: the result is
        // true once the folder exists.
        if (!QFileInfo::exists(target))
            QFile::copy(QDir(shipped).filePath(name), target);
    }
    return true;
}

} // namespace drill
