// Opening a student's session on real folders: which folder a password names and what a
// refusal says, the list file made ready, the greeting and today's points read from the
// report, and the preferences and options files prepared.
#include "common/wordlist.h"
#include "trainer/shell/session.h"
#include "trainer/shell/sessionopener.h"

#include "reportbytes.h"
#include "studentfixture.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

Q_DECLARE_METATYPE(drill::StoreType)

namespace {
constexpr int kToday = 9000;

// One session record dated `day` with `tenths` points.
QByteArray recordOn(int day, int tenths)
{
    ReportBytes::Fields fields;
    fields.day = day;
    fields.pointTenths = tenths;
    return ReportBytes::record(fields);
}
} // namespace

class TestSessionOpener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // A session over the store (folder storage) or the drive (disk storage) `place`.
    Session sessionOn(StoreType type, const QString &place) const
    {
        Session session;
        session.storage = StorageSettings{type, path(place) + QLatin1Char('/'), true};
        return session;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void findStudent_data()
    {
        QTest::addColumn<StoreType>("type");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("folder"); // found, relative to the temporary folder
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("notice"); // its beginning

        const QString none;
        const QString refused = QStringLiteral("#Password not accepted.");
        QTest::addRow("no password") << StoreType::Local << "store" << "" << none
                                     << "#No password was entered - try again." << none;
        QTest::addRow("folder without REPORT") << StoreType::Local << "store" << "EMPTY" << none << refused << none;
        QTest::addRow("no such folder") << StoreType::Local << "store" << "NOBODY" << none << refused << none;
        QTest::addRow("leaves the store") << StoreType::Local << "store" << "../OUT" << none << refused << none;
        QTest::addRow("dot-dot") << StoreType::Local << "store" << ".." << none << refused << none;
        QTest::addRow("lower case finds the upper-case folder")
            << StoreType::Local << "store" << "abc" << "store/ABC/" << none << none;
        QTest::addRow("no student disk") << StoreType::Floppy << "blank" << "" << none << "#Not a Student Disk." << none;
        QTest::addRow("student disk, whatever was typed")
            << StoreType::Floppy << "drive" << "" << "drive/" << none << none;
        QTest::addRow("list file cannot be made") << StoreType::Local << "store" << "LOCKED" << "store/LOCKED/"
                                                  << "#Problem saving lists!" << none;
        QTest::addRow("old list file cannot be converted")
            << StoreType::Local << "store" << "OLD" << "store/OLD/" << none
            << "An error occurred while processing your word list: ";
    }

    void findStudent()
    {
        QFETCH(StoreType, type);
        QFETCH(QString, place);
        QFETCH(QString, password);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        QFETCH(QString, notice);
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("store/ABC")), "Demo Kid"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("store/EMPTY"))));
        // A student folder beside the store, which a password must not reach.
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("OUT")), "Outsider"));
        // A folder holds the list file's name: the file cannot be made.
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("store/LOCKED")), "Locked Out"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("store/LOCKED/KLXW.DAT/inside"))));
        // An older list file whose conversion cannot write its temporary file.
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("store/OLD")), "Old Hand"));
        QVERIFY(writeFile(path(QStringLiteral("store/OLD/WORDS")), QByteArray(900, 'x')));
        QVERIFY(QDir().mkpath(path(QStringLiteral("store/OLD/TEMP.dat"))));
        QVERIFY(StudentFixture::makeStudent(path(QStringLiteral("drive")), "Disk Kid"));
        QVERIFY(QDir().mkpath(path(QStringLiteral("blank"))));
        const QMap<QString, QByteArray> before = snapshot(m_dir.path());

        Session session = sessionOn(type, place);
        session.studentFolder = QStringLiteral("before/");
        const SessionOpener::Found found = SessionOpener(session).findStudent(password);

        const QString expected = folder.isEmpty() ? QString() : path(folder);
        QCOMPARE(found.folder, expected);
        QCOMPARE(session.studentFolder, folder.isEmpty() ? QStringLiteral("before/") : expected);
        QCOMPARE(found.errors.text(), error);
        if (error == QLatin1String("#Problem saving lists!"))
            QVERIFY(!found.errors.errors().first().systemError.isEmpty());
        QVERIFY2(found.notice.startsWith(notice) && found.notice.isEmpty() == notice.isEmpty(), qPrintable(found.notice));
        QCOMPARE(found.ok(), error.isEmpty() && notice.isEmpty());

        QMap<QString, QByteArray> after = snapshot(m_dir.path());
        if (found.ok()) {
            // The student's 50 lists, blank.
            const QString lists = QDir(m_dir.path()).relativeFilePath(expected + QStringLiteral("KLXW.DAT"));
            QCOMPARE(after.take(lists), WordList::blankRecord().repeated(WordList::kStudentListCount));
        }
        // Nothing else was written, nor left behind by a failure.
        QCOMPARE(after, before);
    }

    void greeting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::addRow("student") << "Ann" << "Welcome, Ann.";
        QTest::addRow("saving off") << "NOSAVE" << "< Saving OFF >";
    }

    void greeting()
    {
        QFETCH(QString, name);
        QTEST(greetingText(name), "greeting");
    }

    void readReport_data()
    {
        QTest::addColumn<QByteArray>("records"); // after the header; "folder": the report is a folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastSession");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("error");

        QTest::addRow("first session") << QByteArray() << "Demo Kid" << "Last session was today." << 0 << "";
        // Today: -1.5 and +0.5 points; yesterday's 5 points do not count.
        QTest::addRow("points today below zero")
            << recordOn(kToday - 1, 50) + recordOn(kToday, -15) + recordOn(kToday, 5) << "Demo Kid"
            << "Last session was today." << -10 << "";
        QTest::addRow("last session days ago") << recordOn(kToday - 3, 20) << "Demo Kid"
                                               << "Last session was 3 days ago." << 0 << "";
        QTest::addRow("report cannot be read") << QByteArray("folder") << "" << "" << 7
                                               << "#Student Report Not Found";
    }

    void readReport()
    {
        QFETCH(QByteArray, records);
        QFETCH(QString, error);
        const QString folder = path(QStringLiteral("store/ABC/"));
        QVERIFY(StudentFixture::makeStudent(folder, "Demo Kid", false));
        if (records == "folder")
            QVERIFY(QDir().mkpath(folder + QStringLiteral("REPORT.000/inside")));
        else if (!records.isEmpty())
            QVERIFY(writeFile(folder + QStringLiteral("REPORT.000"), ReportBytes::header("Demo Kid") + records));

        Session session = sessionOn(StoreType::Local, QStringLiteral("store"));
        session.studentFolder = folder;
        session.pointsTodayTenths = 7;
        const SessionOpener::Greeting greeting = SessionOpener(session).readReport(kToday);

        QCOMPARE(greeting.errors.text(), error);
        QCOMPARE(greeting.ok(), error.isEmpty());
        QTEST(greeting.lastSession, "lastSession");
        QTEST(session.studentName, "name");
        QTEST(session.pointsTodayTenths, "points");
        if (records.isEmpty()) // a first session starts the report
            QCOMPARE(readFile(folder + QStringLiteral("REPORT.000")), ReportBytes::header("Demo Kid"));
    }

    void prepareFiles_data()
    {
        QTest::addColumn<bool>("blocked"); // a folder holds the options file's name
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("error");
        QTest::addRow("new student") << false << true << "";
        QTest::addRow("options file cannot be made") << true << false << "#Problem reading disk.";
    }

    void prepareFiles()
    {
        QFETCH(bool, blocked);
        QFETCH(QString, error);
        const QString folder = path(QStringLiteral("store/ABC/"));
        QVERIFY(StudentFixture::makeStudent(folder, "Demo Kid"));
        if (blocked)
            QVERIFY(QDir().mkpath(folder + QStringLiteral("kwopts.dat/inside")));

        Session session = sessionOn(StoreType::Local, QStringLiteral("store"));
        session.studentFolder = folder;
        session.studentName = QStringLiteral("Demo Kid");
        session.options.setValue(OptionTable::ReciteFlashSpeed, 2);
        const SessionOpener::Prepared prepared = SessionOpener(session).prepareFiles();

        QTEST(prepared.opened, "opened");
        QCOMPARE(prepared.errors.text(), error);
        if (!error.isEmpty())
            QVERIFY(!prepared.errors.errors().first().systemError.isEmpty());
        // The options are on their defaults, whatever the student before had set.
        QCOMPARE(session.options.value(OptionTable::ReciteFlashSpeed), 6);
        QVERIFY(session.optionsFile);
        QCOMPARE(session.studentIni.read(QStringLiteral("KWCONVERT1")), blocked ? QString() : QStringLiteral("True"));
        QCOMPARE(QFileInfo(folder + QStringLiteral("kwopts.dat")).isFile(), !blocked);
        if (!blocked)
            QCOMPARE(readFile(folder + QStringLiteral("kwopts.dat")), QByteArray(50 * 16, '\0'));
    }
};

QTEST_APPLESS_MAIN(TestSessionOpener)
#include "tst_sessionopener.moc"
