/*
 * Finds the computer's removable drives and reports the free and total space of a disk mounted at
 * a given root. On Windows it walks the logical-drive bitmask and keeps drives of removable type,
 * with A: reported as the floppy. Elsewhere it lists the default disk root first, but only when a
 * volume is mounted exactly there. It then adds every other mounted volume, sorted by root, whose
 * block device sysfs marks removable. freeBytes and totalBytes both go through volumeAt, so a root
 * that merely lies inside some volume gives -1.
 */
#include "common/system/drives.h"

#include "common/pathnames.h"
#include "common/storagesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drill {

namespace {

RemovableDrive floppy(const QString &root)
{
    return {root, QString::fromLatin1(RemovableDrive::kFloppyName),
            QString::fromLatin1(RemovableDrive::kFloppyDescription)};
}

QString describe(const QStorageInfo &volume)
{
    // A volume that is invalid or not ready, such as a drive with no medium, yields no label.
    const QString label = volume.isValid() && volume.isReady() ? volume.name().trimmed() : QString();
    return label.isEmpty() ? QStringLiteral("Removable Disk") : label;
}

#ifndef Q_OS_WIN
// True when the block device of a mounted volume ("/dev/sdb1", or a link to it) is
// removable, as the kernel tells in /sys/class/block/<dev>/removable (for a partition: in
// its disk's folder).
bool isRemovableDevice(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return false;
    // Resolves links such as /dev/disk/by-label/X to the real node, then drops "/dev/", so
    // "/dev/sdb1" becomes "sdb1".
    const QString name = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath().mid(5);
    if (!PathNames::isPlainName(name))
        return false;
    const QString sysFolder = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sysFolder.isEmpty())
        return false;
    // A partition's sysfs folder such as .../sdb/sdb1 has no removable file of its own, so its
    // disk's folder .../sdb is tried next; the first file found decides.
    for (const QString &folder : {sysFolder, QFileInfo(sysFolder).path()}) {
        QFile flag(folder + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}
#endif

// The mounted, ready volume whose root is exactly `root`, or an invalid one.
QStorageInfo volumeAt(const QString &root)
{
    // QStorageInfo(root) gives the volume containing root, so the two cleaned paths are compared.
    // "/media/usb/sub" resolves to "/media/usb" and is rejected, while "e:/" matches "E:\"
    // case-insensitively.
    const QString wanted = QDir::cleanPath(QDir::fromNativeSeparators(root));
    QStorageInfo info(root);
    if (!info.isValid() || !info.isReady())
        return QStorageInfo();
    if (QDir::cleanPath(QDir::fromNativeSeparators(info.rootPath())).compare(wanted, Qt::CaseInsensitive) != 0)
        return QStorageInfo();
    return info;
}

} // namespace

QList<RemovableDrive> SystemDrives::removableDrives() const
{
    QList<RemovableDrive> drives;
#ifdef Q_OS_WIN
    const DWORD mask = GetLogicalDrives();
    // Bit i of the mask stands for the letter 'A' + i, so bit 4 gives "E:\".
    for (int i = 0; i < 26; ++i) {
        if (!(mask & (1u << i)))
            continue;
        const QString root = QString(QChar(u'A' + i)) + QStringLiteral(":\\");
        if (GetDriveTypeW(reinterpret_cast<LPCWSTR>(root.utf16())) != DRIVE_REMOVABLE)
            continue;
        // Drive A: gets the fixed floppy name and description, and its volume is never queried for
        // a label.
        if (i == 0)
            drives << floppy(root);
        else
            drives << RemovableDrive{root, driveNameOf(root), describe(QStorageInfo(root))};
    }
#else
    const QString floppyRoot = defaultDiskRoot();
    if (volumeAt(floppyRoot).isValid())
        drives << floppy(floppyRoot);
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    // Sorting by root keeps the list in the order the interface promises after the floppy.
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo &a, const QStorageInfo &b) {
        return a.rootPath() < b.rootPath();
    });
    for (const QStorageInfo &volume : volumes) {
        const QString root = PathNames::withSeparator(volume.rootPath());
        // Skipping the floppy root keeps it from appearing twice.
        if (root == floppyRoot || !volume.isValid() || !isRemovableDevice(volume.device()))
            continue;
        drives << RemovableDrive{root, driveNameOf(root), describe(volume)};
    }
#endif
    return drives;
}

qint64 SystemDrives::freeBytes(const QString &root) const
{
    const QStorageInfo info = volumeAt(root);
    // -1 when no ready volume has its root exactly at root.
    return info.isValid() ? info.bytesAvailable() : -1;
}

qint64 SystemDrives::totalBytes(const QString &root) const
{
    const QStorageInfo info = volumeAt(root);
    return info.isValid() ? info.bytesTotal() : -1;
}

// "E:\" gives "E:" on Windows. Elsewhere "/media/usb/" gives "/media/usb", and "/" stays "/"
// because one character is always kept.
QString driveNameOf(const QString &root)
{
#ifdef Q_OS_WIN
    return root.left(2);
#else
    QString name = root;
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name;
#endif
}

} // namespace drill
