#pragma once
// A student's session records as rows of words: the readable view's columns, and the
// exported file's columns, which carry every field of a record both decoded and as stored.
#include "common/report.h"

#include <QList>
#include <QStringList>

namespace drill {

namespace SessionTable {

// "Date", "Activity", "List", "Score", "Points", "Time", "Options".
inline constexpr int kPointsColumn = 4;
inline constexpr int kTimeColumn = 5;
QStringList readableHeadings();
QStringList readableRow(const SessionRecord &record);

// Heading row and one row per record (oldest first), for the exported file.
QList<QStringList> exportRows(const QList<SessionRecord> &records);

} // namespace SessionTable

} // namespace drill
