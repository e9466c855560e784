#pragma once
// What a teacher wants to know of one report at a glance: how many exercises and how many
// points today, this week, in the last 30 days and in all, and the day of the newest
// record. The report is read in blocks, so a report of years of daily use costs no more
// memory than a short one.
#include "common/outcome.h"
#include "common/report.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace drill {

enum class Period { Today = 0, Week = 1, Month = 2, All = 3 };
inline constexpr int kPeriods = 4;

struct PeriodTotal
{
    int sessions = 0;    // exercises: every session record except review results
    int pointTenths = 0; // negative points count as they stand
    friend bool operator==(const PeriodTotal &, const PeriodTotal &) = default;
};

struct ReportTotals
{
    std::array<PeriodTotal, kPeriods> periods{};
    int lastDay = -1; // day number of the newest record; -1 when there is none
    int records = 0;  // session records read

    const PeriodTotal &operator[](Period p) const { return periods[static_cast<int>(p)]; }
};

// Adds up session records against the periods that end on `today` (a day number): the week
// runs from Monday of today's week, the last 30 days are today and the 29 before it.
// Records dated after today count in "all" only.
class ReportTotalsCounter
{
public:
    explicit ReportTotalsCounter(int today);
    void add(const SessionRecord &record);
    const ReportTotals &totals() const { return m_totals; }

    // Day number of Monday of the week that holds `day`.
    static int weekStart(int day);
    // A review result repeats an exercise's items and is not an exercise of its own.
    static bool isExercise(const SessionRecord &record);

private:
    int m_today;
    int m_weekStart;
    int m_monthStart;
    ReportTotals m_totals;
};

// One pass over a report file.
struct ReportScan
{
    Outcome outcome;       // a failure carries the system's description of it
    bool present = false;  // the file exists
    QByteArray headerName; // the name bytes of the header record, trailing spaces removed
    qint64 length = 0;
    ReportTotals totals;

    // A report holds its header record; a shorter file is damaged.
    bool hasHeader() const { return length >= SessionRecord::kSize; }
};

ReportScan scanReport(const QString &reportPath, int today);

} // namespace drill
