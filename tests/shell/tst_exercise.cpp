// A flash run in the main window: Go, the answer box, the run's keys, the result keys,
// STOP, the points panel and the records in the student's report.
#include "drillofixture.h"

#include "common/report.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/shell/exercisecontroller.h"
#include "trainer/shell/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace drill;

namespace {
// List 2 with the given items and no sounds, as the runs read it.
class FixedList : public ExerciseController::Lists
{
public:
    // readAgain hands back a new list holding the same items on every call.
    explicit FixedList(const QStringList &items) : m_items(items) {}
    std::optional<RunList> readAgain() override
    {
        RunList list;
        list.items = m_items;
        return list;
    }
    int listNumber() const override { return 2; }
    // Both sound hooks do nothing, so a run plays no sound.
    void playSignal() override {}
    void playRecording(int, bool) override {}

private:
    QStringList m_items;
};

// Signs in the student "ABC" and puts Spelling with typed answers on the activity page,
// over the list.
void signInForSpelling(DrilloFixture &f, FixedList &list)
{
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    d.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.window()));
    QTest::keyClicks(child(d, "txt"), QStringLiteral("ABC"));
    QTest::keyClick(child(d, "txt"), Qt::Key_Return);
    QVERIFY(d.session().signedIn);

    // The lists must be set before Go, because the run reads its items through them.
    d.exercises().setLists(list);
    d.session().activityCode = 7;
    OptionTable &options = d.session().options;
    options.setValue(OptionTable::SpellingFlashSpeed, 10);
    options.setValue(OptionTable::SpellingPauseSpeed, 10);
    // Randomize 0 keeps the list order: the division item comes first, then "cat".
    options.setValue(OptionTable::SpellingRandomize, 0);
    // Typed answers make the run open the answer box instead of waiting for a key.
    options.setValue(OptionTable::TypeAnswers, 1);
    // G starts a run only while the activity page shows (see goKeyOnTheActivityPage).
    child(d, "picProgram")->show();
}

// Ticks the program until the answer box is open or the run has ended.
void tickUntilAnswerOrEnd(DrilloFixture &f)
{
    Drillo &d = *f.drillo;
    auto *txt = child<QLineEdit>(d, "txt");
    // Stops as soon as the box shows or the run ends. The limit of 1000 ticks of 50 ms caps the
    // wait at 50 seconds of the fixture's clock.
    for (int i = 0; i < 1000 && !txt->isVisible() && d.exercises().run().isRunning(); ++i) {
        // The clock moves forward before each tick, so the run's timed steps see the time pass.
        f.waiter.advance(50);
        d.ticks().fire();
    }
}

QList<SessionRecord> recordsOf(DrilloFixture &f)
{
    // Reads the whole report from the student's folder and keeps only its records.
    const Report::ContentResult content = Report(f.drillo->session().studentFolder).readAll();
    return content.content.records;
}
} // namespace

class TestExercise : public QObject
{
    Q_OBJECT
private slots:
    void typedSpellingWithReview();
    void escPressesStop();
};

void TestExercise::typedSpellingWithReview()
{
    const QString division = QStringLiteral("12 \u00F7 4");
    FixedList list({division, QStringLiteral("cat")});
    DrilloFixture f;
    signInForSpelling(f, list);
    Drillo &d = *f.drillo;
    auto *txt = child<QLineEdit>(d, "txt");
    auto *menu = child<QListWidget>(d, "lstMenu");

    QTest::keyClick(menu, Qt::Key_G);
    QVERIFY(d.exercises().run().isRunning());
    QVERIFY(child(d, "cmdCancel")->isVisible());
    QVERIFY(!child(d, "picProgram")->isVisible());
    QVERIFY(!child(d, "picToolbar")->isVisible());

    tickUntilAnswerOrEnd(f);
    QVERIFY(txt->isVisible());
    QCOMPARE(QApplication::focusWidget(), txt);
    QCOMPARE(txt->echoMode(), QLineEdit::Normal);
    // The box is placed in display units, here 23,155 with size 274 by 10, and compared in pixels
    // after rounding.
    const QRectF box = d.window().display()->toPixels(QRectF(23, 155, 274, 10));
    QCOMPARE(txt->x(), qRound(box.left()));
    QCOMPARE(txt->y(), qRound(box.top()));
    QCOMPARE(txt->width(), qRound(box.width()));
    // A typed "/" is entered as "÷", so "12 / 4" matches the list item "12 ÷ 4".
    QTest::keyClicks(txt, QStringLiteral("12 / 4"));
    QCOMPARE(txt->text(), division);
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(d.exercises().run().correct(), 0); // counted when the run advances

    // "cat": wrong twice, then the space bar moves on with the item missed.
    tickUntilAnswerOrEnd(f);
    QCOMPARE(d.exercises().run().expectedAnswer(), QStringLiteral("cat"));
    QTest::keyClicks(txt, QStringLiteral("dog"));
    QTest::keyClick(txt, Qt::Key_Return);
    // A wrong answer empties the box and leaves it open for another try.
    QVERIFY(txt->isVisible());
    QVERIFY(txt->text().isEmpty());
    QTest::keyClicks(txt, QStringLiteral("cow"));
    QTest::keyClick(txt, Qt::Key_Return);
    // After the second wrong answer the run waits in Retry for a key to move on.
    QCOMPARE(d.exercises().run().keyWait(), FlashRun::KeyWait::Retry);
    QTest::keyClick(child(d, "picDummy"), Qt::Key_Shift); // a modifier alone does not answer
    QCOMPARE(d.exercises().run().keyWait(), FlashRun::KeyWait::Retry);
    QTest::keyClick(child(d, "picDummy"), Qt::Key_Space);
    QVERIFY(!txt->isVisible());
    tickUntilAnswerOrEnd(f);

    // One item was missed, so the result offers a review. The record is 1 right of 2, with no
    // points.
    QCOMPARE(d.exercises().run().resultState(), FlashRun::ResultState::OffersReview);
    QList<SessionRecord> records = recordsOf(f);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].activity, 7);
    QCOMPARE(records[0].list, 32);
    QCOMPARE(records[0].scoreCount, 1);
    QCOMPARE(records[0].scoreTotal, 2);
    QCOMPARE(records[0].pointTenths, 0);
    // The panel text keeps its leading space.
    QCOMPARE(child<QLabel>(d, "StatusBar1_Points")->text(), QStringLiteral(" 0 points today"));

    // Any key starts the review of "cat".
    QTest::keyClick(child(d, "picDummy"), Qt::Key_X);
    QVERIFY(d.exercises().run().isReview());
    tickUntilAnswerOrEnd(f);
    QCOMPARE(d.exercises().run().expectedAnswer(), QStringLiteral("cat"));
    QTest::keyClicks(txt, QStringLiteral("cat"));
    QTest::keyClick(txt, Qt::Key_Return);
    tickUntilAnswerOrEnd(f);
    QCOMPARE(d.exercises().run().resultState(), FlashRun::ResultState::Ends);
    records = recordsOf(f);
    QCOMPARE(records.size(), 2);
    // The review's record has -1 in both the total and the seconds, which tells it apart from the
    // scored run.
    QCOMPARE(records[1].scoreTotal, -1);
    QCOMPARE(records[1].seconds, -1);

    // Space on the final result closes it and brings back the menu page and the tool bar, with
    // STOP hidden.
    QTest::keyClick(child(d, "picDummy"), Qt::Key_Space);
    QCOMPARE(d.exercises().run().resultState(), FlashRun::ResultState::None);
    QVERIFY(child(d, "picProgram")->isVisible());
    QVERIFY(child(d, "picToolbar")->isVisible());
    QVERIFY(!child(d, "cmdCancel")->isVisible());
}

void TestExercise::escPressesStop()
{
    FixedList list({QStringLiteral("cat")});
    DrilloFixture f;
    signInForSpelling(f, list);
    Drillo &d = *f.drillo;
    QTest::keyClick(child(d, "lstMenu"), Qt::Key_G);
    tickUntilAnswerOrEnd(f);
    auto *txt = child<QLineEdit>(d, "txt");
    QVERIFY(txt->isVisible());
    // Esc in the answer box works as STOP: the run ends, the box closes and no record is written.
    QTest::keyClick(txt, Qt::Key_Escape);
    QVERIFY(!d.exercises().run().isRunning());
    QVERIFY(!txt->isVisible());
    QVERIFY(child(d, "picProgram")->isVisible());
    QVERIFY(!child(d, "cmdCancel")->isVisible());
    QVERIFY(recordsOf(f).isEmpty());
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
