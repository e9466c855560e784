/*
 * Holds a group file as one byte array cut into kRecordLength-byte records numbered from 1. record
 * and setRecord pad every record with spaces and grow the array as needed, and placeList and
 * compact move lists only through these two.
 */
#include "listwright/grouprecords.h"

#include "common/wordlist.h"

#include <algorithm>

namespace drill {

int GroupRecords::recordCount() const
{
    return int(WordList::recordCount(m_bytes.size()));
}

QByteArray GroupRecords::padded(QByteArrayView text)
{
    // Longer text is cut at the record length and shorter text is padded: 10 bytes become those 10
    // plus 1014 spaces.
    QByteArray r = text.first(std::min<qsizetype>(text.size(), kRecordLength)).toByteArray();
    r.append(kRecordLength - r.size(), ' ');
    return r;
}

QByteArray GroupRecords::record(int n) const
{
    if (n < 1)
        return padded({});
    const qsizetype start = qsizetype(n - 1) * kRecordLength;
    if (start >= m_bytes.size())
        return padded({});
    // A last record cut short by the end of the file is padded. In a 1500-byte file, record 2 is
    // bytes 1024 to 1499 plus 548 spaces.
    return padded(QByteArrayView(m_bytes).sliced(start, std::min<qsizetype>(kRecordLength, m_bytes.size() - start)));
}

void GroupRecords::setRecord(int n, QByteArrayView text)
{
    if (n < 1)
        return;
    const qsizetype start = qsizetype(n - 1) * kRecordLength;
    // Growing first keeps replace inside the array: setting record 3 of a 1024-byte file appends
    // 2048 spaces.
    if (m_bytes.size() < start + kRecordLength)
        m_bytes.append(start + kRecordLength - m_bytes.size(), ' ');
    m_bytes.replace(start, kRecordLength, padded(text));
}

void GroupRecords::completeLastRecord()
{
    if (const qsizetype rest = m_bytes.size() % kRecordLength)
        m_bytes.append(kRecordLength - rest, ' ');
}

void GroupRecords::placeList(int c, int p, QByteArrayView list)
{
    if (p != c) {
        const int step = p > c ? 1 : -1;
        // With c = 1 and p = 3, record 2 takes record 3, record 3 takes record 4, and the list is
        // then written to record 4.
        for (int k = c; k != p; k += step)
            setRecord(k + 1, record(k + step + 1));
    }
    setRecord(p + 1, list);
}

QList<QByteArray> GroupRecords::compact(bool *changed)
{
    QList<QByteArray> lists;
    bool moved = false;
    const int last = recordCount();
    int k = 1;
    // k counts the lists kept so far. Record 1, the group name, never moves. With lists at records
    // 2 and 4, record 4 moves to 3 and is blanked; the record count stays the same.
    for (int r = 2; r <= last; ++r) {
        const QByteArray rec = record(r);
        if (WordList::isBlank(rec))
            continue;
        if (r > k + 1) {
            setRecord(k + 1, rec);
            setRecord(r, {});
            moved = true;
        }
        lists << rec;
        ++k;
    }
    if (changed)
        *changed = moved;
    return lists;
}

} // namespace drill
