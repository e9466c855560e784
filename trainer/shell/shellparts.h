#pragma once
// The parts the main window drives: the flash run, the activity and list pages, and the
// report. Each is implemented by the part that serves it (ExerciseController,
// ListsAndOptions, ReportAndCopy) and handed to the window when the program is put
// together.
#include <QChar>
#include <QString>

namespace drill {

struct Session;

// The flash run as the window's keys, buttons and sign-in reach it.
class ShellRun
{
public:
    virtual ~ShellRun() = default;

    // Keyboard routing: a run that is on and waits for a key gets the upper-case character
    // of the key code (Enter is character 13); a result on the screen takes any key.
    virtual bool keyWaitArmed() const = 0;
    virtual void keyDuringRun(QChar key) = 0;
    virtual bool inResult() const = 0;
    virtual void resultKey(int key, QChar text) = 0;
    // Enter in the answer box.
    virtual void answerEntered(const QString &answer) = 0;

    // Go (once STOP shows) and STOP.
    virtual void startExercise() = 0;
    virtual void stopExercise() = 0;
    // Abandons any run: the sign-in prompt and the error reporter.
    virtual void tickingOff() = 0;
    // Today's points into the run and the status bar's "Points" panel.
    virtual void setPointsToday(int tenths) = 0;
};

// The activity page, its option panels and the list pages.
class ShellPages
{
public:
    virtual ~ShellPages() = default;

    // Start-up, once the folders are fixed and before the first sign-in prompt.
    virtual void buildCatalogue() = 0;
    // Sign-in, once the report is read: group entry 0 becomes "Lists for " + name.
    virtual void startSession(const Session &session) = 0;
    // Sign-in, once the student's files are ready: clears the group selection and loads
    // the remembered list; false when that failed (group entry 1 is then selected).
    virtual bool loadCurrentList(const Session &session) = 0;

    // Menu entries 0 to 2: Recite, Spelling or the first Vavera Duzivod step, entered.
    virtual void chooseActivity(int menuEntry) = 0;
    // Left and Right: the previous or next step, when its arrow shows.
    virtual void arrowKey(bool next) = 0;
    // Key 1.
    virtual void showListSelection() = 0;
    // Keys 2, 3 and 5: the slider of the option panel on screen.
    virtual void focusSlider(int reciteIndex, int spellingIndex) = 0;
    // Keys 4, 6 and 7.
    virtual void cycleOption(int optionIndex) = 0;
    // The list editor's item box shows: it takes every key itself.
    virtual bool editorTakesKeys() const = 0;

    // Shut-down: the audio unpacked or spoken for the current list.
    virtual void clearAudio() = 0;
};

// The report page.
class ShellReport
{
public:
    virtual ~ShellReport() = default;

    // Menu entry 3, once the status bar says "Report".
    virtual void showReport() = 0;
    // F and B: the report's Forward or Back button, when it shows; true when pressed.
    virtual bool pageKey(bool forward) = 0;
};

} // namespace drill
