#pragma once
// Removable drives that can carry the lists to other computers, behind a small interface
// so that the drive window can be fed fake drives (a folder standing in for a drive).
#include <QList>
#include <QString>
#include <QStringList>

namespace drill {

struct RemovableDrive
{
    QString root;        // where the drive's files lie, ending with a separator
    QString name;        // "A:" for the disk drive, else the drive letter or mount point
    QString description; // "Floppy Disk" for the disk drive, else the volume label

    bool operator==(const RemovableDrive &) const = default;
};

class DriveProvider
{
public:
    virtual ~DriveProvider() = default;
    // The removable drives as the system lists them now (re-read on every call).
    virtual QList<RemovableDrive> removableDrives() = 0;
};

// The drives of this computer: on Windows the drive letters of type "removable"; elsewhere
// the mounted volumes whose block device is removable, plus the disk drive "A:" when its
// mount point is mounted.
class SystemDriveProvider : public DriveProvider
{
public:
    QList<RemovableDrive> removableDrives() override;
};

namespace DriveList {

inline constexpr char kThisComputerOnly[] = "< This Computer Only >";
inline constexpr char kFloppyName[] = "A:";
inline constexpr char kFloppyDescription[] = "Floppy Disk";

// The lines of the drive list: "< This Computer Only >" and then one line per drive,
// its name, two spaces and its description.
QStringList lines(const QList<RemovableDrive> &drives);

// The line to select after a refresh: the line of the drive whose root was selected
// before, or line 0.
int lineOf(const QList<RemovableDrive> &drives, const QString &selectedRoot);

} // namespace DriveList

} // namespace drill
