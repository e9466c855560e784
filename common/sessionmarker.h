#pragma once
// The session marker ".session" of a student folder: who is signed in to it, on which
// computer and since when, so that a student signing in on a second computer is asked
// first. The rules for reading it (whose it is, when it is stale) and for writing and
// removing it live here as plain functions; the computer, process and time come from the
// caller, so tests give their own.
#include "common/outcome.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace drill {

namespace SessionMarker {

// The leading dot keeps it out of the clean-ups of "REPORT.*" files.
inline constexpr char kFileName[] = ".session";
// A marker older than this is left from a session that ended without removing it.
inline constexpr qint64 kStaleAfterSecs = 12 * 60 * 60;

// One line: host, user, process id and the time of sign-in (UTC, ISO 8601), separated by tabs.
struct Marker
{
    QString host;
    QString user;
    qint64 pid = 0;
    QDateTime since;
};

// Whether a process of this computer still runs.
bool processRuns(qint64 pid);

// The program signing in: this computer, its user and process, and how to tell whether a
// process of this computer runs. current() gives the real ones.
struct Self
{
    QString host;
    QString user;
    qint64 pid = 0;
    std::function<bool(qint64 pid)> runs = processRuns;

    static Self current();
};

// The marker's line, ending with a line feed.
QByteArray line(const Marker &marker);
// A marker's line read back; nothing when it is not one (four fields, a positive process
// id, a valid time).
std::optional<Marker> parse(QByteArrayView bytes);

QString filePath(const QString &folder);
// The folder's marker; nothing when there is none or it cannot be read as one.
std::optional<Marker> read(const QString &folder);

enum class Standing {
    Free,      // no marker (or none that can be read)
    Ours,      // written by this program (same computer and process)
    Stale,     // left behind: its process no longer runs here, or it is too old
    Elsewhere, // the student is signed in on another computer or in another program here
};
Standing standing(const std::optional<Marker> &marker, const Self &self, const QDateTime &now);

// Writes this program's marker into the folder, whole.
Outcome write(const QString &folder, const Self &self, const QDateTime &now);

// Removes the folder's marker when it is this program's; true when it was removed.
bool removeIfOurs(const QString &folder, const Self &self);

// The time of a marker as said to the student: the local time of day ("09:41") on the day
// of `now`, otherwise with the day before it ("12 Dec 22:15").
QString timeText(const QDateTime &since, const QDateTime &now);

} // namespace SessionMarker

} // namespace drill
