#include "common/report.h"

#include "common/ansi.h"
#include "common/filelock.h"
#include "common/pathnames.h"
#include "common/readfile.h"
#include "common/studentfolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace drill {

namespace {

constexpr int kRecord = SessionRecord::kSize;
constexpr int kHeaderName = 16;

constexpr char kLockFileName[] = ".report.lock";
// A lock file older than this is taken for the remains of a process that ended while
// appending on another computer (one of this computer is recognised by its process
// number at once). Its age comes from the file's time, set by the computer that holds
// the folder, so the limit is far above an append's few milliseconds: the clocks of the
// computers sharing a folder may differ by some seconds.
constexpr std::chrono::seconds kStaleLock{30};
// How often a waiting append tries the lock again: short, as an append holds it only
// for milliseconds.
constexpr std::chrono::milliseconds kLockRetry{10};

QString latin(const char *text) { return QString::fromLatin1(text); }

qint16 word(QByteArrayView b, int at)
{
    return static_cast<qint16>(static_cast<quint8>(b[at]) | (static_cast<quint8>(b[at + 1]) << 8));
}

void putWord(QByteArray &b, int at, qint16 v)
{
    const auto u = static_cast<quint16>(v);
    b[at] = static_cast<char>(u & 0xFF);
    b[at + 1] = static_cast<char>(u >> 8);
}

// The system's description of a pending file error, or empty when there is none.
QString systemError(const QFileDevice &file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : QString();
}

qint8 signedByte(int v) { return static_cast<qint8>(std::clamp(v, -128, 127)); }

// Writes `bytes` at `at`, again and again while the system takes only part of them, so
// that a failure is reported with the system's reason.
QString writeAt(QFile &file, qint64 at, const QByteArray &bytes)
{
    if (!file.seek(at))
        return file.errorString();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return QString();
}

// Reads record n (numbered from 1) of an open report; false when it is not whole.
bool readRecord(ReadFile &file, qint64 n, QByteArray &out)
{
    out = file.readAt((n - 1) * kRecord, kRecord);
    return out.size() == kRecord;
}

} // namespace

QByteArray SessionRecord::toBytes() const
{
    QByteArray b(kSize, '\0');
    putWord(b, 0, day);
    putWord(b, 2, lesson);
    b[4] = static_cast<char>(activity);
    b[5] = static_cast<char>(list);
    b[6] = static_cast<char>(scoreCount);
    b[7] = static_cast<char>(scoreTotal);
    b[8] = static_cast<char>(pointTenths);
    putWord(b, 9, seconds);
    for (int i = 0; i < 7; ++i)
        b[11 + i] = static_cast<char>(options[i]);
    return b;
}

SessionRecord SessionRecord::fromBytes(QByteArrayView b)
{
    Q_ASSERT(b.size() >= kSize);
    SessionRecord r;
    r.day = word(b, 0);
    r.lesson = word(b, 2);
    r.activity = static_cast<qint8>(b[4]);
    r.list = static_cast<qint8>(b[5]);
    r.scoreCount = static_cast<qint8>(b[6]);
    r.scoreTotal = static_cast<qint8>(b[7]);
    r.pointTenths = static_cast<qint8>(b[8]);
    r.seconds = word(b, 9);
    for (int i = 0; i < 7; ++i)
        r.options[i] = static_cast<quint8>(b[11 + i]);
    return r;
}

SessionRecord sessionRecordOf(const RunResult &run, int day, int seconds)
{
    SessionRecord r;
    r.day = static_cast<qint16>(std::clamp(day, -32768, 32767));
    r.lesson = 0;
    r.activity = signedByte(run.activity);
    r.list = run.listNumber > 0 ? signedByte(30 + run.listNumber) : qint8(-1);
    r.scoreCount = signedByte(run.correct);
    if (!run.scored) {
        r.scoreTotal = -3;
        r.pointTenths = 0;
    } else if (run.review) {
        r.scoreTotal = run.itemsLeftWrong ? -2 : -1;
        r.pointTenths = 0;
    } else {
        r.scoreTotal = signedByte(run.flashed);
        r.pointTenths = signedByte(10 * run.points);
    }
    r.seconds = static_cast<qint16>(std::clamp(seconds, -32768, 32767));
    r.options = run.options;
    return r;
}

int recordPoints(const SessionRecord &record)
{
    return record.pointTenths;
}

QString optionCodeText(quint8 code)
{
    if (code <= 127)
        return QString::number(code);
    switch (code) {
    case 245: return QStringLiteral("Only");
    case 246: return QStringLiteral("TEST");
    case 247: return QStringLiteral("BONUS");
    case 248: return QStringLiteral("FL");
    case 249: return QStringLiteral("FP");
    case 250: return QStringLiteral("SL");
    case 251: return QStringLiteral("SP");
    case 252: return QStringLiteral("Ti");
    case 253: return QStringLiteral("St");
    case 254: return QStringLiteral("N");
    case 255: return QStringLiteral("Y");
    default: return QString(); // 241, and the first code of a two-byte number
    }
}

QString optionsSummaryText(const OptionsSummary &options)
{
    QString text;
    for (int i = 0; i < 7; ++i) {
        const quint8 code = options[i];
        QString item;
        if (i == 6) {
            // The last position, reached on its own, is a reading speed.
            if (code != 241)
                item = QString::number(code * 10) + QStringLiteral(" wpm");
        } else if (code >= 128 && code <= 244 && code != 241) {
            item = QString::number((code - 128) * 128 + options[i + 1]);
            ++i;
        } else {
            item = optionCodeText(code);
        }
        if (item.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += item;
    }
    return text;
}

ReportContent parseReport(QByteArrayView bytes)
{
    ReportContent content;
    content.headerName = bytes.first(std::min<qsizetype>(bytes.size(), kHeaderName)).toByteArray();
    const qsizetype count = bytes.size() / kRecord;
    content.records.reserve(count > 1 ? count - 1 : 0);
    for (qsizetype n = 2; n <= count; ++n)
        content.records.append(SessionRecord::fromBytes(bytes.sliced((n - 1) * kRecord, kRecord)));
    return content;
}

namespace Greeting {

QString text(int daysSinceLast)
{
    if (daysSinceLast < 0)
        return latin(kAdjustDate);
    QString t = QStringLiteral("Last session was");
    if (daysSinceLast == 0)
        t += QStringLiteral(" today.");
    else if (daysSinceLast == 1)
        t += QStringLiteral(" yesterday.");
    else
        t += QLatin1Char(' ') + QString::number(daysSinceLast) + QStringLiteral(" days ago.");
    return t;
}

} // namespace Greeting

namespace {

// The student's name of a report's header bytes: the text without trailing spaces.
QString headerNameText(const QByteArray &head)
{
    QString name = Ansi::toText(head);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

// Records to read in one go when walking back through a day's records.
constexpr qint64 kTailRecords = 64;

// Reads records `first` to `last` (from 1) in one read; fewer bytes when the file ends.
QByteArray readRecords(ReadFile &file, qint64 first, qint64 last)
{
    return file.readAt((first - 1) * kRecord, (last - first + 1) * kRecord);
}

// Today's points: the records from `last` back (record 1 is the header), as long as they
// are dated today, read a block at a time; `tail`, when given, holds records
// last - tail/18 + 1 to last already read.
int todaysPoints(ReadFile &file, qint64 last, int today, QByteArray tail = QByteArray())
{
    int sum = 0;
    qint64 n = last;
    while (n > 1) {
        const qint64 first = std::max<qint64>(2, n - kTailRecords + 1);
        const QByteArray block = tail.size() == (n - first + 1) * kRecord ? tail : readRecords(file, first, n);
        tail.clear();
        for (qint64 k = block.size() / kRecord - 1; k >= 0; --k) {
            const SessionRecord record = SessionRecord::fromBytes(QByteArrayView(block).sliced(k * kRecord, kRecord));
            if (record.day != today)
                return sum;
            sum += recordPoints(record);
        }
        if (block.size() != (n - first + 1) * kRecord)
            break;
        n = first - 1;
    }
    return sum;
}

} // namespace

Report::Report(const QString &studentFolder, std::chrono::milliseconds lockWait)
    : m_folder(studentFolder)
    , m_lockWait(lockWait)
{
}

QString Report::filePath() const
{
    return StudentFolder::filePath(m_folder, StudentFiles::kReport);
}

QString Report::lockFilePath() const
{
    return PathNames::withSeparator(m_folder) + QLatin1String(kLockFileName);
}

Report::Opened Report::open() const
{
    Opened result;
    if (m_folder.isEmpty()) {
        result.outcome = Outcome::failure(latin(ReportTexts::kNotFound));
        return result;
    }
    // On a network share every call is a round trip: the report is opened by its own
    // spelling, the folder searched for another spelling only when that finds nothing, the
    // size asked once, and the identification file looked at only when a new report may
    // have to be started. A missing student folder has neither file: "not found" as before.
    auto file = std::make_shared<ReadFile>();
    const QString name = QString::fromLatin1(StudentFiles::kReport);
    qint64 size = file->openIn(m_folder, name) ? file->size() : -1;
    if ((file->missing() || (size >= 0 && size < kRecord)) && StudentFolder::isStudentFolder(m_folder)) {
        result.outcome = startNew();
        if (!result.outcome)
            return result;
        file = std::make_shared<ReadFile>();
        size = file->openIn(m_folder, name) ? file->size() : -1;
    }
    // A folder in the report's place is no report either.
    if (file->missing() || (size < 0 && QFileInfo(file->path()).isDir())) {
        result.outcome = Outcome::failure(latin(ReportTexts::kNotFound));
        return result;
    }
    if (size < 0) {
        result.outcome = Outcome::failure(latin(ReportTexts::kCannotOpen), file->errorString());
        return result;
    }
    result.path = file->path();
    result.size = size;
    result.nextRecord = size / kRecord + 1;
    result.file = std::move(file);
    return result;
}

Outcome Report::startNew() const
{
    QFile identification(StudentFolder::identificationPath(m_folder));
    if (!identification.open(QIODevice::ReadOnly))
        return Outcome::failure(latin(ReportTexts::kCannotStart), systemError(identification));
    const QByteArray head = identification.read(StudentFiles::kNameOffset + StudentFiles::kNameWidth);
    identification.close();

    QByteArray header = head.mid(StudentFiles::kNameOffset, StudentFiles::kNameWidth);
    header.append(QByteArray(kRecord - header.size(), ' '));

    QFile report(filePath());
    if (!report.open(QIODevice::ReadWrite) || !report.seek(0) || report.write(header) != header.size()
        || !report.flush())
        return Outcome::failure(latin(ReportTexts::kCannotStart), systemError(report));
    return Outcome::success();
}

Report::NameResult Report::readStudentName() const
{
    NameResult result;
    ReadFile file(filePath());
    QByteArray head;
    if (file.open())
        head = file.readAt(0, kHeaderName);
    const QString name = headerNameText(head);
    if (name.isEmpty()) {
        result.outcome = Outcome::failure(latin(ReportTexts::kErrorReading), file.errorString());
        return result;
    }
    result.name = name;
    return result;
}

Report::GreetingResult Report::lastSessionGreeting(int today) const
{
    GreetingResult result;
    const Opened opened = open();
    if (!opened.outcome) {
        result.outcome = opened.outcome;
        return result;
    }
    const NameResult name = readStudentName();
    if (!name.outcome) {
        result.outcome = name.outcome;
        return result;
    }
    result.name = name.name;
    int days = 0;
    if (opened.nextRecord > 2) {
        ReadFile &file = *opened.file;
        QByteArray bytes;
        if (!readRecord(file, opened.nextRecord - 1, bytes)) {
            result.outcome = Outcome::failure(latin(ReportTexts::kErrorReading), file.errorString());
            return result;
        }
        days = today - SessionRecord::fromBytes(bytes).day;
    }
    result.text = Greeting::text(days);
    return result;
}

Report::SignInResult Report::readAtSignIn(int today) const
{
    SignInResult result;
    const Opened opened = open();
    if (!opened.outcome) {
        result.outcome = opened.outcome;
        return result;
    }
    ReadFile &file = *opened.file;
    // The header and the last records: one read for a short report, two for a long one.
    const qint64 last = opened.nextRecord - 1;
    const qint64 first = std::max<qint64>(2, last - kTailRecords + 1);
    QByteArray head;
    QByteArray tail;
    if (first == 2) {
        const QByteArray all = readRecords(file, 1, std::max<qint64>(1, last));
        head = all.left(kHeaderName);
        tail = all.mid(kRecord);
    } else {
        head = file.readAt(0, kHeaderName);
        tail = readRecords(file, first, last);
    }
    const QString name = headerNameText(head);
    if (name.isEmpty()) {
        result.outcome = Outcome::failure(latin(ReportTexts::kErrorReading), file.errorString());
        return result;
    }
    result.name = name;
    int days = 0;
    if (last > 1) {
        if (tail.size() < kRecord) {
            result.outcome = Outcome::failure(latin(ReportTexts::kErrorReading), file.errorString());
            return result;
        }
        days = today - SessionRecord::fromBytes(QByteArrayView(tail).last(kRecord)).day;
        result.tenths = todaysPoints(file, last, today, tail);
    }
    result.text = Greeting::text(days);
    return result;
}

Report::PointsResult Report::pointsToday(int today) const
{
    PointsResult result;
    const Opened opened = open();
    if (!opened.outcome) {
        result.outcome = opened.outcome;
        return result;
    }
    ReadFile &file = *opened.file;
    const qint64 last = opened.nextRecord - 1;
    const int sum = last > 1 ? todaysPoints(file, last, today) : 0;
    result.tenths = sum;
    return result;
}

Outcome Report::append(const SessionRecord &record) const
{
    const Opened opened = open();
    if (!opened.outcome)
        return opened.outcome;
    const auto failed = [](const QString &reason) {
        return Outcome::failure(latin(ReportTexts::kErrorWriting), reason).then(latin(ReportTexts::kWriteProtected));
    };

    FileLock::Wait wait;
    wait.totalMs = int(m_lockWait.count());
    wait.stepMs = int(kLockRetry.count());
    wait.staleMs = int(std::chrono::milliseconds(kStaleLock).count());
    const FileLock lock(lockFilePath(), filePath(), latin(ReportTexts::kInUse), wait);
    if (!lock.locked())
        return failed(lock.reason());

    // Measured again under the lock: another process may have appended since open(). A
    // network share may still answer with the size it knew a moment ago, so the server
    // itself is asked.
    const qint64 size = opened.file->size(true);
    if (size < 0)
        return failed(opened.file->errorString());
    QFile file(opened.path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failed(systemError(file));
    QString error = writeAt(file, size / kRecord * kRecord, record.toBytes());
    if (!error.isEmpty() && file.size() > size)
        file.resize(size); // drop the part of the record that was written
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = file.errorString();
    return error.isEmpty() ? Outcome::success() : failed(error);
}

Report::ContentResult Report::readAll() const
{
    ContentResult result;
    const Opened opened = open();
    if (!opened.outcome) {
        result.outcome = opened.outcome;
        return result;
    }
    const QByteArray bytes = opened.file->readAll();
    if (!opened.file->errorString().isEmpty()) {
        result.outcome = Outcome::failure(latin(ReportTexts::kErrorReading), opened.file->errorString());
        return result;
    }
    result.content = parseReport(bytes);
    return result;
}

} // namespace drill
