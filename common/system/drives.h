#pragma once
// The removable drives of this computer behind a small interface, so that the programs'
// drive lists and disk checks can be fed fake drives: which drives there are, and the free
// space and size of the disk in one of them.
#include <QList>
#include <QString>

namespace drill {

struct RemovableDrive
{
    static constexpr char kFloppyName[] = "A:";
    static constexpr char kFloppyDescription[] = "Floppy Disk";

    QString root;        // where the drive's files lie, ending with a separator: what StorePath holds
    QString name;        // "A:" for the first disk drive, else the drive letter ("E:") or the mount point
    QString description; // "Floppy Disk" for the first disk drive, else the volume label

    bool operator==(const RemovableDrive &) const = default;
};

class DriveProvider
{
public:
    virtual ~DriveProvider() = default;
    // The removable drives as the system has them now (read again on every call): the first
    // disk drive first, then the others by their roots.
    virtual QList<RemovableDrive> removableDrives() const = 0;
    // Free bytes of the disk whose root is `root`; -1 when no disk is ready there.
    virtual qint64 freeBytes(const QString &root) const = 0;
    // Size in bytes of that disk; -1 when it cannot be read.
    virtual qint64 totalBytes(const QString &root) const = 0;
};

// The drives of this computer. On Windows: the drive letters of type "removable", "A:" being
// the first disk drive. Elsewhere: the first disk drive when a volume is mounted at its
// mount point, and every mounted volume whose block device (or the disk it is a partition
// of) says so in /sys/block/*/removable. A disk is ready at `root` only when a volume is
// mounted exactly there.
class SystemDrives : public DriveProvider
{
public:
    QList<RemovableDrive> removableDrives() const override;
    qint64 freeBytes(const QString &root) const override;
    qint64 totalBytes(const QString &root) const override;
};

// The name shown for the drive of a root: the drive letter on Windows, the mount point
// without its final separator elsewhere.
QString driveNameOf(const QString &root);

} // namespace drill
