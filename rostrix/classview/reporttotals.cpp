/*
 * Counts a report's session records into totals for today, the current week, the last 30 days and
 * all time, and scans a report file to feed that counter. The counter works out the week and month
 * boundaries once, when it is built, so add only compares day numbers for each record. scanReport
 * first checks that the file exists, opens it and checks its length. It then reads the header
 * record's name and reads the rest in blocks. Each block is cut into whole records, and the bytes
 * of a split record are carried into the next block.
 */
#include "rostrix/classview/reporttotals.h"

#include "common/daynumber.h"

#include <QFile>

namespace drill {

// With today at 1000, the month starts at 971, so days 971 to 1000 inclusive make the 30 days.
ReportTotalsCounter::ReportTotalsCounter(int today)
    : m_today(today)
    , m_weekStart(weekStart(today))
    , m_monthStart(today - 29)
{}

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday steps back 2 days and a Monday
// steps back none.
int ReportTotalsCounter::weekStart(int day) { return day - (DayNumber::date(day).dayOfWeek() - 1); }

bool ReportTotalsCounter::isExercise(const SessionRecord &record)
{
    // Score totals of -1 and -2 mark review results. A record with -3, which is not scored, still
    // counts as an exercise.
    return record.scoreTotal != -1 && record.scoreTotal != -2;
}

void ReportTotalsCounter::add(const SessionRecord &record)
{
    // Every record counts here, including review results and records dated after today.
    ++m_totals.records;
    if (record.day > m_totals.lastDay)
        m_totals.lastDay = record.day;
    // A review result adds its points to each period but adds no session.
    const int sessions = isExercise(record) ? 1 : 0;
    const int points = recordPoints(record);
    const auto count = [&](Period p) {
        PeriodTotal &t = m_totals.periods[static_cast<int>(p)];
        t.sessions += sessions;
        t.pointTenths += points;
    };
    // All is counted before the date checks, so a record dated after today still reaches it.
    count(Period::All);
    if (record.day > m_today)
        return;
    // The periods overlap: a record from today counts in Today, Week and Month.
    if (record.day == m_today)
        count(Period::Today);
    if (record.day >= m_weekStart)
        count(Period::Week);
    if (record.day >= m_monthStart)
        count(Period::Month);
}

ReportScan scanReport(const QString &reportPath, int today)
{
    // 4096 records a block: a few reads for a report of years, little memory for any.
    constexpr qint64 kBlock = SessionRecord::kSize * 4096;
    // Starts with present false, an empty header name and zero totals; each early return keeps
    // whatever has been set so far.
    ReportScan scan;
    QFile file(reportPath);
    if (!file.exists())
        return scan;
    scan.present = true;
    if (!file.open(QIODevice::ReadOnly)) {
        scan.outcome = Outcome::fileFailure(file.errorString());
        return scan;
    }
    // The length is set before the header check, so a caller can report how short a damaged file
    // is.
    scan.length = file.size();
    if (!scan.hasHeader())
        return scan;
    ReportTotalsCounter counter(today);
    // The header is the first record; the student's name fills its first 16 bytes, padded with
    // spaces.
    const QByteArray header = file.read(SessionRecord::kSize);
    if (header.size() != SessionRecord::kSize) {
        scan.outcome = Outcome::fileFailure(file.errorString());
        return scan;
    }
    QByteArray name = header.left(16);
    while (name.endsWith(' '))
        name.chop(1);
    scan.headerName = name;
    // Holds bytes left over from the previous block. If a block ends partway into a record, the
    // next block completes that record.
    QByteArray carry;
    while (!file.atEnd()) {
        const QByteArray block = file.read(kBlock);
        // An empty read with no error means the end of the file. Any bytes still left in carry are
        // fewer than one record and are not counted.
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                scan.outcome = Outcome::fileFailure(file.errorString());
                return scan;
            }
            break;
        }
        carry.append(block);
        qsizetype at = 0;
        for (; at + SessionRecord::kSize <= carry.size(); at += SessionRecord::kSize)
            counter.add(SessionRecord::fromBytes(QByteArrayView(carry).sliced(at, SessionRecord::kSize)));
        // Dropping the bytes already used keeps carry shorter than one record between blocks.
        carry.remove(0, at);
    }
    scan.totals = counter.totals();
    return scan;
}

} // namespace drill
