#pragma once
// The drives the records program can store student disks on: the removable drives for the
// storage form's list, and the free space and size of a drive for the checks before a
// student disk is made. Tests give their own provider.
#include <QList>
#include <QString>

namespace drill {

struct RemovableDrive
{
    QString name; // as listed: "E:" on Windows, the mount point ("/media/usb0") elsewhere
    QString root; // the name with a final separator: what StorePath holds
};

class DriveProvider
{
public:
    virtual ~DriveProvider() = default;
    // Removable drives in the system's order, without the first disk drive (that one is
    // the storage form's own choice).
    virtual QList<RemovableDrive> removableDrives() const = 0;
    // Free bytes of the disk whose root is `root`; -1 when no disk is ready there.
    virtual qint64 freeBytes(const QString &root) const = 0;
    // Size in bytes of that disk; -1 when it cannot be read.
    virtual qint64 totalBytes(const QString &root) const = 0;
};

// The mounted volumes of this computer. On Linux a volume counts as removable when its
// block device (or the device it is a partition of) says so in /sys/block/*/removable;
// a disk is ready at `root` only when a volume is mounted exactly there.
class SystemDrives : public DriveProvider
{
public:
    QList<RemovableDrive> removableDrives() const override;
    qint64 freeBytes(const QString &root) const override;
    qint64 totalBytes(const QString &root) const override;
};

// The name shown for the drive of a disk storage path: the drive letter on Windows, the
// mount point elsewhere.
QString driveNameOf(const QString &root);

// Whether a floppy disk has room for a new student: at least half of it free. Both figures
// count in millions of bytes, the size rounded to two decimals; a size that cannot be read
// (-1) counts as -1, so such a disk has no room.
bool floppyHasRoom(qint64 freeBytes, qint64 totalBytes);

} // namespace drill
