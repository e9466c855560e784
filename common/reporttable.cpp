/*
 * Builds the report page's table. rowOf fills the cells a record carries by itself. build adds the
 * Date and Lesson cells only where they change from the row above. dayTotals then sums point
 * tenths over runs of equal date texts, starting from the newest record.
 */
#include "common/reporttable.h"

#include "common/reportcells.h"

namespace drill {

namespace {

// Indices into a Row, in the order of the grid's column headers.
enum Column { Date, Lesson, Program, List, Score, Points, Options, Time };

// Daily totals walking back from the newest record: a day is a run of records with the
// same date text; at most the five newest days are kept.
QList<ReportTable::DayTotal> dayTotals(const QList<SessionRecord> &records, const QStringList &dates)
{
    QList<ReportTable::DayTotal> days;
    // For dates A,A,B, B is summed and then closed at index 1. A's two records are summed and A is
    // closed at -1. A day still open when five are kept is left out.
    qsizetype i = records.size() - 1;
    if (i < 0)
        return days;
    QString current = dates[i];
    int sum = 0;
    while (days.size() < ReportTable::kShownDays) {
        if (i < 0 || dates[i] != current) {
            days.append({current, ReportCells::totalText(sum)});
            if (i < 0)
                break;
            current = dates[i];
            sum = 0;
        }
        sum += recordPoints(records[i]);
        --i;
    }
    return days;
}

} // namespace

ReportTable::Row ReportTable::rowOf(const SessionRecord &record)
{
    Row row;
    row[Program] = ReportCells::programText(record.activity);
    row[List] = ReportCells::listText(record.list);
    // Seconds below -1 mark an incomplete record, which shows only "Inc"; -1 keeps the other cells
    // but leaves the time blank.
    if (record.seconds >= -1) {
        row[Score] = ReportCells::scoreText(record.scoreCount, record.scoreTotal);
        row[Points] = ReportCells::pointsText(recordPoints(record));
        row[Options] = optionsSummaryText(record.options);
        if (record.seconds >= 0)
            row[Time] = ReportCells::timeText(record.seconds);
    } else {
        row[Score] = QStringLiteral("Inc");
    }
    return row;
}

ReportTable ReportTable::build(const QList<SessionRecord> &records, QChar dateSeparator)
{
    ReportTable table;
    QStringList dates;
    dates.reserve(records.size());
    table.rows.reserve(records.size());
    QString previousDate;
    // Starting at 0 leaves the lesson cell blank until a record's lesson is not 0, the value the
    // trainer writes.
    int previousLesson = 0;
    for (const SessionRecord &record : records) {
        Row row = rowOf(record);
        const QString date = ReportCells::dateText(record.day, dateSeparator);
        dates.append(date);
        if (date != previousDate) {
            row[Date] = date;
            previousDate = date;
        }
        if (record.lesson != previousLesson) {
            row[Lesson] = ReportCells::lessonText(record.lesson);
            previousLesson = record.lesson;
        }
        table.rows.append(std::move(row));
    }
    // The date texts are passed rather than the day numbers, so the totals group exactly as the
    // Date column does.
    table.days = dayTotals(records, dates);
    return table;
}

} // namespace drill
