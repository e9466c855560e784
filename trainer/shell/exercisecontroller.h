#pragma once
// The main window's side of a flash run: owns the run and its timer, answers what the run
// asks of the program (the options in force, the list read again, sounds, the report, the
// error reporter, the STOP button and the answer box) and, as the window's ShellRun, takes Go,
// STOP, the run's key waits, typed answers and the result keys.
#include "trainer/engine/flashrun.h"
#include "trainer/engine/runhost.h"
#include "trainer/engine/runorder.h"
#include "trainer/engine/runtimer.h"
#include "trainer/shell/shellparts.h"

#include <QObject>

class QLineEdit;

namespace drill {

class ErrorSink;
class MainWindow;
class TickSource;
class Waiter;
struct Session;

class ExerciseController : public QObject, public RunHost, public ShellRun
{
    Q_OBJECT
public:
    // What the list pages and the audio give a run; ListsAndOptions implements it.
    class Lists
    {
    public:
        virtual ~Lists() = default;
        // Reads the current list again with its recordings; nothing after a reported failure.
        virtual std::optional<RunList> readAgain() = 0;
        // The current list's number (0 when none is loaded).
        virtual int listNumber() const = 0;
        // The signal sound, without waiting.
        virtual void playSignal() = 0;
        // The recording of item `itemIndex`; `wait` returns when it has finished.
        virtual void playRecording(int itemIndex, bool wait) = 0;
    };

    ExerciseController(MainWindow &window, Waiter &waiter, TickSource &ticks, ErrorSink &errors, Lists &lists,
                       quint64 seed);

    FlashRun &run() { return m_run; }
    // Where the runs take their lists from from now on.
    void setLists(Lists &lists) { m_lists = &lists; }

    // ShellRun
    bool keyWaitArmed() const override;
    void keyDuringRun(QChar key) override;
    bool inResult() const override;
    void resultKey(int key, QChar text) override;
    void answerEntered(const QString &answer) override;
    void startExercise() override;
    void stopExercise() override;
    void tickingOff() override;
    void setPointsToday(int tenths) override;

    // RunHost
    RunSettings settings() override;
    std::optional<RunList> readList() override;
    void playSignal() override;
    void playRecording(int soundNumber, bool wait) override;
    void reportError(const QString &text) override;
    bool appendRecord(const SessionRecord &record) override;
    void showPointsToday(const QString &text) override;
    void showRunPage(bool running) override;
    void showEntry(bool shown) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:

    MainWindow &m_window;
    Session &m_session;
    ErrorSink &m_errors;
    Lists *m_lists;
    QLineEdit *m_entry = nullptr;
    SeededRandom m_random;
    FlashRun m_run;
    RunTimer m_timer;
};

} // namespace drill
