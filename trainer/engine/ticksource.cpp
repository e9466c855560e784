/*
 * Drives the engine's 50 ms tick from a repeating precise timer and holds ticks back while a timed
 * wait runs.
 */
#include "trainer/engine/ticksource.h"

namespace drill {

TickSource::TickSource(Waiter &waiter, QObject *parent)
    : QObject(parent)
    , m_waiter(waiter)
{
    m_timer.setObjectName(QStringLiteral("Timer2"));
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TickSource::fire);
}

void TickSource::start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void TickSource::stop()
{
    m_timer.stop();
}

void TickSource::timedWait(int ms)
{
    // A counter rather than a flag keeps ticks held until the outermost of nested waits returns.
    ++m_waiting;
    m_waiter.wait(ms);
    --m_waiting;
    start();
}

void TickSource::cancelWait()
{
    // Cancels only while a wait runs.
    if (m_waiting > 0)
        m_waiter.cancel();
}

void TickSource::fire()
{
    if (m_waiting == 0)
        emit tick();
}

} // namespace drill
