/*
 * Names the lock file beside a group file and takes it: the path is the group file's name with a
 * leading dot and ".lock" after it, and the constructor hands that path, the group file's path and
 * the reason to show to FileLock.
 */
#include "listwright/setup/grouplock.h"

#include "common/pathnames.h"
#include "common/wordlist.h"

namespace drill {

namespace {

constexpr char kLockSuffix[] = ".lock";

} // namespace

QString GroupLock::lockPathOf(const QString &folder, int group)
{
    return PathNames::withSeparator(folder) + QLatin1Char('.') + WordList::groupFileName(group)
           + QLatin1String(kLockSuffix);
}

bool GroupLock::isLockFileName(const QString &name)
{
    // The twelve characters after the dot must be a group file name; "startsWith" rather than
    // equality also accepts names that carry more after ".lock".
    return name.startsWith(QLatin1Char('.')) && WordList::groupNumberOfFileName(name.mid(1, 12)) > 0
           && name.mid(13).startsWith(QLatin1String(kLockSuffix));
}

GroupLock::GroupLock(const QString &folder, int group, const QString &groupPath, const Wait &wait)
    : m_lock(lockPathOf(folder, group), groupPath,
             QStringLiteral("the group is being changed by another copy of the editor; try again in a moment"), wait)
{
}

} // namespace drill
