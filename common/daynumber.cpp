#include "common/daynumber.h"

namespace drill {

namespace DayNumber {

// Built where it is used, so that day numbers computed while other files' statics are
// initialised do not meet an epoch that is not built yet.
static QDate epoch() { return QDate(2000, 1, 1); }

int of(QDate date) { return static_cast<int>(epoch().daysTo(date)); }
QDate date(int day) { return epoch().addDays(day); }
int today() { return of(QDate::currentDate()); }

} // namespace DayNumber

} // namespace drill
