// Sign-in flows through the real start-up, on a virtual clock with dialogs answered by
// a stand-in: refusals, folder and disk storage, the welcome panel, Next Student.
#include "drillofixture.h"
#include "partstandins.h"

#include "common/daynumber.h"
#include "common/report.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/session.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace drill;

class TestSignIn : public QObject
{
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void lowerCasePasswordFindsUpperCaseFolder();
    void passwordShowsAsStars();
    void diskStorage_data();
    void diskStorage();
    void welcomePanelOnFirstStartOnly();
    void nextStudent_data();
    void nextStudent();
    void missingFontEndsTheProgram();
    void goIsOnForTheNextStudentsList();
    void exitDuringTheGreetingOpensNoSession();
    void pointsTodayBelowZero();
};

void TestSignIn::refusals_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addRow("spaces only") << "   " << "No password was entered - try again.";
    QTest::addRow("empty") << "" << "No password was entered - try again.";
    QTest::addRow("folder without REPORT") << "EMPTY" << "Password not accepted.";
    QTest::addRow("no such folder") << "NOBODY" << "Password not accepted.";
    QTest::addRow("leaves the store") << "../OUT" << "Password not accepted.";
    QTest::addRow("dot-dot") << ".." << "Password not accepted.";
}

void TestSignIn::refusals()
{
    QFETCH(QString, password);
    DrilloFixture f;
    const QString empty = f.addStudent(QStringLiteral("EMPTY"), QString());
    // A student folder beside the store, which a password must not reach.
    f.addStudent(QStringLiteral("OUT"), QStringLiteral("Outsider"), f.storePath() + QStringLiteral("../"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;

    f.typePassword(password);
    QTEST(f.prompter.messageTexts(Prompts::Icon::Warning).value(0), "message");
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning).size(), 1);
    // The error reporter's box carries the program's title.
    QCOMPARE(f.prompter.messageTitles(), QStringList{"Drillo"});
    // Back on the prompt with an empty box, and nothing was written anywhere.
    QVERIFY(!d.session().signedIn);
    QVERIFY(f.child<QLineEdit>("txt")->isVisible());
    QCOMPARE(f.child<QLineEdit>("txt")->text(), QString());
    QVERIFY(f.child("cmdNext")->isVisible());
    QCOMPARE(QDir(empty).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(f.storePath() + QStringLiteral("../OUT")).entryList(QDir::Files), QStringList{"REPORT"});
}

void TestSignIn::lowerCasePasswordFindsUpperCaseFolder()
{
    DrilloFixture f;
    const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    QVERIFY(!f.child("lstMenu")->isEnabled());

    f.typePassword(QStringLiteral("abc"));
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList());
    QVERIFY(d.session().signedIn);
    QCOMPARE(QDir(d.session().studentFolder).canonicalPath(), QDir(folder).canonicalPath());
    QCOMPARE(d.session().studentName, QStringLiteral("Demo Kid"));
    QCOMPARE(f.child<QLabel>("StatusBar1_Student")->text(), QStringLiteral("Demo Kid"));
    QVERIFY(f.child("StatusBar1_Student")->isVisible());
    QVERIFY(f.child("lstMenu")->isEnabled());
    QCOMPARE(f.child<QLabel>("Label3")->text(), QStringLiteral("&Menu"));
    QCOMPARE(f.child<QListWidget>("lstMenu")->currentRow(), 0);
    QCOMPARE(d.session().activityCode, 6);
    QVERIFY(!f.child("txt")->isVisible());
    // The greeting pause, and the student's files made ready.
    QVERIFY(f.waiter.waits.contains(1000));
    for (const char *file : {"KLXW.DAT", "kwopts.dat", "REPORT.000"})
        QVERIFY2(QFile::exists(folder + QLatin1Char('/') + QLatin1String(file)), file);
    QCOMPARE(d.session().studentIni.read(QStringLiteral("KWCONVERT1")), QStringLiteral("True"));
    QCOMPARE(d.session().options.value(OptionTable::ReciteFlashSpeed), 6);
}

void TestSignIn::passwordShowsAsStars()
{
    DrilloFixture f;
    QCOMPARE(f.start(), Drillo::Started::Running);
    auto *txt = f.child<QLineEdit>("txt");
    QVERIFY(txt->isVisible());
    QTest::keyClicks(txt, QStringLiteral("Abc1"));
    QCOMPARE(txt->displayText(), QStringLiteral("****"));
}

void TestSignIn::diskStorage_data()
{
    QTest::addColumn<bool>("studentDisk");
    QTest::addRow("no disk") << false;
    QTest::addRow("student disk") << true;
}

void TestSignIn::diskStorage()
{
    QFETCH(bool, studentDisk);
    DrilloFixture f;
    const QString drive = f.storePath() + QStringLiteral("floppy/");
    QDir().mkpath(drive);
    if (studentDisk)
        f.addStudent(QString(), QStringLiteral("Disk Kid"), drive);
    f.setStorage(QStringLiteral("FLOPPY"), drive);
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // The disk prompt has no password box.
    QVERIFY(!f.child("txt")->isVisible());
    QVERIFY(f.child("cmdNext")->isVisible());

    f.child<QPushButton>("cmdNext")->click();
    QCOMPARE(d.session().signedIn, studentDisk);
    if (studentDisk) {
        QCOMPARE(d.session().studentName, QStringLiteral("Disk Kid"));
    } else {
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList{"Not a Student Disk."});
        QVERIFY(f.child("cmdNext")->isVisible());
    }
}

void TestSignIn::welcomePanelOnFirstStartOnly()
{
    DrilloFixture f;
    QCOMPARE(f.start(true), Drillo::Started::Running);
    QVERIFY(f.child("picIntro")->isVisible());
    QVERIFY(!f.child("txt")->isVisible());
    f.child<QPushButton>("Command9")->click();
    QVERIFY(!f.child("picIntro")->isVisible());
    QVERIFY(f.child("txt")->isVisible());

    // The next start goes straight to the prompt.
    f.drillo.reset();
    QCOMPARE(f.start(true), Drillo::Started::Running);
    QVERIFY(!f.child("picIntro")->isVisible());
    QVERIFY(f.child("txt")->isVisible());
}

void TestSignIn::nextStudent_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addRow("No keeps the session") << false;
    QTest::addRow("Yes ends it") << true;
}

void TestSignIn::nextStudent()
{
    QFETCH(bool, answer);
    DrilloFixture f;
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    f.typePassword(QStringLiteral("ABC"));
    QVERIFY(d.session().signedIn);

    f.prompter.answers = {answer ? Prompts::Answer::Yes : Prompts::Answer::No};
    f.child<QPushButton>("cmdNewStudent")->click();
    QCOMPARE(f.prompter.questions(), QStringList{"Are you sure you want to end your session?"});
    QCOMPARE(d.session().signedIn, !answer);
    QCOMPARE(f.child("lstMenu")->isEnabled(), !answer);
    QCOMPARE(f.child("cmdNewStudent")->isEnabled(), !answer);
    QCOMPARE(f.child("txt")->isVisible(), answer);
    QCOMPARE(f.child("StatusBar1_Student")->isVisible(), !answer);
}

void TestSignIn::missingFontEndsTheProgram()
{
    DrilloFixture f;
    QFile::remove(f.programFolder() + QStringLiteral("/RUREDAV.TTF"));
    QCOMPARE(f.start(), Drillo::Started::FontFailed);
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList{"Can't create font!"});
    QVERIFY(f.drillo->shutDownDone());
}

void TestSignIn::goIsOnForTheNextStudentsList()
{
    DrilloFixture f;
    f.addStudent(QStringLiteral("EMPTY"), QStringLiteral("No Lists"));
    const QString folder = f.addStudent(QStringLiteral("OWN"), QStringLiteral("Has Lists"));
    // One list of the student's own, remembered as the current one.
    QVERIFY(writeFile(folder + QStringLiteral("/KLXW.DAT"),
                      StudentFixture::listRecord("~Mine\tcat\tdog") + QByteArray(49 * 1024, ' ')));
    IniFile(folder + QStringLiteral("/Student.ini"), QStringLiteral("Vantor Software"))
        .write(QStringLiteral("List Number"), QStringLiteral("0.1"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    auto *go = f.child<QPushButton>("cmdGo");

    f.typePassword(QStringLiteral("EMPTY"));
    QVERIFY(d.session().signedIn);
    d.window().pages().showListSelection();
    QVERIFY(!go->isEnabled()); // an empty own group leaves nothing to run

    f.prompter.answers = {Prompts::Answer::Yes};
    f.child<QPushButton>("cmdNewStudent")->click();
    f.typePassword(QStringLiteral("OWN"));
    QVERIFY(d.session().signedIn);
    QCOMPARE(d.session().studentName, QStringLiteral("Has Lists"));
    QVERIFY(f.child("picProgram")->isVisible());
    QVERIFY(go->isEnabled());
}

void TestSignIn::exitDuringTheGreetingOpensNoSession()
{
    DrilloFixture f;
    const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // Exit Program, answered Yes, while the greeting pauses.
    QMap<QString, QByteArray> filesAtYes;
    f.waiter.duringWait = [&](int ms) {
        if (ms != 1000 || d.shutDownDone())
            return;
        filesAtYes = snapshot(folder);
        f.prompter.answers = {Prompts::Answer::Yes};
        f.child<QPushButton>("Command5")->click();
    };
    f.typePassword(QStringLiteral("ABC"));

    QVERIFY(d.shutDownDone());
    QVERIFY(!filesAtYes.isEmpty());
    QCOMPARE(snapshot(folder), filesAtYes);
    QVERIFY(!d.session().signedIn);
    QCOMPARE(f.child<QLabel>("StatusBar1_Student")->text(), QString());
}

void TestSignIn::pointsTodayBelowZero()
{
    DrilloFixture f;
    const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    // Today: -1.5 and +0.5 points; yesterday's 5 points do not count.
    QByteArray report = QByteArray("Demo Kid").leftJustified(SessionRecord::kSize, ' ');
    for (const auto &[daysAgo, tenths] : {std::pair{1, 50}, std::pair{0, -15}, std::pair{0, 5}}) {
        SessionRecord record;
        record.day = qint16(DayNumber::today() - daysAgo);
        record.activity = 7;
        record.list = 31;
        record.pointTenths = qint8(tenths);
        report += record.toBytes();
    }
    QVERIFY(writeFile(folder + QStringLiteral("/REPORT.000"), report));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    struct PointsSeen : RunStandIn
    {
        using RunStandIn::RunStandIn;
        void setPointsToday(int tenths) override
        {
            shown.append(tenths);
            RunStandIn::setPointsToday(tenths);
        }
        QList<int> shown;
    } run(d.window());

    f.typePassword(QStringLiteral("ABC"));
    QVERIFY(d.session().signedIn);
    QVERIFY(!run.shown.isEmpty());
    QCOMPARE(run.shown.first(), -10);
}

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
