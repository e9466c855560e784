/*
 * Carries out the student folder's file rules: finding the folder from the storage settings, the
 * fixed-width identification record, renaming across that record and the reports, the lock files,
 * folder rights and the "List Number" format. Each function takes the folder path and acts on its
 * files directly. identificationPath picks between "REPORT" and "REPORT." for each function that
 * reads, writes, removes or renames the identification file. Renaming relies on the record layout:
 * the name sits at offset 8 there and at 0 in each report.
 */
#include "common/studentfolder.h"

#include "common/ansi.h"
#include "common/pathnames.h"
#include "common/wholefile.h"
#include "common/wordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <filesystem>
#include <functional>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drill {

namespace StudentFolder {

namespace {

// Leading digits of a text, as a number; text that is no number gives 0.
int leadingNumber(QStringView text)
{
    // Example: " +12ab" trims to "+12ab" and gives 12. With "abc" or a lone "-" no digits follow,
    // toInt fails and 0 comes back.
    text = text.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    // Only ASCII digits count; isDigit alone would also accept digits of other scripts.
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    bool ok = false;
    const int n = text.left(end).toInt(&ok);
    return ok ? n : 0;
}

QString latin(const char *text) { return QString::fromLatin1(text); }

// Removes leading and trailing spaces only (tabs and other bytes are part of a name).
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool sameIgnoringAsciiCase(const QString &a, const char *b)
{
    return a.compare(latin(b), Qt::CaseInsensitive) == 0 && a.size() == qsizetype(qstrlen(b));
}

void setHidden(const QString &path, bool hidden)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(path);
    SetFileAttributesW(reinterpret_cast<const wchar_t *>(native.utf16()),
                       hidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL);
#else
    Q_UNUSED(path);
    Q_UNUSED(hidden);
#endif
}

// Reads the first `size` bytes of a file, lets `change` edit them, and writes back only the
// bytes the file already had: a shorter file keeps its length, so a report that holds just
// its header never gains a partial record.
Outcome rewriteStart(const QString &path, int size, const std::function<void(QByteArray &)> &change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return Outcome::fileFailure(file.errorString());
    const QByteArray head = file.read(size);
    // An empty file has nothing to edit and counts as success.
    if (head.isEmpty())
        return Outcome::success();
    // Example: with a 10-byte file and a size of 24, the head is padded with 14 spaces so change
    // can edit up to position 23. It is then cut back to 10 bytes before being written at offset
    // 0.
    QByteArray edited = head + QByteArray(size - head.size(), ' ');
    change(edited);
    edited.truncate(head.size());
    if (!file.seek(0) || file.write(edited) != edited.size() || !file.flush())
        return Outcome::fileFailure(file.errorString());
    return Outcome::success();
}

} // namespace

QString locate(const StorageSettings &storage, const QString &password)
{
    if (storage.path.isEmpty())
        return QString();
    if (storage.type == StoreType::Floppy)
        return PathNames::withSeparator(storage.path);
    if (!PathNames::isPlainName(password))
        return QString();
    return PathNames::withSeparator(PathNames::resolve(storage.path, password.trimmed()));
}

QString filePath(const QString &folder, const char *name)
{
    return PathNames::resolve(folder, latin(name));
}

QString identificationPath(const QString &folder)
{
    const QString plain = filePath(folder, StudentFiles::kIdentification);
    if (QFileInfo::exists(plain))
        return plain;
    // A copy from a system where "REPORT." and "REPORT" are one name may keep the dot.
    const QString dotted = PathNames::resolve(folder, latin(StudentFiles::kIdentification) + QLatin1Char('.'));
    if (QFileInfo::exists(dotted))
        return dotted;
    // When neither spelling exists the plain path comes back, so a write creates "REPORT" without
    // a dot.
    return plain;
}

bool isStudentFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // The usual spelling answers with one status call (a round trip on a network share);
    // the folder is searched only when it is not there.
    const PathNames::Entry plain = PathNames::find(folder, latin(StudentFiles::kIdentification));
    // An entry found under that name decides alone: a folder named "REPORT" gives false without
    // "REPORT." being tried.
    if (plain.exists())
        return plain.isFile();
    return QFileInfo(identificationPath(folder)).isFile();
}

QString dateText(QDate date)
{
    // Two-digit month, day and year joined by hyphens make eight characters for a valid date,
    // which places the name field at offset 8 of the record.
    return date.toString(QStringLiteral("MM-dd-yy"));
}

QByteArray nameField(const QString &name)
{
    // Example: "Ann" becomes "Ann" followed by 13 spaces; a 20-character name keeps its first 16
    // characters.
    QByteArray field = Ansi::fromText(QStringView(name).left(StudentFiles::kNameWidth));
    field.append(QByteArray(StudentFiles::kNameWidth - field.size(), ' '));
    return field;
}

QByteArray identificationRecord(const QString &name, QDate made)
{
    const QByteArray date = Ansi::fromText(dateText(made));
    // Lengths: 8 date bytes, 16 name bytes, "# " and 8 more date bytes make 34, and 14 spaces pad
    // the record to 48.
    QByteArray record = date + nameField(name) + "# " + date;
    record.append(QByteArray(StudentFiles::kIdentificationSize - record.size(), ' '));
    return record;
}

Outcome writeIdentification(const QString &folder, const QString &name, QDate made)
{
    return WholeFile::replace(identificationPath(folder), identificationRecord(name, made));
}

NameRead readIdentificationName(const QString &folder)
{
    NameRead result;
    QFile file(identificationPath(folder));
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // Only the first 24 bytes are read. A file shorter than 8 bytes is sliced from its end and
    // yields an empty name that still counts as read.
    const QByteArray head = file.read(StudentFiles::kNameOffset + StudentFiles::kNameWidth);
    result.ok = true;
    result.name = trimSpaces(Ansi::toText(QByteArrayView(head).sliced(qMin<qsizetype>(head.size(), StudentFiles::kNameOffset))));
    return result;
}

Outcome removeIdentification(const QString &folder)
{
    QFile file(identificationPath(folder));
    if (!file.exists())
        return Outcome::success();
    if (!file.remove())
        return Outcome::fileFailure(file.errorString());
    return Outcome::success();
}

Outcome clearOldFiles(const QString &folder)
{
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QString reportStem = latin(StudentFiles::kIdentification) + QLatin1Char('.');
    for (const QString &entry : entries) {
        // Example: "REPORT.000" and "report.q" match. "REPORT." with no extension and
        // "REPORT.ABCD" do not, and ".session" passes neither test.
        const bool isReport = entry.startsWith(reportStem, Qt::CaseInsensitive)
                              && entry.size() > reportStem.size() && entry.size() <= reportStem.size() + 3;
        const bool isOther = sameIgnoringAsciiCase(entry, "PREFSET.BIN") || sameIgnoringAsciiCase(entry, "WORDS")
                             || sameIgnoringAsciiCase(entry, "ERRAT.QZ2");
        if (!isReport && !isOther)
            continue;
        QFile file(PathNames::withSeparator(folder) + entry);
        // The first failed removal stops the loop; files removed before it stay removed.
        if (!file.remove())
            return Outcome::fileFailure(file.errorString());
    }
    return Outcome::success();
}

void shareLikeRecordsFolder(const QString &folder)
{
    namespace fs = std::filesystem;
    const fs::path path(QDir::toNativeSeparators(QDir::cleanPath(folder)).toStdWString());
    std::error_code ec;
    // The records folder is the parent. A failed status call, or a parent without group or others
    // write bits, leaves the folder untouched.
    const fs::perms records = fs::status(path.parent_path(), ec).permissions();
    if (ec || (records & (fs::perms::group_write | fs::perms::others_write)) == fs::perms::none)
        return;
    // Added to what the folder has, so its other bits (the group it inherits) stay. Whoever
    // may write in the student folder may also list it: a records folder that others may not
    // list (so that pupils do not see each other's folder names, their passwords) still
    // gives a pupil a folder of their own to work in.
    fs::perms shared = records & (fs::perms::group_all | fs::perms::others_all);
    // Example: a parent with mode 0733 gives shared 0033. Both write bits bring read and exec with
    // them, so 0077 is added to the student folder.
    if ((shared & fs::perms::group_write) != fs::perms::none)
        shared |= fs::perms::group_read | fs::perms::group_exec;
    if ((shared & fs::perms::others_write) != fs::perms::none)
        shared |= fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(path, shared, fs::perm_options::add, ec);
}

bool prepareCalcFolder(const QString &folder)
{
    const QString path = filePath(folder, StudentFiles::kCalcFolder);
    // The result of mkdir is not checked: the folder's existence afterwards is what counts, and
    // rights are passed on before that check.
    if (!QFileInfo(path).isDir()) {
        QDir().mkdir(path);
        shareLikeRecordsFolder(path);
        return QFileInfo(path).isDir();
    }
    // An existing folder is emptied of files only. Sub-folders stay, failed removals are ignored,
    // and the answer is true.
    const QStringList files = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files)
        QFile::remove(PathNames::withSeparator(path) + name);
    return true;
}

QString storedName(const QString &name)
{
    return trimSpaces(name.left(StudentFiles::kNameWidth));
}

Outcome appendNameChange(const QString &folder, const QString &oldName, const QString &newName,
                            const QDateTime &when)
{
    QString stamp = QLocale::system().toString(when, QLocale::ShortFormat);
    stamp.replace(QChar(0x202F), QLatin1Char(' ')); // narrow spaces of some locales
    const QString line = QStringLiteral("Name changed from ") + oldName + QStringLiteral(" to ") + newName
                         + QStringLiteral(" on ") + stamp + QStringLiteral(".\r\n");
    QFile file(filePath(folder, StudentFiles::kNameLog));
    const QByteArray bytes = Ansi::fromText(line);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size())
        return Outcome::fileFailure(file.errorString());
    return Outcome::success();
}

Outcome renameStudent(const QString &folder, const QString &newName, const QDateTime &when)
{
    // The old name is read before any write, so the log can name it and an unreadable
    // identification file stops the rename with nothing changed.
    const NameRead current = readIdentificationName(folder);
    if (!current.ok)
        return Outcome::fileFailure(current.error);
    const QByteArray field = nameField(newName);
    // 24 bytes cover the identification file's name field (bytes 8 to 23); the reports' field
    // (bytes 0 to 15) lies within the same span.
    const int head = StudentFiles::kNameOffset + StudentFiles::kNameWidth;

    Outcome status = rewriteStart(identificationPath(folder), head, [&](QByteArray &bytes) {
        bytes.replace(StudentFiles::kNameOffset, StudentFiles::kNameWidth, field);
    });
    if (!status)
        return status;
    // Only the ten reports "REPORT.000" to "REPORT.009" are renamed; entries that are missing or
    // are not plain files are skipped.
    for (int digit = 0; digit <= 9; ++digit) {
        const QString report = PathNames::resolve(folder, QStringLiteral("REPORT.00") + QString::number(digit));
        if (!QFileInfo(report).isFile())
            continue;
        status = rewriteStart(report, head, [&](QByteArray &bytes) { bytes.replace(0, StudentFiles::kNameWidth, field); });
        if (!status)
            return status;
    }
    // The log records storedName, the name cut to 16 characters with surrounding spaces removed,
    // so it matches what the files now hold.
    return appendNameChange(folder, current.name, storedName(newName), when);
}

const char *lockFileName(Lock lock)
{
    return lock == Lock::Options ? StudentFiles::kOptionsLock : StudentFiles::kReportLock;
}

Outcome writeLock(const QString &folder, Lock lock, const QString &optionsPassword)
{
    const QString path = filePath(folder, lockFileName(lock));
    setHidden(path, false); // a hidden file cannot be replaced on every platform
    if (Outcome written = WholeFile::replace(path, Ansi::fromText(optionsPassword) + "\r\n"); !written)
        return written;
    setHidden(path, true);
    return Outcome::success();
}

void removeLock(const QString &folder, Lock lock)
{
    const QString path = filePath(folder, lockFileName(lock));
    if (!QFileInfo::exists(path))
        return;
    // The attribute is cleared first, as in writeLock; the result of the removal is not looked at.
    setHidden(path, false);
    QFile::remove(path);
}

bool isLocked(const QString &folder, Lock lock)
{
    // True only when the entry found is a file, so a folder of that name is not a lock.
    return PathNames::find(folder, latin(lockFileName(lock))).isFile();
}

QString lockPassword(const QString &folder, Lock lock)
{
    QFile file(filePath(folder, lockFileName(lock)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Only the first line is read, and any run of CR and LF at its end is cut, whatever the file's
    // line ends are.
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return Ansi::toText(line);
}

IniFile preferences(const QString &folder)
{
    return IniFile(filePath(folder, StudentFiles::kPreferences), latin(StudentFiles::kPreferencesSection));
}

QString listNumberValue(int group, int list)
{
    return QString::number(group) + QLatin1Char('.') + QString::number(list);
}

ListChoice parseListNumber(const QString &value)
{
    ListChoice choice;
    const qsizetype dot = value.indexOf(QLatin1Char('.'));
    // Example: "2.5" gives group 2, list 5; "3.x" gives group 3 and list 0, which is raised to 1
    // below.
    if (dot >= 0) {
        choice.group = leadingNumber(QStringView(value).left(dot));
        choice.list = leadingNumber(QStringView(value).mid(dot + 1));
    } else {
        const int n = leadingNumber(value);
        // Without a dot, a number above kStudentListCount counts past the student's own lists into
        // group 1: kStudentListCount + 7 becomes group 1, list 7.
        if (n > WordList::kStudentListCount) {
            choice.group = 1;
            choice.list = n - WordList::kStudentListCount;
        } else {
            choice.group = 0;
            choice.list = n;
        }
    }
    // A list of zero or below, as from "" or "-4", becomes list 1; the group is kept as read.
    if (choice.list <= 0)
        choice.list = 1;
    return choice;
}

QString optionsKey(int group, int list)
{
    return QStringLiteral("KW") + QString::number(group) + QLatin1Char(':') + QString::number(list);
}

} // namespace StudentFolder

} // namespace drill
