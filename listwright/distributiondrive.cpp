/*
 * Copies the words folder's list files, and optionally a list installer, onto a drive. `prepare`
 * first checks that the drive takes a file and that the installer exists. It then copies
 * everything into a temporary folder on that same drive, and only then deletes the drive's old
 * words files and renames the staged files into place. A failure before that deletion leaves the
 * drive's lists as they were. The temporary folder is deleted with whatever it still holds when
 * `prepare` returns.
 */
#include "listwright/distributiondrive.h"

#include "common/pathnames.h"
#include "listwright/setup/grouplock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace drill {

namespace DistributionDrive {

namespace {

// The files of a folder, less the lock files that an editor changing a group holds.
QStringList filesOf(const QString &folder)
{
    // Without QDir::Hidden, hidden files are not listed, so they are never copied; names come
    // sorted.
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    names.removeIf([](const QString &name) { return GroupLock::isLockFileName(name); });
    return names;
}

QString copyError(const QString &from, const QString &to, const QFile &file)
{
    return QStringLiteral("%1 could not be copied to %2 (%3)")
        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), file.errorString());
}

} // namespace

bool holdsAnyFile(const QString &folder)
{
    // An empty path is refused before QFileInfo sees it, so it counts as holding nothing.
    return !folder.isEmpty() && QFileInfo(folder).isDir() && !filesOf(folder).isEmpty();
}

QString installerOf(const QString &programFolder)
{
    return PathNames::resolvePath(programFolder, QString::fromLatin1(kInstallerFolder) + QLatin1Char('/')
                                                     + QString::fromLatin1(kInstallerName));
}

Result prepare(const QString &driveRoot, const QString &wordsFolder, const QString &installer)
{
    Result r;
    const QString root = PathNames::withSeparator(driveRoot);

    // Can the drive be written at all? Asked before anything on it is touched.
    {
        // The probe file gets a unique name from the X's and is deleted when this block ends.
        QTemporaryFile probe(root + QStringLiteral("lwprobe-XXXXXX"));
        if (!probe.open()) {
            r.error = QStringLiteral("The drive %1 cannot be written (%2)")
                          .arg(QDir::toNativeSeparators(root), probe.errorString());
            return r;
        }
    }
    // An empty installer path means no installer is placed; a path given but not an existing file
    // stops before any copying.
    if (!installer.isEmpty() && !QFileInfo(installer).isFile()) {
        r.error = QStringLiteral("The list installer %1 was not found")
                      .arg(QDir::toNativeSeparators(installer));
        return r;
    }

    // Staging on the target drive itself lets the later renames move files within one drive
    // instead of copying them again.
    QTemporaryDir scratch(root + QStringLiteral("lwcopy-XXXXXX"));
    if (!scratch.isValid()) {
        r.error = QStringLiteral("The drive %1 cannot be written (%2)")
                      .arg(QDir::toNativeSeparators(root), scratch.errorString());
        return r;
    }
    const QString staged = PathNames::withSeparator(scratch.path());
    const QString source = PathNames::withSeparator(wordsFolder);
    const QStringList names = filesOf(source);
    for (const QString &name : names) {
        QFile file(source + name);
        if (!file.copy(staged + name)) {
            r.error = copyError(source + name, root, file);
            return r;
        }
    }
    const QString stagedInstaller = staged + QStringLiteral(".installer");
    if (!installer.isEmpty()) {
        QFile file(installer);
        if (!file.copy(stagedInstaller)) {
            r.error = copyError(installer, root, file);
            return r;
        }
    }

    // The whole copy is on the drive: now replace the old lists by it.
    const QString words = PathNames::resolve(root, QString::fromLatin1(kWordsFolder));
    QDir wordsDir(words);
    if (wordsDir.exists()) {
        // Hidden and system files are deleted too, so the folder ends up with exactly the copied
        // lists; subfolders are left alone.
        const QStringList old = wordsDir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : old) {
            if (!wordsDir.remove(name)) {
                r.error = QStringLiteral("%1 could not be deleted")
                              .arg(QDir::toNativeSeparators(wordsDir.filePath(name)));
                return r;
            }
        }
    } else if (!QDir().mkpath(words)) {
        r.error = QStringLiteral("The folder %1 could not be created").arg(QDir::toNativeSeparators(words));
        return r;
    }
    const QString target = PathNames::withSeparator(words);
    for (const QString &name : names) {
        if (!QFile::rename(staged + name, target + name)) {
            r.error = QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(target + name));
            return r;
        }
    }
    if (!installer.isEmpty()) {
        const QString placed = PathNames::resolve(root, QString::fromLatin1(kInstallerName));
        // QFile::rename does not overwrite an existing file, so an installer already on the drive
        // is removed first.
        if (QFileInfo::exists(placed) && !QFile::remove(placed)) {
            r.error = QStringLiteral("%1 could not be replaced").arg(QDir::toNativeSeparators(placed));
            return r;
        }
        if (!QFile::rename(stagedInstaller, placed)) {
            r.error = QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(placed));
            return r;
        }
    }
    r.ok = true;
    // The folder path handed back ends with a separator, ready to have file names appended.
    r.wordsFolder = target;
    return r;
}

} // namespace DistributionDrive

} // namespace drill
