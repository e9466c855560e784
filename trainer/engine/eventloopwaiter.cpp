#include "trainer/engine/eventloopwaiter.h"

#include <QEventLoop>
#include <QTimer>

namespace drill {

EventLoopWaiter::EventLoopWaiter()
{
    m_clock.start();
}

qint64 EventLoopWaiter::now() const
{
    return m_clock.elapsed();
}

void EventLoopWaiter::wait(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(ms);

    // A wait started by an event handled during this one nests inside it; cancel()
    // ends the innermost wait.
    QEventLoop *outer = m_loop;
    m_loop = &loop;
    loop.exec();
    m_loop = outer;
}

void EventLoopWaiter::cancel()
{
    if (m_loop)
        m_loop->quit();
}

} // namespace drill
