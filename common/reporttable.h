#pragma once
// What the report page shows, built from a report's session records: one row of eight
// cell texts per record (oldest first) and the point totals of the newest days.
#include "common/report.h"

#include <QChar>
#include <QList>
#include <QString>

#include <array>

namespace drill {

struct ReportTable
{
    static constexpr int kColumns = 8;
    static constexpr int kShownDays = 5;
    using Row = std::array<QString, kColumns>;

    struct DayTotal
    {
        QString date;
        QString total;
        friend bool operator==(const DayTotal &, const DayTotal &) = default;
    };

    QList<Row> rows;
    QList<DayTotal> days; // newest day first, at most kShownDays

    // Dates are written "mm/dd/yy" with `dateSeparator` between the parts.
    static ReportTable build(const QList<SessionRecord> &records, QChar dateSeparator);
    static Row rowOf(const SessionRecord &record);
};

} // namespace drill
