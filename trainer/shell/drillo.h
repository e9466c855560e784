#pragma once
// The trainer program: owns the session, the clock and tick, the main window, the error
// reporter and the flash font, runs the start-up sequence and the orderly shut-down, and
// carries out what the error reporter's texts call for.
#include "trainer/engine/eventloopwaiter.h"
#include "trainer/engine/ticksource.h"
#include "common/system/reachability.h"
#include "common/ui/documentopener.h"
#include "trainer/shell/errorreporter.h"
#include "trainer/shell/flashfont.h"
#include "trainer/shell/session.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace drill {

class MainWindow;
class ReportAndCopy;
class Prompts;
class SingleInstance;
class ListsAndOptions;
class ExerciseController;

class Drillo : public QObject, private ErrorReporter::Actions
{
    Q_OBJECT
public:
    static constexpr int kMinimumScreenWidth = 800;
    static constexpr int kTitlePauseMs = 3000;
    // The program's own title: its name for the system, and the title of the error
    // reporter's message box.
    static constexpr char kProgramTitle[] = "Drillo";
    static constexpr char kScreenTooSmall[] =
        "Your screen resolution must be set to 800 x 600 or higher to use this application";

    struct Setup
    {
        QString programFolder;
        QString commandLine;
        // Where the first-start marker lives; empty: the user's data folder.
        QString markerFolder;
        // Folders searched for the audio folder setting; empty: the system's.
        QStringList configFolders;
        bool singleInstance = true;
        // Tests replace the clock and the dialogs.
        Waiter *waiter = nullptr;
        Prompts *prompter = nullptr;
        // How long sign-in waits for the store path to answer, and what asks it (unset:
        // the system's probe); tests give a probe that blocks.
        std::chrono::milliseconds storeLimit = Reachability::kDefaultLimit;
        Reachability::Probe storeProbe;
        // How help pages are opened; unset calls are the system's own.
        DocumentOpener::System documents;
    };

    // Names the program for the system (organisation and program name, which choose its
    // folders for settings and the running-copy lock). No display name is given: the
    // platform would append it to every window title, and each window of the program
    // carries exactly the title it sets.
    static void nameApplication();

    explicit Drillo(Setup setup);
    ~Drillo() override;

    enum class Started { Running, AnotherCopyRuns, ScreenTooSmall, FontFailed };
    // Runs the start-up sequence up to the sign-in prompt.
    Started start();
    // Releases what start-up took and ends the event loop.
    void shutDown() override;
    bool shutDownDone() const { return m_session.shuttingDown; }

    Session &session() { return m_session; }
    MainWindow &window() { return *m_window; }
    ReportAndCopy &reportAndCopy() { return *m_reportAndCopy; }
    TickSource &ticks() { return *m_ticks; }
    Waiter &waiter() { return *m_waiter; }
    ErrorReporter &errors() { return m_errors; }
    ListsAndOptions &lists() { return *m_lists; }
    ExerciseController &exercises() { return *m_exercises; }
    const FlashFont &flashFont() const { return m_font; }

private:
    // ErrorReporter::Actions
    void clearSurface() override;
    void tickingOff() override;
    void showMessage(const QString &message) override;
    void signInPrompt() override;
    void endExercise() override;
    void backToMenu() override;

    Setup m_setup;
    Session m_session;
    std::unique_ptr<EventLoopWaiter> m_ownWaiter;
    Waiter *m_waiter = nullptr;
    std::unique_ptr<TickSource> m_ticks;
    std::unique_ptr<MainWindow> m_window;
    ReportAndCopy *m_reportAndCopy = nullptr; // owned by the window
    std::unique_ptr<SingleInstance> m_instance;
    ListsAndOptions *m_lists = nullptr;
    std::unique_ptr<ExerciseController> m_exercises;
    ErrorReporter m_errors;
    FlashFont m_font;
    bool m_timerResolution = false;
};

} // namespace drill
