#pragma once
// The exercise engine's 50 ms tick and the timed wait that pauses it. While a timed wait
// runs, ticks are not delivered; the first timed wait of the program switches the tick on.
#include "trainer/engine/waiter.h"

#include <QObject>
#include <QTimer>

namespace drill {

class TickSource : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 50;

    explicit TickSource(Waiter &waiter, QObject *parent = nullptr);

    // Switches the periodic tick on (nothing changes when it already runs) or off.
    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }

    // Waits `ms` milliseconds with ticks held back, then switches the tick on.
    void timedWait(int ms);
    // Ends a timed wait in progress (STOP pressed during the wait).
    void cancelWait();
    bool isWaiting() const { return m_waiting > 0; }

    Waiter &waiter() { return m_waiter; }

    // Delivers one tick unless a timed wait is in progress; the timer calls it, and tests
    // call it to step the engine without real time.
    void fire();

signals:
    void tick();

private:
    Waiter &m_waiter;
    QTimer m_timer;
    int m_waiting = 0;
};

} // namespace drill
