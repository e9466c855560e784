/*
 * Reads and writes a group's file in the words folder and mirrors every successful write to the
 * distribution folder when one is set. Each edit goes through change(): it takes the group's lock,
 * loads and normalizes the file, compares the records the edit rewrites with the caller's `seen`
 * bytes, applies the edit in memory and passes the result to commit(). commit() replaces the
 * words-folder file, then the distribution copy under that folder's own lock. lists() writes only
 * when normalizing changed something or the file was missing, and it reads the file again under
 * the lock before writing. remove() deletes under the same lock, releases it, then deletes the
 * copy.
 */
#include "listwright/groupstore.h"

#include "common/wordlist.h"
#include "common/pathnames.h"
#include "common/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace drill {

namespace {

// Gives "path: reason", with the path in the platform's native separators.
QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// An empty string means the file was replaced; otherwise the message carries the system error.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    const Outcome written = WholeFile::replace(path, bytes);
    return written ? QString() : failure(path, written.systemError());
}

} // namespace

// The folder keeps a trailing separator so that resolve() can join it with a group file name.
GroupStore::GroupStore(const QString &wordsFolder, const QString &distributionFolder)
    : m_words(PathNames::withSeparator(wordsFolder))
{
    setDistributionFolder(distributionFolder);
}

void GroupStore::setDistributionFolder(const QString &folder)
{
    // An empty folder stays empty; that turns mirroring off in commit() and remove() and makes
    // distributionPathOf() return an empty path.
    m_distribution = folder.isEmpty() ? QString() : PathNames::withSeparator(folder);
}

QString GroupStore::pathOf(int group) const
{
    return PathNames::resolve(m_words, WordList::groupFileName(group));
}

QString GroupStore::distributionPathOf(int group) const
{
    return m_distribution.isEmpty() ? QString() : PathNames::resolve(m_distribution, WordList::groupFileName(group));
}

bool GroupStore::exists(int group) const
{
    return QFileInfo::exists(pathOf(group));
}

QString GroupStore::name(int group) const
{
    // Reads without the lock and without normalize(), and a read error is dropped: only the
    // trimmed text of record 1 comes back.
    return WordList::trimmedText(load(group).records.record(1));
}

int GroupStore::firstFreeNumber(int from) const
{
    // Only checks existence, so another editor may take the number before it is used; claimGroup()
    // creates the file to hold a number.
    for (int n = from; n <= 999; ++n)
        if (!QFileInfo::exists(pathOf(n)))
            return n;
    return 0;
}

GroupStore::Claim GroupStore::claimGroup(int from) const
{
    for (int n = from; n <= 999; ++n) {
        const QString path = pathOf(n);
        if (QFileInfo::exists(path))
            continue;
        QFile file(path);
        // NewOnly fails when the file already exists, so creating it and claiming the number are
        // one step; the empty file closes when `file` leaves scope.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {n, {}};
        if (QFileInfo::exists(path))
            continue; // another editor made it first
        // The file is still absent, so the open failed for a real reason, and the search stops
        // instead of trying later numbers.
        return {0, failure(path, file.errorString())};
    }
    // Number 0 with no error: every number from `from` to 999 is taken.
    return {};
}

GroupStore::Loaded GroupStore::load(int group) const
{
    Loaded r;
    QFile file(pathOf(group));
    // A missing file is not an error: `existed` stays false and the records are empty.
    if (!file.exists())
        return r;
    r.existed = true;
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = failure(file.fileName(), file.errorString());
        return r;
    }
    r.records = GroupRecords(file.readAll());
    return r;
}

void GroupStore::normalize(Loaded &loaded)
{
    if (!loaded.records.wholeRecords()) {
        loaded.records.completeLastRecord();
        loaded.completedRecord = true;
    }
    // compact() closes the gaps of cleared lists and reports through `moved` whether any list
    // shifted.
    loaded.lists = loaded.records.compact(&loaded.moved);
}

GroupStore::Change GroupStore::commit(int group, const GroupRecords &records) const
{
    Change r;
    r.error = writeWhole(pathOf(group), records.bytes());
    // The copy is touched only after the local file was replaced; a failed lock or write there
    // leaves the local change in place and is reported as mirrorError.
    if (r.error.isEmpty() && !m_distribution.isEmpty()) {
        const GroupLock lock(m_distribution, group, distributionPathOf(group), m_wait);
        r.mirrorError = lock.locked() ? writeWhole(distributionPathOf(group), records.bytes()) : lock.error();
    }
    return r;
}

template <typename Edit>
GroupStore::Change GroupStore::change(int group, int first, int last, const QByteArray &seen, Edit edit) const
{
    Change r;
    // The lock is held from the read through the write, so no other editor can write between the
    // check and the commit.
    const GroupLock lock(m_words, group, pathOf(group), m_wait);
    if (!lock.locked()) {
        r.error = lock.error();
        return r;
    }
    Loaded now = load(group);
    if (!now.error.isEmpty()) {
        r.error = now.error;
        return r;
    }
    if (!now.existed) {
        r.stale = true; // deleted by another editor
        return r;
    }
    normalize(now);
    const GroupRecords before(seen);
    // List k is record k + 1, record 1 being the name; for placeList with c = 2 and p = 5, records
    // 3 to 6 are compared. appendList passes 1 and 0, so nothing is compared.
    for (int n = first; n <= last; ++n) {
        if (now.records.record(n) != before.record(n)) {
            r.stale = true;
            return r;
        }
    }
    // The checked records matched but some other part of the file differs from `seen`.
    r.changedElsewhere = now.records.bytes() != seen;
    edit(now, r);
    const Change written = commit(group, now.records);
    r.error = written.error;
    r.mirrorError = written.mirrorError;
    // `seen` is set only when the local write succeeded, so a failed change leaves the caller's
    // old view in use.
    if (r.error.isEmpty())
        r.seen = now.records.bytes();
    return r;
}

GroupStore::Lists GroupStore::lists(int group) const
{
    Lists r;
    Loaded loaded = load(group);
    if (!loaded.error.isEmpty()) {
        r.error = loaded.error;
        return r;
    }
    normalize(loaded);
    // The lock is taken only when normalizing would make a write: a missing file is created, a
    // padded or compacted one is written back.
    if (!loaded.existed || loaded.completedRecord || loaded.moved) {
        // Read again under the lock: another editor may be changing the file just now.
        const GroupLock lock(m_words, group, pathOf(group), m_wait);
        if (!lock.locked()) {
            r.writeError = lock.error();
        } else {
            loaded = load(group);
            if (!loaded.error.isEmpty()) {
                r.error = loaded.error;
                return r;
            }
            normalize(loaded);
            // Checked again on the fresh read, because another editor may have written the
            // normalized file already; when the lock fails, the first read is returned with
            // writeError set.
            if (!loaded.existed || loaded.completedRecord || loaded.moved) {
                const Change written = commit(group, loaded.records);
                r.writeError = written.error;
                r.mirrorError = written.mirrorError;
            }
        }
    }
    r.completedRecord = loaded.completedRecord;
    r.records = loaded.lists;
    r.seen = loaded.records.bytes();
    return r;
}

GroupStore::Record GroupStore::list(int group, int n) const
{
    const Loaded loaded = load(group);
    // List numbers are 1-based after the name record, and the file is not normalized here, so `n`
    // counts lists as they stand in the file.
    return {loaded.records.record(n + 1), loaded.error};
}

GroupStore::Change GroupStore::placeList(int group, int c, int p, QByteArrayView record, const QByteArray &seen) const
{
    // The records from the old to the new position are rewritten.
    return change(group, std::min(c, p) + 1, std::max(c, p) + 1, seen,
                  [&](Loaded &now, Change &) { now.records.placeList(c, p, record); });
}

GroupStore::Change GroupStore::appendList(int group, QByteArrayView record, const QByteArray &seen) const
{
    // Only a record past the last one is written, which no other editor's list holds.
    return change(group, 1, 0, seen, [&](Loaded &now, Change &r) {
        now.records.setRecord(now.records.recordCount() + 1, record);
        // The new list's number follows the lists left after compaction.
        r.list = int(now.lists.size()) + 1;
    });
}

GroupStore::Change GroupStore::appendLists(int group, const QList<QByteArray> &records, const QByteArray &seen) const
{
    return change(group, 1, 0, seen, [&](Loaded &now, Change &r) {
        // Taken before the loop, so it is the number of the first record added.
        r.list = int(now.lists.size()) + 1;
        for (const QByteArray &record : records)
            now.records.setRecord(now.records.recordCount() + 1, record);
    });
}

GroupStore::Change GroupStore::setName(int group, const QString &name, const QByteArray &seen) const
{
    return change(group, 1, 1, seen,
                  [&](Loaded &now, Change &) { now.records.setRecord(1, WordList::groupNameRecord(name)); });
}

GroupStore::Change GroupStore::remove(int group, const QByteArray &seen) const
{
    Change r;
    {
        const GroupLock lock(m_words, group, pathOf(group), m_wait);
        if (!lock.locked()) {
            r.error = lock.error();
            return r;
        }
        Loaded now = load(group);
        if (!now.error.isEmpty()) {
            r.error = now.error;
            return r;
        }
        if (now.existed) {
            // Every list of the group goes: the teacher decided on the lists shown.
            normalize(now);
            // The whole file must match `seen`, not a range of records, since every list is
            // removed.
            if (now.records.bytes() != seen) {
                r.stale = true;
                return r;
            }
            QFile file(pathOf(group));
            if (!file.remove()) {
                r.error = failure(file.fileName(), file.errorString());
                return r;
            }
        }
    }
    // A missing local file still falls through to here, so a leftover copy is removed too;
    // existence is checked again under the lock because the copy may have gone in between.
    if (!m_distribution.isEmpty() && QFileInfo::exists(distributionPathOf(group))) {
        const GroupLock lock(m_distribution, group, distributionPathOf(group), m_wait);
        QFile copy(distributionPathOf(group));
        if (!lock.locked())
            r.mirrorError = lock.error();
        else if (copy.exists() && !copy.remove())
            r.mirrorError = failure(copy.fileName(), copy.errorString());
    }
    return r;
}

} // namespace drill
