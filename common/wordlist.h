#pragma once
// The word-list files shared by Drillo and Listwright: group files "wordsNNN.dat" in the
// words folder and the student list file "KLXW.DAT" in a student folder. Both are fixed
// 1024-byte records of single-byte text, padded with spaces; a list record holds an
// optional title part, an optional type marker and TAB-separated items. This layer reads,
// parses, formats and writes records; it shows nothing: questions go to callbacks and
// failures come back as results carrying the message the caller shows.
#include "common/filelock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace drill {

namespace WordList {

inline constexpr int kRecordLength = 1024;
// Title plus joined items must stay within this for the title to be kept ("~" and TAB
// take the other two characters of the record).
inline constexpr int kTitleAndItemsMax = 1022;
inline constexpr int kStudentListCount = 50;
// Widest item, in units of the flash measure (the flash area of the 320-unit surface).
inline constexpr int kMaxItemWidth = 275;
// Limits of the editors' text boxes.
inline constexpr int kItemBoxMax = 1024;
inline constexpr int kTitleBoxMax = 60;
inline constexpr int kAudioNameBoxMax = 32;
// List numbers are 16-bit; readers of whole files stop there.
inline constexpr int kMaxListNumber = 32767;

inline constexpr char kStudentFileName[] = "KLXW.DAT";
inline constexpr char kLegacyFileName[] = "WORDS";
inline constexpr char kConversionFileName[] = "TEMP.dat";
inline constexpr int kLegacyRecordLength = 900;
inline constexpr int kLegacyFieldLength = 36;
inline constexpr int kLegacyFieldCount = 25;

inline constexpr char kPairedMarker[] = "@@";
inline constexpr char kQAndAMarker[] = "@@@";

// Messages (the caller shows them; title "Attention").
inline constexpr char kProblemSavingList[] = " Problem saving list!";   // trainer's error reporter
inline constexpr char kProblemSavingLists[] = "#Problem saving lists!"; // trainer's error reporter
inline constexpr char kConversionError[] = "An error occurred while processing your word list: ";
inline constexpr char kTitleTooLongQuestion[] =
    "The list is too long to save the title with it. Click YES to save without a title. "
    "Click NO to go back and shorten the list.";
inline constexpr char kErrorSavingList[] = "Error saving list: ";     // Listwright
inline constexpr char kErrorLoadingList[] = "Error loading list: ";   // Listwright
inline constexpr char kLoadingListsFailed[] = "Error loading word lists! ("; // both list editors
inline constexpr char kCancelQuestion[] = "Cancel without saving work - are you sure?"; // both list editors
// "Cannot save list: item number N 'item' is too long to flash."
QString itemTooWideMessage(int itemNumber, const QString &item);
// A record whose text would not fit its 1024 bytes is refused rather than cut.
QString recordTooLongMessage();

enum class ListType { Normal = 0, Paired = 1, QAndA = 2 };

// "N", "P" or "Q"; the position in "NPQ" is the type button index (the enum's value).
QChar typeLetter(ListType type);
// An unknown letter gives Normal.
ListType typeOfLetter(QChar letter);

// One list as read from its record.
struct ListRecord
{
    QString title;
    QString audioName; // name of the list's sound archive, empty when none
    ListType type = ListType::Normal;
    QStringList items; // every item, also past the 101 that Drillo keeps

    int itemCount() const { return int(items.size()); }
    QChar typeLetter() const { return WordList::typeLetter(type); }
    // The items one per line, as the editors show them (lines end with CR LF between items).
    QString editorText() const;
};

// Parses the text of a list record (leading and trailing spaces are stripped first).
ListRecord parseText(QStringView recordText);
// Decodes the record bytes (Windows-1252) and parses them.
ListRecord parseRecord(QByteArrayView record);
// True when the record holds nothing but spaces (an empty or short record too).
bool isBlank(QByteArrayView record);
// The record's text with trailing spaces removed (group names are read this way).
QString trimmedText(QByteArrayView record);

// Encodes text and pads it with spaces to the full record; text longer than a record is cut.
QByteArray formatRecord(const QString &text);
// 1024 spaces.
QByteArray blankRecord();

// "words001.dat" for group 1; group 0 has no group file.
QString groupFileName(int group);
// The group number a file name stands for, or 0 when it is no group file: the name must be
// "words" + three digits + ".dat" (any letter case) and the digits must be above 0.
int groupNumberOfFileName(const QString &fileName);
// The list file of a group: group 0 gives the student folder's "klxw.dat", any other group
// the words folder's group file; existing files are found without regard to letter case.
QString listFilePath(int group, const QString &studentFolder, const QString &wordsFolder);
// The student list file of a student folder (an existing one in any letter case, else "KLXW.DAT").
QString studentListFilePath(const QString &studentFolder);
// Record number of list n: n in the student list file, n + 1 in a group file.
int recordNumber(int group, int list);
// Records of a file of this length: length / 1024 rounded to the nearest whole number.
qint64 recordCount(qint64 fileLength);

struct RecordRead
{
    bool ok = false;
    QByteArray record;      // always 1024 bytes; blank when the file could not be read
    QString errorText;      // the system's description when !ok
};
// Reads record n (from 1). Records past the end of the file, and the missing part of a
// trailing partial record, read as spaces.
RecordRead readRecord(const QString &filePath, qint64 recordNumber);

struct RecordsRead
{
    bool ok = false;
    QList<QByteArray> records; // records first .. last of the file, each 1024 bytes
    QString errorText;
};
// Reads the records from `first` to the end of the file in one open, at most as many as
// list numbers go (kMaxListNumber).
RecordsRead readRecords(const QString &filePath, qint64 first);

struct ListRead
{
    bool ok = false;
    ListRecord list; // empty when !ok
    QByteArray record; // the record's 1024 bytes as read
    QString errorText;
};
ListRead readList(const QString &filePath, qint64 recordNumber);

struct WriteResult
{
    bool ok = false;
    QString errorText; // the system's description when !ok
};
// Writes one whole record at record n (from 1), creating the file when missing; a gap
// before it is filled with blank records. `record` is padded or cut to 1024 bytes.
WriteResult writeRecord(const QString &filePath, qint64 recordNumber, const QByteArray &record);
// Replaces the whole file with these records in one step.
WriteResult writeFile(const QString &filePath, const QList<QByteArray> &records);

// What an editor hands to a writer.
struct ListDraft
{
    QString title;
    QString audioName; // Listwright only
    QString itemsText; // the item box: one item per line
    ListType type = ListType::Normal;
};

// Width of an item in units of the flash measure, rounded to a whole number; the caller
// measures with its own window and font.
using ItemWidth = std::function<int(const QString &item)>;
// Asked with the question text; true for Yes.
using AskYesNo = std::function<bool(const QString &question)>;

struct BuiltRecord
{
    enum class Status {
        Ok,          // text holds the record
        ItemTooWide, // message: information box "Attention"; nothing is written
        TooLong,     // message: information box "Attention"; nothing is written
        Declined     // the user chose to go back; nothing is written, nothing shown
    };
    Status status = Status::Ok;
    QString text;    // record text before padding
    QString message;
    bool ok() const { return status == Status::Ok; }
};
// Drillo's record: the marker is part of the first item; the title is dropped silently
// when title and items exceed 1022 characters.
BuiltRecord buildTrainerRecord(const ListDraft &draft, const ItemWidth &width);
// Listwright's record: marker kept apart, head = title + "~" + audio name; when the head
// does not fit, `ask` decides whether to save without it.
BuiltRecord buildEditorRecord(const ListDraft &draft, const ItemWidth &width, const AskYesNo &ask);

struct SaveResult
{
    enum class Status {
        Saved,
        Refused,  // message for an information box "Attention"
        Declined, // nothing to show
        Failed,   // message (+ errorText): Drillo hands it to its error reporter
        Changed   // the list was changed elsewhere since it was loaded; message for a warning box
    };
    Status status = Status::Saved;
    QString message;
    QString errorText; // the system's description when Failed
    bool saved() const { return status == Status::Saved; }
};
// Drillo's writer: list n of the student's "KLXW.DAT".
SaveResult saveStudentList(const QString &studentFolder, int list, const ListDraft &draft,
                           const ItemWidth &width);
// Listwright's writer: the record at `recordNumber` of a group file. A write failure gives
// "Error saving list: " + the system's description as the message.
SaveResult saveGroupList(const QString &groupFilePath, qint64 recordNumber, const ListDraft &draft,
                         const ItemWidth &width, const AskYesNo &ask);

// Clears list n of the student list file (1024 spaces).
WriteResult clearStudentList(const QString &studentFolder, int list);

// The lock file a save of the student's own lists holds: ".klxw.dat.lock" in the folder.
QString studentListLockPath(const QString &studentFolder);
// Drillo's writer where the folder may be shared by two computers signed in as the same
// student: holding the list file's lock, it reads list n again and writes it only when the
// record is still `loaded` (the bytes the editor opened; a blank record for a new list).
// Otherwise nothing is written and the status is Changed, with the message to show.
SaveResult saveStudentListIfUnchanged(const QString &studentFolder, int list, const ListDraft &draft,
                                      const ItemWidth &width, const QByteArray &loaded,
                                      const FileLock::Wait &wait = {});
// "List 3 was made on another computer just now. Choose another number."
QString listTakenMessage(int list);
// "List 3 was changed on another computer since you opened it, so your changes were not
// saved."
QString listChangedMessage(int list);

struct EnsureResult
{
    enum class Status {
        Ready,
        ConversionFailed, // message: warning box "Attention"
        CreateFailed      // message "#Problem saving lists!" + errorText: trainer's error reporter
    };
    Status status = Status::Ready;
    QString message;
    QString errorText;
    bool ok() const { return status == Status::Ready; }
};
// Makes sure the student folder holds "KLXW.DAT": an existing one is kept, a legacy
// "WORDS" file is converted, otherwise 50 blank lists are created. A failure leaves the
// folder's files as they were.
EnsureResult ensureStudentListFile(const QString &studentFolder);

// What list menus show for a record.
struct Caption
{
    bool listed = false; // false for a blank record: no menu line
    QString title;
    QString suffix;      // " ..." when the title was built from the items
    bool paired = false; // the first piece after the title part begins with "@@"
    // number + ". " + title (+ " *" when markPaired and paired) + suffix
    QString text(int number, bool markPaired) const;
};
Caption captionOf(QStringView recordText);
Caption captionOfRecord(QByteArrayView record);

// One group file of a words folder.
struct GroupEntry
{
    int number = 0;
    QString name;     // record 1, trailing spaces removed
    QString filePath;
};
// The name record of a group file.
QByteArray groupNameRecord(const QString &name);
// Every group file of the folder in the order of the folder listing (by name). A file
// that cannot be read still counts, with an empty name; when two files name the same
// group in different letter case, the one the reader would open is kept.
QList<GroupEntry> listGroups(const QString &wordsFolder);

} // namespace WordList

} // namespace drill
