#pragma once
// A waiter on a virtual clock, for tests: a wait returns at once after moving the clock
// on by its length. `duringWait` runs inside each wait, standing in for the events a
// user would cause meanwhile (a key, the STOP button); it may call cancel().
#include "trainer/engine/waiter.h"

#include <QList>

#include <functional>

namespace drill {

class VirtualWaiter : public Waiter
{
public:
    qint64 now() const override { return m_now; }

    void wait(int ms) override
    {
        waits.append(ms);
        m_cancelled = false;
        if (duringWait)
            duringWait(ms);
        if (!m_cancelled)
            m_now += ms;
    }

    void cancel() override { m_cancelled = true; }

    void advance(qint64 ms) { m_now += ms; }

    // Lengths of every wait so far, in order.
    QList<int> waits;
    std::function<void(int ms)> duringWait;

private:
    qint64 m_now = 0;
    bool m_cancelled = false;
};

} // namespace drill
