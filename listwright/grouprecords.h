#pragma once
// The records of one group file held in memory: fixed 1024-byte records, record 1 the
// group name, record n + 1 list n. Holds the record moves of the master list editor;
// reading and writing the file is GroupStore's.
#include "common/wordlist.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace drill {

class GroupRecords
{
public:
    static constexpr int kRecordLength = WordList::kRecordLength;

    GroupRecords() = default;
    explicit GroupRecords(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    const QByteArray &bytes() const { return m_bytes; }
    // File length / 1024, rounded to the nearest whole number.
    int recordCount() const;
    // False when the file ends inside a record (its length is no multiple of 1024).
    bool wholeRecords() const { return m_bytes.size() % kRecordLength == 0; }

    // Record n (from 1), always 1024 bytes; what lies past the end reads as spaces.
    QByteArray record(int n) const;
    // Puts `text`, space-padded and cut at 1024, into record n; a file that ends before
    // it grows by blank records.
    void setRecord(int n, QByteArrayView text);

    // Pads a file that ends inside a record with spaces up to the record's end.
    void completeLastRecord();

    static QByteArray padded(QByteArrayView text);

    // Writes `list` as list p of the group when it was loaded as list c: the lists
    // between the two positions move one place toward c.
    void placeList(int c, int p, QByteArrayView list);

    // Closes the gaps left by cleared lists: the non-blank lists move forward so that
    // list k lies at record k + 1, and the records they leave become blank. Returns the
    // lists in order; `changed` tells whether any record moved.
    QList<QByteArray> compact(bool *changed = nullptr);

private:
    QByteArray m_bytes;
};

} // namespace drill
