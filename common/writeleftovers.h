#pragma once
// The temporary files that whole-file writes leave in a student folder when they are cut off
// (an outage of the share, the computer switched off): each is written beside its file as
// "<name>.XXXXXX" (six letters or digits) and renamed over it at the end, so a write that
// never ended leaves it for good. Only such files of the folder's own files are removed,
// and only when nothing has written to them for a while: a fresh one may be a write going
// on right now on another computer.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace drill {

namespace WriteLeftovers {

// A leftover must be at least this old (by its last change) before it goes.
inline constexpr qint64 kMinimumAgeSecs = 5 * 60;

// True when `name` is a known file of a student folder ("KLXW.DAT", "kwopts.dat",
// "Student.ini", "REPORT.000", "REPORT", ".session", in any letter case) followed by "."
// and exactly six characters A to Z, a to z or 0 to 9.
bool isLeftoverName(const QString &name);

// Removes from `folder` every file with a leftover's name that was last changed more than
// kMinimumAgeSecs before `now`; gives the names removed. Files that cannot be removed
// (a read-only disk) stay, silently.
QStringList remove(const QString &folder, const QDateTime &now);

} // namespace WriteLeftovers

} // namespace drill
