/*
 * Copies the group files of a source folder into an installation's words folder. It first checks
 * that the source is a folder and that the installation holds the settings file, then creates the
 * words folder if needed. Each file named as a group is read whole and written in place while that
 * group's lock is held. A failure on one file is added to the report's errors and the loop goes
 * on, so one report can hold both installed lists and problems.
 */
#include "listwright/setup/listinstaller.h"

#include "common/wordlist.h"
#include "common/pathnames.h"
#include "common/wholefile.h"
#include "listwright/setup/grouplock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace drill {

namespace ListInstaller {

bool isInstallation(const QString &folder)
{
    return !folder.isEmpty()
           && QFileInfo(PathNames::resolve(folder, QString::fromLatin1(kSettingsFile))).isFile();
}

QString findInstallation(const QString &given, const QStringList &candidates)
{
    // A given folder is returned without being checked; install checks it afterwards and reports
    // it when it is not an installation.
    if (!given.isEmpty())
        return given;
    for (const QString &c : candidates)
        if (isInstallation(c))
            return c;
    return {};
}

QString Report::text(const QString &installation) const
{
    QStringList lines;
    if (installed.isEmpty())
        lines << QStringLiteral("No lists were installed.");
    else
        lines << QStringLiteral("Lists installed into %1:").arg(QDir::toNativeSeparators(installation));
    for (const Installed &i : installed)
        lines << QStringLiteral("  %1  %2").arg(i.fileName, i.groupName);
    // The problems come after a blank line, below the installed lists, so a partial install shows
    // both parts.
    if (!errors.isEmpty())
        lines << QString() << QStringLiteral("Problems:");
    for (const QString &e : errors)
        lines << QStringLiteral("  ") + e;
    return lines.join(QLatin1Char('\n'));
}

Report install(const QString &sourceWords, const QString &installation)
{
    Report r;
    if (!QFileInfo(sourceWords).isDir()) {
        r.errors << QStringLiteral("There is no folder of lists at %1.").arg(QDir::toNativeSeparators(sourceWords));
        return r;
    }
    if (!isInstallation(installation)) {
        r.errors << QStringLiteral("%1 is not an installation of the package (it has no %2).")
                        .arg(QDir::toNativeSeparators(installation), QString::fromLatin1(kSettingsFile));
        return r;
    }
    const QString target = PathNames::resolve(installation, QString::fromLatin1(kWordsFolder));
    // mkpath also succeeds when the folder already exists, so installing a second time is not
    // refused here.
    if (!QDir().mkpath(target)) {
        r.errors << QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(target));
        return r;
    }
    const QDir source(sourceWords);
    // The names are sorted without regard to case, so the report lists the groups in file-name
    // order.
    const QStringList names = source.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        // Files whose names are not group file names, or whose group number is not above 0, are
        // left out without an error.
        if (WordList::groupNumberOfFileName(name) <= 0)
            continue;
        QFile in(source.filePath(name));
        if (!in.open(QIODevice::ReadOnly)) {
            r.errors << QStringLiteral("%1: %2").arg(name, in.errorString());
            continue;
        }
        const QByteArray bytes = in.readAll();
        // The source is read and closed before the lock is taken, so the lock is held only while
        // the file is replaced.
        in.close();
        // An editor of this installation may be changing the same group just now.
        const QString path = PathNames::resolve(target, name);
        const GroupLock lock(target, WordList::groupNumberOfFileName(name), path, GroupLock::Wait{});
        if (!lock.locked()) {
            r.errors << lock.error();
            continue;
        }
        if (const Outcome written = WholeFile::replace(path, bytes); !written) {
            r.errors << QStringLiteral("%1: %2").arg(name, written.systemError());
            continue;
        }
        // The group name is the trimmed text of the file's first record; a file shorter than one
        // record has all of its bytes used.
        r.installed << Installed{QFileInfo(path).fileName(), WordList::trimmedText(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), WordList::kRecordLength)))};
    }
    return r;
}

} // namespace ListInstaller

} // namespace drill
