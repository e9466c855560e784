/*
 * Carries out the records program's commands against the shared RecordsState, asking the teacher
 * through RecordsUi and Prompts and measuring disks through DriveProvider. Making a student keeps
 * a fixed order: refuse an unmounted share, ask for the student, find or create the folder,
 * confirm any erase, clear old files, prepare the calc folder, check floppy room, then write the
 * identification and the locks. Settings commands first pass unlockSettings, which stays unlocked
 * for the rest of the run once satisfied. Errors go through showError or refuse, and both clear
 * the busy state before the message.
 */
#include "rostrix/recordscontroller.h"

#include "common/pathnames.h"
#include "common/speechsettings.h"
#include "common/studentfolder.h"
#include "common/system/drives.h"
#include "common/ui/prompts.h"
#include "rostrix/recordsstate.h"
#include "rostrix/recordsui.h"
#include "rostrix/storagechoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace drill {

namespace {

const QString kAttentionTitle = QString::fromLatin1(kAttention);
const QString kError = QStringLiteral("Error");
const QString kErrorBang = QStringLiteral("ERROR!");
const QString kBlankTitle = QStringLiteral(" ");

// Creates one folder inside an existing one, which pupils may write when they may write the
// records folder; the system's text of the failure otherwise.
QString makeFolder(const QString &path)
{
    // The error_code overload reports failure instead of throwing; only the last level is created,
    // and an existing folder sets no error.
    std::error_code ec;
    // Passed as a wide string, so the path keeps characters outside the local code page.
    std::filesystem::create_directory(std::filesystem::path(QDir::toNativeSeparators(path).toStdWString()), ec);
    if (!ec) {
        // On success the folder gets the same sharing as the records folder, so pupils can write
        // it.
        StudentFolder::shareLikeRecordsFolder(path);
        return QString();
    }
    return QStringLiteral("Cannot create the folder %1 (%2).")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(ec.message()));
}

// Strips every trailing slash or backslash but keeps at least one character, e.g. 'C:/recs//'
// becomes 'C:/recs' and '/' stays '/'.
QString withoutSeparator(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\'))))
        p.chop(1);
    return p;
}

} // namespace

// For each file, reads only the bytes at the name field's offset and compares them with the
// encoded field of `name`. The identification file is read at StudentFiles::kNameOffset, and each
// of REPORT.000 to REPORT.009 that exists is read at offset 0.
QStringList filesCarryingName(const QString &folder, const QString &name)
{
    const QByteArray field = StudentFolder::nameField(name);
    const auto carries = [&field](const QString &path, qsizetype offset) {
        QFile file(path);
        // A file that cannot be opened simply does not count.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // A file shorter than offset plus field length gives a shorter slice, which never matches.
        return file.read(offset + field.size()).mid(offset) == field;
    };
    QStringList files;
    const QString identification = StudentFolder::identificationPath(folder);
    if (carries(identification, StudentFiles::kNameOffset))
        files.append(QFileInfo(identification).fileName());
    for (int digit = 0; digit <= 9; ++digit) {
        const QString report = PathNames::resolve(folder, QStringLiteral("REPORT.00") + QString::number(digit));
        if (QFileInfo(report).isFile() && carries(report, 0))
            files.append(QFileInfo(report).fileName());
    }
    return files;
}

bool floppyHasRoom(qint64 freeBytes, qint64 totalBytes)
{
    // Free space and size count in millions of bytes, and only the size is rounded to two
    // decimals. Example: 1 457 664 total bytes give 1.46, and 700 000 free bytes give 0.70. The
    // ratio is about 0.48, so the disk has no room.
    const double freeMb = static_cast<double>(freeBytes) / 1e6;
    const double sizeMb =
        totalBytes < 0 ? -1.0 : std::round(static_cast<double>(totalBytes) / 1e6 * 100.0) / 100.0;
    // A size of -1 makes the ratio negative for positive free space, so the disk is refused. A
    // size of 0 gives infinity or NaN, neither of which is below 0.5, so such a disk passes.
    return !(freeMb / sizeMb < 0.5);
}

// The state, UI, prompts and drives are held by reference and must outlive the controller; the
// clock supplies the date written on new and renamed students.
RecordsController::RecordsController(RecordsState &state, RecordsUi &ui, Prompts &prompts, const DriveProvider &drives,
                                     Clock clock)
    : m_state(state)
    , m_ui(ui)
    , m_prompts(prompts)
    , m_drives(drives)
    , m_clock(std::move(clock))
{
}

// Clears the busy state first, so it is not left set while the warning waits for the teacher.
void RecordsController::showError(const QString &text)
{
    m_ui.setBusy(false);
    m_prompts.message({kErrorBang, text, Prompts::Buttons::Ok, Prompts::Icon::Warning});
}

void RecordsController::refuse(const QString &title, const QString &text)
{
    m_ui.setBusy(false);
    m_prompts.message({title, text, Prompts::Buttons::Ok, Prompts::Icon::Warning});
}

// Each round is one makeOne. Only the result dialog's Make More sets `again`; a cancel or failure
// breaks out of the loop and returns Stay.
RecordsController::After RecordsController::makeStudent(const LockChoice &locks)
{
    // Starts true so that the first round runs; each round resets it before makeOne may set it
    // again.
    bool again = true;
    bool quit = false;
    while (again) {
        again = false;
        if (!makeOne(locks, again, quit))
            break;
    }
    return quit ? After::Quit : After::Stay;
}

bool RecordsController::makeOne(const LockChoice &locks, bool &again, bool &quit)
{
    const bool disk = m_state.diskStorage();
    // A share that is not mounted leaves an empty folder on this computer's disk: a student
    // made there would be missing on every other computer. Refused before anything is asked.
    if (m_state.storeType == StoreType::Network) {
        if (const QString refusal = StorageChoice::notOnShare(m_state.storePath); !refusal.isEmpty()) {
            refuse(kAttentionTitle, refusal);
            return false;
        }
    }
    // The second argument is true only for folder storage, where entry.password is later used to
    // locate the folder.
    const Ui::StudentEntry entry = m_ui.askStudent(true, !disk);
    if (entry.cancelled)
        return false;
    // Busy from here on; every failure below clears it again through showError or refuse.
    m_ui.setBusy(true);

    QString folder;
    if (disk) {
        folder = PathNames::withSeparator(m_state.storePath);
        const qint64 free = m_drives.freeBytes(folder);
        // Any reading not above zero is taken as a missing or unformatted disk.
        if (!(free > 0)) {
            refuse(kError, QStringLiteral("Either no disk is in the drive, or the disk needs to be formatted."));
            return false;
        }
    } else {
        // The store path itself must already exist; only the student's own folder is created below
        // it.
        if (!QFileInfo(m_state.storePath).isDir()) {
            showError(QStringLiteral("The storage location %1 cannot be found. Choose \"Set Location\" from the "
                                     "Settings menu to choose another.")
                          .arg(QDir::toNativeSeparators(withoutSeparator(m_state.storePath))));
            return false;
        }
        // The student's folder is derived from the password; an empty result means the password
        // cannot name one.
        folder = StudentFolder::locate(StorageSettings{m_state.storeType, m_state.storePath, true}, entry.password);
        if (folder.isEmpty()) {
            showError(QStringLiteral("The password %1 cannot name a folder.").arg(entry.password));
            return false;
        }
        // The separator is dropped before creation, and makeFolder creates only this last level.
        if (!QFileInfo(folder).isDir()) {
            const QString failure = makeFolder(withoutSeparator(folder));
            if (!failure.isEmpty()) {
                showError(failure);
                return false;
            }
        }
    }

    // An existing student is replaced only after a Yes. In folder mode Allow Erase must also be
    // on, and that is checked only after the answer; disk mode needs just the Yes.
    if (StudentFolder::isStudentFolder(folder)) {
        const StudentFolder::NameRead old = StudentFolder::readIdentificationName(folder);
        if (!old.ok) {
            showError(old.error);
            return false;
        }
        m_ui.setBusy(false);
        // No is the default: the student dialog just asked for Enter, and one Enter too
        // many must not erase a student's records.
        const Prompts::Answer erase =
            m_prompts.message({kBlankTitle,
                               QStringLiteral("You are about to erase the Student ") + m_state.kind()
                                   + QStringLiteral(" for ") + old.name + QStringLiteral(". Do you wish to continue?"),
                               Prompts::Buttons::YesNo, Prompts::Icon::Question, Prompts::Answer::No});
        if (erase != Prompts::Answer::Yes)
            return false;
        if (!disk && !m_state.allowErase) {
            refuse(kAttentionTitle,
                   QStringLiteral("You are not allowed to erase a student folder unless you first choose "
                                  "Allow Erase from the Settings menu."));
            return false;
        }
        m_ui.setBusy(true);
        // The identification file is removed before the other old files are cleared.
        if (const Outcome removed = StudentFolder::removeIdentification(folder); !removed) {
            showError(removed.systemError());
            return false;
        }
    }

    // Runs whether or not an earlier student was found, before any new file is written.
    if (const Outcome cleared = StudentFolder::clearOldFiles(folder); !cleared) {
        showError(cleared.systemError());
        return false;
    }
    if (!StudentFolder::prepareCalcFolder(folder)) {
        refuse(kError, QStringLiteral("Can't make PRG directory."));
        return false;
    }

    // Only a floppy disk is checked for room: it is worth formatting when less than half is free.
    if (disk && folder == PathNames::withSeparator(defaultDiskRoot())) {
        if (!floppyHasRoom(m_drives.freeBytes(folder), m_drives.totalBytes(folder))) {
            refuse(kAttentionTitle,
                   QStringLiteral("This disk doesn't have much room on it. You should format it first."));
            return false;
        }
    }

    // The creation date comes from the clock given to the constructor.
    if (const Outcome written = StudentFolder::writeIdentification(folder, entry.name, m_clock().date()); !written) {
        showError(written.systemError());
        return false;
    }
    // writeLocks shows its own error before returning false.
    if (!writeLocks(folder, locks))
        return false;

    m_ui.setBusy(false);
    // Make More repeats the loop in makeStudent, Exit becomes After::Quit, and Main Window just
    // returns.
    switch (m_ui.showResult(QStringLiteral("Student ") + m_state.kind() + QStringLiteral(" created for ") + entry.name)) {
    case Ui::ResultChoice::MakeMore:
        again = true;
        break;
    case Ui::ResultChoice::Exit:
        quit = true;
        break;
    case Ui::ResultChoice::MainWindow:
        break;
    }
    return true;
}

// Each ticked lock is written with the current options password, and each unticked one is removed,
// with no check of the removal. The first failed write stops before the next lock.
bool RecordsController::writeLocks(const QString &folder, const LockChoice &locks)
{
    const std::pair<StudentFolder::Lock, bool> wanted[] = {
        {StudentFolder::Lock::Options, locks.options},
        {StudentFolder::Lock::Report, locks.report},
    };
    for (const auto &[lock, on] : wanted) {
        if (!on) {
            StudentFolder::removeLock(folder, lock);
            continue;
        }
        if (const Outcome written = StudentFolder::writeLock(folder, lock, m_state.optionsPassword); !written) {
            showError(written.systemError());
            return false;
        }
    }
    return true;
}

// Loops until a student folder with a readable name is found, or the teacher cancels or declines
// to retry. On disk storage the teacher is asked to insert the disk, and the folder is the store
// path itself; a new name is asked only when renaming. In folder mode the entered password locates
// the folder.
std::optional<RecordsController::Found> RecordsController::findStudent(bool renaming)
{
    const bool disk = m_state.diskStorage();
    for (;;) {
        Found found;
        QString password;
        if (disk) {
            const Prompts::Answer inserted = m_prompts.message(
                {QStringLiteral("Insert Disk"), QStringLiteral("Insert Student Disk and press Enter."),
                 Prompts::Buttons::OkCancel, Prompts::Icon::Information});
            if (inserted != Prompts::Answer::Ok)
                return std::nullopt;
            if (renaming) {
                const Ui::StudentEntry entry = m_ui.askStudent(true, false);
                if (entry.cancelled)
                    return std::nullopt;
                found.newName = entry.name;
            }
            found.folder = PathNames::withSeparator(m_state.storePath);
        } else {
            const Ui::StudentEntry entry = m_ui.askStudent(renaming, true);
            if (entry.cancelled)
                return std::nullopt;
            found.newName = entry.name;
            found.folder =
                StudentFolder::locate(StorageSettings{m_state.storeType, m_state.storePath, true}, entry.password);
        }

        // An empty location and a folder holding no student both offer Try again; Yes restarts
        // from the disk prompt or the entry dialog.
        if (found.folder.isEmpty() || !StudentFolder::isStudentFolder(found.folder)) {
            const Prompts::Answer retry = m_prompts.message(
                {kAttentionTitle,
                 QStringLiteral("Could not find Student ") + m_state.kind() + QStringLiteral(". Try again?"),
                 Prompts::Buttons::YesNo, Prompts::Icon::Question});
            if (retry == Prompts::Answer::Yes)
                continue;
            return std::nullopt;
        }
        // A found folder whose name cannot be read ends the search with an error, without a retry.
        const StudentFolder::NameRead current = StudentFolder::readIdentificationName(found.folder);
        if (!current.ok) {
            showError(current.error);
            return std::nullopt;
        }
        found.name = current.name;
        return found;
    }
}

void RecordsController::changeName()
{
    const std::optional<Found> found = findStudent(true);
    if (!found)
        return;
    const Prompts::Answer sure =
        m_prompts.message({kAttentionTitle,
                           QStringLiteral("Change student name from ") + found->name + QStringLiteral(" to ")
                               + found->newName + QStringLiteral(". Are you sure?"),
                           Prompts::Buttons::YesNo, Prompts::Icon::Question});
    if (sure != Prompts::Answer::Yes)
        return;
    // On failure the name fields are read back, so the message can tell which files already carry
    // the new name.
    if (const Outcome renamed = StudentFolder::renameStudent(found->folder, found->newName, m_clock()); !renamed) {
        // Files are renamed one after the other; say which ones the failure left renamed.
        const QStringList done = filesCarryingName(found->folder, found->newName);
        showError(renamed.systemError() + QStringLiteral("\n\n")
                  + (done.isEmpty() ? QStringLiteral("No file carries the new name yet.")
                                    : QStringLiteral("These files already carry the new name: ")
                                          + done.join(QStringLiteral(", ")) + QStringLiteral(".")));
        return;
    }
    m_prompts.message({kAttentionTitle, QStringLiteral("Name change successful."), Prompts::Buttons::OkCancel,
                       Prompts::Icon::Information});
}

// Repeats find-and-lock while the teacher answers Yes to changing another; a cancel, a missing
// student or a failed write ends it.
void RecordsController::lockStudent(const LockChoice &locks)
{
    for (;;) {
        const std::optional<Found> found = findStudent(false);
        if (!found)
            return;
        if (!writeLocks(found->folder, locks))
            return;
        // The word gets 'ed' appended in the message, giving 'locked' or 'unlocked'.
        const auto state = [](bool locked) { return locked ? QStringLiteral("lock") : QStringLiteral("unlock"); };
        const Prompts::Answer another = m_prompts.message(
            {kBlankTitle,
             QStringLiteral("Student options ") + state(locks.options) + QStringLiteral("ed, report ")
                 + state(locks.report) + QStringLiteral("ed for ") + found->name
                 + QStringLiteral(".  Would you like to change another ") + m_state.kind() + QStringLiteral("?"),
             Prompts::Buttons::YesNo, Prompts::Icon::Question});
        if (another != Prompts::Answer::Yes)
            return;
    }
}

// The typed text is trimmed and must equal one of settingsPasswords, case included. After one
// success settingsUnlocked stays true, so later Settings items no longer ask during this run.
bool RecordsController::unlockSettings()
{
    if (m_state.settingsUnlocked)
        return true;
    const std::optional<QString> typed =
        m_prompts.askText(QStringLiteral("Password"), QStringLiteral("Enter the security password to access Settings."),
                          QString(), Prompts::Entry::Password);
    // Cancelling the password box denies access without any message.
    if (!typed)
        return false;
    if (m_state.settingsPasswords.contains(typed->trimmed())) {
        m_state.settingsUnlocked = true;
        return true;
    }
    m_prompts.message({kAttentionTitle, QStringLiteral("Incorrect security password."), Prompts::Buttons::OkCancel,
                       Prompts::Icon::Warning});
    return false;
}

void RecordsController::setLocation()
{
    if (!unlockSettings())
        return;
    // The refresh afterwards lets the main window show whatever the form changed.
    m_ui.showStorageForm();
    m_ui.refresh();
}

void RecordsController::toggleAllowErase()
{
    if (!unlockSettings())
        return;
    // Allow Erase lives only in memory: it is not written to the settings file and lasts for this
    // run.
    m_state.allowErase = !m_state.allowErase;
    m_ui.refresh();
}

void RecordsController::toggleSpeakWithoutRecordings()
{
    if (!unlockSettings())
        return;
    const bool on = !m_state.speakWithoutRecordings;
    // The file is written first, and the state flips only when the write succeeded; on failure
    // there is no refresh either.
    if (!writeSetting(Settings::kSpeakWithoutRecordings, SpeechSettings::switchText(on)))
        return;
    m_state.speakWithoutRecordings = on;
    m_ui.refresh();
}

void RecordsController::setTextScale(int percent)
{
    if (!unlockSettings())
        return;
    // The percent goes through its text form and back, so a size that is not offered becomes the
    // usual one before it is written.
    const int scale = DisplaySettings::textScaleFrom(DisplaySettings::textScaleText(percent));
    if (writeSetting(Settings::kTextScale, DisplaySettings::textScaleText(scale)))
        m_state.display.textScale = scale;
    // Refreshes even after a failed write, unlike the speech switch, which returns first.
    m_ui.refresh();
}

void RecordsController::toggleHighContrast()
{
    if (!unlockSettings())
        return;
    const bool on = !m_state.display.highContrast;
    if (writeSetting(Settings::kHighContrast, SpeechSettings::switchText(on)))
        m_state.display.highContrast = on;
    m_ui.refresh();
}

void RecordsController::toggleAnnounceItems()
{
    if (!unlockSettings())
        return;
    const bool on = !m_state.display.announceItems;
    if (writeSetting(Settings::kAnnounceItems, SpeechSettings::switchText(on)))
        m_state.display.announceItems = on;
    m_ui.refresh();
}

bool RecordsController::writeSetting(const char *key, const QString &value)
{
    // A failed write names the settings file in the error shown.
    if (m_state.settings.write(QString::fromLatin1(key), value))
        return true;
    showError(RecordsTexts::settingsNotWritten(m_state.settings.fileName()));
    return false;
}

void RecordsController::changeOptionsPassword()
{
    if (!unlockSettings())
        return;
    const QString title = QStringLiteral("Options Password");
    const Prompts::Answer change =
        m_prompts.message({title,
                           QStringLiteral("The current Options Password is ") + m_state.optionsPassword
                               + QStringLiteral(". Do you wish to change it?"),
                           Prompts::Buttons::YesNo, Prompts::Icon::Question});
    if (change != Prompts::Answer::Yes)
        return;
    // A cancelled entry becomes the empty text and is still written. The password is trimmed and
    // upper-cased, e.g. ' abc ' becomes 'ABC'.
    const QString password = m_prompts
                                 .askText(title, QStringLiteral("Enter the options password you wish to use."),
                                          QString(), Prompts::Entry::Plain)
                                 .value_or(QString())
                                 .trimmed()
                                 .toUpper();
    // Written directly rather than through writeSetting, but with the same error message on
    // failure.
    if (!m_state.settings.write(QString::fromLatin1(Settings::kOptionPassword), password)) {
        showError(RecordsTexts::settingsNotWritten(m_state.settings.fileName()));
        return;
    }
    m_state.optionsPassword = password;
    m_ui.refresh();
}

void RecordsController::classOverview()
{
    if (!unlockSettings())
        return;
    // The overview opens only after the settings password, and the main window is refreshed once
    // it closes.
    m_ui.showClassOverview();
    m_ui.refresh();
}

} // namespace drill
