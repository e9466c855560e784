#pragma once
// The group files of the master list editor: the words folder of this computer and, when
// a distribution drive was prepared, its copy on the drive. Every change is made in the
// words folder's file and then the whole file is copied over the drive's, so the two
// copies stay the same. Each operation reads the file, changes it in memory and replaces
// it in one step, so a failure never leaves half a group file behind.
#include "listwright/grouprecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

class GroupStore
{
public:
    explicit GroupStore(const QString &wordsFolder, const QString &distributionFolder = QString());

    QString wordsFolder() const { return m_words; }
    QString distributionFolder() const { return m_distribution; }
    void setDistributionFolder(const QString &folder);

    QString pathOf(int group) const;
    QString distributionPathOf(int group) const;

    // The first group number from `from` to 999 with no group file; 0 when all are used.
    int firstFreeNumber(int from) const;

    struct Outcome
    {
        QString error;       // this computer's file was not changed
        QString mirrorError; // this computer's file was changed, the drive's copy was not
        bool ok() const { return error.isEmpty(); }
    };

    struct Lists
    {
        QList<QByteArray> records; // list k is records[k - 1]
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
    Outcome placeList(int group, int c, int p, QByteArrayView record) const;
    // Adds `record` after the group's last record.
    Outcome appendList(int group, QByteArrayView record) const;
    // Writes the group name as record 1.
    Outcome setName(int group, const QString &name) const;
    // Deletes the group file and its copy.
    Outcome remove(int group) const;

private:
    struct Loaded
    {
        GroupRecords records;
        bool existed = false;
        QString error;
    };
    Loaded load(int group) const;
    Outcome commit(int group, const GroupRecords &records) const;

    QString m_words;
    QString m_distribution;
};
