#pragma once
// Time for the trainer: a millisecond clock and timed waits that keep window events
// running. The program uses the real clock and a nested event loop; tests inject a
// virtual clock whose waits return at once after advancing time.
#include <QtGlobal>

namespace drill {

class Waiter
{
public:
    virtual ~Waiter() = default;

    // Milliseconds of a monotonic clock.
    virtual qint64 now() const = 0;
    // Waits `ms` milliseconds while events keep being processed; returns early when
    // cancel() is called from an event handled during the wait.
    virtual void wait(int ms) = 0;
    // Ends the wait in progress, if any.
    virtual void cancel() = 0;
};

} // namespace drill
