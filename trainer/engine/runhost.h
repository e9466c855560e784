#pragma once
// What a flash run asks of the program around it: the options and the list, sounds, the
// error reporter, the report file, and the few widgets a run shows or hides. The main
// window implements it; tests give a recording fake.
#include "trainer/engine/runsettings.h"

#include <optional>

namespace drill {

struct SessionRecord;

class RunHost
{
public:
    virtual ~RunHost() = default;

    // The options in force for the selected activity and the current list.
    virtual RunSettings settings() = 0;
    // Reads the current list again (unpacking its audio again); nothing when that failed,
    // in which case the failure has been reported.
    virtual std::optional<RunList> readList() = 0;

    // The signal sound, without waiting.
    virtual void playSignal() = 0;
    // The recording of item `soundNumber` (0-based); `wait` returns when it has finished.
    virtual void playRecording(int soundNumber, bool wait) = 0;

    // Hands an error text with its action code to the trainer's error reporter. A "%" text
    // ends the exercise through FlashRun::stop().
    virtual void reportError(const QString &text) = 0;
    // Appends a session record to the student's report; false after a failure has been
    // reported (the reporter has then left for the sign-in prompt).
    virtual bool appendRecord(const SessionRecord &record) = 0;
    // Puts the text into the status bar's "Points" panel.
    virtual void showPointsToday(const QString &text) = 0;

    // true: hide the activity page, show STOP, give the focus to the hidden dummy;
    // false: the activity page again, STOP hidden.
    virtual void showRunPage(bool running) = 0;
    // The answer entry box: shown empty with the focus, or hidden.
    virtual void showEntry(bool shown) = 0;
};

} // namespace drill
