/*
 * Drives FlashRun through RunRig, a harness whose fake waiter, surface and host record every wait,
 * drawing, recording, error and saved SessionRecord while the test moves a simulated clock in 50
 * ms ticks. Each test sets up the list and runSettings on the rig before start(). It then feeds
 * ticks, keys and typed responses and checks what was flashed, when, and what was recorded. Key
 * waits are read through keyWait() and keyWaitArmed(), and answers go in through enterResponse().
 * resultKey() leaves the result screen, which either ends the run or begins the review of missed
 * items.
 */
#include "runfakes.h"

#include "common/daynumber.h"
#include "trainer/engine/resulttexts.h"

#include <QTest>

using namespace drill;

using Strings = QStringList;

class TestFlashRun : public QObject
{
    Q_OBJECT

private slots:
    void reciteFastestFlashAndPause();
    void flashZeroWaitsForKey();
    void pauseZeroAsksToContinue();
    void repeatWithRandomizeFlashesEveryPassAfresh();
    void pairsStayAdjacent_data();
    void pairsStayAdjacent();
    void testModeAsksThePartner_data();
    void testModeAsksThePartner();
    void writtenSpellingKeys();
    void escDuringStartWaitFlashesNothing();
    void emptyListEndsTheExercise();
    void speaking_data();
    void speaking();
    void waitingPlayIsNotReentered_data();
    void waitingPlayIsNotReentered();
    void lateTickDoesNotShortenAnItem();
    void answers_data();
    void answers();
    void allRightAtOnce();
    void pointsBelowZeroCarryOn();
    void reviewOfMissedItems_data();
    void reviewOfMissedItems();
    void reviewAfterShuffledPassesShowsTheMissedItem();
    void reciteRecord();
    void countsBeyondAByteAreStoredAtTheLimit();
    void failedWriteEndsWithoutReview();
    void stopDuringVerdictWaitRecordsNothing();
};

// Flash 10 / Pause 10: each item is on screen for one tick; the pause of six ticks then
// runs, and the next item comes on the tick after it.
void TestFlashRun::reciteFastestFlashAndPause()
{
    RunRig rig;
    rig.recite(10, 10, {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("sun")});
    rig.run.start();
    // start() makes a single 1000 ms wait before the first item and shows the run page; item
    // timing only begins after it.
    QCOMPARE(rig.waiter.waits, QList<int>{1000});
    QVERIFY(rig.host.runPage);
    rig.ticks(40);
    QCOMPARE(rig.surface.flashed(), (Strings{"cat", "dog", "sun"}));
    const QList<qint64> shown = rig.surface.flashTimes();
    const QList<qint64> cleared = rig.surface.clearTimes();
    QCOMPARE(cleared.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(cleared[i] - shown[i], 50);
    // From one clear to the next draw there are six pause ticks plus the tick that draws the next
    // item: 6 × 50 + 50 = 350 ms.
    QCOMPARE(shown[1] - cleared[0], 6 * 50 + 50);
    // After the last item the run stops by itself and closes the run page.
    QVERIFY(!rig.run.isRunning());
    QVERIFY(!rig.host.runPage);
}

void TestFlashRun::flashZeroWaitsForKey()
{
    RunRig rig;
    rig.recite(0, 10, {QStringLiteral("cat"), QStringLiteral("dog")});
    rig.run.start();
    rig.ticks(1);
    QCOMPARE(rig.surface.flashed(), Strings{"cat"});
    // With Flash 0 the item stays up and the run waits for a key instead of timing it out.
    QCOMPARE(rig.run.keyWait(), FlashRun::KeyWait::Continue);
    QCOMPARE(rig.surface.centredAt(190), Strings{"Press any key to continue."});
    rig.ticks(200);
    // Two hundred ticks, 10 s of simulated time, clear nothing while the key wait is armed.
    QVERIFY(rig.surface.clearTimes().isEmpty());
    const qint64 pressed = rig.waiter.now();
    rig.run.key(u'Q');
    // Any key, not only space, disarms the wait; the clear then comes on the next tick, 50 ms
    // after the press.
    QVERIFY(!rig.run.keyWaitArmed());
    rig.ticks(1);
    QCOMPARE(rig.surface.clearTimes(), QList<qint64>{pressed + 50});
    rig.tickUntilWaiting();
    QCOMPARE(rig.surface.flashed(), (Strings{"cat", "dog"}));
}

void TestFlashRun::pauseZeroAsksToContinue()
{
    RunRig rig;
    rig.recite(10, 0, {QStringLiteral("cat"), QStringLiteral("dog")});
    rig.run.start();
    rig.ticks(2);
    // Two ticks give the draw and the clear; with Pause 0 the run then prompts instead of counting
    // down.
    QCOMPARE(rig.surface.clearTimes().size(), 1);
    QCOMPARE(rig.surface.centredAt(190), Strings{"Press any key to continue."});
    // While the prompt is up, the next item never comes, however many ticks pass.
    rig.ticks(100);
    QCOMPARE(rig.surface.flashed(), Strings{"cat"});
    rig.run.key(FlashRun::kSpace);
    rig.ticks(2);
    QCOMPARE(rig.surface.flashed(), (Strings{"cat", "dog"}));
}

void TestFlashRun::repeatWithRandomizeFlashesEveryPassAfresh()
{
    RunRig rig(7);
    rig.recite(10, 10, RunRig::words(6));
    rig.host.runSettings.randomize = true;
    rig.host.runSettings.repeat = 2;
    rig.run.start();
    // Repeat 2 means three passes: 6 items × 3 = 18 flashes, known before any tick.
    QCOMPARE(rig.run.totalFlashes(), 18);
    rig.ticks(1000);
    const QStringList flashed = rig.surface.flashed();
    QCOMPARE(flashed.size(), 18);
    QList<QStringList> passes;
    for (int p = 0; p < 3; ++p) {
        QStringList pass = flashed.mid(p * 6, 6);
        passes.append(pass);
        // The pass is sorted only after its copy went into passes, so the comparison below still
        // sees the flashed order.
        pass.sort();
        // Each pass flashes every item exactly once.
        QCOMPARE(pass, RunRig::words(6));
    }
    // Not all three passes share one order, so the shuffle is redone for each pass; seed 7 keeps
    // this outcome repeatable.
    QVERIFY(passes[0] != passes[1] || passes[1] != passes[2]);
    // All the passes together produce a single SessionRecord.
    QCOMPARE(rig.host.records.size(), 1);
}

void TestFlashRun::pairsStayAdjacent_data()
{
    QTest::addColumn<QChar>("type");
    QTest::addColumn<int>("count");
    QTest::addRow("paired 6") << QChar(u'P') << 6;
    QTest::addRow("q&a 6") << QChar(u'Q') << 6;
    QTest::addRow("q&a odd 7") << QChar(u'Q') << 7;
}

// Over many seeds every pair is flashed on two neighbouring places; a Q & A pair always
// with its question first, a Paired pair in either order. An odd count flashes every item.
void TestFlashRun::pairsStayAdjacent()
{
    QFETCH(QChar, type);
    QFETCH(int, count);
    bool swapped = false;
    // Forty fixed seeds give repeatable shuffles while covering enough orders for a Paired pair to
    // turn up swapped.
    for (quint64 seed = 0; seed < 40; ++seed) {
        RunRig rig(seed);
        rig.recite(10, 10, RunRig::words(count), type);
        rig.host.runSettings.randomize = true;
        rig.run.start();
        rig.ticks(500);
        const QStringList flashed = rig.surface.flashed();
        QCOMPARE(flashed.size(), count);
        for (int pair = 0; pair < count / 2; ++pair) {
            // Items are named w0, w1, …, and pair p is w(2p) with w(2p+1); for example, pair 2 is
            // w4 and w5.
            const int first = int(flashed.indexOf(QStringLiteral("w%1").arg(2 * pair)));
            const int second = int(flashed.indexOf(QStringLiteral("w%1").arg(2 * pair + 1)));
            QCOMPARE(qAbs(first - second), 1);
            if (second < first)
                swapped = true;
        }
        // With 7 items, the unpaired last item w6 is still flashed.
        QVERIFY(flashed.contains(QStringLiteral("w%1").arg(count - 1)));
    }
    // swapped must become true for Paired (some seed put the second item first) and stay false for
    // Q & A.
    QCOMPARE(swapped, type == u'P');
}

void TestFlashRun::testModeAsksThePartner_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("randomize");
    QTest::addRow("8 in list order") << 8 << false;
    QTest::addRow("8 randomized") << 8 << true;
    QTest::addRow("odd 7 randomized") << 7 << true;
}

void TestFlashRun::testModeAsksThePartner()
{
    QFETCH(int, count);
    QFETCH(bool, randomize);
    RunRig rig(3);
    // In this setup only the first item of each pair is flashed, and its partner is the expected
    // response.
    rig.spelling(10, 10, 2, RunRig::words(count), u'Q');
    rig.host.runSettings.randomize = randomize;
    rig.run.start();
    // Items per pass count pairs: 8 gives 4, and 7 gives 3 because the unpaired last item is not
    // asked.
    QCOMPARE(rig.run.itemsPerPass(), count / 2);
    QStringList asked;
    // The callback logs each expected response and types it back, so every answer is right.
    rig.answerAll([&](const QString &expected) {
        asked.append(expected);
        return expected;
    });
    const QStringList flashed = rig.surface.flashed();
    QCOMPARE(flashed.size(), count / 2);
    for (int i = 0; i < flashed.size(); ++i) {
        // Strips the leading w: "w4" gives 4.
        const int item = flashed[i].mid(1).toInt();
        QCOMPARE(item % 2, 0);
        // The i-th asked answer is the partner of the i-th flashed item; for example, flashing w4
        // asks for w5.
        QCOMPARE(asked[i], QStringLiteral("w%1").arg(item + 1));
    }
    if (!randomize)
        QCOMPARE(flashed, (Strings{"w0", "w2", "w4", "w6"}));
    // Each asked item prompts "Enter response." once, centred at 180.
    QCOMPARE(rig.surface.centredAt(180).count(QStringLiteral("Enter response.")), count / 2);
    QCOMPARE(rig.host.records.size(), 1);
    QCOMPARE(rig.host.records[0].scoreCount, count / 2);
    QCOMPARE(rig.host.records[0].scoreTotal, count / 2);
}

// Written answers: the space bar moves on at once, Enter shows the same item again.
void TestFlashRun::writtenSpellingKeys()
{
    RunRig rig;
    // With these arguments the answers are written rather than typed, so the run waits for keys
    // right after the item is drawn.
    rig.spelling(1, 5, 0, {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("sun")});
    rig.run.start();
    rig.ticks(1);
    QCOMPARE(rig.surface.flashed(), Strings{"cat"});
    QCOMPARE(rig.run.keyWait(), FlashRun::KeyWait::WrittenAnswer);
    QVERIFY(rig.surface.shows(QStringLiteral("You may press Enter to repeat the word.")));
    QVERIFY(rig.surface.shows(QStringLiteral("Press the space bar for the next word.")));
    rig.run.key(u'Z');
    // Keys other than Space and Enter leave the wait in place.
    QCOMPARE(rig.run.keyWait(), FlashRun::KeyWait::WrittenAnswer);
    rig.run.key(FlashRun::kSpace);
    QCOMPARE(rig.surface.flashed(), (Strings{"cat", "dog"}));
    rig.run.key(FlashRun::kEnter);
    // Enter draws the same item again without moving on, so dog is flashed twice.
    QCOMPARE(rig.surface.flashed(), (Strings{"cat", "dog", "dog"}));
    rig.ticks(2000);
    // Ticks alone bring the last item and end the run; no further key is pressed.
    QCOMPARE(rig.surface.flashed(), (Strings{"cat", "dog", "dog", "sun"}));
    QVERIFY(!rig.run.isRunning());
    QCOMPARE(rig.host.records.size(), 1);
    // The run writes one record, with scoreTotal -3, and shows no result screen.
    QCOMPARE(rig.host.records[0].scoreTotal, -3);
    QCOMPARE(rig.run.resultState(), FlashRun::ResultState::None);
    // signalsPlayed is 4, as many as the items drawn.
    QCOMPARE(rig.host.signalsPlayed, 4);
}

void TestFlashRun::escDuringStartWaitFlashesNothing()
{
    RunRig rig;
    rig.recite(10, 10, {QStringLiteral("cat")});
    // duringWait runs inside the fake 1000 ms start wait, so stop() comes before anything is
    // drawn.
    rig.waiter.duringWait = [&](int) { rig.run.stop(); };
    rig.run.start();
    rig.waiter.duringWait = nullptr;
    QVERIFY(!rig.run.isRunning());
    rig.ticks(100);
    QVERIFY(rig.surface.flashed().isEmpty());
    QVERIFY(rig.host.records.isEmpty());
    QVERIFY(!rig.host.runPage);
}

void TestFlashRun::emptyListEndsTheExercise()
{
    RunRig rig;
    rig.recite(10, 10, {});
    rig.run.start();
    // An empty list reports one error and ends before the start wait is made.
    QCOMPARE(rig.host.errors, Strings{"%No words in list!"});
    QVERIFY(!rig.run.isRunning());
    QVERIFY(!rig.host.runPage);
    QVERIFY(rig.waiter.waits.isEmpty());
}

void TestFlashRun::speaking_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("speak");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<int>("flashes");
    QTest::addColumn<QList<int>>("recordings");
    QTest::addColumn<bool>("waited");
    // Columns hold the activity code, runSettings.speak, whether the list has audio, the expected
    // flash count, the recording indices played and whether each play waited.
    QTest::addRow("recite yes") << 6 << 1 << true << 2 << QList<int>{0, 1} << true;
    // speak 2 with audio plays the recordings instead of flashing.
    QTest::addRow("recite only") << 6 << 2 << true << 0 << QList<int>{0, 1} << true;
    // Without audio, speak 2 flashes the items and plays nothing.
    QTest::addRow("recite only without audio") << 6 << 2 << false << 2 << QList<int>{} << true;
    QTest::addRow("recite no") << 6 << 0 << true << 2 << QList<int>{} << true;
    // Typed spelling plays the same recordings as recite, but none of its plays wait.
    QTest::addRow("typed yes") << 7 << 1 << true << 2 << QList<int>{0, 1} << false;
    QTest::addRow("typed only") << 7 << 2 << true << 0 << QList<int>{0, 1} << false;
}

void TestFlashRun::speaking()
{
    QFETCH(int, activity);
    QFETCH(int, speak);
    QFETCH(bool, audio);
    QFETCH(int, flashes);
    QFETCH(QList<int>, recordings);
    QFETCH(bool, waited);
    RunRig rig;
    if (activity == Activity::Recite)
        rig.recite(10, 10, {QStringLiteral("cat"), QStringLiteral("dog")});
    else
        rig.spelling(10, 10, 1, {QStringLiteral("cat"), QStringLiteral("dog")});
    rig.host.runSettings.speak = speak;
    rig.host.list.audio = audio;
    rig.run.start();
    rig.answerAll([](const QString &expected) { return expected; });
    QCOMPARE(rig.surface.flashed().size(), flashes);
    QCOMPARE(rig.host.recordings, recordings);
    // Every play in the run must carry the expected wait flag.
    for (bool w : rig.host.recordingWaits)
        QCOMPARE(w, waited);
}

void TestFlashRun::waitingPlayIsNotReentered_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("speak");
    QTest::addRow("recite yes") << 6 << 1;
    QTest::addRow("recite only") << 6 << 2;
    QTest::addRow("written spelling yes") << 7 << 1;
    QTest::addRow("written spelling only") << 7 << 2;
}

// A waiting play keeps events running while the sound is heard; the program's tick and
// due timer fire meanwhile and must not start the same step (and the same sound) again.
void TestFlashRun::waitingPlayIsNotReentered()
{
    QFETCH(int, activity);
    QFETCH(int, speak);
    RunRig rig;
    const QStringList items{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("pig")};
    if (activity == Activity::Recite)
        rig.recite(3, 3, items);
    else
        rig.spelling(3, 3, 0, items);
    rig.host.runSettings.speak = speak;
    rig.host.list.audio = true;
    int depth = 0;
    // duringPlay runs inside each play. A waiting play simulates 400 ms by calling tick() eight
    // times, and depth stops a play started from those ticks from simulating again.
    rig.host.duringPlay = [&rig, &depth](int, bool wait) {
        if (!wait || depth > 0)
            return;
        ++depth;
        for (int i = 0; i < 8; ++i) // 400 ms of a recording
            rig.tick();
        --depth;
    };
    rig.run.start();
    // Written Spelling waits for its keys from the start of an item: Space, once the word
    // has been heard, goes on to the next one.
    for (int guard = 0; guard < 100 && rig.run.isRunning(); ++guard) {
        if (rig.run.keyWait() == FlashRun::KeyWait::WrittenAnswer) {
            const qsizetype heard = rig.host.recordings.size();
            // Ticks until the next recording has been played, up to 200 ticks, then ten more
            // before Space.
            for (int i = 0; i < 200 && rig.host.recordings.size() == heard; ++i)
                rig.tick();
            rig.ticks(10);
            rig.run.key(FlashRun::kSpace);
        } else {
            rig.tickUntilWaiting();
            // An item may end with a key wait armed; any key releases it.
            if (rig.run.keyWaitArmed())
                rig.run.key(u'X');
        }
    }
    QVERIFY(!rig.run.isRunning());
    // Each item's recording is played exactly once and in order, although ticks arrive while it
    // plays.
    QCOMPARE(rig.host.recordings, (QList<int>{0, 1, 2}));
    QCOMPARE(rig.host.recordingWaits, (QList<bool>{true, true, true}));
}

// The program's tick keeps to its 50 ms grid, so after a late tick the next one comes
// early. The item still stays its full time, counted from when it was drawn, because the
// driver also ticks at the run's due time.
void TestFlashRun::lateTickDoesNotShortenAnItem()
{
    RunRig rig;
    rig.recite(7, 5, RunRig::words(20));
    rig.run.start();
    const qint64 grid0 = rig.waiter.now();
    qint64 nextGrid = grid0 + 50;
    SeededRandom lateness(99);
    // Each step moves the clock to the earlier of the next grid tick, made up to 40 ms late at
    // random, and the run's due time.
    while (rig.run.isRunning()) {
        const qint64 due = rig.run.msUntilDue();
        const qint64 late = qint64(lateness.next() * 40);
        const qint64 gridAt = nextGrid + late;
        // A negative msUntilDue means no due time is set, so only the grid tick counts.
        const qint64 dueAt = due >= 0 ? rig.waiter.now() + due : gridAt;
        const qint64 at = qMin(gridAt, dueAt);
        rig.waiter.advance(at - rig.waiter.now());
        // The grid moves on only when its tick was used, so a late tick is followed by an early
        // one.
        if (at == gridAt)
            nextGrid += 50;
        rig.run.tick();
    }
    const QList<qint64> shown = rig.surface.flashTimes();
    const QList<qint64> cleared = rig.surface.clearTimes();
    QCOMPARE(shown.size(), 20);
    QCOMPARE(cleared.size(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(cleared[i] - shown[i], 7 * 50);
}

void TestFlashRun::answers_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<Strings>("responses");
    QTest::addColumn<QString>("keyAfter"); // key for the retry wait, if one is armed
    QTest::addColumn<Strings>("verdicts");
    QTest::addColumn<int>("flashes");
    QTest::addColumn<bool>("missed");

    // Shown after a second wrong try: A flashes the item again, and Enter ("\r") moves on.
    const QString retry = QStringLiteral("Press A to try again or press the space bar for next word.");
    // A response that differs only in spacing shows this line before the usual verdict.
    const QString spaces = QStringLiteral("Spaces must be typed correctly.");
    QTest::addRow("right at once") << "cat" << Strings{"cat"} << "" << Strings{"CORRECT!"} << 1 << false;
    QTest::addRow("trimmed") << "cat" << Strings{"  cat   "} << "" << Strings{"CORRECT!"} << 1 << false;
    QTest::addRow("case differs") << "New York" << Strings{"new york", "New York"} << ""
                                  << Strings{"Try again.", "CORRECT!"} << 1 << true;
    // Each spacing miss shows the spacing line first, followed by Try again after the first try
    // and by the retry prompt after the second.
    QTest::addRow("spaces twice, then Enter") << "New York" << Strings{"NewYork", "NewYork"} << "\r"
                                              << Strings{spaces, "Try again.", spaces, retry} << 1 << true;
    QTest::addRow("second wrong, then Enter") << "cat" << Strings{"dog", "cow"} << "\r"
                                              << Strings{"Try again.", retry} << 1 << true;
    // A brings a fresh flash of the item, so there are two flashes, and a right third response
    // still leaves the item missed.
    QTest::addRow("second wrong, then A and right") << "cat" << Strings{"dog", "cow", "cat"} << "A"
                                                    << Strings{"Try again.", retry, "CORRECT!"} << 2 << true;
    // An empty response counts as a wrong try, not as a spacing miss.
    QTest::addRow("empty response") << "cat" << Strings{"", "cat"} << "" << Strings{"Try again.", "CORRECT!"} << 1
                                     << true;
}

void TestFlashRun::answers()
{
    QFETCH(QString, expected);
    QFETCH(Strings, responses);
    QFETCH(QString, keyAfter);
    QFETCH(Strings, verdicts);
    QFETCH(int, flashes);
    QFETCH(bool, missed);

    RunRig rig;
    rig.spelling(10, 10, 1, {expected});
    rig.run.start();
    for (const QString &response : responses) {
        rig.tickUntilWaiting();
        // A pending retry wait is answered with keyAfter before the next response is typed.
        if (rig.run.keyWait() == FlashRun::KeyWait::Retry)
            rig.run.key(keyAfter.at(0));
        rig.tickUntilWaiting();
        QVERIFY(rig.run.responseExpected());
        QVERIFY(rig.host.entryShown);
        rig.run.enterResponse(response);
    }
    // A retry wait armed after the last response is answered here; the key hides the entry field.
    if (rig.run.keyWait() == FlashRun::KeyWait::Retry) {
        QVERIFY(rig.host.entryShown);
        rig.run.key(keyAfter.at(0));
        QVERIFY(!rig.host.entryShown);
    }
    rig.tickUntilWaiting();
    QVERIFY(!rig.run.isRunning());

    QStringList shown = rig.surface.centredAt(180);
    QCOMPARE(shown, verdicts);
    for (const RecordingSurface::Call &c : rig.surface.calls) {
        if (c.text.startsWith(QStringLiteral("Press A")))
            QCOMPARE(c.code, 13);
    }
    QCOMPARE(rig.surface.flashed().size(), flashes);
    // missMap has one character per list item: * for a missed item and a space otherwise.
    QCOMPARE(rig.run.missMap(), QString(missed ? u'*' : u' '));
    QCOMPARE(rig.host.records.size(), 1);
    // A missed item earns no count, and the result screen offers a review.
    QCOMPARE(rig.host.records[0].scoreCount, missed ? 0 : 1);
    QCOMPARE(rig.run.resultState(), missed ? FlashRun::ResultState::OffersReview : FlashRun::ResultState::Ends);
}

// A day that stands below zero (from records with negative points) keeps its total: the
// next result adds to it instead of starting again from 0.
void TestFlashRun::pointsBelowZeroCarryOn()
{
    RunRig rig;
    rig.spelling(10, 10, 1, RunRig::words(10));
    // The record's pointTenths add to this total: -35 + 20 gives -15.
    rig.run.setPointsToday(-35);
    rig.run.start();
    rig.answerAll([](const QString &expected) { return expected; });
    QCOMPARE(rig.host.records.size(), 1);
    QCOMPARE(rig.host.records[0].pointTenths, 20);
    QCOMPARE(rig.run.pointsToday(), -15);
    QCOMPARE(rig.host.pointsText, ResultTexts::pointsToday(-15));
}

void TestFlashRun::allRightAtOnce()
{
    RunRig rig;
    rig.spelling(10, 10, 1, RunRig::words(10));
    rig.host.runSettings.listNumber = 4;
    rig.run.setPointsToday(5);
    rig.run.start();
    // Three seconds of simulated time pass, so the record's seconds field is at least 3.
    rig.waiter.advance(3000);
    rig.answerAll([](const QString &expected) { return expected; });
    QCOMPARE(rig.run.resultState(), FlashRun::ResultState::Ends);
    QVERIFY(rig.surface.shows(QStringLiteral("Excellent!")));
    QVERIFY(rig.surface.shows(QStringLiteral("Press any key.")));
    QCOMPARE(rig.surface.centredAt(100), Strings{"You have 10 correct."});
    QCOMPARE(rig.host.records.size(), 1);
    const SessionRecord &r = rig.host.records[0];
    QCOMPARE(r.day, DayNumber::today());
    QCOMPARE(r.lesson, 0);
    QCOMPARE(r.activity, 7);
    QCOMPARE(r.list, 34);
    QCOMPARE(r.scoreCount, 10);
    QCOMPARE(r.scoreTotal, 10);
    QCOMPARE(r.pointTenths, 20);
    QVERIFY(r.seconds >= 3);
    QCOMPARE(r.options, (std::array<quint8, 7>{10, 10, 254, 254, 255, 254, 241}));
    // Today's points are kept in tenths: 5 + 20 = 25, shown as " 2½ points today".
    QCOMPARE(rig.run.pointsToday(), 25);
    QCOMPARE(rig.host.pointsText, QString(QStringLiteral(" 2") + QChar(0x00BD) + QStringLiteral(" points today")));
    QVERIFY(rig.host.runPage);
    // With nothing missed, a key on the result screen ends the run and writes no further record.
    rig.run.resultKey();
    QCOMPARE(rig.run.resultState(), FlashRun::ResultState::None);
    QVERIFY(!rig.host.runPage);
    QCOMPARE(rig.host.records.size(), 1);
}

void TestFlashRun::reviewOfMissedItems_data()
{
    QTest::addColumn<bool>("reviewAllRight");
    QTest::addRow("all right on review") << true;
    QTest::addRow("one still wrong") << false;
}

// Ten items, three missed: the review flashes only those three, in list order.
void TestFlashRun::reviewOfMissedItems()
{
    QFETCH(bool, reviewAllRight);
    RunRig rig;
    rig.spelling(10, 10, 1, RunRig::words(10));
    const QSet<QString> toMiss{QStringLiteral("w2"), QStringLiteral("w5"), QStringLiteral("w9")};
    rig.run.start();
    rig.answerAll([&](const QString &expected) {
        // The three items get an empty response on both tries of the first run and their real
        // answer during the review.
        return toMiss.contains(expected) && !rig.run.isReview() ? QString() : expected;
    });
    QCOMPARE(rig.run.resultState(), FlashRun::ResultState::OffersReview);
    // One character per item: w2, w5 and w9 are marked with *.
    QCOMPARE(rig.run.missMap(), QStringLiteral("  *  *   *"));
    QVERIFY(rig.surface.shows(QStringLiteral("Try for mastery.")));
    QVERIFY(rig.surface.shows(QStringLiteral("Press any key to review.")));
    QCOMPARE(rig.surface.centredAt(100), Strings{"You have 7 correct."});
    QCOMPARE(rig.host.records.size(), 1);
    QCOMPARE(rig.host.records[0].scoreCount, 7);
    QCOMPARE(rig.host.records[0].scoreTotal, 10);
    // Seven right out of ten earns 10 pointTenths, half the 20 that ten out of ten earned in
    // allRightAtOnce.
    QCOMPARE(rig.host.records[0].pointTenths, 10);
    const int pointsBefore = rig.run.pointsToday();

    // Calls are cleared so that flashed() below lists only the review's draws.
    rig.surface.calls.clear();
    rig.run.resultKey();
    QVERIFY(rig.run.isReview());
    // Starting the review reads the list a second time.
    QCOMPARE(rig.host.listReads, 2);
    rig.answerAll([&](const QString &expected) {
        // In the failing row, only w5 gets a wrong answer during the review.
        return !reviewAllRight && expected == u"w5" ? QStringLiteral("x") : expected;
    });
    QCOMPARE(rig.surface.flashed(), (Strings{"w2", "w5", "w9"}));
    QCOMPARE(rig.surface.centredAt(40).count(QStringLiteral("REVIEW")), 3);
    QCOMPARE(rig.run.resultState(), FlashRun::ResultState::Ends);
    QCOMPARE(rig.host.records.size(), 2);
    const SessionRecord &review = rig.host.records[1];
    // The review record stores seconds -1 and no points, and today's points stay as they were.
    QCOMPARE(review.seconds, -1);
    QCOMPARE(review.pointTenths, 0);
    QCOMPARE(rig.run.pointsToday(), pointsBefore);
    if (reviewAllRight) {
        QVERIFY(rig.surface.shows(QStringLiteral("Very good. All correct upon review.")));
        QCOMPARE(review.scoreTotal, -1);
        QCOMPARE(review.scoreCount, 10);
    } else {
        QCOMPARE(rig.surface.centredAt(90), Strings{"Keep trying! You missed 1 during review."});
        QCOMPARE(review.scoreTotal, -2);
        QCOMPARE(review.scoreCount, 9);
    }
    // A key on the review's result screen ends the run and leaves review mode.
    rig.run.resultKey();
    QVERIFY(!rig.run.isReview());
    QVERIFY(!rig.host.runPage);
}

// Each pass has its own order: the review still brings back the item that was missed,
// whatever place it had.
void TestFlashRun::reviewAfterShuffledPassesShowsTheMissedItem()
{
    for (quint64 seed = 1; seed <= 10; ++seed) {
        RunRig rig(seed);
        rig.spelling(10, 10, 1, RunRig::words(6));
        rig.host.runSettings.randomize = true;
        // Repeat 1 gives two passes, each shuffled on its own.
        rig.host.runSettings.repeat = 1;
        rig.run.start();
        int asked = 0;
        rig.answerAll([&](const QString &expected) {
            // asked++ runs only for w2, so both tries at w2 in its first pass are wrong and the
            // second pass answers it right.
            return expected == u"w2" && asked++ < 2 ? QStringLiteral("x") : expected;
        });
        QCOMPARE(rig.run.resultState(), FlashRun::ResultState::OffersReview);
        // The miss shows at w2's list place, index 2, whatever position w2 had in either pass.
        QCOMPARE(rig.run.missMap(), QStringLiteral("  *   "));
        rig.surface.calls.clear();
        rig.run.resultKey();
        rig.answerAll([](const QString &expected) { return expected; });
        QCOMPARE(rig.surface.flashed(), Strings{"w2"});
        QCOMPARE(rig.host.records.last().scoreTotal, -1);
    }
}

void TestFlashRun::reciteRecord()
{
    RunRig rig;
    rig.recite(10, 10, RunRig::words(5));
    // List number 0 is stored as list -1 in the record.
    rig.host.runSettings.listNumber = 0;
    rig.host.runSettings.speak = 1;
    rig.run.start();
    rig.ticks(100);
    QVERIFY(!rig.run.isRunning());
    QCOMPARE(rig.run.resultState(), FlashRun::ResultState::None);
    // Nothing is drawn at 83 and resultState stays None, so no result screen follows.
    QVERIFY(rig.surface.centredAt(83).isEmpty());
    QCOMPARE(rig.host.records.size(), 1);
    const SessionRecord &r = rig.host.records[0];
    QCOMPARE(r.activity, 6);
    QCOMPARE(r.list, -1);
    // scoreCount equals the five items, with scoreTotal -3 and no points.
    QCOMPARE(r.scoreCount, 5);
    QCOMPARE(r.scoreTotal, -3);
    QCOMPARE(r.pointTenths, 0);
    QCOMPARE(r.options, (std::array<quint8, 7>{10, 10, 254, 254, 255, 241, 241}));
    QVERIFY(!rig.host.runPage);
}

// 101 items randomized with Repeat 9 make 1010 answers: more than the order's 100 places
// and more than a record's byte holds. Every item is flashed, the record stores 127.
void TestFlashRun::countsBeyondAByteAreStoredAtTheLimit()
{
    RunRig rig;
    rig.spelling(10, 10, 1, RunRig::words(101));
    rig.host.runSettings.randomize = true;
    rig.host.runSettings.repeat = 9;
    rig.run.start();
    rig.answerAll([](const QString &expected) { return expected; });
    // Every item is flashed, 101 × (9 + 1) = 1010 times, and correct() keeps the full count.
    QCOMPARE(rig.surface.flashed().size(), 1010);
    QCOMPARE(rig.run.correct(), 1010);
    QCOMPARE(rig.host.records.size(), 1);
    const SessionRecord &r = rig.host.records[0];
    // Counts beyond a byte are stored as 127 rather than wrapping, and 127 is also what is added
    // to today's points.
    QCOMPARE(r.scoreCount, 127);
    QCOMPARE(r.scoreTotal, 127);
    QCOMPARE(r.pointTenths, 127);
    QCOMPARE(rig.run.pointsToday(), 127);
    QVERIFY(rig.host.errors.isEmpty());
}

void TestFlashRun::failedWriteEndsWithoutReview()
{
    RunRig rig;
    rig.spelling(10, 10, 1, RunRig::words(2));
    // recordWritable false makes saving the record fail.
    rig.host.recordWritable = false;
    rig.run.start();
    rig.answerAll([](const QString &) { return QString(); });
    QCOMPARE(rig.host.errors, (Strings{" Error Writing Report", "#Perhaps Disk is Write Protected"}));
    // Although every answer was missed, a failed write offers no review and shows no points.
    QCOMPARE(rig.run.resultState(), FlashRun::ResultState::None);
    QVERIFY(!rig.run.isReview());
    QVERIFY(rig.host.pointsText.isEmpty());
}

void TestFlashRun::stopDuringVerdictWaitRecordsNothing()
{
    RunRig rig;
    rig.spelling(10, 10, 1, {QStringLiteral("cat")});
    rig.run.start();
    rig.tickUntilWaiting();
    // stop() runs during the wait that follows a typed response, while its verdict is shown.
    rig.waiter.duringWait = [&](int) { rig.run.stop(); };
    rig.run.enterResponse(QStringLiteral("cat"));
    rig.waiter.duringWait = nullptr;
    rig.ticks(100);
    QVERIFY(!rig.run.isRunning());
    // Stopping there writes no record, hides the entry field and closes the run page.
    QVERIFY(rig.host.records.isEmpty());
    QVERIFY(!rig.host.entryShown);
    QVERIFY(!rig.host.runPage);
}

QTEST_APPLESS_MAIN(TestFlashRun)
#include "tst_flashrun.moc"
