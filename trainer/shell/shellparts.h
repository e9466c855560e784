#pragma once
// The calls the main window makes into the exercise engine, the list pages and the report
// page. Those parts set the ones they serve when the program is put together; an unset
// call does nothing.
#include <QChar>
#include <QString>

#include <functional>

namespace drill {

struct Session;

struct ShellHooks
{
    // Keyboard routing.
    std::function<bool()> keyWaitArmed;           // a run is on and waits for a key
    std::function<void(QChar key)> keyDuringRun;  // upper-case character of the key code
    std::function<bool()> inResult;               // result state is not 0
    std::function<void(int key, QChar text)> resultKey;
    std::function<void(const QString &answer)> answerEntered; // Enter in the answer box
    // Left and Right: the previous or next step, when its arrow shows.
    std::function<void(bool next)> arrowKey;
    std::function<void()> showListSelection;
    // Keys 2, 3 and 5: the slider of the option panel on screen.
    std::function<void(int reciteIndex, int spellingIndex)> focusSlider;
    std::function<void(int optionIndex)> cycleOption; // keys 4, 6, 7
    // The list editor's item box shows: it takes every key itself.
    std::function<bool()> editorTakesKeys;
    // F and B: the report's Forward and Back buttons, when they show; true when pressed.
    std::function<bool(bool forward)> pageKey;

    // Buttons and menu.
    std::function<void()> startExercise; // Go, after STOP was shown
    std::function<void()> stopExercise;  // STOP
    std::function<void()> endExercise;   // error texts beginning with "%"
    std::function<void()> enterStep;     // menu entries 0 to 2
    std::function<void()> showReport;    // menu entry 3
    std::function<void()> resetRunTotals; // Back to menu: total flashes := 0
    std::function<void()> clearAudio;     // shut-down: unpacked audio

    std::function<void()> buildCatalogue; // start-up, before the first sign-in prompt
    std::function<void()> tickingOff;     // sign-in prompt and error reporter

    // Sign-in, once the student's files are ready.
    std::function<void(Session &)> setOwnGroupEntry; // "Lists for " + name
    std::function<void(Session &)> showPointsToday;  // the "Points" panel
    // Clears the group selection and loads the remembered list; false when that failed
    // (group entry 1 is then selected by the list page).
    std::function<bool(Session &)> loadCurrentList;
};

} // namespace drill
