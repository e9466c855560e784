#pragma once
// A session record in words a parent or a head teacher reads without a key: "Spelling",
// "14 of 20", "Flash speed 6, Pause 5, Randomize yes, Repeat 2, Answers typed, Speak no",
// "2:05". The report viewer's short codes stay the report grid's; these are for the
// readable view and the exported records.
#include "common/report.h"

#include <QDate>
#include <QString>

namespace drill {

namespace SessionText {

// "Recite" (6), "Spelling" (7), "Extra" (127), "None" (0), else "Activity n".
QString activityName(int activityCode);
// "List 12" for a chosen list, "List A" for the lettered codes 0 to 29, "Lists A-D" for
// the pairs of letters, "No list" for -1 and -99, else "List code n".
QString listName(int listCode);
// "14 of 20"; "Not scored"; "Review: all right"; "Review: some still wrong";
// "Incomplete" for an incomplete record.
QString score(const SessionRecord &record);
// Points of a record's point tenths: "2", "0.5", "-1.5", "0".
QString points(int pointTenths);
// "2:05"; empty when the record has no time.
QString duration(int seconds);
// Each option spelled out, by the activity's meaning of each position; an activity of
// unknown options gives its codes as the report grid shows them.
QString options(int activityCode, const OptionsSummary &summary);
// "complete", "review" or "incomplete".
QString kind(const SessionRecord &record);
// The record's date.
QDate date(const SessionRecord &record);

} // namespace SessionText

// One session record described.
struct SessionDescription
{
    QDate date;
    QString activity;
    QString list;
    QString score;
    QString points;
    QString options;
    QString duration;

    static SessionDescription of(const SessionRecord &record);
};

} // namespace drill
