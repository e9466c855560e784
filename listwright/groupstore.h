#pragma once
// The group files of the master list editor: the words folder of this computer and, when
// a distribution drive was prepared, its copy on the drive. Every change is made in the
// words folder's file and then the whole file is copied over the drive's, so the two
// copies stay the same. Each change takes the group's lock, reads the file as it now is,
// changes it in memory and replaces it in one step, so a failure never leaves half a
// group file behind and two editors of one group never undo each other's changes.
//
// A change is made against what the editor last showed of the group (`seen`, the file as
// `lists` returned it). When another editor changed the group since, the change is still
// made if the records it rewrites are as the editor showed them; otherwise nothing is
// written and the change's result says the editor's view is out of date.
#include "listwright/setup/grouplock.h"
#include "listwright/grouprecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace drill {

class GroupStore
{
public:
    explicit GroupStore(const QString &wordsFolder, const QString &distributionFolder = QString());

    QString wordsFolder() const { return m_words; }
    QString distributionFolder() const { return m_distribution; }
    void setDistributionFolder(const QString &folder);
    // How long a change waits for a group that another editor is changing.
    void setLockWait(const GroupLock::Wait &wait) { m_wait = wait; }

    QString pathOf(int group) const;
    QString distributionPathOf(int group) const;

    bool exists(int group) const;
    // The name a group file holds (record 1, trailing spaces removed).
    QString name(int group) const;

    // The first group number from `from` to 999 with no group file; 0 when all are used.
    int firstFreeNumber(int from) const;

    struct Claim
    {
        int number = 0; // 0: none, all numbers up to 999 are used or the file was not made
        QString error;  // the group file could not be made
    };
    // Makes the empty group file of the first free number from `from` on. The file is
    // made only if no other editor made it first, so two editors never get one number.
    Claim claimGroup(int from) const;

    // What became of a change to a group file.
    struct Change
    {
        QString error;       // this computer's file was not changed
        QString mirrorError; // this computer's file was changed, the drive's copy was not
        // The group was changed by another editor since `seen` where this change lies
        // (or deleted): nothing was written.
        bool stale = false;
        // The group was changed by another editor since `seen`, elsewhere: the change was
        // made in the file as the other editor left it.
        bool changedElsewhere = false;
        int list = 0;    // appendList: the number of the added list
        QByteArray seen; // the file as this change left it, for the next change
        bool ok() const { return error.isEmpty() && !stale; }
    };

    struct Lists
    {
        QList<QByteArray> records; // list k is records[k - 1]
        QByteArray seen;     // the whole file as these lists come from, for later changes
        QString error;       // the file could not be read
        QString writeError;  // the lists were read, but the closed gaps could not be written
        QString mirrorError; // the words folder's file was written, the drive's copy was not
        bool completedRecord = false; // the file ended inside a record and was padded
    };
    // The lists of a group after closing the gaps of cleared lists (the file is created,
    // empty, when it is missing).
    Lists lists(int group) const;

    struct Record
    {
        QByteArray bytes; // 1024 bytes; blank when the file or record is missing
        QString error;
    };
    Record list(int group, int n) const;

    // Writes `record` as list p of the group, loaded as list c (the lists between move).
    Change placeList(int group, int c, int p, QByteArrayView record, const QByteArray &seen) const;
    // Adds `record` after the group's last list.
    Change appendList(int group, QByteArrayView record, const QByteArray &seen) const;
    // Adds `records` after the group's last list in one write: all of them or none.
    // `list` of the result is the number of the first one added.
    Change appendLists(int group, const QList<QByteArray> &records, const QByteArray &seen) const;
    // Writes the group name as record 1.
    Change setName(int group, const QString &name, const QByteArray &seen) const;
    // Deletes the group file and its copy.
    Change remove(int group, const QByteArray &seen) const;

private:
    struct Loaded
    {
        GroupRecords records;
        bool existed = false;
        bool completedRecord = false; // set by normalize()
        bool moved = false;           // set by normalize()
        QList<QByteArray> lists;      // set by normalize()
        QString error;
    };
    Loaded load(int group) const;
    // Pads a last record that was cut short and closes the gaps of cleared lists.
    static void normalize(Loaded &loaded);
    // Reads the group under its lock, checks that records `first` to `last` are as
    // `seen` has them, applies `edit` and writes the file and its copy.
    template <typename Edit> Change change(int group, int first, int last, const QByteArray &seen, Edit edit) const;
    Change commit(int group, const GroupRecords &records) const;

    QString m_words;
    QString m_distribution;
    GroupLock::Wait m_wait;
};

} // namespace drill
