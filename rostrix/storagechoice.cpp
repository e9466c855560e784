/*
 * Translates between the stored storage setting (type and path) and the four choices of the
 * storage form, in both directions, and writes the accepted result. Removable drives are filtered
 * and listed between "(Select)" and "(Not Listed)", so a drive at position i of the filtered list
 * is combo entry i + 1; initial and accept both rely on that offset.
 */
#include "rostrix/storagechoice.h"

#include "common/pathnames.h"
#include "common/system/mountpoint.h"
#include "rostrix/recordstexts.h"

#include <QDir>

namespace drill {

namespace StorageChoice {

QList<drill::RemovableDrive> listedDrives(const QList<drill::RemovableDrive> &drives)
{
    QList<drill::RemovableDrive> listed;
    for (const drill::RemovableDrive &drive : drives)
        if (drive.root != defaultDiskRoot() && drive.root != QLatin1String("/"))
            listed.append(drive);
    return listed;
}

QStringList mediaEntries(const QList<drill::RemovableDrive> &drives)
{
    QStringList entries{QString::fromLatin1(kSelect)};
    for (const drill::RemovableDrive &drive : drives)
        entries.append(drive.name);
    entries.append(QString::fromLatin1(kNotListed));
    return entries;
}

Selection initial(StoreType type, const QString &path, const QList<drill::RemovableDrive> &drives)
{
    Selection s;
    switch (type) {
    case StoreType::Network:
        s.choice = NetworkFolder;
        s.pathLabel = path;
        break;
    case StoreType::Local:
        s.choice = ThisComputer;
        break;
    case StoreType::Floppy:
        // The Floppy type covers both disk A and any removable drive; only the exact default root
        // path selects the floppy choice.
        if (path == defaultDiskRoot()) {
            s.choice = FloppyDrive;
            break;
        }
        s.choice = RemovableDrive;
        // Entry 0, "(Select)", stays when no drive root, given a separator and compared
        // case-insensitively, equals the stored path; a path matching the second drive's root
        // gives entry 2.
        s.mediaIndex = 0;
        for (qsizetype i = 0; i < drives.size(); ++i) {
            if (PathNames::withSeparator(drives[i].root).compare(path, Qt::CaseInsensitive) == 0) {
                s.mediaIndex = static_cast<int>(i) + 1;
                break;
            }
        }
        break;
    }
    return s;
}

QString localStorePath(const QString &localFolder)
{
    return PathNames::withSeparator(localFolder);
}

Decision accept(int choice, int mediaIndex, const QList<drill::RemovableDrive> &drives, const QString &pathLabel,
                const QString &localFolder)
{
    Decision out;
    switch (choice) {
    case ThisComputer:
        out.type = StoreType::Local;
        out.path = localStorePath(localFolder);
        break;
    case FloppyDrive:
        out.type = StoreType::Floppy;
        out.path = defaultDiskRoot();
        break;
    case RemovableDrive:
        // Entry 0 is "(Select)" and the last one "(Not Listed)".
        if (mediaIndex < 1 || mediaIndex > drives.size()) {
            out.refusal = QStringLiteral("Please select a removable media drive.");
            return out;
        }
        // A removable drive is stored with the same Floppy type; only its path tells it apart from
        // disk A.
        out.type = StoreType::Floppy;
        out.path = PathNames::withSeparator(drives[mediaIndex - 1].root);
        break;
    case NetworkFolder:
        out.type = StoreType::Network;
        out.path = PathNames::withSeparator(pathLabel);
        break;
    // NoChoice and any other number are refused, and only this refusal offers Cancel.
    default:
        out.refusal = QStringLiteral("You must select a storage location.");
        out.refusalOffersCancel = true;
        return out;
    }
    out.accepted = true;
    return out;
}

QString notOnShare(const QString &folder)
{
    // The empty text means the folder is accepted; the path is cleaned only for the message.
    if (MountPoint::underMountPoint(folder))
        return QString();
    return MountPoint::notMountedText(QDir::cleanPath(folder));
}

QString store(IniFile &settings, const Decision &decision)
{
    if (!writeStorageSettings(settings, decision.type, decision.path))
        return RecordsTexts::settingsNotWritten(settings.fileName());
    return QString();
}

QString locationText(StoreType type, const QString &path)
{
    switch (type) {
    case StoreType::Local:
        return QStringLiteral("Records are stored on this computer.");
    case StoreType::Network:
        return QStringLiteral("Records are stored in network folder '") + path + QStringLiteral("'.");
    case StoreType::Floppy:
        break;
    }
    // Other Floppy paths name a removable drive: on Windows its first character, elsewhere the
    // name driveNameOf derives from the path.
    if (path == defaultDiskRoot())
        return QStringLiteral("Records are stored on floppy disk A.");
#ifdef Q_OS_WIN
    const QString drive = path.left(1);
#else
    const QString drive = driveNameOf(path);
#endif
    return QStringLiteral("Records are stored on removable media drive ") + drive + QStringLiteral(".");
}

} // namespace StorageChoice

} // namespace drill
