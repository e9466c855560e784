#pragma once
// What the trainer knows while it runs: the folders and storage settings fixed at start-up,
// the signed-in student, and the main window's state flags. The program owns one and
// hands it to the parts that need it.
#include "common/inifile.h"
#include "common/sessionmarker.h"
#include "common/storagesettings.h"
#include "common/system/reachability.h"
#include "trainer/engine/optionsfile.h"
#include "trainer/engine/optiontable.h"
#include "trainer/shell/programfolders.h"

#include <memory>

#include <QString>

namespace drill {

struct Session
{
    ProgramFolders folders;
    StorageSettings storage;
    bool richColour = true;
    // Set on the very first start: the first sign-in prompt shows the welcome panel.
    bool welcomeMark = false;
    // How sign-in asks whether the store path of folder storage answers before it looks a
    // password up: the time limit, and the probe (the system's unless tests give another).
    std::chrono::milliseconds storeLimit = Reachability::kDefaultLimit;
    Reachability::Probe storeProbe;
    // This program, as its session markers name it.
    SessionMarker::Self self = SessionMarker::Self::current();

    bool signedIn = false;
    QString studentFolder; // ends with a separator
    QString studentName;
    int pointsTodayTenths = 0;
    // The student folder that holds this program's session marker; empty when none does.
    QString markedFolder;
    // The student's "Student.ini", section "Vantor Software", once signed in.
    IniFile studentIni;
    // The exercise options of the student for the loaded list, and their file.
    OptionTable options;
    std::unique_ptr<OptionsFile> optionsFile;

    // Set when Shut down begins. An operation that resumes after a timed wait or a dialog
    // (whose events may have run Shut down) stops here instead of going on.
    bool shuttingDown = false;

    // True while the program itself changes menu or option controls: change events
    // raised meanwhile are ignored.
    bool updateFlag = false;
    // 6 Recite, 7 Spelling, 0 none.
    int activityCode = 0;
    // Vavera Duzivod step: 0 none, 1 to 4 the steps, 5 the test, 6 not usable.
    int step = 0;

    bool diskStorage() const { return storage.type == StoreType::Floppy; }
};

} // namespace drill
