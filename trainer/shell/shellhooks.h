#pragma once
// The calls the main window makes into the exercise engine, the list pages and the report
// page. Those parts set the ones they serve when the program is put together; an unset
// call does nothing.
#include <QChar>
#include <QString>

#include <functional>

struct Session;

struct ShellHooks
{
    // Keyboard routing.
    std::function<bool()> keyWaitArmed;           // a run is on and waits for a key
    std::function<void(QChar key)> keyDuringRun;  // upper-case character of the key code
    std::function<bool()> inResult;               // result state is not 0
    std::function<void(int key, QChar text)> resultKey;
    std::function<void(const QString &answer)> answerEntered; // Enter in the answer box
    std::function<void()> previousStep;
    std::function<void()> nextStep;
    std::function<void()> showListSelection;
    std::function<void(int optionIndex)> cycleOption; // keys 4, 6, 7

    // Buttons and menu.
    std::function<void()> startExercise; // Go, after STOP was shown
    std::function<void()> stopExercise;  // STOP
    std::function<void()> endExercise;   // error texts beginning with "%"
    std::function<void()> enterStep;     // menu entries 0 to 2
    std::function<void()> showReport;    // menu entry 3
    std::function<void()> resetRunTotals; // Back to menu: total flashes := 0
    std::function<void()> clearAudio;     // shut-down: unpacked audio

    // Sign-in, after the student folder was found and the password box hidden.
    std::function<bool(Session &)> ensureStudentListFile; // false: already reported
    std::function<void(Session &)> setOwnGroupEntry;      // "Lists for " + name
    std::function<void(Session &)> setOptionDefaults;
    std::function<void(Session &)> prepareOptionsFile;
    std::function<void(Session &)> loadCurrentList;       // group selection cleared first
};
