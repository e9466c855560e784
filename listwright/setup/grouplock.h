#pragma once
// Keeps a second editor, on this computer or another one sharing the folder, out of a
// group file while one editor reads, changes and writes it: a lock file beside the group
// file, taken for the life of the object. A lock left behind by an editor that died is
// taken over; a lock held by a working editor is waited for, but only so long. The list
// installer takes the same lock before it replaces a group file of an installation.
#include <QLockFile>
#include <QString>

#include <functional>

namespace drill {

class GroupLock
{
public:
    // How long to wait for a lock that another editor holds, in steps of `stepMs`;
    // `pause` waits one step (tests give one that does not sleep).
    struct Wait
    {
        int totalMs = 5000;
        int stepMs = 10;
        std::function<void(int ms)> pause;
    };
    // A lock older than this is taken for one whose editor died, where the editor's
    // process cannot be asked after (another computer). Every change takes milliseconds.
    static constexpr int kStaleLockMs = 15000;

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

    bool locked() const { return m_error.isEmpty(); }
    // Why the lock was not taken, as the group file's path and the reason.
    QString error() const { return m_error; }

private:
    QLockFile m_file;
    QString m_error;
};

} // namespace drill
