#pragma once
// The records program's state for its whole run: where it lives, how it was started, where
// student records are stored, the options password and the switches of its Settings menu.
#include "common/displaysettings.h"
#include "common/inifile.h"
#include "common/storagesettings.h"

#include <QString>
#include <QStringList>

namespace drill {

struct RecordsState
{
    QString programFolder; // the folder of the program itself, no final separator
    QString commandLine;   // the arguments joined by single spaces
    IniFile settings;      // the shared settings file, pointed at its section

    StoreType storeType = StoreType::Floppy;
    QString storePath; // ends with a separator
    // Where "This Computer" keeps student folders: empty for the program's own folder (a
    // folder installation); a system installation names its records folder.
    QString localRecords;

    QString optionsPassword;
    QStringList settingsPasswords;
    QString build;
    QString site; // the school's site name, printed on the class's pages

    bool allowErase = false;
    bool settingsUnlocked = false;
    // Lists without recordings are spoken by the trainer (kept in the settings file).
    bool speakWithoutRecordings = false;
    // Text size, high contrast and announcing flashed items, for all three programs' next
    // start (kept in the settings file).
    DisplaySettings display;

    QString localFolder() const { return localRecords.isEmpty() ? programFolder : localRecords; }
    bool diskStorage() const { return storeType == StoreType::Floppy; }
    // "Disk" or "Folder", as the messages name what is made.
    QString kind() const { return diskStorage() ? QStringLiteral("Disk") : QStringLiteral("Folder"); }
    bool startedBySetup() const { return commandLine.startsWith(QLatin1String("SETUP")); }
    bool startedForHomeUse() const { return commandLine == QLatin1String("ZORODARIVAV"); }
};

} // namespace drill
