#pragma once
// A student's folder and the files in it that both the trainer and the records program
// use: where the folder lies for each storage type, the identification file that marks
// it, the preferences file, the teacher's lock files and the name-change log.
#include "common/inifile.h"
#include "common/outcome.h"
#include "common/storagesettings.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace drill {

namespace StudentFiles {

inline constexpr char kIdentification[] = "REPORT";
inline constexpr char kReport[] = "REPORT.000";
inline constexpr char kPreferences[] = "Student.ini";
// The trainer's options file (its format is the trainer's own).
inline constexpr char kOptions[] = "kwopts.dat";
inline constexpr char kPreferencesSection[] = "Vantor Software";
inline constexpr char kListNumberKey[] = "List Number";
inline constexpr char kConvertedKey[] = "KWCONVERT1";
inline constexpr char kOptionsLock[] = "LOCKINFO.TXT";
inline constexpr char kReportLock[] = "LOCKREP.TXT";
inline constexpr char kNameLog[] = "log.txt";
inline constexpr char kCalcFolder[] = "CALCDIR";

inline constexpr int kIdentificationSize = 48;
inline constexpr int kNameOffset = 8;
inline constexpr int kNameWidth = 16;

} // namespace StudentFiles

// A list of a group, as "List Number" remembers it.
struct ListChoice
{
    int group = 0;
    int list = 1;
    friend bool operator==(const ListChoice &, const ListChoice &) = default;
};

namespace StudentFolder {

// The student folder, ending with a separator. Disk storage: the store path itself.
// Folder storage: store path + password, where the password names an existing folder
// without regard to letter case (a new folder keeps the spelling given). Returns the
// empty text when, under folder storage, the password is not one plain folder name:
// such a password names no student folder. An empty store path names none either.
QString locate(const StorageSettings &storage, const QString &password);

// Path of the identification file in `folder`: the existing entry "REPORT" (or "REPORT.",
// the same file with an empty extension) in any letter case, else folder + "REPORT".
QString identificationPath(const QString &folder);

// True when the folder holds the identification file; any error counts as false.
bool isStudentFolder(const QString &folder);

// Path of a named file of the folder, found without regard to letter case.
QString filePath(const QString &folder, const char *name);

// "mm-dd-yy", the date form of the identification file.
QString dateText(QDate date);

// The name as its 16 bytes: cut after 16 characters, padded with spaces.
QByteArray nameField(const QString &name);

// The 48-byte identification record: date, name field, "# " + date padded to 24.
QByteArray identificationRecord(const QString &name, QDate made);

// Writes the identification file in one piece (replacing any old one).
Outcome writeIdentification(const QString &folder, const QString &name, QDate made);

// The current name: bytes 8 to 23 of the identification file, surrounding spaces removed.
struct NameRead
{
    bool ok = false;
    QString name;
    QString error;
};
NameRead readIdentificationName(const QString &folder);

// Deletes the identification file.
Outcome removeIdentification(const QString &folder);

// Deletes what an earlier student left before the folder is made again: every
// "REPORT." file with an extension of one to three characters (the trainer's report
// included), "PREFSET.BIN", "WORDS" and "ERRAT.QZ2". The identification file is left alone.
Outcome clearOldFiles(const QString &folder);

// Passes the rights of the records folder on to a student folder just made in it: when its
// group or everyone may write the records folder (a system installation's, where pupils
// write their own records), they may write the student folder too, whatever the file mask
// of the teacher who made it. Rights are only ever added.
void shareLikeRecordsFolder(const QString &folder);

// Makes the sub-folder "CALCDIR" when missing, or deletes the files in it; false when the
// folder is still missing afterwards.
bool prepareCalcFolder(const QString &folder);

// Renames the student: bytes 8 to 23 of the identification file, then bytes 0 to 15 of
// each report "REPORT.000" to "REPORT.009" that exists, then one line in the name-change
// log. Only bytes a file already holds are overwritten: no file grows. Stops at the first
// failure; files written before it keep the new name.
Outcome renameStudent(const QString &folder, const QString &newName, const QDateTime &when);

// The stored form of a new name: cut to 16 characters, surrounding spaces removed.
QString storedName(const QString &name);

// Appends "Name changed from <old> to <new> on <date and time>." to "log.txt".
Outcome appendNameChange(const QString &folder, const QString &oldName, const QString &newName,
                            const QDateTime &when);

enum class Lock { Options, Report };

// Lock file name of a lock ("LOCKINFO.TXT" or "LOCKREP.TXT").
const char *lockFileName(Lock lock);
// Sets a lock: the file holds the options password and CR LF; hidden where the platform
// has the attribute.
Outcome writeLock(const QString &folder, Lock lock, const QString &optionsPassword);
// Removes a lock; a lock that is off, or a failure, is ignored.
void removeLock(const QString &folder, Lock lock);
bool isLocked(const QString &folder, Lock lock);
// The password held by a lock file (without the line end); empty when off or unreadable.
QString lockPassword(const QString &folder, Lock lock);

// The student's preferences file "Student.ini", section "Vantor Software".
IniFile preferences(const QString &folder);
// Value of "List Number" for a group and list ("0.3").
QString listNumberValue(int group, int list);
// Reads a "List Number" value: "g.n"; an older value without "." is a list of the own
// lists up to 50 and list n - 50 of group 1 above; list 0 becomes 1.
ListChoice parseListNumber(const QString &value);
// Key of a list's record number in the options file ("KW0:3").
QString optionsKey(int group, int list);

} // namespace StudentFolder

} // namespace drill
