// Timed waits and the tick: ticks are held back during a wait, the first wait switches
// the tick on, STOP ends a wait early.
#include "trainer/engine/eventloopwaiter.h"
#include "trainer/engine/ticksource.h"
#include "trainer/engine/virtualwaiter.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace drill;

class TestTickSource : public QObject
{
    Q_OBJECT
private slots:
    void firstWaitSwitchesTheTickOn();
    void ticksAreHeldBackDuringAWait();
    void cancelEndsTheWait();
    void eventLoopWaiterKeepsEventsRunningAndCancels();
};

// The virtual waiter does not sleep: it records each wait and moves its clock forward by it, so
// the clock reads 3000 once the wait returns.
void TestTickSource::firstWaitSwitchesTheTickOn()
{
    VirtualWaiter waiter;
    TickSource ticks(waiter);
    QVERIFY(!ticks.isActive());
    ticks.timedWait(3000);
    QVERIFY(ticks.isActive());
    QCOMPARE(waiter.now(), 3000);
    QCOMPARE(waiter.waits, QList<int>{3000});
}

void TestTickSource::ticksAreHeldBackDuringAWait()
{
    VirtualWaiter waiter;
    TickSource ticks(waiter);
    QSignalSpy spy(&ticks, &TickSource::tick);
    bool waitingSeen = false;
    // A tick fired inside the wait is dropped, not replayed when the wait ends: the count is 0
    // after the wait and reaches only 1 after one more fire.
    waiter.duringWait = [&](int) {
        waitingSeen = ticks.isWaiting();
        ticks.fire();
    };
    ticks.timedWait(1000);
    QVERIFY(waitingSeen);
    QCOMPARE(spy.count(), 0);
    ticks.fire();
    QCOMPARE(spy.count(), 1);
}

void TestTickSource::cancelEndsTheWait()
{
    VirtualWaiter waiter;
    TickSource ticks(waiter);
    // Cancelling inside the wait keeps the virtual clock from advancing, so it still reads 0.
    waiter.duringWait = [&](int) { ticks.cancelWait(); };
    ticks.timedWait(1000);
    QCOMPARE(waiter.now(), 0);
    QVERIFY(!ticks.isWaiting());
}

void TestTickSource::eventLoopWaiterKeepsEventsRunningAndCancels()
{
    EventLoopWaiter waiter;
    bool eventRan = false;
    // The zero-delay timer can run only if the wait keeps the event loop going, and its cancel
    // must then end the wait well before 60 seconds.
    QTimer::singleShot(0, this, [&] {
        eventRan = true;
        waiter.cancel();
    });
    const qint64 start = waiter.now();
    waiter.wait(60000);
    QVERIFY(eventRan);
    QVERIFY(waiter.now() - start < 60000);
}

QTEST_MAIN(TestTickSource)
#include "tst_ticksource.moc"
