/*
 * Lists removable drives and reads a drive's free and total bytes. On Windows the removable drives
 * come from the drive-letter mask and each letter's drive type, starting at B. Elsewhere each
 * mounted volume's device is checked through the removable flag in /sys, and the default disk root
 * and "/" are skipped. Byte counts come only from a volume mounted exactly at the given root;
 * otherwise they are -1. floppyHasRoom turns the two counts into the half-free test.
 */
#include "rostrix/drives.h"

#include "common/pathnames.h"
#include "common/storagesettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cmath>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drill {

namespace {

#ifndef Q_OS_WIN
// Reads the "removable" flag of a block device such as "sdb1" (a partition takes the
// flag of its disk).
bool isRemovableDevice(const QByteArray &device)
{
    // Only /dev devices are checked; any other volume counts as not removable.
    if (!device.startsWith("/dev/"))
        return false;
    const QString name = QString::fromLocal8Bit(device.mid(5));
    if (!PathNames::isPlainName(name))
        return false;
    // Resolves the link to the device's real folder in /sys; the result is empty when there is no
    // such folder.
    QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sysPath.isEmpty())
        return false;
    // Tries the device's own folder and then its parent, because a partition such as sdb1 lies
    // inside its disk's folder, which holds the flag.
    for (int up = 0; up < 2 && !sysPath.isEmpty(); ++up) {
        QFile flag(sysPath + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
        sysPath = QFileInfo(sysPath).path();
    }
    return false;
}
#endif

// The mounted, ready volume whose root is exactly `root`, or an invalid one.
QStorageInfo volumeAt(const QString &root)
{
    // Both sides are cleaned and use forward slashes so they can be compared without regard to
    // case.
    const QString wanted = QDir::cleanPath(QDir::fromNativeSeparators(root));
    QStorageInfo info(root);
    if (!info.isValid() || !info.isReady())
        return QStorageInfo();
    // QStorageInfo gives the volume that contains root even when root is only a folder on it.
    // Comparing the roots turns down a path that is not itself a mount point.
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
    // Bit n of the mask is drive letter 'A' + n.
    for (char letter = 'B'; letter <= 'Z'; ++letter) {
        if (!(mask & (1u << (letter - 'A'))))
            continue;
        const QString root = QString(QLatin1Char(letter)) + QStringLiteral(":\\");
        if (GetDriveTypeW(reinterpret_cast<const wchar_t *>(root.utf16())) == DRIVE_REMOVABLE)
            drives.append({root.left(2), root});
    }
#else
    const QString floppy = defaultDiskRoot();
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !isRemovableDevice(volume.device()))
            continue;
        // The root gets a final separator so it can be compared with defaultDiskRoot's form.
        const QString root = PathNames::withSeparator(volume.rootPath());
        if (root == floppy || root == QLatin1String("/"))
            continue;
        drives.append({driveNameOf(root), root});
    }
#endif
    return drives;
}

qint64 SystemDrives::freeBytes(const QString &root) const
{
    const QStorageInfo info = volumeAt(root);
    return info.isValid() ? info.bytesAvailable() : -1;
}

qint64 SystemDrives::totalBytes(const QString &root) const
{
    const QStorageInfo info = volumeAt(root);
    return info.isValid() ? info.bytesTotal() : -1;
}

QString driveNameOf(const QString &root)
{
#ifdef Q_OS_WIN
    return root.left(2);
#else
    QString name = root;
    // Trailing slashes are stripped, but "/" on its own is kept.
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name;
#endif
}

bool floppyHasRoom(qint64 freeBytes, qint64 totalBytes)
{
    // Free 700000 of 1457664 bytes gives 0.7 MB of a 1.46 MB size, a ratio of about 0.48, so there
    // is no room.
    const double freeMb = static_cast<double>(freeBytes) / 1e6;
    const double sizeMb =
        totalBytes < 0 ? -1.0 : std::round(static_cast<double>(totalBytes) / 1e6 * 100.0) / 100.0;
    // The test is written as !(ratio < 0.5), so a ratio that is not a number, such as 0 free bytes
    // of a size of 0, counts as room.
    return !(freeMb / sizeMb < 0.5);
}

} // namespace drill
