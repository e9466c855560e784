#pragma once
// Whether a folder is where a network share should be mounted but is not: a share mounted
// on a folder gives that folder a file system of its own, so a folder that lies on the same
// file system as its parent has nothing mounted on it. Records written there would land on
// the computer's own disk, under the empty mount point, and no other computer would see them.
#include <QString>

namespace drill {

namespace MountPoint {

enum class State {
    Mounted,    // the folder is the root of a file system of its own
    NotMounted, // the folder lies on its parent's file system
    Missing,    // the folder (or its parent) cannot be examined: the reason is given
};

struct Check
{
    State state = State::Missing;
    QString reason; // the system's description when Missing
};

// Examines `folder` (a trailing separator is allowed). The root folder counts as mounted.
Check check(const QString &folder);

// True when the folder or one of the folders above it is a mount point other than the
// root: the store path "/mnt/share/class4/" is fine when "/mnt/share" is the mounted share.
bool underMountPoint(const QString &folder);

// "The records folder <path> is not on a mounted network share. Mount the share there
// first."
QString notMountedText(const QString &folder);

} // namespace MountPoint

} // namespace drill
