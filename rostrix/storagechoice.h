#pragma once
// The rules of the storage location form without its widgets: the list of removable drives,
// which choice a stored setting selects, what "OK" stores for each choice and how it writes
// it (also for the command line that sets the location).
#include "common/storagesettings.h"
#include "common/system/drives.h"

#include <QString>
#include <QStringList>

namespace drill {

namespace StorageChoice {

enum Choice { NoChoice = -1, ThisComputer = 0, FloppyDrive = 1, RemovableDrive = 2, NetworkFolder = 3 };

inline constexpr char kSelect[] = "(Select)";
inline constexpr char kNotListed[] = "(Not Listed)";

// The drives the list offers: the removable drives without the first disk drive (that one
// is a choice of its own) and without the system's root.
QList<drill::RemovableDrive> listedDrives(const QList<drill::RemovableDrive> &drives);

// "(Select)", one entry per drive, "(Not Listed)".
QStringList mediaEntries(const QList<drill::RemovableDrive> &drives);

struct Selection
{
    int choice = NoChoice;
    int mediaIndex = -1;  // entry of the drive list, -1 for none
    QString pathLabel;    // the network folder shown beside choice 3
};

// The choice a stored storage type and path select when the form opens.
Selection initial(StoreType type, const QString &path, const QList<drill::RemovableDrive> &drives);

// The StorePath of "This Computer": the folder it keeps student folders in (the program's
// own folder, or a system installation's records folder) with a final separator.
QString localStorePath(const QString &localFolder);

// What "OK" decides: the storage type and path to write, or why it refuses.
struct Decision
{
    bool accepted = false;
    QString refusal; // message when not accepted
    bool refusalOffersCancel = false;
    StoreType type = StoreType::Floppy;
    QString path;
};

// What "OK" stores. `mediaIndex` is the selected entry of the drive list (-1 for none);
// `pathLabel` the chosen network folder (the form asks for one first when it is empty);
// `localFolder` the folder of "This Computer".
Decision accept(int choice, int mediaIndex, const QList<drill::RemovableDrive> &drives, const QString &pathLabel,
                const QString &localFolder);

// The refusal of a network folder that does not lie on a mounted share: records written
// there would stay on this computer's disk, under the empty mount point, where no other
// computer sees them. The empty text when the folder is on a share.
QString notOnShare(const QString &folder);

// Writes what "OK" decided to the settings file `settings` points at: StoreType, StorePath
// and StorePath16. The message when the file cannot be written, else the empty text.
QString store(IniFile &settings, const Decision &decision);

// The main window's sentence about where records are stored.
QString locationText(StoreType type, const QString &path);

} // namespace StorageChoice

} // namespace drill
