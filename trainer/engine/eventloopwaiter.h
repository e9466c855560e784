#pragma once
// The program's waiter: a monotonic millisecond clock, and timed waits that run a nested
// event loop until the deadline, so keys and buttons keep working without busy CPU.
#include "trainer/engine/waiter.h"

#include <QElapsedTimer>

class QEventLoop;

namespace drill {

class EventLoopWaiter : public Waiter
{
public:
    EventLoopWaiter();

    qint64 now() const override;
    void wait(int ms) override;
    void cancel() override;

private:
    QElapsedTimer m_clock;
    QEventLoop *m_loop = nullptr;
};

} // namespace drill
