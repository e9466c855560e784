/*
 * Stores word lists as fixed-length records of kRecordLength bytes, padded with spaces and
 * converted with Ansi::fromText and Ansi::toText. The student file holds list n at record n; a
 * group file holds the group's name in record 1 and list n at record n + 1. A record's text is an
 * optional title part ("~title" or "~title~archive name", ended by a TAB), then a type marker for
 * paired lists, then the items separated by TABs. The build functions turn a ListDraft into that
 * text, and parseText and captionOf read it back. Saving goes build, formatRecord, then
 * writeRecord; saveStudentListIfUnchanged first takes a FileLock and checks that the stored record
 * still matches the loaded one.
 */
#include "common/wordlist.h"

#include "common/ansi.h"
#include "common/pathnames.h"
#include "common/readfile.h"
#include "common/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace drill {

namespace WordList {

namespace {

constexpr QChar kTab = QLatin1Char('\t');
constexpr QChar kTilde = QLatin1Char('~');
constexpr QChar kSpace = QLatin1Char(' ');

// Removes leading and trailing spaces (spaces only: a TAB is a separator, not padding).
QStringView stripSpaces(QStringView text)
{
    // Two indexes close in from both ends. For example, "  a\t " gives "a\t": the trailing TAB
    // stops the right-hand scan.
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == kSpace)
        ++begin;
    while (end > begin && text[end - 1] == kSpace)
        --end;
    return text.sliced(begin, end - begin);
}

QString stripped(QStringView text)
{
    return stripSpaces(text).toString();
}

// The item box text with every line break turned into a TAB: items never hold CR or LF.
QString itemsFromEditor(const QString &itemsText)
{
    // CRLF is replaced first, so a Windows line break becomes one TAB rather than two.
    QString text = itemsText;
    text.replace(QLatin1String("\r\n"), QString(kTab));
    text.replace(QLatin1Char('\r'), kTab);
    text.replace(QLatin1Char('\n'), kTab);
    return stripped(text);
}

// A title or archive name goes into the head of the record, where a TAB or a line break
// would end the head early and shift the items.
QString singleLine(const QString &text)
{
    QString t = text;
    for (QChar &c : t)
        if (c == kTab || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = kSpace;
    return stripped(t);
}

// When ok is false, message holds the refusal and text is only partly joined.
struct JoinedItems
{
    bool ok = true;
    QString text;
    QString message;
};

// Walks the TAB-separated pieces: strips each, skips empty ones, refuses a piece wider
// than the flash area, and joins the rest with single TABs.
JoinedItems joinItems(const QString &itemsText, const ItemWidth &width)
{
    JoinedItems joined;
    const QStringList pieces = itemsText.split(kTab);
    bool first = true;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString piece = stripped(pieces[i]);
        if (piece.isEmpty())
            continue;
        // An empty width callable skips the check. The item number counts raw pieces, empty ones
        // included: in "a\t\tb", a too-wide "b" is reported as item 3.
        if (width && width(piece) > kMaxItemWidth) {
            joined.ok = false;
            joined.message = itemTooWideMessage(int(i + 1), piece);
            return joined;
        }
        if (!first)
            joined.text += kTab;
        joined.text += piece;
        first = false;
    }
    return joined;
}

QString markerOf(ListType type)
{
    // Normal lists carry no marker, so the empty string is returned.
    switch (type) {
    case ListType::Paired:
        return QLatin1String(kPairedMarker);
    case ListType::QAndA:
        return QLatin1String(kQAndAMarker);
    case ListType::Normal:
        break;
    }
    return QString();
}

BuiltRecord refused(BuiltRecord::Status status, const QString &message)
{
    BuiltRecord r;
    r.status = status;
    r.message = message;
    return r;
}

// A record without a title part whose first item begins with "~" would read back with
// that item taken for a title; an empty title part in front keeps it an item.
QString untitled(const QString &items)
{
    // Example: items "~x\ty" become "~\t~x\ty". parseText then reads an empty title and keeps "~x"
    // and "y" as items.
    return items.startsWith(kTilde) ? QString(kTilde) + kTab + items : items;
}

BuiltRecord finished(const QString &text)
{
    // Cutting the text at 1024 would lose or split items without a word; refuse instead.
    if (Ansi::fromText(text).size() > kRecordLength)
        return refused(BuiltRecord::Status::TooLong, recordTooLongMessage());
    BuiltRecord r;
    r.text = text;
    return r;
}

SaveResult saveResultOf(const BuiltRecord &built)
{
    SaveResult r;
    r.message = built.message;
    // Declined maps to Declined; every other refusal (ItemTooWide, TooLong) maps to Refused.
    r.status = built.status == BuiltRecord::Status::Declined ? SaveResult::Status::Declined
                                                             : SaveResult::Status::Refused;
    return r;
}

} // namespace

QString itemTooWideMessage(int itemNumber, const QString &item)
{
    return QStringLiteral("Cannot save list: item number ") + QString::number(itemNumber)
           + QStringLiteral(" '") + item + QStringLiteral("'") + QStringLiteral(" is too long to flash.");
}

QString recordTooLongMessage()
{
    return QStringLiteral("Cannot save list: the list is longer than 1024 characters. "
                          "Please shorten the list.");
}

QChar typeLetter(ListType type)
{
    // Indexes "NPQ" by the enum's integer value. typeOfLetter maps 'P' and 'Q' in either case
    // back, and every other letter to Normal.
    return QLatin1String("NPQ")[int(type)];
}

ListType typeOfLetter(QChar letter)
{
    switch (letter.toUpper().unicode()) {
    case 'P':
        return ListType::Paired;
    case 'Q':
        return ListType::QAndA;
    default:
        return ListType::Normal;
    }
}

QString ListRecord::editorText() const
{
    // CRLF between items reverses itemsFromEditor, which turns each line break into a TAB.
    return items.join(QLatin1String("\r\n"));
}

// Example: "~Verbs~v.wav\tgo\tcome" gives title "Verbs", audioName "v.wav" and items "go" and
// "come".
ListRecord parseText(QStringView recordText)
{
    ListRecord list;
    QStringView text = stripSpaces(recordText);

    if (text.startsWith(kTilde)) {
        const qsizetype tab = text.indexOf(kTab);
        // A leading "~" with no TAB after it is no title part; the whole text, tilde included, is
        // read as items.
        if (tab >= 0) {
            const QStringView head = text.sliced(1, tab - 1);
            const qsizetype second = head.indexOf(kTilde);
            if (second >= 0) {
                list.title = head.left(second).toString();
                list.audioName = head.sliced(second + 1).toString();
            } else {
                list.title = head.toString();
            }
            text = text.sliced(tab + 1);
        }
    }

    if (text.startsWith(QLatin1String(kPairedMarker))) {
        list.type = ListType::Paired;
        text = text.sliced(2);
        // An '@' right after the paired marker makes the list question and answer. A TAB after the
        // marker is dropped so that it does not yield an empty first item.
        if (text.startsWith(QLatin1Char('@'))) {
            list.type = ListType::QAndA;
            text = text.sliced(1);
        }
        if (text.startsWith(kTab))
            text = text.sliced(1);
    }

    // Splitting an empty view would give one empty piece, so empty text gives no items at all.
    if (!text.isEmpty()) {
        for (const QStringView piece : text.split(kTab))
            list.items.append(piece.toString());
    }
    return list;
}

ListRecord parseRecord(QByteArrayView record)
{
    return parseText(Ansi::toText(record));
}

bool isBlank(QByteArrayView record)
{
    // An empty record counts as blank, and so does one of spaces only.
    for (const char c : record)
        if (c != ' ')
            return false;
    return true;
}

QString trimmedText(QByteArrayView record)
{
    // Only trailing spaces are cut; leading spaces stay.
    qsizetype end = record.size();
    while (end > 0 && record[end - 1] == ' ')
        --end;
    return Ansi::toText(record.first(end));
}

QByteArray formatRecord(const QString &text)
{
    // Text longer than kRecordLength bytes is cut; shorter text is padded with spaces to exactly
    // kRecordLength.
    QByteArray bytes = Ansi::fromText(text);
    if (bytes.size() > kRecordLength)
        bytes.truncate(kRecordLength);
    else
        bytes.append(kRecordLength - bytes.size(), ' ');
    return bytes;
}

QByteArray blankRecord()
{
    return QByteArray(kRecordLength, ' ');
}

QString groupFileName(int group)
{
    // Example: group 7 gives "words007.dat".
    return QStringLiteral("words%1.dat").arg(group, 3, 10, QLatin1Char('0'));
}

int groupNumberOfFileName(const QString &fileName)
{
    // Accepts exactly "words", three digits and ".dat" in any case, so "WORDS012.DAT" gives 12.
    // Anything else, and "words000.dat", gives 0; listGroups skips 0.
    if (fileName.size() != 12 || !fileName.startsWith(QLatin1String("words"), Qt::CaseInsensitive)
        || !fileName.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        return 0;
    int number = 0;
    for (int i = 5; i < 8; ++i) {
        const char16_t c = fileName[i].unicode();
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

QString studentListFilePath(const QString &studentFolder)
{
    return PathNames::resolve(studentFolder, QLatin1String(kStudentFileName));
}

QString listFilePath(int group, const QString &studentFolder, const QString &wordsFolder)
{
    // Group 0 stands for the student file.
    if (group == 0)
        return studentListFilePath(studentFolder);
    return PathNames::resolve(wordsFolder, groupFileName(group));
}

int recordNumber(int group, int list)
{
    // Group files spend record 1 on the group name, so list n is record n + 1. The student file
    // has no name record.
    return group == 0 ? list : list + 1;
}

qint64 recordCount(qint64 fileLength)
{
    if (fileLength <= 0)
        return 0;
    // A trailing partial record counts once it holds at least half of kRecordLength. With 1024, a
    // length of 1536 gives 2 records and 1535 gives 1.
    return (fileLength + kRecordLength / 2) / kRecordLength;
}

RecordRead readRecord(const QString &filePath, qint64 recordNumber)
{
    RecordRead r;
    // The record starts blank, so a failed open or a bad number still returns blank bytes along
    // with errorText.
    r.record = blankRecord();
    ReadFile file(filePath);
    if (!file.open()) {
        r.errorText = file.errorString();
        return r;
    }
    if (recordNumber < 1) {
        r.errorText = QStringLiteral("Bad record number");
        return r;
    }
    // One read at the record's place: past the file's end it reads nothing and the record
    // stays blank (a number past any list number is not read at all, so no offset overflows).
    if (recordNumber <= kMaxListNumber + 1) {
        const QByteArray bytes = file.readAt((recordNumber - 1) * kRecordLength, kRecordLength);
        if (!file.errorString().isEmpty()) {
            r.errorText = file.errorString();
            return r;
        }
        // A short read at the file's end is laid over the blank record, so the missing tail reads
        // as spaces.
        r.record.replace(0, bytes.size(), bytes);
    }
    r.ok = true;
    return r;
}

RecordsRead readRecords(const QString &filePath, qint64 first)
{
    RecordsRead r;
    ReadFile file(filePath);
    const qint64 size = file.open() ? file.size() : -1;
    if (size < 0) {
        r.errorText = file.errorString();
        return r;
    }
    // Numbers below 1 start at record 1. The range also stops at the file's rounded record count
    // and at the highest list record.
    first = std::max<qint64>(first, 1);
    const qint64 last = std::min<qint64>(recordCount(size), kMaxListNumber + 1);
    if (first <= last) {
        // The whole range is read in one call. A short last record comes back shorter from mid and
        // is padded with spaces below.
        const QByteArray bytes = file.readAt((first - 1) * kRecordLength, (last - first + 1) * kRecordLength);
        if (!file.errorString().isEmpty()) {
            r.errorText = file.errorString();
            return r;
        }
        r.records.reserve(last - first + 1);
        for (qint64 n = first; n <= last; ++n) {
            const qint64 at = (n - first) * kRecordLength;
            QByteArray record = bytes.mid(at, kRecordLength);
            record.append(kRecordLength - record.size(), ' ');
            r.records.append(record);
        }
    }
    r.ok = true;
    return r;
}

ListRead readList(const QString &filePath, qint64 recordNumber)
{
    ListRead r;
    // On failure the list stays empty and only ok and errorText are set.
    const RecordRead read = readRecord(filePath, recordNumber);
    r.ok = read.ok;
    r.errorText = read.errorText;
    if (read.ok) {
        r.list = parseRecord(read.record);
        r.record = read.record;
    }
    return r;
}

WriteResult writeRecord(const QString &filePath, qint64 recordNumber, const QByteArray &record)
{
    WriteResult r;
    // List numbers are 16-bit; a record far past them would only blow the file up.
    if (recordNumber < 1 || recordNumber > kMaxListNumber + 1) {
        r.errorText = QStringLiteral("Bad record number");
        return r;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadWrite)) {
        r.errorText = file.errorString();
        return r;
    }
    QByteArray bytes = record.left(kRecordLength);
    bytes.append(kRecordLength - bytes.size(), ' ');
    qint64 offset = (recordNumber - 1) * kRecordLength;
    const qint64 size = file.size();
    // Example with 1024-byte records: writing record 5 into a 2-record file gives offset 4096 and
    // size 2048. The 2048 spaces for records 3 and 4 are written ahead of it, starting at 2048.
    if (size < offset) {
        // Records between the end of the file and this one become blank, not NUL bytes.
        bytes.prepend(QByteArray(offset - size, ' '));
        offset = size;
    }
    // The flush is checked so that a failed write is reported here; close is checked as well
    // because it can still fail.
    if (!file.seek(offset) || file.write(bytes) != bytes.size() || !file.flush()) {
        r.errorText = file.errorString();
        return r;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        r.errorText = file.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

WriteResult writeFile(const QString &filePath, const QList<QByteArray> &records)
{
    WriteResult r;
    QByteArray bytes;
    bytes.reserve(records.size() * kRecordLength);
    for (const QByteArray &record : records) {
        // Each record is cut or padded to kRecordLength. The file is then replaced whole, so a
        // reader sees either the old records or all the new ones.
        bytes.append(record.left(kRecordLength));
        bytes.append(kRecordLength - std::min<qsizetype>(record.size(), kRecordLength), ' ');
    }
    if (const Outcome written = WholeFile::replace(filePath, bytes); !written) {
        r.errorText = written.systemError();
        return r;
    }
    r.ok = true;
    return r;
}

BuiltRecord buildTrainerRecord(const ListDraft &draft, const ItemWidth &width)
{
    // The marker is prepended before the items are joined. Unlike buildEditorRecord, a title that
    // does not fit is dropped without asking.
    const QString items = markerOf(draft.type) + itemsFromEditor(draft.itemsText);
    const JoinedItems joined = joinItems(items, width);
    if (!joined.ok)
        return refused(BuiltRecord::Status::ItemTooWide, joined.message);

    const QString title = singleLine(draft.title);
    // The title is kept only when title and joined items together stay within kTitleAndItemsMax;
    // the "~" and the TAB are not counted. finished can still refuse the result as too long.
    if (!title.isEmpty() && joined.text.size() + title.size() <= kTitleAndItemsMax)
        return finished(kTilde + title + kTab + joined.text);
    return finished(untitled(joined.text));
}

BuiltRecord buildEditorRecord(const ListDraft &draft, const ItemWidth &width, const AskYesNo &ask)
{
    const JoinedItems joined = joinItems(itemsFromEditor(draft.itemsText), width);
    if (!joined.ok)
        return refused(BuiltRecord::Status::ItemTooWide, joined.message);
    // An empty list gets no marker, so an empty draft builds an empty record.
    const QString marker = joined.text.isEmpty() ? QString() : markerOf(draft.type);

    QString head = singleLine(draft.title);
    const QString audio = singleLine(draft.audioName);
    // Example: title "Verbs" and archive name "v.wav" give the head "Verbs~v.wav" and the record
    // "~Verbs~v.wav\t" + marker + items.
    if (!audio.isEmpty())
        head += kTilde + audio;

    // The marker counts too: "~" + head + TAB + marker + items must fit the record.
    if (!head.isEmpty() && joined.text.size() + marker.size() + head.size() > kTitleAndItemsMax) {
        // A missing ask callback counts as no. On yes, title and archive name are both dropped; on
        // no, nothing is saved and no message is given.
        if (!ask || !ask(QLatin1String(kTitleTooLongQuestion)))
            return refused(BuiltRecord::Status::Declined, QString());
        return finished(untitled(marker + joined.text));
    }
    // With no items, a title or archive name alone is not stored; the record is cleared.
    if (joined.text.isEmpty())
        return finished(QString());
    if (head.isEmpty())
        return finished(untitled(marker + joined.text));
    return finished(kTilde + head + kTab + marker + joined.text);
}

SaveResult saveStudentList(const QString &studentFolder, int list, const ListDraft &draft,
                           const ItemWidth &width)
{
    const BuiltRecord built = buildTrainerRecord(draft, width);
    if (!built.ok())
        return saveResultOf(built);
    SaveResult r;
    WriteResult written;
    // Only lists 1 to kStudentListCount are written, each at its own record number. The fixed
    // message is kept apart from the system's errorText.
    if (list < 1 || list > kStudentListCount)
        written.errorText = QStringLiteral("Bad list number");
    else
        written = writeRecord(studentListFilePath(studentFolder), list, formatRecord(built.text));
    if (!written.ok) {
        r.status = SaveResult::Status::Failed;
        r.message = QLatin1String(kProblemSavingList);
        r.errorText = written.errorText;
    }
    return r;
}

SaveResult saveGroupList(const QString &groupFilePath, qint64 recordNumber, const ListDraft &draft,
                         const ItemWidth &width, const AskYesNo &ask)
{
    const BuiltRecord built = buildEditorRecord(draft, width, ask);
    if (!built.ok())
        return saveResultOf(built);
    SaveResult r;
    WriteResult written;
    // Record 1 of a group file holds the group's name, so list records start at 2. Here, unlike
    // saveStudentList, the error text is also appended to the message.
    if (recordNumber < 2)
        written.errorText = QStringLiteral("Bad list number");
    else
        written = writeRecord(groupFilePath, recordNumber, formatRecord(built.text));
    if (!written.ok) {
        r.status = SaveResult::Status::Failed;
        r.message = QLatin1String(kErrorSavingList) + written.errorText;
        r.errorText = written.errorText;
    }
    return r;
}

QString studentListLockPath(const QString &studentFolder)
{
    return PathNames::withSeparator(studentFolder) + QStringLiteral(".klxw.dat.lock");
}

QString listTakenMessage(int list)
{
    return QStringLiteral("List %1 was made on another computer just now. Choose another number.").arg(list);
}

QString listChangedMessage(int list)
{
    return QStringLiteral("List %1 was changed on another computer since you opened it, so your changes were not saved.")
        .arg(list);
}

SaveResult saveStudentListIfUnchanged(const QString &studentFolder, int list, const ListDraft &draft,
                                      const ItemWidth &width, const QByteArray &loaded, const FileLock::Wait &wait)
{
    // Refusals from building the record are returned before the lock is taken. saveStudentList
    // builds the record again while the lock is still held, because the lock lives until this
    // function returns.
    const BuiltRecord built = buildTrainerRecord(draft, width);
    if (!built.ok())
        return saveResultOf(built);
    SaveResult r;
    const QString path = studentListFilePath(studentFolder);
    const FileLock lock(studentListLockPath(studentFolder), path,
                        QStringLiteral("the lists are being saved on another computer; try again in a moment"), wait);
    if (!lock.locked()) {
        r.status = SaveResult::Status::Failed;
        r.message = QLatin1String(kProblemSavingList);
        r.errorText = lock.error();
        return r;
    }
    if (list >= 1 && list <= kStudentListCount) {
        const RecordRead now = readRecord(path, list);
        if (!now.ok) {
            r.status = SaveResult::Status::Failed;
            r.message = QLatin1String(kProblemSavingList);
            r.errorText = now.errorText;
            return r;
        }
        // A blank loaded record means a new list, and any content found now means another computer
        // took that number. Otherwise any byte difference means the list was changed. Lists out of
        // range skip the check, and saveStudentList refuses them.
        const bool isNew = isBlank(loaded);
        if (isNew ? !isBlank(now.record) : now.record != loaded) {
            r.status = SaveResult::Status::Changed;
            r.message = isNew ? listTakenMessage(list) : listChangedMessage(list);
            return r;
        }
    }
    return saveStudentList(studentFolder, list, draft, width);
}

WriteResult clearStudentList(const QString &studentFolder, int list)
{
    if (list < 1 || list > kStudentListCount)
        return WriteResult{false, QStringLiteral("Bad list number")};
    // Clearing writes a record of spaces, which isBlank and captionOf treat as no list.
    return writeRecord(studentListFilePath(studentFolder), list, blankRecord());
}

namespace {

// The legacy file's 50 records of 25 fields become list records: trailing spaces off
// each field, non-empty fields joined by TABs.
QByteArray convertedLegacyLists(const QByteArray &legacy)
{
    QByteArray out;
    out.reserve(kStudentListCount * kRecordLength);
    for (int n = 0; n < kStudentListCount; ++n) {
        QByteArray line;
        for (int f = 0; f < kLegacyFieldCount; ++f) {
            const qsizetype at = qsizetype(n) * kLegacyRecordLength + f * kLegacyFieldLength;
            // mid gives short or empty fields past the end of a short legacy file, so missing
            // records become blank lists.
            QByteArray field = legacy.mid(at, kLegacyFieldLength);
            while (!field.isEmpty() && field.endsWith(' '))
                field.chop(1);
            if (field.isEmpty())
                continue;
            if (!line.isEmpty())
                line.append('\t');
            line.append(field);
        }
        line.append(kRecordLength - line.size(), ' ');
        out.append(line);
    }
    return out;
}

EnsureResult conversionFailed(const QString &errorText)
{
    EnsureResult r;
    r.status = EnsureResult::Status::ConversionFailed;
    r.errorText = errorText;
    r.message = QLatin1String(kConversionError) + errorText;
    return r;
}

EnsureResult convertLegacyFile(const QString &studentFolder, const QString &legacyPath)
{
    QByteArray legacy;
    {
        QFile in(legacyPath);
        if (!in.open(QIODevice::ReadOnly))
            return conversionFailed(in.errorString());
        // At most kStudentListCount legacy records are read; any bytes beyond them are ignored.
        legacy = in.read(qint64(kStudentListCount) * kLegacyRecordLength);
        if (in.error() != QFileDevice::NoError)
            return conversionFailed(in.errorString());
    }

    const QString tempPath = PathNames::resolve(studentFolder, QLatin1String(kConversionFileName));
    const QByteArray lists = convertedLegacyLists(legacy);
    {
        QFile temp(tempPath);
        if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || temp.write(lists) != lists.size() || !temp.flush()) {
            const QString error = temp.errorString();
            temp.close();
            temp.remove();
            return conversionFailed(error);
        }
    }

    // Rename before deleting the legacy file, so that a failure never leaves the student
    // without both.
    const QString target = PathNames::withSeparator(studentFolder) + QLatin1String(kStudentFileName);
    QFile temp(tempPath);
    // QFile::rename does not overwrite an existing file, so this fails if a student file has
    // appeared meanwhile. The temporary file is then removed and the legacy file kept.
    if (!temp.rename(target)) {
        const QString error = temp.errorString();
        QFile::remove(tempPath);
        return conversionFailed(error);
    }
    QFile legacyFile(legacyPath);
    // If this fails, the converted file is already in place, so the next call finds it and does
    // not convert again.
    if (!legacyFile.remove())
        return conversionFailed(legacyFile.errorString());
    return EnsureResult{};
}

} // namespace

EnsureResult ensureStudentListFile(const QString &studentFolder)
{
    // One status call when the file is there under its own spelling.
    if (PathNames::find(studentFolder, QLatin1String(kStudentFileName)).isFile())
        return EnsureResult{};

    // The legacy file is used only when the student file is missing. When neither exists, a file
    // of kStudentListCount blank records is written.
    const QString legacyPath = PathNames::resolve(studentFolder, QLatin1String(kLegacyFileName));
    if (QFileInfo(legacyPath).isFile())
        return convertLegacyFile(studentFolder, legacyPath);

    QList<QByteArray> blank(kStudentListCount, blankRecord());
    const WriteResult written =
        writeFile(PathNames::withSeparator(studentFolder) + QLatin1String(kStudentFileName), blank);
    if (!written.ok) {
        EnsureResult r;
        r.status = EnsureResult::Status::CreateFailed;
        r.message = QLatin1String(kProblemSavingLists);
        r.errorText = written.errorText;
        return r;
    }
    return EnsureResult{};
}

QString Caption::text(int number, bool markPaired) const
{
    // Example: number 3, title "Verbs", a paired list and markPaired give "3. Verbs *". Titles
    // built from items end in " ...".
    QString t = QString::number(number) + QStringLiteral(". ") + title;
    if (markPaired && paired)
        t += QStringLiteral(" *");
    return t + suffix;
}

Caption captionOf(QStringView recordText)
{
    Caption c;
    // A blank record leaves listed false and an empty title.
    const QStringView text = stripSpaces(recordText);
    if (text.isEmpty())
        return c;
    c.listed = true;
    const QList<QStringView> pieces = text.split(kTab);

    // A leading "~" piece is a title part only when a piece follows it, as in parseText. The
    // marker is looked for in the first piece after it.
    const bool titlePart = pieces.size() > 1 && pieces[0].startsWith(kTilde);
    c.paired = pieces[titlePart ? 1 : 0].startsWith(QLatin1String(kPairedMarker));

    // The title is still read from a lone "~Verbs", but only up to a second "~", which starts the
    // archive name.
    if (pieces[0].startsWith(kTilde) && pieces[0].size() > 1) {
        QStringView title = pieces[0].sliced(1);
        const qsizetype tilde = title.indexOf(kTilde);
        if (tilde >= 0)
            title = title.left(tilde);
        c.title = title.toString();
    }
    if (c.title.isEmpty()) {
        // Built from the items; a title part with an empty title (an archive name only)
        // is no item.
        QStringList names;
        // Example: "go\tcome\tsee\tsay" gives the title "go, come, see". Empty pieces and a marker
        // piece are skipped.
        for (qsizetype i = titlePart ? 1 : 0; i < pieces.size() && names.size() < 3; ++i) {
            if (pieces[i].isEmpty() || pieces[i].startsWith(QLatin1String(kPairedMarker)))
                continue;
            names.append(pieces[i].toString());
        }
        c.title = names.join(QStringLiteral(", "));
        c.suffix = QStringLiteral(" ...");
    }
    return c;
}

Caption captionOfRecord(QByteArrayView record)
{
    return captionOf(Ansi::toText(record));
}

QByteArray groupNameRecord(const QString &name)
{
    return formatRecord(name);
}

QList<GroupEntry> listGroups(const QString &wordsFolder)
{
    QList<GroupEntry> groups;
    const QString folder = PathNames::withSeparator(wordsFolder);
    const QStringList names = QDir(folder).entryList({QStringLiteral("words???.dat")},
                                                     QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &fileName : names) {
        const int number = groupNumberOfFileName(fileName);
        if (number <= 0)
            continue;
        GroupEntry entry;
        entry.number = number;
        entry.filePath = folder + fileName;
        QFile file(entry.filePath);
        // A file that cannot be opened is still listed, with an empty name.
        if (file.open(QIODevice::ReadOnly))
            entry.name = trimmedText(file.read(kRecordLength));

        // Spellings that differ only in case give the same number and make one entry.
        auto same = std::find_if(groups.begin(), groups.end(),
                                 [number](const GroupEntry &g) { return g.number == number; });
        if (same == groups.end())
            groups.append(entry);
        else if (fileName == groupFileName(number))
            *same = entry; // the exact spelling is the one the reader opens first
    }
    return groups;
}

} // namespace WordList

} // namespace drill
