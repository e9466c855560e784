#pragma once
// The columns of the class overview, shared by the window's table, the exported file and
// the printed page: each column's heading, its text for a student, and the value it sorts
// by.
#include "rostrix/classview/classroster.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace drill {

namespace ClassTable {

enum Column {
    Name,
    Folder,
    LastSession,
    SessionsToday,
    PointsToday,
    SessionsWeek,
    PointsWeek,
    SessionsMonth,
    PointsMonth,
    SessionsAll,
    PointsAll,
    CurrentList,
    OptionsLocked,
    ReportLocked,
    Problems,
    ColumnCount
};

QString heading(Column column);
// The cell's text: dates as ISO 8601 ("2026-12-07"), points as decimals ("1.5").
QString text(const StudentSummary &student, Column column);
// What the column sorts by: numbers for counts, points and dates, the text otherwise.
QVariant sortValue(const StudentSummary &student, Column column);
bool isNumeric(Column column);

// Heading row and one row per student, every column.
QList<QStringList> rows(const QList<StudentSummary> &students);

// The printed columns: the folder name is the student's password, so it stays off paper.
QList<Column> printedColumns();

} // namespace ClassTable

} // namespace drill
