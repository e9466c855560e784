#pragma once
// Keeps a second writer, on this computer or another one sharing the folder, out of a file
// while one reads, changes and writes it: a lock file beside it, taken for the life of the
// object. A lock left behind by a writer that died is taken over; a lock held by a working
// writer is waited for, but only so long, and then the lock is refused rather than the
// file written without it.
#include <QLockFile>
#include <QString>

#include <functional>

namespace drill {

class FileLock
{
public:
    // How long to wait for a lock that another writer holds, in steps of `stepMs`; `pause`
    // waits one step (tests give one that does not sleep).
    struct Wait
    {
        int totalMs = 5000;
        int stepMs = 10;
        std::function<void(int ms)> pause;
    };
    // A lock older than this is taken for one whose writer died, where the writer's process
    // cannot be asked after (another computer). Every change takes milliseconds.
    static constexpr int kStaleLockMs = 15000;

    // Takes the lock file `lockPath`; `filePath` names the locked file in the error, and
    // `busy` says what holds it ("the group is being changed by another copy of the editor").
    FileLock(const QString &lockPath, const QString &filePath, const QString &busy, const Wait &wait);

    bool locked() const { return m_error.isEmpty(); }
    // Why the lock was not taken, as the file's path and the reason.
    QString error() const { return m_error; }

private:
    QLockFile m_file;
    QString m_error;
};

} // namespace drill
