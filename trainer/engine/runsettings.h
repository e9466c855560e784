#pragma once
// What one run needs to know before it starts: the option values in force for the chosen
// activity (read once at Go; the table is not reloaded while a run is on) and the list as
// read again at the start of the run.
#include "trainer/engine/activity.h"

#include <QChar>
#include <QStringList>

#include <array>

namespace drill {

class OptionTable;

struct RunSettings
{
    Activity::Code activity = Activity::None; // Recite or Spelling; anything else does not run
    int flashSpeed = 0;   // 0 .. 10, 0 waits for a key
    int pauseSpeed = 0;   // 0 .. 10, 0 waits for a key
    bool randomize = false;
    int repeat = 0;       // further passes, 0 .. 9
    int typeAnswers = 0;  // Spelling: 0 written, 1 typed, 2 typed paired item (TEST)
    int speak = 0;        // the activity's Speak option: 0 NO, 1 YES, 2 ONLY
    int listNumber = 0;   // the current list's number; 0 or less when none is set

    bool testMode() const { return activity == Activity::Spelling && typeAnswers == 2; }
    bool typed() const { return activity == Activity::Spelling && typeAnswers > 0; }

    // The values of the activity's panel of the option table.
    static RunSettings fromOptions(const OptionTable &table, int activity, int listNumber);

    // The seven codes the session record keeps about these options.
    std::array<quint8, 7> summary() const;
};

struct RunList
{
    QChar type = u'N';   // 'N' normal, 'P' paired, 'Q' question and answer
    QStringList items;   // the items the list keeps
    bool audio = false;  // the list's recordings are installed
};

} // namespace drill
