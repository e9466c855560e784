#include "trainer/engine/listaudio.h"

#include "common/pathnames.h"
#include "common/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <memory>

namespace drill {

namespace {

struct ArchiveFree
{
    void operator()(archive *a) const { archive_read_free(a); }
};

// A recording is unpacked only when it is a plain file named without any folder part:
// entries with "..", absolute paths, sub-folders, links and devices are passed over.
bool isPlainFileEntry(archive_entry *entry, const QString &name)
{
    return archive_entry_filetype(entry) == AE_IFREG && archive_entry_hardlink(entry) == nullptr
        && archive_entry_symlink(entry) == nullptr && PathNames::isPlainName(name) && name == name.trimmed();
}

QString entryName(archive_entry *entry)
{
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    const char *raw = archive_entry_pathname(entry);
    return raw ? QString::fromLocal8Bit(raw) : QString();
}

} // namespace

ListAudio::ListAudio(const QString &audioFolder, const QString &workFolder)
    : m_audioFolder(audioFolder), m_workFolder(workFolder)
{
}

QString ListAudio::scratchFolder() const
{
    return PathNames::resolve(m_workFolder, QLatin1String(kScratchFolder));
}

QString ListAudio::recordingPath(int itemIndex) const
{
    return PathNames::withSeparator(scratchFolder()) + QString::number(itemIndex + 1);
}

QString ListAudio::signalSoundPath() const
{
    return PathNames::withSeparator(m_workFolder) + QLatin1String(kSignalSound);
}

void ListAudio::message(const QString &text) const
{
    if (m_sink)
        m_sink(QLatin1String(kMessagePrefix) + text, QLatin1String(kMessageTitle));
}

bool ListAudio::load(const QString &archiveName)
{
    if (m_audioFolder.isEmpty())
        return false;

    const QString scratch = scratchFolder();
    QDir dir(scratch);
    const QStringList old = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : old)
        dir.remove(file); // a file still in use stays; that is harmless

    // The name comes from the list file: it may only name a file of the audio folder.
    if (archiveName.isEmpty() || !PathNames::isPlainName(archiveName))
        return false;
    const QString archive = PathNames::resolve(m_audioFolder, archiveName + QLatin1String(kArchiveSuffix));
    if (!QFileInfo(archive).isFile())
        return false;
    if (!QDir().mkpath(scratch))
        return false;
    return extract(archive, scratch);
}

bool ListAudio::extract(const QString &archivePath, const QString &destination)
{
    std::unique_ptr<archive, ArchiveFree> reader(archive_read_new());
    if (!reader) {
        message(QStringLiteral("Not enough memory"));
        return false;
    }
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    const QString shownPath = QDir::toNativeSeparators(archivePath);
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 64 * 1024)
        != ARCHIVE_OK) {
        // Opening reads the start of the file to recognise the format: a file that can be
        // read but is not recognised is no RAR archive.
        QFile probe(archivePath);
        if (archive_errno(reader.get()) == ENOMEM)
            message(QStringLiteral("Not enough memory"));
        else if (!probe.open(QIODevice::ReadOnly))
            message(QStringLiteral("Cannot open ") + shownPath);
        else
            message(shownPath + QStringLiteral(" is not RAR archive"));
        return false;
    }

    const QString folder = PathNames::withSeparator(destination);
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (bool first = true;; first = false) {
        archive_entry *entry = nullptr;
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN) {
            // The first header read also reads the archive's own header.
            message(first ? shownPath + QStringLiteral(": archive header broken") : QStringLiteral("File header broken"));
            return false;
        }
        const QString name = entryName(entry);
        if (!isPlainFileEntry(entry, name)) {
            archive_read_data_skip(reader.get());
            continue;
        }

        // Every piece is checked to have reached the file before the next is read, and
        // the recording takes its name only once all of it is on the disk.
        WholeFileWriter out(folder + name);
        if (!out.open()) {
            message(QStringLiteral("File create error"));
            return false;
        }
        for (;;) {
            const la_ssize_t got = archive_read_data(reader.get(), buffer.data(), size_t(buffer.size()));
            if (got == 0)
                break;
            if (got < 0) {
                out.cancel();
                const QByteArray why = archive_error_string(reader.get());
                message(why.contains("CRC") ? QStringLiteral("CRC error") : QStringLiteral("Read error"));
                return false;
            }
            if (!out.write(QByteArrayView(buffer.constData(), got))) {
                message(QStringLiteral("Write error"));
                return false;
            }
        }
        if (!out.commit()) {
            message(QStringLiteral("File close error"));
            return false;
        }
    }
}

} // namespace drill
