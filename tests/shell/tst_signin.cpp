// Sign-in flows through the real start-up, on a virtual clock with dialogs answered by
// a stand-in: refusals, a store path that does not answer or is not mounted, folder and
// disk storage, the welcome panel, Next Student, and the session marker of a student
// signed in elsewhere.
#include "drillofixture.h"
#include "partstandins.h"

#include "common/daynumber.h"
#include "common/report.h"
#include "common/sessionmarker.h"
#include "common/system/mountpoint.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/session.h"
#include "trainer/ui/flashdisplay.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

using namespace drill;

namespace {

// A probe that hangs, as a stat on a network mount gone away does, until released.
struct HungMount
{
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;

    // The lambda holds its own shared_ptr, so the HungMount outlives the test body while the probe
    // is still blocked. Call it as mount->probe(mount).
    Reachability::Probe probe(const std::shared_ptr<HungMount> &self)
    {
        return [self](const QString &) {
            std::unique_lock lock(self->mutex);
            self->released.wait(lock, [&] { return self->open; });
            return Reachability::Result::reachable();
        };
    }
    // The flag is set under the mutex before notifying, so a probe about to wait sees it and
    // returns.
    void release()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        released.notify_all();
    }
};

// Builds the marker line another session would leave, with a fixed user name and the given host,
// process id and start time.
QByteArray markerLine(const QString &host, qint64 pid, const QDateTime &since)
{
    return SessionMarker::line(SessionMarker::Marker{host, QStringLiteral("lee"), pid, since});
}

// A process id that no process of this computer has.
qint64 endedProcess()
{
    // Process ids stay below the kernel's pid_max, so one more than it names no process. If the
    // file yields no number, toLongLong gives 0 and the result is 1.
    return readFile(QStringLiteral("/proc/sys/kernel/pid_max")).trimmed().toLongLong() + 1;
}

// Which button ends the session: cmdNewStudent or Command5.
enum class Ending { NextStudent, ExitProgram };

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestSignIn : public QObject
{
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void storeRefusals_data();
    void storeRefusals();
    void signedInElsewhere_data();
    void signedInElsewhere();
    void markerRemovedAtSignOut_data();
    void markerRemovedAtSignOut();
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
    // A password of spaces only counts as no password at all.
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
    // With no name the folder gets no files, so it is a folder without a REPORT, as the check on
    // its entry list at the end confirms.
    const QString empty = f.addStudent(QStringLiteral("EMPTY"), QString());
    // A student folder beside the store, which a password must not reach.
    f.addStudent(QStringLiteral("OUT"), QStringLiteral("Outsider"), f.storePath() + QStringLiteral("../"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;

    f.typePassword(password);
    QTEST(f.prompter.messageTexts(Prompts::Icon::Warning).value(0), "message");
    // Exactly one warning: a refusal is reported once and then the prompt is shown again.
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning).size(), 1);
    // The error reporter's box carries the program's title.
    QCOMPARE(f.prompter.messageTitles(), QStringList{"Drillo"});
    // Back on the prompt with an empty box, and nothing was written anywhere.
    QVERIFY(!d.session().signedIn);
    QVERIFY(f.child<QLineEdit>("txt")->isVisible());
    QCOMPARE(f.child<QLineEdit>("txt")->text(), QString());
    QVERIFY(f.child("cmdNext")->isVisible());
    QCOMPARE(QDir(empty).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    // The outside folder still holds only its REPORT, so a password that left the store made
    // nothing there.
    QCOMPARE(QDir(f.storePath() + QStringLiteral("../OUT")).entryList(QDir::Files), QStringList{"REPORT"});
}

void TestSignIn::storeRefusals_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("hung");
    QTest::addColumn<bool>("missing"); // the store path names a folder that is not there
    QTest::addColumn<QString>("message");
    // The prompt shows the same texts as the opener's errors, without the leading '#'.
    const QString unreachable = QStringLiteral("The student records folder cannot be reached. Ask your teacher.");
    const QString notMounted =
        QStringLiteral("The student records folder is not on a mounted network share. Ask your teacher.");
    QTest::addRow("no answer in time") << "LOCAL" << true << false << unreachable;
    QTest::addRow("local store missing") << "LOCAL" << false << true << unreachable;
    QTest::addRow("network store not mounted") << "NETWORK" << false << false << notMounted;
    // A share's sub-folder under an empty mount point is missing, not unreachable.
    QTest::addRow("network store missing, not mounted") << "NETWORK" << false << true << notMounted;
}

void TestSignIn::storeRefusals()
{
    QFETCH(QString, type);
    QFETCH(bool, hung);
    QFETCH(bool, missing);
    QFETCH(QString, message);
    DrilloFixture f;
    // A temporary folder on its own mount would pass the network mount check and spoil the NETWORK
    // rows.
    if (type == QLatin1String("NETWORK") && MountPoint::underMountPoint(f.storePath()))
        QSKIP("the temporary folder lies on a mounted file system of its own");
    f.setStorage(type, f.storePath() + (missing ? QStringLiteral("class4/") : QString()));
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    auto mount = std::make_shared<HungMount>();
    if (hung) {
        // Only in the hung row does the probe block, with a limit of 400 ms that the fixture's
        // waiter counts.
        f.storeProbe = mount->probe(mount);
        f.storeLimit = std::chrono::milliseconds(400);
    }
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // Taken after start-up, so only what the sign-in writes could change it.
    const QMap<QString, QByteArray> before = snapshot(f.storePath());
    // Cleared so that only the waits made during the sign-in are summed below.
    f.waiter.waits.clear();
    // The student presses Enter again while the window waits: no second sign-in starts.
    bool pressedAgain = false;
    // The surface as the wait began, and whether anything was drawn on it later.
    QImage first;
    bool toldLooking = false;
    // Runs on every short wait. The first grab of the display is kept; any later grab that differs
    // means something was drawn during the wait. std::exchange returns false only the first time,
    // so Enter is pressed again exactly once.
    f.waiter.duringWait = [&](int) {
        const QImage now = d.window().display()->grab().toImage();
        if (first.isNull())
            first = now;
        toldLooking = toldLooking || now != first;
        if (!std::exchange(pressedAgain, true))
            d.window().continuePressed();
    };

    f.typePassword(QStringLiteral("ABC"));
    mount->release();
    // The callback only runs when the window waits, which happens only in the hung row.
    QCOMPARE(pressedAgain, hung);
    // A store path that keeps the window waiting is said to be looked for.
    QCOMPARE(toldLooking, hung);
    // Exactly one warning even after the second press, so no second sign-in ran behind the first.
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList{message});
    // The window kept running in short waits until the limit, and not beyond it.
    int waited = 0;
    for (int ms : f.waiter.waits)
        waited += ms;
    // In the hung row the short waits add up to the 400 ms limit exactly. A store that answers or
    // is not mounted costs no wait at all.
    QCOMPARE(waited, hung ? 400 : 0);
    // Back on the prompt, and the password was not looked up: nothing was made.
    QVERIFY(!d.session().signedIn);
    QVERIFY(f.child<QLineEdit>("txt")->isVisible());
    QCOMPARE(f.child<QLineEdit>("txt")->text(), QString());
    QCOMPARE(snapshot(f.storePath()), before);
}

void TestSignIn::signedInElsewhere_data()
{
    // An empty host means that no marker file is written before start-up.
    QTest::addColumn<QString>("host"); // of the marker found; none: no marker
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QDateTime>("since");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("signedIn");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QTest::addRow("no marker") << QString() << qint64(0) << QDateTime() << false << false << true;
    // This computer's marker from a process that no longer exists is stale: the sign-in goes on
    // without asking.
    QTest::addRow("this computer, program ended")
        << QSysInfo::machineHostName() << endedProcess() << now.addSecs(-60) << false << false << true;
    QTest::addRow("another computer, Yes") << "room7-pc" << qint64(321) << now.addSecs(-3600) << true << true << true;
    QTest::addRow("another computer, No") << "room7-pc" << qint64(321) << now.addSecs(-3600) << false << true << false;
    // The test expects another computer's marker 13 hours old not to be asked about, while one an
    // hour old is.
    QTest::addRow("another computer, 13 hours ago")
        << "room7-pc" << qint64(321) << now.addSecs(-13 * 3600) << false << false << true;
}

void TestSignIn::signedInElsewhere()
{
    QFETCH(QString, host);
    QFETCH(qint64, pid);
    QFETCH(QDateTime, since);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, signedIn);
    DrilloFixture f;
    const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid")) + QLatin1Char('/');
    const QByteArray found = host.isEmpty() ? QByteArray() : markerLine(host, pid, since);
    if (!found.isEmpty())
        QVERIFY(writeFile(folder + QStringLiteral(".session"), found));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;

    // One answer queued; it is used only in rows where the question is asked.
    f.prompter.answers = {answer ? Prompts::Answer::Yes : Prompts::Answer::No};
    f.typePassword(QStringLiteral("ABC"));
    // The time part comes from SessionMarker::timeText, so the question must match it exactly.
    const QString question = QStringLiteral("Demo Kid is already signed in on room7-pc since %1. Go on anyway?")
                                 .arg(SessionMarker::timeText(since, QDateTime::currentDateTimeUtc()));
    QCOMPARE(f.prompter.questions(), asked ? QStringList{question} : QStringList());
    QCOMPARE(d.session().signedIn, signedIn);
    // After the sign-in the marker is rewritten with this computer's host name and this process's
    // id.
    if (signedIn) {
        // The marker is this program's now.
        const auto marker = SessionMarker::read(folder);
        QVERIFY(marker);
        QCOMPARE(marker->host, QSysInfo::machineHostName());
        QCOMPARE(marker->pid, QCoreApplication::applicationPid());
    } else {
        // No: back on the prompt before the session's files are made; the marker stays.
        QVERIFY(f.child<QLineEdit>("txt")->isVisible());
        QVERIFY(!QFile::exists(folder + QStringLiteral("kwopts.dat")));
        QCOMPARE(readFile(folder + QStringLiteral(".session")), found);
    }
}

void TestSignIn::markerRemovedAtSignOut_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("takenOver"); // another computer signed in meanwhile and wrote its marker
    QTest::addRow("Next Student") << Ending::NextStudent << false;
    QTest::addRow("Exit Program") << Ending::ExitProgram << false;
    QTest::addRow("Next Student, taken over") << Ending::NextStudent << true;
    QTest::addRow("Exit Program, taken over") << Ending::ExitProgram << true;
}

// Signs in, then optionally puts another computer's marker in the folder, and ends the session
// with one of the two buttons answered Yes. Its own marker is expected to read back empty; a
// foreign one must stay.
void TestSignIn::markerRemovedAtSignOut()
{
    QFETCH(Ending, ending);
    QFETCH(bool, takenOver);
    DrilloFixture f;
    const QString marker = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid")) + QStringLiteral("/.session");
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    f.typePassword(QStringLiteral("ABC"));
    QVERIFY(d.session().signedIn);
    QVERIFY(QFile::exists(marker));
    const QByteArray theirs = markerLine(QStringLiteral("room7-pc"), 321, QDateTime::currentDateTimeUtc());
    if (takenOver)
        QVERIFY(writeFile(marker, theirs));

    f.prompter.answers = {Prompts::Answer::Yes};
    f.child<QPushButton>(ending == Ending::NextStudent ? "cmdNewStudent" : "Command5")->click();
    // Only Exit Program shuts the program down; Next Student returns to the prompt.
    QCOMPARE(d.shutDownDone(), ending == Ending::ExitProgram);
    QCOMPARE(readFile(marker), takenOver ? theirs : QByteArray());
}

void TestSignIn::lowerCasePasswordFindsUpperCaseFolder()
{
    DrilloFixture f;
    const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // The menu is disabled until someone is signed in.
    QVERIFY(!f.child("lstMenu")->isEnabled());

    f.typePassword(QStringLiteral("abc"));
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList());
    QVERIFY(d.session().signedIn);
    // Compared as canonical paths, because the stored folder and the fixture's path may be spelled
    // differently for the same folder.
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
    // The options start on their defaults, with a flash speed of 6.
    QCOMPARE(d.session().options.value(OptionTable::ReciteFlashSpeed), 6);
}

void TestSignIn::passwordShowsAsStars()
{
    DrilloFixture f;
    QCOMPARE(f.start(), Drillo::Started::Running);
    auto *txt = f.child<QLineEdit>("txt");
    QVERIFY(txt->isVisible());
    QTest::keyClicks(txt, QStringLiteral("Abc1"));
    // Four typed characters show as four stars in the password box.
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
    // The drive is a folder under the store. With a student disk, the student's files lie directly
    // in it, since the folder name is empty.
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
    // start(true) shows the welcome panel on the first start. Command9 dismisses it and the
    // password box appears.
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

    // One answer to the confirmation question: No keeps the session as it was, Yes ends it and
    // shows the prompt again.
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
    // Without this font file in the program folder, start-up ends with FontFailed, one warning and
    // a finished shutdown.
    QFile::remove(f.programFolder() + QStringLiteral("/RUREDAV.TTF"));
    QCOMPARE(f.start(), Drillo::Started::FontFailed);
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList{"Can't create font!"});
    QVERIFY(f.drillo->shutDownDone());
}

// Signs in a student with no lists, where Go is disabled, then switches to a student with one list
// remembered as current. Go must then be enabled and the program page shown, so no state is
// carried over from the first student.
void TestSignIn::goIsOnForTheNextStudentsList()
{
    DrilloFixture f;
    f.addStudent(QStringLiteral("EMPTY"), QStringLiteral("No Lists"));
    const QString folder = f.addStudent(QStringLiteral("OWN"), QStringLiteral("Has Lists"));
    // One list of the student's own, remembered as the current one.
    QVERIFY(writeFile(folder + QStringLiteral("/KLXW.DAT"),
                      StudentFixture::listRecord("~Mine\tcat\tdog") + QByteArray(49 * 1024, ' ')));
    // Stores "0.1" under List Number, the value under which the test expects that list to be
    // remembered as the current one.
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
    // Acts only on the greeting's 1000 ms wait and only once, because after the click
    // shutDownDone() is true. It takes a snapshot of the folder and then presses Exit Program,
    // answered Yes.
    f.waiter.duringWait = [&](int ms) {
        if (ms != 1000 || d.shutDownDone())
            return;
        filesAtYes = snapshot(folder);
        f.prompter.answers = {Prompts::Answer::Yes};
        f.child<QPushButton>("Command5")->click();
    };
    f.typePassword(QStringLiteral("ABC"));

    QVERIFY(d.shutDownDone());
    // The snapshot holds files, so the greeting pause really was reached after the student's files
    // were made.
    QVERIFY(!filesAtYes.isEmpty());
    // Nothing is written to the folder after Exit is confirmed, not even when the sign-in goes on
    // after the pause.
    QCOMPARE(snapshot(folder), filesAtYes);
    QVERIFY(!d.session().signedIn);
    // No session was opened, so the status bar shows no student name.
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
        // Dated against today's real day number, so the records count as today however the test is
        // run.
        record.day = qint16(DayNumber::today() - daysAgo);
        record.activity = 7;
        record.list = 31;
        record.pointTenths = qint8(tenths);
        report += record.toBytes();
    }
    QVERIFY(writeFile(folder + QStringLiteral("/REPORT.000"), report));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // Keeps each value passed to setPointsToday and then hands it on to the RunStandIn behaviour,
    // so the test can see what the sign-in shows.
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
    // The first value shown is -15 + 5 = -10 tenths: yesterday's 50 is left out and the negative
    // total is not raised to zero.
    QCOMPARE(run.shown.first(), -10);
}

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
