#include "listwright/setup/grouplock.h"

#include "common/pathnames.h"
#include "common/wholefile.h"
#include "common/wordlist.h"

#include <QDir>
#include <QThread>

#include <algorithm>

namespace drill {

namespace {

constexpr char kLockSuffix[] = ".lock";

// QLockFile tells only that it could not make its file, not why: writing a file in the
// same folder gives the system's reason (read-only file system, no space left, folder
// gone).
QString reasonLockCannotBeMade(const QString &folder)
{
    const Outcome probe = WholeFile::probeFolder(folder);
    return probe ? QStringLiteral("its lock file could not be made") : probe.systemError();
}

} // namespace

QString GroupLock::lockPathOf(const QString &folder, int group)
{
    return PathNames::withSeparator(folder) + QLatin1Char('.') + WordList::groupFileName(group)
           + QLatin1String(kLockSuffix);
}

bool GroupLock::isLockFileName(const QString &name)
{
    return name.startsWith(QLatin1Char('.')) && WordList::groupNumberOfFileName(name.mid(1, 12)) > 0
           && name.mid(13).startsWith(QLatin1String(kLockSuffix));
}

GroupLock::GroupLock(const QString &folder, int group, const QString &groupPath, const Wait &wait)
    : m_file(lockPathOf(folder, group))
{
    m_file.setStaleLockTime(kStaleLockMs);
    const QString where = QDir::toNativeSeparators(groupPath);
    const int step = std::max(1, wait.stepMs);
    for (int waited = 0;; waited += step) {
        if (m_file.tryLock(0))
            return;
        if (m_file.error() != QLockFile::LockFailedError) {
            m_error = QStringLiteral("%1: %2").arg(where, reasonLockCannotBeMade(folder));
            return;
        }
        if (waited >= wait.totalMs) {
            m_error = QStringLiteral("%1: the group is being changed by another copy of the editor; try again "
                                     "in a moment")
                          .arg(where);
            return;
        }
        if (wait.pause)
            wait.pause(step);
        else
            QThread::msleep(step);
    }
}

} // namespace drill
