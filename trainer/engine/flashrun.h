#pragma once
// One flash exercise from Go to its end: the order of the items, the flashes and pauses,
// the key waits, typed answers with their verdicts, the result screen, the session record,
// the points and the review of missed items.
//
// Design. A run is a plain state machine whose state names what the next due tick does:
// ShowItem shows a Spelling item; AfterFlashSpelling speaks it, then opens the answer
// entry or starts the pause; AfterPause advances when the answer was right and shows the
// next item; Flash flashes a Recite item; AfterFlashRecite speaks it and starts the pause;
// NextFlash advances to the next Recite item. Idle is the state before the first Go.
// dispatch() is the one place that maps a state to its action. Everything drives the run
// from outside: the RunTimer calls tick() on each 50 ms tick of the TickSource and again,
// by a one-shot timer, at the exact due time; keys come in through key(), resultKey() and
// enterResponse(); time comes from the Waiter, whose waits keep events running, and
// tick() does nothing while a wait is in progress. The run decides what is shown and
// when; RunScreen draws it.
//
// Timing. A countdown of N ticks is kept as a due time N x 50 ms after the moment it was
// set, which for a flash is the moment the item was drawn: a late tick never shortens
// the next item. A countdown of 0 acts on the next tick, as the state table intends.
//
// Re-entrancy. Keys and STOP are handled inside waits. Every step that goes on after a
// wait checks that the run is still on and that no other step has started meanwhile
// (a step counter), so STOP or a key during a wait never lets a stale step draw.
#include "trainer/engine/runscreen.h"
#include "trainer/engine/runsettings.h"

#include <QList>
#include <QString>

#include <optional>

namespace drill {

class Surface;
class Waiter;
class RunHost;
class RandomSource;

class FlashRun
{
public:
    enum State {
        Idle = 0,
        ShowItem = 1,
        AfterPause = 2,
        Flash = 3,
        NextFlash = 4,
        AfterFlashSpelling = 5,
        AfterFlashRecite = 6,
    };
    enum class KeyWait { None, Continue, WrittenAnswer, Retry };

    static constexpr QChar kEnter = QChar(13);
    static constexpr QChar kSpace = QChar(32);

    FlashRun(Surface &surface, Waiter &waiter, RunHost &host, RandomSource &random);

    // Go: starts the exercise, or the review when the result screen asked for one.
    void start();
    // STOP, Esc, and the end of an exercise: back to the activity page, nothing recorded.
    void stop();
    // Drops the run without touching the window, when the error reporter has already moved
    // it elsewhere (its "ticking off"); nothing is recorded.
    void abandon();
    // The 50 ms tick, and the one-shot timer set to msUntilDue().
    void tick();

    bool isRunning() const { return m_running; }
    // Milliseconds until the pending countdown is due, or -1 when only the regular tick
    // (or nothing) will move the run on.
    qint64 msUntilDue() const;
    // The waiter's time at which the pending countdown is due, or -1 as for msUntilDue().
    qint64 dueAt() const;

    // A key while a run is on and a wait is armed: the upper-case character of the key
    // (kEnter, kSpace, letters); Esc never comes here (it presses STOP).
    bool keyWaitArmed() const { return m_running && m_keyWait != KeyWait::None; }
    KeyWait keyWait() const { return m_keyWait; }
    void key(QChar key);

    // Enter in the answer box: checks the response when an answer is being entered.
    bool responseExpected() const { return m_running && m_entryMode; }
    void enterResponse(const QString &response);
    // The character a key types into the answer box ("/" gives "÷" where the answer has one).
    QChar typedCharacter(QChar typed) const;

    // The result screen on show, by what its key does: nothing on show, a result whose key
    // starts the review of the missed items, a result whose key ends the run.
    enum class ResultState { None, OffersReview, Ends };
    ResultState resultState() const { return m_resultState; }
    void resultKey();

    // Today's points in tenths: set at sign-in, grown by each scored result.
    int pointsToday() const { return m_pointsToday; }
    void setPointsToday(int tenths);

    // Run state, for the window and for tests.
    State state() const { return m_state; }
    int position() const { return m_position; }
    int itemsPerPass() const { return m_n; }
    int totalFlashes() const { return m_totalFlashes; }
    int correct() const { return m_correct; }
    int attempts() const { return m_attempts; }
    bool isReview() const { return m_review; }
    const QString &missMap() const { return m_missMap; }
    const QString &expectedAnswer() const { return m_expected; }
    const QList<int> &order() const { return m_order; }

private:
    void dispatch();
    void showItem();
    void flash();
    void afterFlashSpelling();
    void afterFlashRecite();
    bool advance();
    void finish();
    bool showResults();

    void chooseItem();
    int missedUnit() const;
    void showForFlashTime();
    void buildOrder();
    void resetPass();
    void pressAnyKey();
    void openEntry();
    void armWrittenWait();

    // Timed wait on the monotonic clock with the tick suspended; true when the run (or the
    // step that waited) goes on afterwards.
    bool timedWait(int ms, quint64 step);
    // Plays the chosen item's recording with the tick held; true when the step goes on.
    bool playRecording(bool wait, quint64 step);
    bool stillCurrent(quint64 step) const { return m_running && step == m_step; }
    void setCountdown(int ticks);
    void cutCountdown(int ticks);

    RunScreen m_screen;
    Waiter &m_waiter;
    RunHost &m_host;
    RandomSource &m_random;

    RunSettings m_settings;
    RunList m_list;

    bool m_running = false;
    bool m_ticking = false;
    bool m_tickSuspend = false;
    State m_state = Idle;
    std::optional<qint64> m_dueAt; // none: due on the next tick
    int m_flashTicks = 0;
    int m_pauseTicks = 0;
    bool m_typed = false;
    bool m_scored = false;
    bool m_testMode = false;
    int m_n = 0;
    int m_passesLeft = 0;
    int m_totalFlashes = 0;
    int m_position = 0;
    QList<int> m_order;
    QString m_missMap;
    int m_correct = 0;
    int m_attempts = 0;
    bool m_lastAnswerRight = false;
    bool m_review = false;
    QString m_expected;
    FittedItem m_shown{QString(), 1};
    int m_soundNumber = 0;
    qint64 m_startMs = 0;
    KeyWait m_keyWait = KeyWait::None;
    bool m_entryMode = false;
    ResultState m_resultState = ResultState::None;
    int m_pointsToday = 0;
    std::array<quint8, 7> m_summary{};
    quint64 m_step = 0;
};

} // namespace drill
