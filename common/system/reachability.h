#pragma once
// Whether a folder answers at all, asked on a worker thread of its own: a network mount that
// hangs can hold a stat of it for a minute, so the caller gives up after a time limit and
// leaves the worker behind, holding everything it uses, while the caller's window goes on.
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>

namespace drill {

class Reachability
{
public:
    enum class State {
        Reachable,   // the folder could be examined and opened
        Unreachable, // it could not: the reason is given
        TimedOut,    // no answer within the limit
    };

    struct Result
    {
        State state = State::TimedOut;
        QString reason; // the system's description when Unreachable

        static Result reachable() { return Result{State::Reachable, QString()}; }
        static Result unreachable(const QString &reason) { return Result{State::Unreachable, reason}; }
    };

    // Examines a folder. It runs on the worker thread and may be left running there, so it
    // must use nothing but what it holds itself (copies, or shared pointers it keeps).
    using Probe = std::function<Result(const QString &folder)>;

    // How the caller lets time pass while the worker runs: a clock in milliseconds, and a
    // pause of up to `ms` that keeps the caller's events running (a nested event loop). The
    // pause gives false when the caller stops waiting (its program is closing). Unset: the
    // caller's thread simply blocks until the answer or the limit.
    struct Waiting
    {
        std::function<qint64()> now;
        std::function<bool(int ms)> pause;
    };

    static constexpr std::chrono::milliseconds kDefaultLimit{5000};

    // The system's probe: the folder's status, then opening it as a directory.
    static Result probe(const QString &folder);

    // Runs `probe` (the system's when empty) on `folder` on a worker thread and gives its
    // answer, or TimedOut when none came within `limit` or the caller stopped waiting.
    static Result check(const QString &folder, std::chrono::milliseconds limit = kDefaultLimit,
                        const Waiting &waiting = {}, Probe probe = {});
};

} // namespace drill
