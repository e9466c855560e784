#include "common/filelock.h"

#include "common/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace drill {

namespace {

// QLockFile tells only that it could not make its file, not why: writing a file in the
// same folder gives the system's reason (read-only file system, no space left, folder
// gone).
QString reasonLockCannotBeMade(const QString &folder)
{
    const Outcome probe = WholeFile::probeFolder(folder);
    return probe ? QStringLiteral("its lock file could not be made") : probe.systemError();
}

} // namespace

FileLock::FileLock(const QString &lockPath, const QString &filePath, const QString &busy, const Wait &wait)
    : m_file(lockPath)
{
    m_file.setStaleLockTime(kStaleLockMs);
    const QString where = QDir::toNativeSeparators(filePath);
    const int step = std::max(1, wait.stepMs);
    for (int waited = 0;; waited += step) {
        if (m_file.tryLock(0))
            return;
        if (m_file.error() != QLockFile::LockFailedError) {
            m_error = QStringLiteral("%1: %2").arg(where, reasonLockCannotBeMade(QFileInfo(lockPath).absolutePath()));
            return;
        }
        if (waited >= wait.totalMs) {
            m_error = QStringLiteral("%1: %2").arg(where, busy);
            return;
        }
        if (wait.pause)
            wait.pause(step);
        else
            QThread::msleep(step);
    }
}

} // namespace drill
