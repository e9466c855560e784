// The report file: record layout, opening and starting, greeting, today's points, appends.
#include "common/ansi.h"
#include "common/report.h"
#include "common/studentfolder.h"
#include "reportbytes.h"
#include "scratchdisk.h"
#include "studentfixture.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

using namespace drill;
using ReportBytes::header;

namespace {

// A student folder holding the identification file of "Ann Lee".
QString makeStudent(const QTemporaryDir &dir)
{
    // Returns the student's folder path with a trailing separator, since the tests build file
    // paths by appending "REPORT.000" directly to it.
    return StudentFixture::student(dir.filePath(QStringLiteral("ANN")), "Ann Lee");
}

// Builds a record whose fields are all fixed except the day and the points, so tests can tell
// records apart by those two alone; tenths is cast to qint8, so callers keep it within -128..127.
SessionRecord recordOn(int day, int tenths)
{
    SessionRecord r;
    r.day = static_cast<qint16>(day);
    r.activity = 7;
    r.list = 33;
    r.scoreCount = 5;
    r.scoreTotal = 5;
    r.pointTenths = static_cast<qint8>(tenths);
    r.seconds = 30;
    // Seven option codes, the same count that OptionsSummary holds in optionsSummary below.
    r.options = {6, 5, 255, 254, 255, 254, 241};
    return r;
}

// Fills `disk` up, then gives `pages` whole pages of room back.
bool fillLeavingPages(ScratchDisk &disk, int pages)
{
    // Nothing is given back unless the disk could be filled first; a failed fill makes the whole
    // helper fail.
    if (!disk.fill())
        return false;
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    QFile filler(disk.filePath(QString::fromLatin1(ScratchDisk::kFiller)));
    // Rounds the filler's size down to whole pages and then removes `pages` more. For example,
    // with 4096-byte pages, a 10000-byte filler and pages = 1, it becomes 8192 - 4096 = 4096
    // bytes, which frees 5904 bytes: the cut-off tail plus one page.
    return filler.resize(filler.size() / page * page - pages * page);
}

} // namespace

// Checks the 18-byte record layout, how a run becomes a record, and the greeting and option texts.
// It also covers opening, restarting and reading a student's report, and the failure paths of
// appending.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void recordBytes()
    {
        SessionRecord r;
        r.day = 9653;
        r.lesson = -2;
        r.activity = 7;
        r.list = -1;
        r.scoreCount = 14;
        r.scoreTotal = -3;
        r.pointTenths = -10;
        r.seconds = 300;
        r.options = {130, 7, 255, 2, 246, 245, 241};
        const QByteArray bytes = r.toBytes();
        // Little-endian layout traced byte by byte: day 9653 = 0x25b5 gives b5 25, and lesson -2
        // takes two bytes, fe ff. Activity, list, score count, score total and point tenths take
        // one byte each: 07 ff 0e fd f6. Seconds 300 = 0x012c gives 2c 01, and the seven option
        // bytes follow, 18 bytes in all.
        QCOMPARE(bytes, QByteArray::fromHex("b5 25 fe ff 07 ff 0e fd f6 2c 01 82 07 ff 02 f6 f5 f1"));
        QCOMPARE(SessionRecord::fromBytes(bytes), r);
    }

    void signedBytesReadBack_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        // Each byte from 128 to 255 reads back as that value minus 256, so 246 gives -10; bytes
        // from 0 to 127 keep their value.
        QTest::addRow("246 is -10") << 246 << -10;
        QTest::addRow("128 is -128") << 128 << -128;
        QTest::addRow("127 stays") << 127 << 127;
        QTest::addRow("255 is -1") << 255 << -1;
        QTest::addRow("0 stays") << 0 << 0;
    }
    void signedBytesReadBack()
    {
        QFETCH(int, byte);
        QFETCH(int, value);
        QByteArray bytes(18, '\0');
        // By the layout in recordBytes, offset 8 holds the point tenths and offset 7 the score
        // total, so one byte value exercises both signed fields.
        bytes[8] = static_cast<char>(byte);
        bytes[7] = static_cast<char>(byte);
        const SessionRecord r = SessionRecord::fromBytes(bytes);
        QCOMPARE(recordPoints(r), value);
        QCOMPARE(int(r.scoreTotal), value);
        // Writing the record back must reproduce the same 18 bytes, so a negative value returns to
        // its original byte.
        QCOMPARE(r.toBytes(), bytes);
    }

    void recordOfRun_data()
    {
        QTest::addColumn<RunResult>("run");
        QTest::addColumn<int>("seconds");
        // The expected values trace as follows. Count is the correct answers and total is the
        // flashed items, for example 14 and 20. Tenths is points times ten (2 gives 20), and
        // seconds passes through unchanged.
        QTest::addColumn<QList<int>>("expected"); // list, count, total, tenths, seconds

        RunResult scored;
        scored.activity = 7;
        scored.listNumber = 12;
        scored.correct = 14;
        scored.flashed = 20;
        scored.points = 2;
        QTest::addRow("scored run") << scored << 95 << QList<int>{42, 14, 20, 20, 95};

        RunResult unscored = scored;
        // An unscored run gets a total of -3 and no points, and its list field is -1 in this row.
        unscored.scored = false;
        unscored.listNumber = 0;
        QTest::addRow("not scored") << unscored << 40 << QList<int>{-1, 14, -3, 0, 40};

        RunResult reviewAllRight = scored;
        reviewAllRight.review = true;
        // In a review, the total becomes -1, or -2 when items were left wrong, and the points
        // become 0; the -1 seconds passes through as given.
        QTest::addRow("review all right") << reviewAllRight << -1 << QList<int>{42, 14, -1, 0, -1};

        RunResult reviewLeftWrong = reviewAllRight;
        reviewLeftWrong.itemsLeftWrong = true;
        QTest::addRow("review left wrong") << reviewLeftWrong << -1 << QList<int>{42, 14, -2, 0, -1};

        RunResult huge = scored;
        huge.correct = 200;
        huge.flashed = 300;
        huge.points = 40;
        // Values too large for a signed byte stop at 127: 200 correct, 300 flashed and 40 points
        // (400 tenths) all become 127.
        QTest::addRow("counts beyond a byte") << huge << 10 << QList<int>{42, 127, 127, 127, 10};
    }
    void recordOfRun()
    {
        QFETCH(RunResult, run);
        QFETCH(int, seconds);
        QFETCH(QList<int>, expected);
        // Each row passes day 9000. The lesson field always comes out 0, and the activity is
        // copied from the run.
        const SessionRecord r = sessionRecordOf(run, 9000, seconds);
        QCOMPARE(int(r.day), 9000);
        QCOMPARE(int(r.lesson), 0);
        QCOMPARE(int(r.activity), run.activity);
        // The braces sit inside extra parentheses because QCOMPARE is a macro, and the commas of a
        // bare initializer list would split its arguments.
        QCOMPARE((QList<int>{r.list, r.scoreCount, r.scoreTotal, r.pointTenths, r.seconds}), expected);
    }

    void optionsSummary_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("text");
        // Code 255 shows as Y and 254 as N, while 241 adds nothing, not even a comma, as the rows
        // "gap keeps the comma" and "two-byte number" show.
        QTest::addRow("recite") << QList<int>{6, 5, 254, 254, 255, 241, 241} << QStringLiteral("6,5,N,N,Y");
        QTest::addRow("spelling") << QList<int>{6, 5, 255, 2, 246, 245, 241} << QStringLiteral("6,5,Y,2,TEST,Only");
        // A code of 128 or more that is not a listed letter code starts a two-byte number, read as
        // (first - 128) * 128 + second. For example, 130 and 7 give 2 * 128 + 7 = 263, 129 and 200
        // give 328, and 242 and 0 give 114 * 128 = 14592.
        QTest::addRow("two-byte number") << QList<int>{130, 7, 241, 241, 241, 241, 241} << QStringLiteral("263");
        // A plain number in the seventh slot shows as ten times its value with "wpm": 20 gives
        // "200 wpm".
        QTest::addRow("reading speed") << QList<int>{241, 241, 241, 241, 241, 241, 20} << QStringLiteral("200 wpm");
        QTest::addRow("two-byte ends at 7") << QList<int>{241, 241, 241, 241, 241, 129, 200} << QStringLiteral("328");
        QTest::addRow("letters") << QList<int>{247, 248, 249, 250, 251, 252, 241}
                                 << QStringLiteral("BONUS,FL,FP,SL,SP,Ti");
        QTest::addRow("St and 242") << QList<int>{253, 242, 0, 241, 241, 241, 241} << QStringLiteral("St,14592");
        QTest::addRow("gap keeps the comma") << QList<int>{2, 241, 5, 241, 241, 241, 241} << QStringLiteral("2,5");
    }
    void optionsSummary()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, text);
        // The braces zero every slot before the loop overwrites all seven.
        OptionsSummary s{};
        for (int i = 0; i < 7; ++i)
            s[i] = static_cast<quint8>(codes[i]);
        QCOMPARE(optionsSummaryText(s), text);
    }

    void greetingText_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::addRow("today") << 0 << QStringLiteral("Last session was today.");
        QTest::addRow("yesterday") << 1 << QStringLiteral("Last session was yesterday.");
        QTest::addRow("two days") << 2 << QStringLiteral("Last session was 2 days ago.");
        // Any negative day count, meaning the last record is dated after today, gets the date
        // warning instead of a count.
        QTest::addRow("future") << -1 << QStringLiteral("Please adjust computers to same date!");
    }
    void greetingText()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(Greeting::text(days), text);
    }

    void newStudentIsStartedAndGreeted()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const Report report(folder);
        // With no report present yet, asking for the greeting starts REPORT.000 holding only the
        // header built from the identification name. With no records, the last session counts as
        // today, and today's points are 0 rather than the -1 given for a missing report.
        const auto greeting = report.lastSessionGreeting(9000);
        QVERIFY(greeting.outcome.ok());
        QCOMPARE(greeting.name, QStringLiteral("Ann Lee"));
        QCOMPARE(greeting.text, QStringLiteral("Last session was today."));
        QCOMPARE(readFile(folder + QStringLiteral("REPORT.000")), header("Ann Lee"));
        QCOMPARE(report.pointsToday(9000).tenths, 0);
    }

    void shortReportsAreRestartedOrOverwritten_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("next");
        QTest::addColumn<int>("appendAt");
        // A file shorter than the 18-byte header is rewritten as a fresh header of the
        // identification name, so the first record goes at offset 18 (record 2).
        QTest::addRow("17 bytes") << 17 << qint64(2) << 18;
        // 40 bytes hold the header, one whole record and 4 stray bytes. 40 / 18 = 2 whole blocks,
        // so the next record is 3, at (3 - 1) * 18 = 36. That overwrites the stray bytes and
        // leaves a 54-byte file.
        QTest::addRow("40 bytes") << 40 << qint64(3) << 36;
        QTest::addRow("empty") << 0 << qint64(2) << 18;
    }
    void shortReportsAreRestartedOrOverwritten()
    {
        QFETCH(int, size);
        QFETCH(qint64, next);
        QFETCH(int, appendAt);
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const QString path = folder + QStringLiteral("REPORT.000");
        // Filling with 0x7f lets the check below catch any rewrite of the bytes between the header
        // and the append point.
        QByteArray old(size, '\x7f');
        // Only a file that has a whole header keeps it, under its old name.
        if (size >= 18)
            old.replace(0, 18, header("Old Name"));
        writeFile(path, old);

        const Report report(folder);
        const auto opened = report.open();
        QVERIFY(opened.outcome.ok());
        QCOMPARE(opened.nextRecord, next);

        const SessionRecord r = recordOn(9000, 20);
        QVERIFY(report.append(r).ok());
        const QByteArray after = readFile(path);
        QCOMPARE(after.size(), appendAt + 18);
        QCOMPARE(after.mid(appendAt), r.toBytes());
        QCOMPARE(after.left(18), size >= 18 ? header("Old Name") : header("Ann Lee"));
        QCOMPARE(after.mid(18, appendAt - 18), old.mid(18, appendAt - 18));
    }

    void greetingCountsDaysSinceLastRecord()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const Report report(folder);
        QVERIFY(report.append(recordOn(8990, 10)).ok());
        QVERIFY(report.append(recordOn(8997, 10)).ok());
        // The greeting counts from the last record's day, 8997, not the earliest one: 9000 - 8997
        // = 3. Asking on 8996, before that record, gives the date warning but still succeeds.
        QCOMPARE(report.lastSessionGreeting(9000).text, QStringLiteral("Last session was 3 days ago."));
        QCOMPARE(report.lastSessionGreeting(8996).text, QStringLiteral("Please adjust computers to same date!"));
        QVERIFY(report.lastSessionGreeting(8996).outcome.ok());
    }

    void pointsTodayWalksTodaysRecordsOnly()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const Report report(folder);
        // An older record dated today must not count once a record of another day
        // lies between it and the end.
        for (const auto &[day, tenths] : {std::pair{9000, 30}, {8999, 20}, {9000, 20}, {9000, -10}, {9000, 5}})
            QVERIFY(report.append(recordOn(day, tenths)).ok());
        // The walk goes back from the end and stops at the 8999 record, so it sums 20 - 10 + 5 =
        // 15 and leaves out the earlier 30. For day 9001 the last record is already of another
        // day, so the sum is 0.
        QCOMPARE(report.pointsToday(9000).tenths, 15);
        QCOMPARE(report.pointsToday(9001).tenths, 0);
        const auto all = report.readAll();
        QCOMPARE(all.content.records.size(), 5);
        // The header name is the first 16 bytes as stored, spaces included, while the greeting
        // gives the trimmed name.
        QCOMPARE(all.content.headerName, QByteArray("Ann Lee         "));
        QCOMPARE(all.content.records.last(), recordOn(9000, 5));
    }

    // A busy day: today's records span several of the blocks the walk reads at a time, and
    // the day before ends the walk inside a block.
    void pointsTodayAcrossBlocks_data()
    {
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("earlier");
        QTest::addRow("one block") << 10 << 5;
        QTest::addRow("exactly one block") << 64 << 3;
        QTest::addRow("three blocks") << 150 << 70;
        QTest::addRow("only today") << 130 << 0;
    }

    void pointsTodayAcrossBlocks()
    {
        QFETCH(int, today);
        QFETCH(int, earlier);
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        QByteArray bytes = header("Ann Lee");
        for (int i = 0; i < earlier; ++i)
            bytes += recordOn(8999, 30).toBytes();
        int expected = 0;
        for (int i = 0; i < today; ++i) {
            // Every third record takes off half a point. For example, 10 records give four at -5
            // and six at 10, a sum of 40.
            const int tenths = i % 3 == 0 ? -5 : 10;
            bytes += recordOn(9000, tenths).toBytes();
            expected += tenths;
        }
        QVERIFY(writeFile(folder + QStringLiteral("REPORT.000"), bytes));
        // A fresh Report reads the file written above, with nothing carried over from an earlier
        // call.
        QCOMPARE(Report(folder).pointsToday(9000).tenths, expected);
    }

    // Sign-in's one pass over the report gives what the greeting and today's points give
    // one at a time.
    void signInReadAgreesWithItsParts_data()
    {
        QTest::addColumn<int>("earlier"); // records of the day before
        QTest::addColumn<int>("today");   // records of today
        QTest::addColumn<int>("stray");   // bytes of a partial record at the end
        QTest::addRow("header only") << 0 << 0 << 0;
        QTest::addRow("a few today") << 2 << 3 << 0;
        QTest::addRow("nothing today") << 5 << 0 << 0;
        QTest::addRow("long report, today in two blocks") << 200 << 90 << 0;
        QTest::addRow("long report, nothing today") << 300 << 0 << 7;
        QTest::addRow("exactly one block") << 0 << 63 << 0;
    }

    void signInReadAgreesWithItsParts()
    {
        QFETCH(int, earlier);
        QFETCH(int, today);
        QFETCH(int, stray);
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        QByteArray bytes = header("Ann Lee");
        for (int i = 0; i < earlier; ++i)
            bytes += recordOn(8990 + i % 9, 30).toBytes();
        for (int i = 0; i < today; ++i)
            bytes += recordOn(9000, i % 4 == 0 ? -5 : 10).toBytes();
        // A stray tail shorter than a record must not change the result of either path.
        bytes += QByteArray(stray, 'x');
        QVERIFY(writeFile(folder + QStringLiteral("REPORT.000"), bytes));

        const Report report(folder);
        const Report::SignInResult once = report.readAtSignIn(9000);
        const Report::GreetingResult greeting = report.lastSessionGreeting(9000);
        QVERIFY(once.outcome.ok() && greeting.outcome.ok());
        QCOMPARE(once.name, greeting.name);
        QCOMPARE(once.text, greeting.text);
        // Sign-in's combined read must match both the separate greeting and the separate sum of
        // today's points.
        QCOMPARE(once.tenths, report.pointsToday(9000).tenths);
    }

    void signInReadOfAReportWithoutName()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        // An all-blank header name is a read error, and the sign-in read and the separate greeting
        // must report the same text for it.
        QVERIFY(writeFile(folder + QStringLiteral("REPORT.000"), header("") + recordOn(9000, 10).toBytes()));
        const Report report(folder);
        QCOMPARE(report.readAtSignIn(9000).outcome.text(), report.lastSessionGreeting(9000).outcome.text());
        QCOMPARE(report.readAtSignIn(9000).outcome.text(), QStringLiteral("#Error Reading Report"));
    }

    void folderWithoutIdentificationHasNoReport()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        const Report report(folder);
        // Without an identification file, the report cannot be started: opening and appending both
        // fail with the not-found text, today's points come back as -1, and no file is created.
        QCOMPARE(report.open().outcome.text(), QStringLiteral("#Student Report Not Found"));
        QCOMPARE(report.pointsToday(9000).tenths, -1);
        QCOMPARE(report.append(recordOn(9000, 0)).text(), QStringLiteral("#Student Report Not Found"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("REPORT.000")));
        // A report without the identification file is still read.
        writeFile(folder + QStringLiteral("REPORT.000"), header("Bo") + recordOn(9000, 10).toBytes());
        QCOMPARE(report.lastSessionGreeting(9000).name, QStringLiteral("Bo"));
        QCOMPARE(report.pointsToday(9000).tenths, 10);
        // An empty folder path fails the same way as a folder without identification.
        QCOMPARE(Report(QString()).open().outcome.text(), QStringLiteral("#Student Report Not Found"));
    }

    void unreadableNamesAreErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("blank name") << header("");
        // Twenty spaces make a whole header plus two stray bytes, and its name is still blank.
        QTest::addRow("short blank") << QByteArray(20, ' ');
    }
    void unreadableNamesAreErrors()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        writeFile(folder + QStringLiteral("REPORT.000"), bytes);
        const auto greeting = Report(folder).lastSessionGreeting(9000);
        QCOMPARE(greeting.outcome.text(), QStringLiteral("#Error Reading Report"));
        QVERIFY(greeting.name.isEmpty());
        // A failed read leaves the file exactly as it was.
        QCOMPARE(readFile(folder + QStringLiteral("REPORT.000")), bytes);
    }

    void nameKeepsItsCodePageCharacters()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        // The header holds "Zo", 0xEB, a space, 0x80 and a space, followed by 12 spaces, 18 bytes
        // in all.
        writeFile(folder + QStringLiteral("REPORT.000"), QByteArray("Zo\xeb \x80 ") + QByteArray(12, ' '));
        // The bytes are decoded through a code page: 0xEB reads as ë and 0x80 as the euro sign,
        // which Latin-1 would not give. Trailing spaces are trimmed, while the inner space is
        // kept.
        QCOMPARE(Report(folder).readStudentName().name, QStringLiteral("Zo\u00eb \u20ac"));
    }

    void identificationOfAnyBytesStartsAReport()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        writeFile(folder + QStringLiteral("REPORT"), QByteArray(10, '\xff'));
        const Report report(folder);
        QVERIFY(report.open().outcome.ok());
        // Even identification bytes that are no text start a report. Here the header holds two
        // 0xff bytes followed by 16 spaces.
        QCOMPARE(readFile(folder + QStringLiteral("REPORT.000")), QByteArray("\xff\xff") + QByteArray(16, ' '));
    }

    void failedAppendReportsTwoTextsAndKeepsTheReport()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const Report report(folder);
        QVERIFY(report.append(recordOn(9000, 10)).ok());
        const QString path = report.filePath();
        const QByteArray before = readFile(path);
        // A file size limit makes the write fail as a full disk would, whatever the rights.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limited = saved;
        // Limiting file size to the report's current size makes any growth fail.
        limited.rlim_cur = static_cast<rlim_t>(before.size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const Outcome outcome = report.append(recordOn(9000, 20));
        // The limit is restored before any check, so a failing comparison cannot leave it in force
        // for later tests.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        QCOMPARE(outcome.errors().size(), 2);
        QCOMPARE(outcome.errors()[0].text, QStringLiteral(" Error Writing Report"));
        // Only the first error carries the system's reason; the second is a hint with no system
        // text.
        QVERIFY(!outcome.errors()[0].systemError.isEmpty());
        QCOMPARE(outcome.errors()[1].text, QStringLiteral("#Perhaps Disk is Write Protected"));
        QVERIFY(outcome.errors()[1].systemError.isEmpty());
        QCOMPARE(readFile(path), before);
    }

    void appendOnAFailingDiskKeepsWholeRecords_data()
    {
        QTest::addColumn<int>("records");   // session records already in the report
        QTest::addColumn<int>("pagesLeft"); // free pages once the disk was filled; -1 read-only
        QTest::addColumn<QString>("reason");
        const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
        // The next record ends beyond the report's last page.
        const int recordsToPageEnd = int(::sysconf(_SC_PAGESIZE) / 18) - 1;
        // No room even for the lock file.
        QTest::addRow("disk full") << 2 << 0 << full;
        QTest::addRow("disk full, record crosses a page end") << recordsToPageEnd << 0 << full;
        // The lock file takes the last free page; only the first bytes of the record fit.
        QTest::addRow("lock takes the last page, record crosses") << recordsToPageEnd << 1 << full;
        QTest::addRow("read-only disk") << 2 << -1 << QString::fromLocal8Bit(std::strerror(EROFS));
    }
    void appendOnAFailingDiskKeepsWholeRecords()
    {
        QFETCH(int, records);
        QFETCH(int, pagesLeft);
        QFETCH(QString, reason);
        ScratchDisk disk(64);
        // Tests that need a disk which can be filled or made read-only are skipped where such a
        // disk cannot be mounted.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString folder = disk.path() + QStringLiteral("/ANN/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(StudentFolder::writeIdentification(folder, QStringLiteral("Ann Lee"), QDate(2026, 6, 6)).ok());
        const Report report(folder);
        QByteArray before = header("Ann Lee");
        for (int n = 0; n < records; ++n)
            before += recordOn(9000, n % 100).toBytes();
        writeFile(report.filePath(), before);
        // A negative pagesLeft means the disk is made read-only instead of filled.
        QVERIFY(pagesLeft < 0 ? disk.makeReadOnly() : fillLeavingPages(disk, pagesLeft));

        const Outcome outcome = report.append(recordOn(9001, 20));
        QCOMPARE(outcome.errors().size(), 2);
        QCOMPARE(outcome.errors()[0].text, QStringLiteral(" Error Writing Report"));
        QCOMPARE(outcome.errors()[0].systemError, reason);
        QCOMPARE(outcome.errors()[1].text, QStringLiteral("#Perhaps Disk is Write Protected"));
        // The report must be unchanged byte for byte, so no partial record may be left behind at
        // the failure point. The lock file must also be gone afterwards.
        QCOMPARE(readFile(report.filePath()), before);
        QVERIFY(!QFile::exists(report.lockFilePath()));
    }

    void appendWaitsForTheLockOnly_data()
    {
        QTest::addColumn<QByteArray>("holder"); // what the lock file holds; empty: a live lock
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("appended");
        QTest::addRow("held by a running program") << QByteArray() << 0 << false;
        // The lines follow QLockFile's format of process id, program name and host. Since the host
        // differs, the process cannot be checked, and only the lock's age can make it stale.
        const QByteArray otherComputer("4242\nDrillo\nclassroom-7\n");
        QTest::addRow("left by another computer just now") << otherComputer << 0 << false;
        // A minute-old lock from another host is taken over, and the append succeeds; one written
        // just now blocks it.
        QTest::addRow("left by another computer a minute ago") << otherComputer << 60 << true;
    }
    void appendWaitsForTheLockOnly()
    {
        QFETCH(QByteArray, holder);
        QFETCH(int, ageSeconds);
        QFETCH(bool, appended);
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        // A zero wait means a lock that cannot be taken at once fails the append straight away.
        const Report report(folder, std::chrono::milliseconds::zero());
        QVERIFY(report.append(recordOn(9000, 10)).ok());
        QVERIFY(!QFile::exists(report.lockFilePath()));
        const QByteArray before = readFile(report.filePath());

        QLockFile held(report.lockFilePath());
        if (holder.isEmpty()) {
            // A lock held live by this process blocks the append whatever its age.
            QVERIFY(held.tryLock(0));
        } else {
            // The lock file's modification time is set back by ageSeconds, which decides whether
            // it counts as stale.
            QVERIFY(writeFile(report.lockFilePath(), holder, QDateTime::currentDateTime().addSecs(-ageSeconds)));
        }
        const Outcome outcome = report.append(recordOn(9000, 20));
        if (appended) {
            QVERIFY(outcome.ok());
            QCOMPARE(readFile(report.filePath()), before + recordOn(9000, 20).toBytes());
            QVERIFY(!QFile::exists(report.lockFilePath()));
        } else {
            QCOMPARE(outcome.errors().size(), 2);
            QCOMPARE(outcome.errors()[0].text, QStringLiteral(" Error Writing Report"));
            QCOMPARE(outcome.errors()[0].systemError, QStringLiteral("the report is in use by another program"));
            QCOMPARE(readFile(report.filePath()), before);
            QVERIFY(QFile::exists(report.lockFilePath()));
        }
    }

    void lockFileIsNoReportOfAnotherProgram()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const Report report(folder);
        QVERIFY(report.open().outcome.ok());
        QLockFile held(report.lockFilePath());
        QVERIFY(held.tryLock(0));
        // Making the folder again deletes every "REPORT." file, but not the lock.
        QVERIFY(StudentFolder::clearOldFiles(folder).ok());
        QVERIFY(!QFile::exists(report.filePath()));
        QVERIFY(QFile::exists(report.lockFilePath()));
    }

    void readOnlyFolderCannotStartAReport()
    {
        // If "/" is writable, file permissions are not enforced for this user, so a read-only
        // folder would prove nothing.
        if (QFileInfo(QStringLiteral("/")).isWritable())
            QSKIP("running with rights that ignore file permissions");
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const Outcome outcome = Report(folder).open().outcome;
        // Write permission is given back before checking, so the temporary folder can still be
        // deleted afterwards.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(outcome.text(), QStringLiteral("#Cannot Start New Report"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("REPORT.000")));
    }

    void hugeReportIsAddressedBeyondTwoGigabytes()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const QString path = folder + QStringLiteral("REPORT.000");
        // A sparse file: records of NUL bytes (day 0) up to past 3 GB, plus 5 stray bytes.
        const qint64 size = 3'000'000'000LL / 18 * 18 + 5;
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(header("Ann Lee")), 18);
            if (!f.resize(size))
                QSKIP("the file system cannot hold a sparse file of this size");
        }
        const Report report(folder);
        // 2999999993 / 18 + 1 = 166666667. Record n starts at (n - 1) * 18, which here is
        // 2999999988, overwriting the 5 stray bytes.
        QCOMPARE(report.open().nextRecord, size / 18 + 1);
        // The records are all NUL bytes, so the last one is dated day 0, which is 9000 days before
        // 9000.
        QCOMPARE(report.lastSessionGreeting(9000).text, QStringLiteral("Last session was 9000 days ago."));
        QVERIFY(report.append(recordOn(9000, 20)).ok());
        QCOMPARE(report.pointsToday(9000).tenths, 20);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The append replaces the stray tail, so the size becomes 2999999988 + 18.
        QCOMPARE(f.size(), size - 5 + 18);
        QVERIFY(f.seek(size - 5));
        QCOMPARE(f.read(18), recordOn(9000, 20).toBytes());
    }

    void parseTakesAnyBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("records");
        QTest::addRow("empty") << QByteArray() << 0;
        QTest::addRow("short header") << QByteArray(5, 'x') << 0;
        // The first 18 bytes are always the header, so 54 bytes hold 2 records.
        QTest::addRow("nul records") << QByteArray(18 * 3, '\0') << 2;
        // 79 bytes hold a header, 3 whole records and 7 stray bytes, which the parse drops.
        QTest::addRow("0xff records plus partial") << QByteArray(18 * 4 + 7, '\xff') << 3;
    }
    void parseTakesAnyBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, records);
        const ReportContent content = parseReport(bytes);
        QCOMPARE(content.records.size(), records);
        // The header name is at most the first 16 bytes, even when the input is shorter.
        QCOMPARE(content.headerName, bytes.left(16));
        for (int i = 0; i < records; ++i)
            QCOMPARE(content.records[i].toBytes(), bytes.mid(18 * (i + 1), 18));
    }
};

// This creates a QCoreApplication and no GUI, which is enough for the file and lock classes used
// here.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
