#include "trainer/engine/runtimer.h"

#include "trainer/engine/flashrun.h"

namespace drill {

RunTimer::RunTimer(FlashRun &run, QObject *parent)
    : QObject(parent)
    , m_run(run)
{
    m_due.setSingleShot(true);
    m_due.setTimerType(Qt::PreciseTimer);
    connect(&m_due, &QTimer::timeout, this, &RunTimer::step);
}

void RunTimer::step()
{
    m_run.tick();
    rearm();
}

void RunTimer::rearm()
{
    const qint64 ms = m_run.msUntilDue();
    if (ms < 0) {
        m_due.stop();
        m_armedFor = -1;
        return;
    }
    // A grid tick just before the due moment leaves the timer as it is: setting it again
    // from the millisecond clock could only make it later.
    const qint64 due = m_run.dueAt();
    if (m_due.isActive() && due == m_armedFor)
        return;
    m_armedFor = due;
    m_due.start(int(qMin<qint64>(ms, 3600 * 1000)));
}

} // namespace drill
