#pragma once
// The student's report "REPORT.000": a header record with the student's name followed by
// one 18-byte session record per finished exercise. Every operation opens the file, acts
// and closes it again; failures come back as the error texts the trainer shows.
#include "common/outcome.h"
#include "common/readfile.h"

#include <QByteArray>
#include <QFile>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <chrono>
#include <memory>

namespace drill {

namespace ReportTexts {
inline constexpr char kNotFound[] = "#Student Report Not Found";
inline constexpr char kCannotOpen[] = "#Can't open report";
inline constexpr char kCannotStart[] = "#Cannot Start New Report";
inline constexpr char kErrorReading[] = "#Error Reading Report";
inline constexpr char kErrorWriting[] = " Error Writing Report";
inline constexpr char kWriteProtected[] = "#Perhaps Disk is Write Protected";
// The reason given with kErrorWriting when another append held the report too long.
inline constexpr char kInUse[] = "the report is in use by another program";
} // namespace ReportTexts

using OptionsSummary = std::array<quint8, 7>;

// One session record. Byte fields are signed (-128..127), the options codes unsigned.
struct SessionRecord
{
    static constexpr int kSize = 18;

    qint16 day = 0;        // days since 2000-01-01
    qint16 lesson = 0;     // the trainer writes 0
    qint8 activity = 0;    // 6, 7, 0 none, 127 "Extra"
    qint8 list = -1;       // 30 + list number, -1 none
    qint8 scoreCount = 0;
    qint8 scoreTotal = 0;  // -3 not scored, -1/-2 review results
    qint8 pointTenths = 0;
    qint16 seconds = 0;    // -1 no time; below -1 an incomplete record
    OptionsSummary options{};

    QByteArray toBytes() const;
    // Decodes 18 bytes; `bytes` must hold at least that many.
    static SessionRecord fromBytes(QByteArrayView bytes);
    friend bool operator==(const SessionRecord &, const SessionRecord &) = default;
};

// What the exercise hands over for one result it shows.
struct RunResult
{
    int activity = 0;       // activity code
    int listNumber = 0;     // current list number; 0 or less: none
    int correct = 0;        // correct answers
    int flashed = 0;        // total of flashed items
    bool scored = true;     // answers were typed and checked
    bool review = false;    // the result of a review
    bool itemsLeftWrong = false; // review: some items still marked wrong
    int points = 0;         // points of a scored first result
    OptionsSummary options{};
};

// Builds the record of a result. Counts beyond the one-byte range are stored as the
// nearest value the field holds (127 or -128).
SessionRecord sessionRecordOf(const RunResult &run, int day, int seconds);

// Point tenths of a record.
int recordPoints(const SessionRecord &record);

// The text of one options code (0..127 the number, 241 nothing, 245.. the letters);
// codes of a two-byte number read as the empty text here.
QString optionCodeText(quint8 code);
// The whole summary as the report viewer shows it ("6,5,N,N,Y").
QString optionsSummaryText(const OptionsSummary &options);

// A report's content as bytes: header name and every whole session record; a trailing
// partial record is ignored.
struct ReportContent
{
    QByteArray headerName; // the 16 name bytes of record 1 (fewer when the file is shorter)
    QList<SessionRecord> records;
};
ReportContent parseReport(QByteArrayView bytes);

// Greeting texts of the sign-in.
namespace Greeting {
inline constexpr char kAdjustDate[] = "Please adjust computers to same date!";
// The greeting for a count of days since the last session.
QString text(int daysSinceLast);
} // namespace Greeting

// The report of one student folder.
class Report
{
public:
    // How long an append waits for another process's append to the same report. An
    // append holds the report for a few milliseconds, so a longer wait means that
    // process hangs; the append then fails rather than write without the lock.
    static constexpr std::chrono::milliseconds kLockWait{5000};

    explicit Report(const QString &studentFolder, std::chrono::milliseconds lockWait = kLockWait);

    QString filePath() const;

    // The lock file an append holds while it measures the report and writes its record,
    // so that appends of several processes (trainers sharing a network folder) neither
    // overwrite nor tear each other's records. It is ".report.lock" beside the report:
    // its name does not begin with "REPORT.", so neither the records program (which
    // renames "REPORT.00" + digit files and deletes every "REPORT." file with an
    // extension of up to three characters) nor another program's "REPORT.*" search takes
    // it for a report, and the leading dot hides it in listings (a Samba share shows it
    // hidden to Windows too). It exists only while an append runs.
    QString lockFilePath() const;

    // Open report: starts a new report when the identification file is present and the
    // report is missing or shorter than one record. Gives the next record number.
    struct Opened
    {
        Outcome outcome;
        qint64 nextRecord = 0;
        QString path; // the report file as found
        qint64 size = 0; // its size in bytes when it was opened
        // The report, open for reading while this result lives: a reader goes on with it
        // rather than opening the file again (a round trip on a network share).
        std::shared_ptr<ReadFile> file;
    };
    Opened open() const;

    // Writes the header (name bytes of the identification file + two spaces) at the start.
    Outcome startNew() const;

    struct NameResult
    {
        Outcome outcome;
        QString name;
    };
    // The name of record 1 without trailing spaces; empty is an error.
    NameResult readStudentName() const;

    struct GreetingResult
    {
        Outcome outcome;
        QString name;
        QString text;
    };
    // Student name and the last-session greeting, counted to the day `today`.
    GreetingResult lastSessionGreeting(int today) const;

    struct PointsResult
    {
        Outcome outcome;
        int tenths = -1; // -1 when the report cannot be opened
    };
    // Point tenths of the records dated `today`, walking back from the last record only
    // as far as today's records reach.
    PointsResult pointsToday(int today) const;

    struct SignInResult
    {
        Outcome outcome; // as lastSessionGreeting's
        QString name;
        QString text;    // the last-session greeting
        int tenths = 0;  // today's points; 0 when they cannot be read
    };
    // What sign-in reads from the report, in one pass: the name and the greeting as
    // lastSessionGreeting gives them and today's points as pointsToday adds them up, with
    // the report opened once and read in as few reads as its last records allow (each call
    // is a round trip when the records folder is a network share).
    SignInResult readAtSignIn(int today) const;

    // Appends the record at the next record number (overwriting a trailing partial
    // record), holding the lock file from measuring the report to the end of the write.
    // A failed write leaves the report as long as it was, so it holds only whole records.
    Outcome append(const SessionRecord &record) const;

    // Reads the whole report (after Open report).
    struct ContentResult
    {
        Outcome outcome;
        ReportContent content;
    };
    ContentResult readAll() const;

private:
    QString m_folder;
    std::chrono::milliseconds m_lockWait;
};

} // namespace drill
