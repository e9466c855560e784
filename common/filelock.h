#pragma once
// Keeps a second writer, on this computer or another one sharing the folder, out of a file
// while one reads, changes and writes it: a lock beside it, made only when no other exists
// and removed when the object goes. A lock left behind by a writer that died is taken over;
// a lock held by a working writer is waited for, but only so long, and then the lock is
// refused rather than the file written without it.
//
// Made for network shares. The lock is a folder holding a small file that names its holder:
// making a folder fails when one exists on every file system and share client, where an
// exclusive file creation is not passed on by some of them (a FUSE share client lets two
// computers create the same file). A waiting writer looks at the lock's status, and opens
// the holder's file only once, because a server refuses to delete a file that another
// computer holds open; the holder tries its removal again for a moment when refused. A
// plain file at the lock's place (QLockFile's kind) is understood as a lock too.
#include <QDateTime>
#include <QString>

#include <functional>

namespace drill {

class FileLock
{
public:
    // How long to wait for a lock that another writer holds, in steps of `stepMs`; `pause`
    // waits one step (tests give one that does not sleep). A lock older than `staleMs` is
    // taken for one whose writer died where the writer's process cannot be asked after
    // (another computer): every change takes milliseconds.
    struct Wait
    {
        int totalMs = 5000;
        int stepMs = 10;
        std::function<void(int ms)> pause;
        int staleMs = kStaleLockMs;
    };
    static constexpr int kStaleLockMs = 15000;

    // Takes the lock file `lockPath`; `filePath` names the locked file in the error, and
    // `busy` says what holds it ("the group is being changed by another copy of the editor").
    FileLock(const QString &lockPath, const QString &filePath, const QString &busy, const Wait &wait);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool locked() const { return m_error.isEmpty(); }
    // Why the lock was not taken, as the file's path and the reason.
    QString error() const { return m_error; }
    // The reason alone: `busy`, or the system's description of why the lock file could
    // not be made.
    QString reason() const { return m_reason; }

private:
    enum class Attempt { Taken, Held, Busy, Failed };
    Attempt tryTake();
    bool isStale(bool readHolder, int staleMs, QDateTime &judged);
    void wait(const Wait &wait, int ms);

    QString m_path;
    QString m_error;
    QString m_reason;
    bool m_held = false;
};

} // namespace drill
