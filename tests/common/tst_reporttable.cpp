/*
 * Checks how ReportTable turns parsed report records into display rows and day totals, and how
 * ReportCells::totalText writes a count of tenths. Each case builds report bytes with the
 * ReportBytes helpers and parses them with parseReport. It then hands the records to
 * ReportTable::build with '/' as the date separator, so every test runs the byte format, the
 * parser and the table together. A row holds the date in column 0, the lesson in column 1 and the
 * six display cells after them. Each data-driven slot fetches one row at a time from its matching
 * _data table.
 */
#include "common/reportcells.h"
#include "common/reporttable.h"

#include "common/daynumber.h"
#include "reportbytes.h"

#include <QTest>

using namespace drill;

using ReportBytes::Fields;
using Row = ReportTable::Row;

namespace {

// Writes the header first, then one record per entry in the given order. The date and lesson tests
// rely on the rows keeping that order.
ReportTable tableOf(const QList<Fields> &records)
{
    QByteArray bytes = ReportBytes::header();
    for (const Fields &f : records)
        bytes += ReportBytes::record(f);
    return ReportTable::build(parseReport(bytes).records, QLatin1Char('/'));
}

// Leaves every field at its default except the day number and the points in tenths, so only those
// two vary between the records of the day tests.
Fields onDay(int day, int tenths)
{
    Fields f;
    f.day = day;
    f.pointTenths = tenths;
    return f;
}

} // namespace

// Registers Fields with the meta-type system so it can be a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Fields)

class TestReportTable : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one record with the six texts expected after the date and lesson columns. Points
    // are shown with a decimal point, so 15 tenths is 1.5 and -128 is -12.8, unlike the ½ form of
    // totalText. A point count of zero leaves its cell empty.
    void cells_data()
    {
        QTest::addColumn<Fields>("fields");
        // Program, List, Score, Pts, Options, Time
        QTest::addColumn<QStringList>("cells");

        Fields spelling; // 14 of 20, two points, list 3
        QTest::addRow("scored spelling")
            << spelling << QStringList{"Spl", "#3", "14/20", "2", "6,5,Y,2,TEST,Only", "2:05"};

        Fields recite;
        recite.activity = 6;
        recite.list = -1;
        recite.scoreCount = 0;
        recite.scoreTotal = -3;
        recite.pointTenths = 0;
        recite.seconds = 45;
        recite.options = {6, 5, 254, 254, 255, 241, 241};
        QTest::addRow("recite not scored") << recite << QStringList{"Rec", "", "", "", "6,5,N,N,Y", "0:45"};

        // With a total of -3 the Score cell stays blank, yet 15 tenths still show as 1.5 and 600
        // seconds as 10:00, minutes then two-digit seconds.
        Fields notScoredWithPoints = recite;
        notScoredWithPoints.pointTenths = 15;
        notScoredWithPoints.seconds = 600;
        QTest::addRow("total -3 keeps points, options, time")
            << notScoredWithPoints << QStringList{"Rec", "", "", "1.5", "6,5,N,N,Y", "10:00"};

        Fields allRight = spelling;
        allRight.scoreTotal = -1;
        allRight.pointTenths = 0;
        allRight.seconds = -1;
        // Negative totals -1 and -2 put * and ? in place of count/total, and seconds -1 leaves the
        // time cell empty.
        QTest::addRow("review all right") << allRight << QStringList{"Spl", "#3", "*", "", "6,5,Y,2,TEST,Only", ""};

        Fields someWrong = allRight;
        someWrong.scoreTotal = -2;
        QTest::addRow("review some wrong") << someWrong << QStringList{"Spl", "#3", "?", "", "6,5,Y,2,TEST,Only", ""};

        Fields incomplete = spelling;
        incomplete.seconds = -2;
        // Seconds -2 puts Inc in the Score cell and blanks points, options and time, although the
        // other fields are set.
        QTest::addRow("seconds -2 incomplete") << incomplete << QStringList{"Spl", "#3", "Inc", "", "", ""};

        Fields twoByte = spelling;
        twoByte.options = {130, 7, 254, 3, 247, 248, 20};
        // The list is written as 30 + 50, and the List cell is expected to show #50.
        twoByte.list = 30 + 50;
        QTest::addRow("two-byte number and reading speed")
            << twoByte << QStringList{"Spl", "#50", "14/20", "2", "263,N,3,BONUS,FL,200 wpm", "2:05"};

        Fields letters = spelling;
        letters.activity = 127;
        letters.list = 0;
        letters.pointTenths = 5;
        letters.options = {249, 250, 251, 252, 253, 0, 241};
        QTest::addRow("extra, list A, half point")
            << letters << QStringList{"Extra", "A", "14/20", "0.5", "FP,SL,SP,Ti,St,0", "2:05"};

        Fields pairs = spelling;
        pairs.activity = 0;
        pairs.list = -5;
        pairs.pointTenths = -15;
        // 3599 seconds, one short of an hour, is shown as 59:59.
        pairs.seconds = 3599;
        QTest::addRow("no activity, list pair, negative points")
            << pairs << QStringList{"", "B-D", "14/20", "-1.5", "6,5,Y,2,TEST,Only", "59:59"};

        Fields noList = spelling;
        noList.list = -99;
        noList.scoreCount = 127;
        noList.scoreTotal = 127;
        noList.pointTenths = -128;
        // 127 and -128 are the ends of a signed byte. The expected text for -128 tenths is -12.8.
        QTest::addRow("list -99, widest byte values")
            << noList << QStringList{"Spl", "", "127/127", "-12.8", "6,5,Y,2,TEST,Only", "2:05"};

        Fields lastLetter = spelling;
        lastLetter.list = 29;
        lastLetter.options = {241, 5, 241, 241, 254, 241, 241};
        QTest::addRow("list 29, empty items between") << lastLetter << QStringList{"Spl", "^", "14/20", "2", "5,N", "2:05"};
    }

    // A single record forms its own day and its own lesson run, so its date and lesson cells are
    // those of a first row.
    void cells()
    {
        QFETCH(Fields, fields);
        QFETCH(QStringList, cells);
        const ReportTable table = tableOf({fields});
        QCOMPARE(table.rows.size(), 1);
        const Row &row = table.rows.first();
        // Skips the date and lesson columns and compares the rest as one list, so an extra or a
        // missing cell also fails.
        QCOMPARE(QStringList(row.begin() + 2, row.end()), cells);
        QCOMPARE(row[1], QString()); // the trainer's lesson code 0 shows nothing
    }

    // A header with no records gives neither rows nor day totals.
    void headerOnlyIsEmpty()
    {
        const ReportTable table = tableOf({});
        QVERIFY(table.rows.isEmpty());
        QVERIFY(table.days.isEmpty());
    }

    // Four records over two days: the date appears only on the first row of each run. Day totals
    // list the newest day first. The first day has 20 + 5 + 0 = 25 tenths, shown as 2½, and the
    // next day has 10 tenths, shown as 1.
    void datesOnFirstRowOfEachDayAndDailyTotals()
    {
        const int day = DayNumber::of(QDate(2026, 3, 9));
        const ReportTable table = tableOf({onDay(day, 20), onDay(day, 5), onDay(day, 0), onDay(day + 1, 10)});
        QStringList dates;
        for (const Row &row : table.rows)
            dates << row[0];
        QCOMPARE(dates, (QStringList{"03/09/26", "", "", "03/10/26"}));
        const QList<ReportTable::DayTotal> expected{{"03/10/26", " 1"}, {"03/09/26", " 2\u00bd"}};
        QCOMPARE(table.days, expected);
    }

    // Six consecutive days, where day d holds 10·(d+1) + 5 tenths. Only five totals are kept,
    // newest first. The newest day has 60 + 5 = 65 tenths, shown as 6½. The oldest day kept, the
    // second one, has 20 + 5 = 25, shown as 2½. The first day's total is dropped.
    void onlyFiveNewestDaysAreTotalled()
    {
        const int day = DayNumber::of(QDate(2026, 12, 28));
        QList<Fields> records;
        for (int d = 0; d < 6; ++d)
            records << onDay(day + d, 10 * (d + 1)) << onDay(day + d, 5);
        const ReportTable table = tableOf(records);
        QCOMPARE(table.days.size(), 5);
        QCOMPARE(table.days.first(), (ReportTable::DayTotal{"01/02/27", " 6\u00bd"}));
        QCOMPARE(table.days.last(), (ReportTable::DayTotal{"12/29/26", " 2\u00bd"}));
    }

    void dayIsARunOfEqualDates()
    {
        // A day that comes back after another one is a day of its own.
        const ReportTable table = tableOf({onDay(100, 10), onDay(101, 20), onDay(100, 40)});
        // Days 100, 101, 100 give three runs. Totals run newest first, so days[0] is the last
        // record's 40 tenths (4) and days[2] is the first record's 10 (1). The third row shows its
        // date again because it starts a run.
        QCOMPARE(table.days.size(), 3);
        QCOMPARE(table.days[0].total, QStringLiteral(" 4"));
        QCOMPARE(table.days[2].total, QStringLiteral(" 1"));
        QCOMPARE(table.rows[2][0], table.rows[0][0]);
    }

    // Codes 12, 12, 333, 1005, 0 go in order. A lesson cell is filled only when the code differs
    // from the row above, so the second 12 is blank. The final 0 follows another code and shows as
    // text, unlike a lone record with code 0.
    void lessonShownWhenItChanges()
    {
        QList<Fields> records(5);
        const int codes[] = {12, 12, 333, 1005, 0};
        for (int i = 0; i < 5; ++i)
            records[i].lesson = codes[i];
        const ReportTable table = tableOf(records);
        QStringList lessons;
        for (const Row &row : table.rows)
            lessons << row[1];
        QCOMPARE(lessons, (QStringList{"12", "", "Prep 3", "Test 5", "0"}));
    }

    // Tenths are cut down to whole halves: 23 becomes 2 and 29 becomes 2½. Non-negative totals
    // start with a space and negative ones with a minus. A bare half has neither a space nor a
    // zero before it. -3 tenths falls to zero and prints as a spaced 0.
    void totalText_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << 0 << QStringLiteral(" 0");
        QTest::addRow("half alone") << 5 << QStringLiteral("\u00bd");
        QTest::addRow("two and a half") << 25 << QStringLiteral(" 2\u00bd");
        QTest::addRow("tenths below half") << 23 << QStringLiteral(" 2");
        QTest::addRow("tenths above half") << 29 << QStringLiteral(" 2\u00bd");
        QTest::addRow("many") << 1270 << QStringLiteral(" 127");
        QTest::addRow("negative") << -15 << QStringLiteral("-1\u00bd");
        QTest::addRow("negative half alone") << -5 << QStringLiteral("-\u00bd");
        QTest::addRow("negative below half") << -3 << QStringLiteral(" 0");
    }

    void totalText()
    {
        QFETCH(int, tenths);
        QFETCH(QString, text);
        QCOMPARE(ReportCells::totalText(tenths), text);
    }
};

QTEST_GUILESS_MAIN(TestReportTable)
#include "tst_reporttable.moc"
