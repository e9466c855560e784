/*
 * Keeps synthesized waves in one folder, a file per digest of voice, pace and text. find accepts
 * only complete waves and refreshes their modification time, which trim treats as the time of last
 * use; store writes through SoundFile so other processes see whole files only.
 */
#include "speech/speechcache.h"

#include "speech/soundfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace drill {

namespace {

constexpr char kSuffix[] = ".wav";
constexpr qint64 kHeaderBytes = 44;

// A kept file is whole when it is a RIFF WAVE file whose stated size is its real size.
bool isWholeWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kHeaderBytes)
        return false;
    // The RIFF size at offset 4 counts all bytes after its own 8, so a 1000-byte file must state
    // 992; a file cut short states more than it holds.
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE"
           && qFromLittleEndian<quint32>(head.constData() + 4) + 8 == quint64(file.size());
}

} // namespace

SpeechCache::SpeechCache(const QString &folder, qint64 limitBytes) : m_folder(folder), m_limit(limitBytes) {}

QString SpeechCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/Quorvane/Drillo/speech");
}

QString SpeechCache::pathFor(const QByteArray &utf8Text, const SpeechVoice &voice) const
{
    // Newlines between the fields keep a name ending in a digit from running into the pace.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(voice.name.toUtf8());
    digest.addData(QByteArrayView("\n"));
    digest.addData(QByteArray::number(voice.wordsPerMinute));
    digest.addData(QByteArrayView("\n"));
    digest.addData(utf8Text);
    return m_folder + QLatin1Char('/') + QString::fromLatin1(digest.result().toHex()) + QLatin1String(kSuffix);
}

QString SpeechCache::find(const QByteArray &utf8Text, const SpeechVoice &voice) const
{
    const QString path = pathFor(utf8Text, voice);
    if (!isWholeWave(path))
        return QString();
    std::error_code ignored;
    std::filesystem::last_write_time(QFileInfo(path).filesystemFilePath(),
                                     std::filesystem::file_time_type::clock::now(), ignored);
    return path;
}

QString SpeechCache::store(const QByteArray &utf8Text, const SpeechVoice &voice, const QByteArray &wave) const
{
    // An empty folder means no cache; SoundMaker then writes the sound straight to its place.
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return QString();
    const QString path = pathFor(utf8Text, voice);
    return SoundFile::writeWhole(path, wave) ? path : QString();
}

void SpeechCache::trim() const
{
    struct Kept
    {
        QString path;
        qint64 bytes;
        QDateTime used;
    };
    std::vector<Kept> kept;
    qint64 total = 0;
    QDirIterator it(m_folder, {QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        kept.push_back({info.filePath(), info.size(), info.lastModified()});
        total += info.size();
    }
    // Temporary files left by a program that ended while writing a sound.
    const QDateTime stale = QDateTime::currentDateTime().addSecs(-3600);
    QDirIterator parts(m_folder, {QStringLiteral("*.part")}, QDir::Files);
    while (parts.hasNext()) {
        parts.next();
        if (parts.fileInfo().lastModified() < stale)
            QFile::remove(parts.filePath());
    }
    // Only the wave files gathered above count toward the bound.
    if (total <= m_limit)
        return;
    // Oldest first: with a 50 MiB bound, 52 MiB kept and a 3 MiB oldest file, one removal leaves
    // 49 MiB and ends the loop; a file that cannot be removed stays in the total.
    std::sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) { return a.used < b.used; });
    for (const Kept &k : kept) {
        if (total <= m_limit)
            break;
        if (QFile::remove(k.path))
            total -= k.bytes;
    }
}

} // namespace drill
