/*
 * Defines how each overview column reads a StudentSummary: its heading, display text, sort value
 * and whether it is numeric. The window's model, the CSV export (through rows) and the printout
 * all call these same functions, so a column's text is the same on screen, in the file and on
 * paper. Several functions rely on the enum order: the numeric block runs from SessionsToday to
 * PointsAll.
 */
#include "rostrix/classview/classtable.h"

#include "common/daynumber.h"
#include "rostrix/classview/sessiontext.h"

namespace drill {

namespace ClassTable {

namespace {

// Maps a session or points column to the period it totals; every other column falls back to the
// all-time total, which only the All columns use.
const PeriodTotal &periodOf(const StudentSummary &s, Column column)
{
    switch (column) {
    case SessionsToday:
    case PointsToday: return s.totals[Period::Today];
    case SessionsWeek:
    case PointsWeek: return s.totals[Period::Week];
    case SessionsMonth:
    case PointsMonth: return s.totals[Period::Month];
    default: return s.totals[Period::All];
    }
}

QString yesNo(bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); }

} // namespace

QString heading(Column column)
{
    switch (column) {
    case Name: return QStringLiteral("Name");
    case Folder: return QStringLiteral("Folder");
    case LastSession: return QStringLiteral("Last session");
    case SessionsToday: return QStringLiteral("Sessions today");
    case PointsToday: return QStringLiteral("Points today");
    case SessionsWeek: return QStringLiteral("Sessions this week");
    case PointsWeek: return QStringLiteral("Points this week");
    case SessionsMonth: return QStringLiteral("Sessions last 30 days");
    case PointsMonth: return QStringLiteral("Points last 30 days");
    case SessionsAll: return QStringLiteral("Sessions in all");
    case PointsAll: return QStringLiteral("Points in all");
    case CurrentList: return QStringLiteral("Current list");
    case OptionsLocked: return QStringLiteral("Options locked");
    case ReportLocked: return QStringLiteral("Report locked");
    case Problems: return QStringLiteral("Problems");
    case ColumnCount: break;
    }
    return QString();
}

// Relies on the enum order: the eight count and point columns lie between SessionsToday and
// PointsAll, so a column inserted there becomes numeric.
bool isNumeric(Column column) { return column >= SessionsToday && column <= PointsAll; }

QString text(const StudentSummary &s, Column column)
{
    switch (column) {
    case Name: return s.name;
    case Folder: return s.folderName;
    // A negative lastDay means the student has no session, shown as an empty cell; any other day
    // number is converted to a date and printed in ISO form.
    case LastSession: return s.totals.lastDay < 0 ? QString() : DayNumber::date(s.totals.lastDay).toString(Qt::ISODate);
    case SessionsToday:
    case SessionsWeek:
    case SessionsMonth:
    case SessionsAll: return QString::number(periodOf(s, column).sessions);
    case PointsToday:
    case PointsWeek:
    case PointsMonth:
    // Points are held as tenths and formatted as decimals by SessionText.
    case PointsAll: return SessionText::points(periodOf(s, column).pointTenths);
    case CurrentList: return s.currentListText;
    case OptionsLocked: return yesNo(s.optionsLocked);
    case ReportLocked: return yesNo(s.reportLocked);
    // Problems are joined with spaces, so each cell stays on one line in the table and the CSV;
    // the tooltip uses line breaks instead.
    case Problems: return s.problems.join(QLatin1Char(' '));
    case ColumnCount: break;
    }
    return QString();
}

QVariant sortValue(const StudentSummary &s, Column column)
{
    switch (column) {
    // A student without sessions has a negative lastDay, so in ascending order such students come
    // before every dated one.
    case LastSession: return s.totals.lastDay;
    case SessionsToday:
    case SessionsWeek:
    case SessionsMonth:
    case SessionsAll: return periodOf(s, column).sessions;
    case PointsToday:
    case PointsWeek:
    case PointsMonth:
    case PointsAll: return periodOf(s, column).pointTenths;
    // Text columns sort lowercased, so "anna" and "Anna" sort together.
    default: return text(s, column).toLower();
    }
}

QList<QStringList> rows(const QList<StudentSummary> &students)
{
    QList<QStringList> table;
    QStringList head;
    // The heading row comes first, so the table has students.size() + 1 rows, each with
    // ColumnCount cells, the folder (password) column included.
    for (int c = 0; c < ColumnCount; ++c)
        head.append(heading(Column(c)));
    table.append(head);
    for (const StudentSummary &s : students) {
        QStringList row;
        for (int c = 0; c < ColumnCount; ++c)
            row.append(text(s, Column(c)));
        table.append(row);
    }
    return table;
}

QList<Column> printedColumns()
{
    // Eight columns; Folder, the period session counts other than SessionsAll, both locks and
    // Problems stay off the page.
    return {Name, LastSession, PointsToday, PointsWeek, PointsMonth, PointsAll, SessionsAll, CurrentList};
}

} // namespace ClassTable

} // namespace drill
