#pragma once
// Keeps a flash run moving at the moment its countdown is due. The program's 50 ms tick
// calls step(); a one-shot precise timer set to the run's due time calls it as well, so an
// item leaves the screen when its time is up rather than on the next tick of the grid
// (a tick that came late would otherwise shorten the item after it).
#include <QObject>
#include <QTimer>

namespace drill {

class FlashRun;

class RunTimer : public QObject
{
    Q_OBJECT
public:
    explicit RunTimer(FlashRun &run, QObject *parent = nullptr);

    // One tick of the run, then the one-shot timer is set again.
    void step();
    // Sets the one-shot timer for the run's due time; called after the run handled a key,
    // an answer or a button.
    void rearm();

private:
    FlashRun &m_run;
    QTimer m_due;
    qint64 m_armedFor = -1; // the due time the one-shot timer is set for
};

} // namespace drill
