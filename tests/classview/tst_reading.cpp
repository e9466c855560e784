// Reading the class: the totals of a report by period, a report read in blocks, and the
// summary of each student folder, damaged ones included.
#include "common/daynumber.h"
#include "rostrix/classview/classroster.h"
#include "rostrix/classview/listtitles.h"
#include "rostrix/classview/reporttotals.h"

#include "groupfixture.h"
#include "studentfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

// 2026-12-09 is a Wednesday; its week began on Monday 2026-12-07.
const int kToday = DayNumber::of(QDate(2026, 12, 9));

} // namespace

class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void periods_data()
    {
        // Offsets from today; 0 is Wednesday, -2 Monday, -3 the Sunday before.
        QTest::addColumn<QList<int>>("days"); // relative to today
        QTest::addColumn<QList<int>>("tenths");
        // Eight numbers: session count and point tenths for today, this week, the last 30 days and
        // all records, in that order.
        QTest::addColumn<QList<int>>("expected"); // sessions and tenths: today, week, 30 days, all

        // Yesterday is Tuesday, in the week but not today: today has one session of 10, the week
        // both, 30 tenths.
        QTest::addRow("yesterday is this week, not today")
            << QList<int>{-1, 0} << QList<int>{20, 10} << QList<int>{1, 10, 2, 30, 2, 30, 2, 30};
        // Sunday (-3) belongs to the previous week, which begins on Monday, so the week holds only
        // Monday's 20.
        QTest::addRow("the Sunday before is last week")
            << QList<int>{-3, -2} << QList<int>{20, 20} << QList<int>{0, 0, 1, 20, 2, 40, 2, 40};
        // The 30 days run from today back to day -29 inclusive.
        QTest::addRow("29 days back is in the 30 days, 30 is not")
            << QList<int>{-30, -29} << QList<int>{10, 10} << QList<int>{0, 0, 0, 0, 1, 10, 2, 20};
        // 20 - 15 leaves 5 tenths, with both records still counted as sessions.
        QTest::addRow("negative points subtract")
            << QList<int>{0, 0} << QList<int>{20, -15} << QList<int>{2, 5, 2, 5, 2, 5, 2, 5};
        // A record dated 3 days ahead is kept out of every period but all.
        QTest::addRow("a record after today counts in all only")
            << QList<int>{0, 3} << QList<int>{10, 10} << QList<int>{1, 10, 1, 10, 1, 10, 2, 20};
    }

    // Builds one record per row and reads the totals back in the order of `expected`; lastDay is
    // the latest record's day, even when it lies after today.
    void periods()
    {
        QFETCH(QList<int>, days);
        QFETCH(QList<int>, tenths);
        QFETCH(QList<int>, expected);
        ReportTotalsCounter counter(kToday);
        for (int i = 0; i < days.size(); ++i)
            counter.add(SessionRecord::fromBytes(ReportBytes::recordOn(kToday + days[i], tenths[i])));
        QList<int> got;
        for (Period p : {Period::Today, Period::Week, Period::Month, Period::All})
            got << counter.totals()[p].sessions << counter.totals()[p].pointTenths;
        QCOMPARE(got, expected);
        QCOMPARE(counter.totals().lastDay, kToday + *std::max_element(days.begin(), days.end()));
    }

    // Of three records dated today, only the one built with default extra arguments counts as a
    // session; all three count as records.
    void reviewIsNoSession()
    {
        ReportTotalsCounter counter(kToday);
        counter.add(SessionRecord::fromBytes(ReportBytes::recordOn(kToday, 20)));
        counter.add(SessionRecord::fromBytes(ReportBytes::recordOn(kToday, 0, -1, -1)));
        counter.add(SessionRecord::fromBytes(ReportBytes::recordOn(kToday, 0, -2, -1)));
        QCOMPARE(counter.totals()[Period::Today].sessions, 1);
        QCOMPARE(counter.totals().records, 3);
    }

    // 10000 records are written as one file; reading it must cross block boundaries without losing
    // records and must ignore five trailing bytes that make no whole record.
    void scanReadsEveryBlock()
    {
        // More records than one block holds, and a stray partial record at the end.
        QTemporaryDir dir;
        QByteArray bytes = ReportBytes::header("Pat Smith");
        const int count = 10000;
        for (int i = 0; i < count; ++i)
            bytes += ReportBytes::recordOn(kToday - (i % 40), i % 3 == 0 ? -5 : 10);
        bytes += "stray";
        const QString path = dir.filePath(QStringLiteral("REPORT.000"));
        QVERIFY(writeFile(path, bytes));

        const ReportScan scan = scanReport(path, kToday);
        QVERIFY(scan.outcome.ok());
        QCOMPARE(scan.headerName, QByteArray("Pat Smith"));
        QCOMPARE(scan.totals.records, count);
        // Every third record, from i = 0, has -5: 3334 of those and 6666 of 10 give 49990 tenths.
        int tenths = 0;
        for (int i = 0; i < count; ++i)
            tenths += i % 3 == 0 ? -5 : 10;
        QCOMPARE(scan.totals[Period::All].pointTenths, tenths);
        // Records with i a multiple of 40 lie on today, the latest day written.
        QCOMPARE(scan.totals.lastDay, kToday);
    }

    // One store of seven student folders, each showing one case, plus a folder without an
    // identification file that must not appear; the roster lists them as ANNA to GUS.
    void studentSummaries()
    {
        QTemporaryDir root;
        const QString store = root.filePath(QStringLiteral("STUDENTS/"));
        const QString words = root.filePath(QStringLiteral("WORDS/"));
        QVERIFY(writeFile(words + QStringLiteral("words001.dat"),
                          GroupFixture::file("Starter Words", {"~Farm animals\tcow\tpig", "", "dog\tcat"})));
        QVERIFY(
            writeFile(words + QStringLiteral("words004.dat"), GroupFixture::file("States", {"~Capitals\t@@\ta\tb"})));

        // A student with sessions, a current list of group 4 and a report lock.
        QVERIFY(!StudentFixture::student(store + QStringLiteral("ANNA"), "Anna Berg",
                                         {{QStringLiteral("REPORT.000"),
                                           ReportBytes::header("Anna Berg") + ReportBytes::recordOn(kToday, 20)
                                               + ReportBytes::recordOn(kToday - 1, 5)},
                                          {QStringLiteral("Student.ini"), "[Vantor Software]\nList Number=4.1\n"},
                                          {QStringLiteral("LOCKREP.TXT"), "LANTERNS\r\n"}})
                     .isEmpty());
        // A new student: no report yet, which is no damage.
        QVERIFY(StudentFixture::makeStudent(store + QStringLiteral("BEN"), "Ben", false));
        // A report cut short of its header.
        QVERIFY(
            !StudentFixture::student(store + QStringLiteral("CARL"), "Carl", {{QStringLiteral("REPORT.000"), "Carl  "}})
                 .isEmpty());
        // A report that cannot be read at all: a folder where the file should be.
        QVERIFY(StudentFixture::makeStudent(store + QStringLiteral("DORA"), "Dora", false));
        // A folder where the report should be makes opening it fail, not merely read short.
        QVERIFY(QDir().mkpath(store + QStringLiteral("DORA/REPORT.000")));
        // Not a student folder: no identification file.
        QVERIFY(writeFile(store + QStringLiteral("EMPTY/REPORT.000"), ReportBytes::header("Nobody")));
        // Own list 3, from the student's list file.
        QVERIFY(!StudentFixture::student(store + QStringLiteral("ERIK"), "Erik",
                                         {{QStringLiteral("Student.ini"), "[Vantor Software]\nList Number=0.3\n"}})
                     .isEmpty());
        // Group 0 means the student's own lists, from which the title "word3 ..." is expected for
        // list 3.
        QVERIFY(StudentFixture::writeLists(store + QStringLiteral("ERIK"), "word"));
        // A group that is not there, and a blank list of group 1.
        QVERIFY(!StudentFixture::student(store + QStringLiteral("FAY"), "Fay",
                                         {{QStringLiteral("Student.ini"), "[Vantor Software]\nList Number=7.2\n"}})
                     .isEmpty());
        QVERIFY(!StudentFixture::student(store + QStringLiteral("GUS"), "Gus",
                                         {{QStringLiteral("Student.ini"), "[Vantor Software]\nList Number=1.2\n"}})
                     .isEmpty());

        ListTitles titles(words);
        const ClassRoster roster = readClass({StoreType::Local, store, true}, kToday, titles);
        QVERIFY(roster.problem.isEmpty());
        QStringList folders;
        for (const StudentSummary &s : roster.students)
            folders << s.folderName;
        // EMPTY is left out for lacking an identification file, and a problem in one student does
        // not stop the others.
        QCOMPARE(folders, (QStringList{"ANNA", "BEN", "CARL", "DORA", "ERIK", "FAY", "GUS"}));

        const StudentSummary &anna = roster.students[0];
        QCOMPARE(anna.name, QStringLiteral("Anna Berg"));
        QCOMPARE(anna.totals[Period::Today].pointTenths, 20);
        QCOMPARE(anna.totals[Period::All].sessions, 2);
        // List Number 4.1 shows group 4's title and the title of its first list.
        QCOMPARE(anna.currentListText, QStringLiteral("States: 1. Capitals"));
        // Set by the LOCKREP.TXT file in Anna's folder.
        QVERIFY(anna.reportLocked);
        QVERIFY(!anna.optionsLocked);
        QVERIFY(!anna.damaged());

        const StudentSummary &ben = roster.students[1];
        QVERIFY(!ben.damaged());
        // No report gives lastDay -1 and counts as no damage.
        QCOMPARE(ben.totals.lastDay, -1);
        QVERIFY(!ben.currentList.has_value());

        QVERIFY(roster.students[2].damaged());
        // On failure the message shows every problem joined by '|'.
        QVERIFY2(roster.students[2].problems.first().contains(QStringLiteral("shorter than its header")),
                 qPrintable(roster.students[2].problems.join(QLatin1Char('|'))));
        QVERIFY(roster.students[3].damaged());
        QVERIFY(roster.students[3].problems.first().startsWith(QStringLiteral("The report cannot be read (")));
        // The name still comes from the identification file when the report cannot be read.
        QCOMPARE(roster.students[3].name, QStringLiteral("Dora"));

        QCOMPARE(roster.students[4].currentListText, QStringLiteral("Own lists: 3. word3 ..."));
        // A group with no words file is named by number and marked not found.
        QCOMPARE(roster.students[5].currentListText, QStringLiteral("Group 7 (not found): list 2"));
        // Group 1 exists but its list 2 holds no words.
        QCOMPARE(roster.students[6].currentListText, QStringLiteral("Starter Words: list 2 (empty)"));
    }

    // A network store that is missing cannot be reached. With disk storage the disk's root is
    // itself the one student folder, so an empty one reports no disk and a student made at its
    // root gives a roster of one.
    void locations()
    {
        QTemporaryDir root;
        ListTitles titles(root.filePath(QStringLiteral("WORDS")));
        const QString missing = root.filePath(QStringLiteral("gone/"));
        QVERIFY(readClass({StoreType::Network, missing, true}, kToday, titles)
                    .problem.contains(QStringLiteral("cannot be reached")));

        // Disk storage: the disk itself is the one student folder.
        const QString disk = root.filePath(QStringLiteral("disk/"));
        QVERIFY(readClass({StoreType::Floppy, disk, true}, kToday, titles)
                    .problem.startsWith(QStringLiteral("There is no student disk in")));
        QVERIFY(StudentFixture::makeStudent(disk, "Hana"));
        const ClassRoster one = readClass({StoreType::Floppy, disk, true}, kToday, titles);
        QCOMPARE(one.students.size(), 1);
        QCOMPARE(one.students.first().name, QStringLiteral("Hana"));
    }
};

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
