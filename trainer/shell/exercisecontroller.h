#pragma once
// The main window's side of a flash run: owns the run and its timer, answers what the run
// asks of the program (the options in force, the list read again, sounds, the report, the
// error reporter, the STOP button and the answer box) and routes Go, STOP, the run's key
// waits, typed answers and the result keys to it.
#include "trainer/engine/flashrun.h"
#include "trainer/engine/runhost.h"
#include "trainer/engine/runorder.h"
#include "trainer/engine/runtimer.h"

#include <QObject>

#include <functional>

class QLineEdit;

namespace drill {

class ErrorSink;
class MainWindow;
class TickSource;
class Waiter;
struct Session;

class ExerciseController : public QObject, public RunHost
{
    Q_OBJECT
public:
    // What the list pages and the audio give a run.
    struct Lists
    {
        // Reads the current list again with its recordings; nothing after a reported failure.
        std::function<std::optional<RunList>()> readAgain;
        // The current list's number (0 when none is loaded).
        std::function<int()> listNumber;
        // Plays a wave file given without ".wav"; `wait` returns when it has finished.
        std::function<void(const QString &path, bool wait)> play;
        std::function<QString(int itemIndex)> recordingPath;
        std::function<QString()> signalSoundPath;
    };

    ExerciseController(MainWindow &window, Waiter &waiter, TickSource &ticks, ErrorSink &errors, Lists lists,
                       quint64 seed);

    FlashRun &run() { return m_run; }
    // Set where the list pages and the audio are put together.
    void setLists(Lists lists) { m_lists = std::move(lists); }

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
    void connectHooks();

    MainWindow &m_window;
    Session &m_session;
    ErrorSink &m_errors;
    Lists m_lists;
    QLineEdit *m_entry = nullptr;
    SeededRandom m_random;
    FlashRun m_run;
    RunTimer m_timer;
};

} // namespace drill
