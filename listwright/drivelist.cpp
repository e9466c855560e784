#include "listwright/drives.h"

#include "common/pathnames.h"
#include "common/storagesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drill {

namespace DriveList {

QStringList lines(const QList<RemovableDrive> &drives)
{
    QStringList out{QString::fromLatin1(kThisComputerOnly)};
    for (const RemovableDrive &d : drives)
        out << d.name + QLatin1String("  ") + d.description;
    return out;
}

int lineOf(const QList<RemovableDrive> &drives, const QString &selectedRoot)
{
    if (selectedRoot.isEmpty())
        return 0;
    for (int i = 0; i < drives.size(); ++i)
        if (drives[i].root == selectedRoot)
            return i + 1;
    return 0;
}

} // namespace DriveList

namespace {

RemovableDrive floppy(const QString &root)
{
    return {root, QString::fromLatin1(DriveList::kFloppyName),
            QString::fromLatin1(DriveList::kFloppyDescription)};
}

QString describe(const QStorageInfo &volume)
{
    const QString label = volume.name().trimmed();
    return label.isEmpty() ? QStringLiteral("Removable Disk") : label;
}

#ifndef Q_OS_WIN
// True when the block device of a mounted volume ("/dev/sdb1") is removable, as the
// kernel tells in /sys/class/block/<dev>/removable (for a partition: in its disk's folder).
bool isRemovableDevice(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString name = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath().mid(5);
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    const QString sysFolder =
        QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sysFolder.isEmpty())
        return false;
    for (const QString &folder : {sysFolder, QFileInfo(sysFolder).path()}) {
        QFile flag(folder + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}
#endif

} // namespace

QList<RemovableDrive> SystemDriveProvider::removableDrives()
{
    QList<RemovableDrive> drives;
#ifdef Q_OS_WIN
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(mask & (1u << i)))
            continue;
        const QString root = QString(QChar(u'A' + i)) + QStringLiteral(":\\");
        if (GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16())) != DRIVE_REMOVABLE)
            continue;
        if (i == 0) {
            drives << floppy(root);
            continue;
        }
        QStorageInfo volume(root);
        if (volume.isValid() && volume.isReady())
            drives << RemovableDrive{root, root.left(2), describe(volume)};
    }
#else
    const QString floppyRoot = defaultDiskRoot();
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo &a, const QStorageInfo &b) {
        return a.rootPath() < b.rootPath();
    });
    for (const QStorageInfo &volume : volumes)
        if (PathNames::withSeparator(volume.rootPath()) == floppyRoot && volume.isReady())
            drives << floppy(floppyRoot);
    for (const QStorageInfo &volume : volumes) {
        const QString root = PathNames::withSeparator(volume.rootPath());
        if (root == floppyRoot || !volume.isValid() || !volume.isReady())
            continue;
        if (isRemovableDevice(volume.device()))
            drives << RemovableDrive{root, volume.rootPath(), describe(volume)};
    }
#endif
    return drives;
}

} // namespace drill
