#pragma once
// Keeps a second editor, on this computer or another one sharing the folder, out of a
// group file while one editor reads, changes and writes it: a lock file beside the group
// file, taken for the life of the object. A lock left behind by an editor that died is
// taken over; a lock held by a working editor is waited for, but only so long. The list
// installer takes the same lock before it replaces a group file of an installation.
#include "common/filelock.h"

#include <QString>

namespace drill {

class GroupLock
{
public:
    using Wait = FileLock::Wait;
    static constexpr int kStaleLockMs = FileLock::kStaleLockMs;

    // The lock of group `group` in `folder`: ".wordsNNN.dat.lock". The leading dot hides
    // it, and its name does not match "words???.dat", so no group listing takes it for a
    // group.
    static QString lockPathOf(const QString &folder, int group);
    // True for the lock file of a group and the files the lock makes while it takes over
    // a stale lock.
    static bool isLockFileName(const QString &name);

    // Takes the lock of group `group` in `folder`; `groupPath` names the group file in
    // the error.
    GroupLock(const QString &folder, int group, const QString &groupPath, const Wait &wait);

    bool locked() const { return m_lock.locked(); }
    // Why the lock was not taken, as the group file's path and the reason.
    QString error() const { return m_lock.error(); }

private:
    FileLock m_lock;
};

} // namespace drill
