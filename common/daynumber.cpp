#include "common/daynumber.h"

namespace drill {

namespace DayNumber {

static const QDate kEpoch(2000, 1, 1);

int of(QDate date) { return static_cast<int>(kEpoch.daysTo(date)); }
QDate date(int day) { return kEpoch.addDays(day); }
int today() { return of(QDate::currentDate()); }

} // namespace DayNumber

} // namespace drill
