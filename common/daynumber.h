#pragma once
// Day numbers of the report: whole days counted from 2000-01-01 (day 0).
#include <QDate>

namespace drill {

namespace DayNumber {

int of(QDate date);
QDate date(int day);
int today();

} // namespace DayNumber

} // namespace drill
