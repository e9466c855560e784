#pragma once
// The texts of the report viewer's cells: how each field of a session record reads in the
// report table and how a day's point total reads. Plain functions over field values, so
// the rules are tested without a grid.
#include <QChar>
#include <QString>

namespace drill {

namespace ReportCells {

// Decimal text of a whole number without a sign position: a negative number loses its
// minus sign.
QString numberText(int n);

// "mm/dd/yy" of a day number (days from 2000-01-01), joined by `separator`.
QString dateText(int dayNumber, QChar separator);

// The system's date separator (the first non-letter of the short date format), '/' when
// that format has none or names the month.
QChar systemDateSeparator();

// "Test 5" from 1001 up, "Prep 3" from 331 to 1000, the number text below that.
QString lessonText(int lessonCode);

// "Rec" for 6, "Spl" for 7, "Extra" for 127, empty for any other code.
QString programText(int activityCode);

// List column: one character from "A" on for 0 to 29, "#n" from 30 up, pairs of letters for
// -7 to -2, empty otherwise.
QString listText(int listCode);

// Score column for a record that is not incomplete: empty for total -3, "?" for -2, "*"
// for -1, else "count/total".
QString scoreText(int scoreCount, int scoreTotal);

// Points column of a record's point tenths: 20 gives "2", 5 gives "0.5", -15 "-1.5";
// empty for 0.
QString pointsText(int pointTenths);

// "m:ss" of a number of seconds (125 gives "2:05").
QString timeText(int seconds);

// A day's total in point tenths: " 2½" for 25, "½" for 5, " 2" for 23, " 0" for 0.
QString totalText(int sumTenths);

} // namespace ReportCells

} // namespace drill
