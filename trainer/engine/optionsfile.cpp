#include "trainer/engine/optionsfile.h"

#include "common/filelock.h"

#include "common/pathnames.h"
#include "common/readfile.h"
#include "common/studentfolder.h"
#include "common/wholefile.h"

#include <QFile>
#include <QFileInfo>

namespace drill {

namespace {

constexpr char kTrue[] = "True";

int recordCount(qint64 length)
{
    // Length / 16 rounded to the nearest whole number.
    return static_cast<int>((length + OptionsFile::kRecordSize / 2) / OptionsFile::kRecordSize);
}

qint64 offsetOf(int record) { return qint64(record - 1) * OptionsFile::kRecordSize; }

// Reads record `record`; bytes past the end of the file read as NUL.
QByteArray readRecord(QFile &file, int record)
{
    QByteArray bytes(OptionsFile::kRecordSize, '\0');
    if (file.seek(offsetOf(record))) {
        const QByteArray got = file.read(OptionsFile::kRecordSize);
        bytes.replace(0, got.size(), got);
    }
    return bytes;
}

// The same from a file opened only for reading: one read, nothing else.
QByteArray readRecord(ReadFile &file, int record)
{
    QByteArray bytes(OptionsFile::kRecordSize, '\0');
    const QByteArray got = file.readAt(offsetOf(record), OptionsFile::kRecordSize);
    bytes.replace(0, got.size(), got);
    return bytes;
}

bool writeRecord(QFile &file, int record, const QByteArray &bytes)
{
    return file.seek(offsetOf(record)) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

OptionsFile::OptionsFile(const QString &studentFolder, const IniFile &studentIni)
    : m_folder(studentFolder), m_ini(studentIni)
{
}

QString OptionsFile::filePath() const
{
    return PathNames::resolve(m_folder, QLatin1String(kFileName));
}

QString OptionsFile::prepare()
{
    // One status call finds the file under its own spelling (or lists the folder for another).
    const PathNames::Entry found = PathNames::find(m_folder, QLatin1String(kFileName));
    if (!found.isFile()) {
        const QString path = found.filePath();
        const QByteArray empty(kInitialRecords * kRecordSize, '\0');
        if (const Outcome made = WholeFile::replace(path, empty); !made)
            return made.systemError();
        return markConverted();
    }
    if (m_ini.read(QLatin1String(StudentFiles::kConvertedKey)) != QLatin1String(kTrue)) {
        if (const QString error = convertOlderFile(); !error.isEmpty())
            return error;
        return markConverted();
    }
    return QString();
}

QString OptionsFile::markConverted()
{
    return m_ini.store(QLatin1String(StudentFiles::kConvertedKey), QLatin1String(kTrue)).systemError();
}

// An older file kept the options of group 1's lists in records 51 onward (record r for
// list r - 50). Each saved one is indexed under the key of its list so that it is found
// again; a key already set is left as it is.
QString OptionsFile::convertOlderFile()
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const int count = recordCount(file.size());
    for (int r = kOlderGroupOneBase + 1; r <= count; ++r) {
        const QByteArray record = readRecord(file, r);
        if (record.at(0) == '\0')
            continue;
        const QString key = StudentFolder::optionsKey(1, r - kOlderGroupOneBase);
        if (!m_ini.read(key).isEmpty())
            continue;
        if (const Outcome indexed = m_ini.store(key, QString::number(r)); !indexed)
            return indexed.systemError();
    }
    return QString();
}

QString OptionsFile::load(OptionTable &table, int group, int list)
{
    // The file is made at sign-in; a missing one (a removed disk) is not made again here.
    // Reading needs no write access: the options of a folder that cannot be written are
    // still read. The file is opened for writing only to add a record.
    ReadFile file;
    if (!file.openIn(m_folder, QLatin1String(kFileName)))
        return file.missing() ? QStringLiteral("File not found") : file.errorString();
    const qint64 size = file.size();
    if (size < 0)
        return file.errorString();
    const int count = recordCount(size);

    int record = list;
    if (group != 0) {
        const QString key = StudentFolder::optionsKey(group, list);
        record = m_ini.read(key).trimmed().toInt();
        if (record <= 0 || record > count) {
            record = count + 1;
            QFile adding(file.path());
            if (!adding.open(QIODevice::ReadWrite) || !writeRecord(adding, record, QByteArray(kRecordSize, '\0')))
                return adding.errorString();
            adding.close();
            if (const Outcome indexed = m_ini.store(key, QString::number(record)); !indexed)
                return indexed.systemError();
        }
    }
    if (record <= 0)
        return QStringLiteral("Bad record number");

    const QByteArray bytes = readRecord(file, record);
    m_record = record;
    m_buffer = bytes;
    if (bytes.at(0) == '\0') {
        // A record never saved takes the table as it stands. Saving it is a step of its
        // own: when it fails the table still holds this list's options, and the record
        // is written by the next save that succeeds.
        save(table);
        return QString();
    }
    table.setFromBytes(QByteArrayView(bytes).sliced(1, OptionTable::kSize));
    return QString();
}

QString OptionsFile::lockFilePath() const
{
    return PathNames::withSeparator(m_folder) + QStringLiteral(".kwopts.dat.lock");
}

QString OptionsFile::save(const OptionTable &table)
{
    if (m_record <= 0)
        return QString();
    QByteArray record = m_buffer;
    record[0] = '\1';
    record.replace(1, OptionTable::kSize, table.toBytes());
    const FileLock lock(lockFilePath(), filePath(),
                        QStringLiteral("the options are being saved on another computer; try again in a moment"), {});
    if (!lock.locked())
        return lock.error();
    QFile file(filePath());
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    // Another computer signed in as the same student may have saved this list's options
    // since: ours are written all the same (the pupil's latest choice), and the caller
    // tells the pupil.
    const QByteArray now = readRecord(file, m_record);
    m_overwrote = now.at(0) != '\0' && now != m_buffer && now != record;
    if (!writeRecord(file, m_record, record))
        return file.errorString();
    m_buffer = record;
    return QString();
}

} // namespace drill
