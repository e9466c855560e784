// What leaves the records program: the class and a student's sessions as CSV, from the
// command line too, and a list set as the students' current list.
#include "common/csv.h"
#include "common/daynumber.h"
#include "common/inifile.h"
#include "rostrix/classview/classcommand.h"
#include "rostrix/classview/classexport.h"
#include "rostrix/classview/classroster.h"
#include "rostrix/classview/listassignment.h"
#include "rostrix/classview/listtitles.h"

#include "groupfixture.h"
#include "scratchdisk.h"
#include "studentfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

// A fixed day keeps dates and period totals independent of the clock: Pat's records fall on this
// day and two days before it.
const int kToday = DayNumber::of(QDate(2026, 12, 9));

// An installation as the records program finds it: the settings file above its folder
// "COMMON", the words folder beside it, and the students' folders under "STUDENTS".
struct Installation
{
    // Removed with all its contents when the Installation goes out of scope.
    QTemporaryDir root;
    QString program() const { return root.filePath(QStringLiteral("COMMON")); }
    QString store() const { return root.filePath(QStringLiteral("STUDENTS/")); }

    // Builds the settings file naming `storeType` and the store, a words file with one group, Pat
    // with a report of two records (20 tenths today, -5 two days earlier) and Zoe. Pat's name
    // holds a comma and quotes, so the CSV has to quote it. Stops at the first step that fails.
    bool make(const QByteArray &storeType = "LOCAL")
    {
        return QDir().mkpath(program())
            && writeFile(root.filePath(QStringLiteral("TANDORIX.INI")),
                         "[Quorvane Software]\nStoreType=" + storeType + "\nStorePath=" + store().toUtf8() + "\n")
            && writeFile(root.filePath(QStringLiteral("WORDS/words001.dat")),
                         GroupFixture::file("Starter Words", {"~Farm animals\tcow\tpig"}))
            && !StudentFixture::student(store() + QStringLiteral("PAT"), "Smith, \"Pat\"",
                                        {{QStringLiteral("REPORT.000"),
                                          ReportBytes::header("Smith, \"Pat\"") + ReportBytes::recordOn(kToday, 20)
                                              + ReportBytes::recordOn(kToday - 2, -5)}})
                    .isEmpty()
            && StudentFixture::makeStudent(store() + QStringLiteral("ZOE"), "Zoe");
    }
};

// Accepts only a file that begins with the UTF-8 byte order mark and parses cleanly; anything else
// gives no rows, so a row count comparison fails instead of reading garbage.
QList<QStringList> readCsv(const QString &path)
{
    const QByteArray bytes = readFile(path);
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    const Csv::Table table = Csv::parse(QString::fromUtf8(bytes.mid(3)));
    return table.error.isEmpty() ? table.rows : QList<QStringList>{};
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    // Three rows: the header, Pat and Zoe. Pat's week total is 20 - 5 = 15 tenths, written "1.5",
    // because two days before Wednesday is Monday, the week's first day.
    void classCsvReadsBack()
    {
        Installation inst;
        QVERIFY(inst.make());
        ListTitles titles(wordsFolderOf(inst.program()));
        const ClassRoster roster = readClass({StoreType::Local, inst.store(), true}, kToday, titles);
        const QString path = inst.root.filePath(QStringLiteral("class.csv"));
        QVERIFY(ClassExport::exportClass(roster.students, path).ok());

        const QList<QStringList> rows = readCsv(path);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].mid(0, 5), (QStringList{"Name", "Folder", "Last session", "Sessions today", "Points today"}));
        const QStringList pat = rows[1];
        // Every row must be as wide as the header, so columns looked up by title line up.
        QCOMPARE(pat.size(), rows[0].size());
        QCOMPARE(pat[0], QStringLiteral("Smith, \"Pat\""));
        QCOMPARE(pat[1], QStringLiteral("PAT"));
        QCOMPARE(pat[2], QStringLiteral("2026-12-09"));
        QCOMPARE(pat[rows[0].indexOf(QStringLiteral("Points this week"))], QStringLiteral("1.5"));
        QCOMPARE(pat[rows[0].indexOf(QStringLiteral("Sessions in all"))], QStringLiteral("2"));
        QCOMPARE(rows[2][0], QStringLiteral("Zoe"));
        // The raw bytes quote the name as RFC 4180 says.
        QVERIFY(readFile(path).contains("\"Smith, \"\"Pat\"\"\",PAT,"));
    }

    // Pat's own file: a header and one row per record, read by column title rather than position.
    // Score, time and option codes come from the fixture's record bytes, not from the day and
    // tenths given here.
    void studentCsv()
    {
        Installation inst;
        QVERIFY(inst.make());
        const QString path = inst.root.filePath(QStringLiteral("pat.csv"));
        QVERIFY(ClassExport::exportStudent(inst.store() + QStringLiteral("PAT"), path).ok());
        const QList<QStringList> rows = readCsv(path);
        QCOMPARE(rows.size(), 3);
        const QStringList head = rows[0];
        const QStringList first = rows[1];
        QCOMPARE(first[head.indexOf(QStringLiteral("Record"))], QStringLiteral("2"));
        QCOMPARE(first[head.indexOf(QStringLiteral("Date"))], QStringLiteral("2026-12-09"));
        QCOMPARE(first[head.indexOf(QStringLiteral("Activity"))], QStringLiteral("Spelling"));
        QCOMPARE(first[head.indexOf(QStringLiteral("Score"))], QStringLiteral("14 of 20"));
        QCOMPARE(first[head.indexOf(QStringLiteral("Time"))], QStringLiteral("2:05"));
        QCOMPARE(first[head.indexOf(QStringLiteral("Option codes"))], QStringLiteral("6 5 255 2 246 245 241"));
        // The record of -5 tenths is written as "-0.5" points.
        QCOMPARE(rows[2][head.indexOf(QStringLiteral("Points"))], QStringLiteral("-0.5"));
    }

    // The password row finds PAT from lowercase "pat", and Zoe's file is expected to hold a header
    // row only. ".." must be refused so a name cannot reach outside the store. The lowercase store
    // type "local" is expected to count as storage not set up. A usage error exits with 2, other
    // failures with 1.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" stands for the temporary root
        QTest::addColumn<QByteArray>("storeType");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("csvRows"); // rows of the written file, -1 none written

        QTest::addRow("class") << QStringList{"--export-class", "@/out.csv"} << QByteArray("LOCAL") << 0 << "" << 3;
        QTest::addRow("student by password")
            << QStringList{"--export-student", "pat", "@/out.csv"} << QByteArray("LOCAL") << 0 << "" << 3;
        QTest::addRow("student by path") << QStringList{"--export-student", "@/STUDENTS/ZOE", "@/out.csv"}
                                         << QByteArray("NETWORK") << 0 << "" << 1;
        QTest::addRow("no such student") << QStringList{"--export-student", "NOBODY", "@/out.csv"}
                                         << QByteArray("LOCAL") << 1 << "NOBODY is not a student folder." << -1;
        QTest::addRow("no climbing out of the store")
            << QStringList{"--export-student", "..", "@/out.csv"} << QByteArray("LOCAL") << 1
            << ".. is not a student folder." << -1;
        QTest::addRow("missing file argument")
            << QStringList{"--export-student", "PAT"} << QByteArray("LOCAL") << 2
            << "Usage: Rostrix --export-class <file.csv> | --export-student <folder> <file.csv>" << -1;
        QTest::addRow("storage not set up")
            << QStringList{"--export-class", "@/out.csv"} << QByteArray("local") << 1
            << "The storage location is not set up: start Rostrix and choose where student records live." << -1;
        // An error ending in ": " is matched as a prefix, since the system's reason follows it.
        QTest::addRow("folder to write into missing")
            << QStringList{"--export-class", "@/no/out.csv"} << QByteArray("LOCAL") << 1
            << "Cannot write @/no/out.csv: " << -1;
    }

    // Each row runs the command against a fresh installation after putting the root path in for
    // "@", in the arguments and in the expected error alike.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, storeType);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QFETCH(int, csvRows);
        Installation inst;
        QVERIFY(inst.make(storeType));
        const QString root = inst.root.path();
        for (QString &a : arguments)
            a.replace(QLatin1Char('@'), root);

        // The arguments must be recognised as a records command before run() is tried.
        QVERIFY(ClassCommand::wanted(arguments));
        const ClassCommand::Result result = ClassCommand::run(arguments, inst.program(), kToday);
        QCOMPARE(result.exitCode, exitCode);
        error.replace(QLatin1Char('@'), root);
        // A prefix match also demands text after it, so an empty system reason fails.
        if (error.endsWith(QLatin1String(": ")))
            QVERIFY2(result.error.startsWith(error) && result.error.size() > error.size(), qPrintable(result.error));
        else
            QCOMPARE(result.error, error);
        // The error has to fit on one line.
        QVERIFY(!result.error.contains(QLatin1Char('\n')));
        const QString out = root + QStringLiteral("/out.csv");
        // A failed command must not leave an output file behind.
        QCOMPARE(QFile::exists(out), csvRows >= 0);
        if (csvRows >= 0)
            QCOMPARE(readCsv(out).size(), csvRows);
    }

    void exportKeepsOldFileOnFullDisk()
    {
        // A scratch file system that can be filled; where it cannot be mounted the test is skipped
        // with the reason.
        ScratchDisk disk(64);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        Installation inst;
        QVERIFY(inst.make());
        const QString path = disk.filePath(QStringLiteral("class.csv"));
        // The old content must survive an export that runs out of space, so the export may not
        // truncate the target before the new content is complete.
        QVERIFY(writeFile(path, "old"));
        QVERIFY(disk.fill());
        const Outcome written = ClassExport::exportStudent(inst.store() + QStringLiteral("PAT"), path);
        QVERIFY(!written.ok());
        // The failure carries the system's own message for ENOSPC.
        QCOMPARE(written.systemError(), QStringLiteral("No space left on device"));
        QCOMPARE(readFile(path), QByteArray("old"));
    }

    // Setting a list rewrites only the list key: Anna's file must equal its former bytes with
    // "0.3" swapped for "4.12", other keys and their order untouched.
    void assignWritesOnlyListNumber()
    {
        QTemporaryDir root;
        const QString anna = root.filePath(QStringLiteral("ANNA/"));
        const QString ben = root.filePath(QStringLiteral("BEN/"));
        QVERIFY(StudentFixture::makeStudent(anna, "Anna"));
        QVERIFY(StudentFixture::makeStudent(ben, "Ben"));
        // Anna's preferences as the trainer leaves them.
        IniFile prefs = StudentFolder::preferences(anna);
        QVERIFY(prefs.write(QStringLiteral("KWCONVERT1"), QStringLiteral("True")));
        QVERIFY(prefs.write(QStringLiteral("List Number"), QStringLiteral("0.3")));
        QVERIFY(prefs.write(QStringLiteral("KW4:1"), QStringLiteral("7")));
        const QByteArray before = readFile(anna + QStringLiteral("Student.ini"));

        // ListChoice{4, 12} is written as group 4, list 12, "4.12".
        const AssignmentResult result = assignList({anna, ben}, ListChoice{4, 12});
        QCOMPARE(result.set, 2);
        QVERIFY(result.failed.isEmpty());
        QCOMPARE(result.summary(), QStringLiteral("The list was set for 2 students."));

        QByteArray expected = before;
        expected.replace("List Number=0.3", "List Number=4.12");
        // Guards that the replace above matched, so the comparison below checks a real change.
        QVERIFY(expected != before);
        QCOMPARE(readFile(anna + QStringLiteral("Student.ini")), expected);
        QCOMPARE(StudentFolder::preferences(ben).read(QStringLiteral("List Number")), QStringLiteral("4.12"));
        // Reading the value back gives the same choice.
        QCOMPARE(StudentFolder::parseListNumber(StudentFolder::preferences(ben).read(QStringLiteral("List Number"))),
                 (ListChoice{4, 12}));
    }

    // One student on a read-only file system: the other is still set, and the summary names the
    // failed folder with the system's reason.
    void assignSaysWhoFailed()
    {
        ScratchDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        QTemporaryDir root;
        const QString anna = root.filePath(QStringLiteral("ANNA/"));
        const QString carl = disk.filePath(QStringLiteral("CARL/"));
        QVERIFY(StudentFixture::makeStudent(anna, "Anna"));
        QVERIFY(StudentFixture::makeStudent(carl, "Carl"));
        // Made read-only after Carl's folder exists, so only the list write fails.
        QVERIFY(disk.makeReadOnly());

        const AssignmentResult result = assignList({anna, carl}, ListChoice{1, 2});
        QCOMPARE(result.set, 1);
        QCOMPARE(result.failed.size(), 1);
        QCOMPARE(result.failed.first().folderName, QStringLiteral("CARL"));
        // The count is singular for one student; the failure follows on its own line.
        QVERIFY(result.summary().startsWith(
            QStringLiteral("The list was set for 1 student.\nCould not be written: CARL (Read-only file system")));
        // The failed write leaves no Student.ini behind.
        QVERIFY(!QFile::exists(carl + QStringLiteral("Student.ini")));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
