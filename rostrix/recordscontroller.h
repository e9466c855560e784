#pragma once
// What the records program does when the teacher presses its buttons and menu items:
// making student disks and folders, renaming, locking and unlocking, and the Settings
// menu behind the settings password. It talks to the teacher only through RecordsUi and
// the shared prompts.
#include "rostrix/recordstexts.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace drill {

class DriveProvider;
class Prompts;
class RecordsUi;
struct RecordsState;

// The two boxes of the main window that say which locks a student gets.
struct LockChoice
{
    bool options = false; // "Lock Options"
    bool report = false;  // "Lock Report"
};

// The files of a student folder whose name field holds `name` (as the identification file
// and the report files store it): what a rename that stopped half-way already changed.
QStringList filesCarryingName(const QString &folder, const QString &name);

// Whether a floppy disk has room for a new student: at least half of it free. Both figures
// count in millions of bytes, the size rounded to two decimals; a size that cannot be read
// (-1) counts as -1, so such a disk has no room.
bool floppyHasRoom(qint64 freeBytes, qint64 totalBytes);

class RecordsController
{
public:
    using Clock = std::function<QDateTime()>;
    RecordsController(RecordsState &state, RecordsUi &ui, Prompts &prompts, const DriveProvider &drives,
                      Clock clock = &QDateTime::currentDateTime);

    enum class After { Stay, Quit };

    // "Make Disk" / "Make Folder", repeated while the teacher chooses "Make More".
    After makeStudent(const LockChoice &locks);
    // "Change Name".
    void changeName();
    // "Change Disk Options" / "Change Folder Options".
    void lockStudent(const LockChoice &locks);

    // Settings menu items; each asks for the settings password first while settings are locked.
    void setLocation();
    void toggleAllowErase();
    // Switches speech for lists without recordings and writes it to the settings file; the
    // trainer follows at its next start.
    void toggleSpeakWithoutRecordings();
    // "Text Size", "High Contrast" and "Announce Flashed Items": written to the settings
    // file, which all three programs read at their next start. A size that is not offered
    // is stored as the usual 100 %.
    void setTextScale(int percent);
    void toggleHighContrast();
    void toggleAnnounceItems();
    void changeOptionsPassword();
    // "Class Overview": every student's folder name is the student's password, so it sits
    // behind the settings password like the Settings menu.
    void classOverview();

private:
    struct Found
    {
        QString folder;
        QString name;    // current name
        QString newName; // renaming only
    };
    std::optional<Found> findStudent(bool renaming);
    bool makeOne(const LockChoice &locks, bool &again, bool &quit);
    bool writeLocks(const QString &folder, const LockChoice &locks);
    bool unlockSettings();
    // Writes one key of the settings file; a failure is told and returns false.
    bool writeSetting(const char *key, const QString &value);
    void showError(const QString &text);
    void refuse(const QString &title, const QString &text);

    RecordsState &m_state;
    RecordsUi &m_ui;
    Prompts &m_prompts;
    const DriveProvider &m_drives;
    Clock m_clock;
};

} // namespace drill
