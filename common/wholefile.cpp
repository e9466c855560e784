#include "common/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace drill {

namespace {

constexpr char kNotOpen[] = "The file is not open for writing";
constexpr char kIncomplete[] = "Not all of the file could be written";

// The device's description of its last failure, or a plain one when it has none.
QString reasonOf(const QFileDevice &file, const char *fallback)
{
    return file.error() == QFileDevice::NoError ? QString::fromLatin1(fallback) : file.errorString();
}

// A save file refuses an existing file that may not be written with a text of its own
// ("Existing file ... is not writable"). The system's reason comes from opening that file
// for writing, which neither creates nor changes it.
QString refusalReason(const QString &path, const QString &saveFileError)
{
    QFile existing(path);
    if (existing.exists() && !existing.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return existing.errorString();
    return saveFileError;
}

// Some file systems (network shares above all) report a failed write only when the data
// is synced to the disk; a file system that cannot sync at all is no failure.
QString syncFailure(QFileDevice &file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS)
        return qt_error_string(errno);
#else
    Q_UNUSED(file);
#endif
    return QString();
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString &path) : m_path(path) {}

WholeFileWriter::~WholeFileWriter() = default; // QSaveFile discards an uncommitted file

Outcome WholeFileWriter::open()
{
    m_file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered: a failed write shows at the write itself. A buffered save file fails
    // only when its buffer is flushed as it commits, and then still puts the short
    // temporary file in place of the old one.
    if (m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::success();
    const QString error = refusalReason(m_path, m_file->errorString());
    m_file.reset();
    return Outcome::fileFailure(error);
}

Outcome WholeFileWriter::write(QByteArrayView bytes)
{
    if (!m_file)
        return Outcome::fileFailure(QString::fromLatin1(kNotOpen));
    if (bytes.isEmpty())
        return Outcome::success();
    if (m_file->write(bytes.data(), bytes.size()) != bytes.size())
        return failed(reasonOf(*m_file, kIncomplete));
    return Outcome::success();
}

Outcome WholeFileWriter::commit()
{
    if (!m_file)
        return Outcome::fileFailure(QString::fromLatin1(kNotOpen));
    if (const QString error = syncFailure(*m_file); !error.isEmpty())
        return failed(error);
    if (!m_file->commit())
        return failed(reasonOf(*m_file, kIncomplete));
    m_file.reset();
    return Outcome::success();
}

void WholeFileWriter::cancel()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
}

Outcome WholeFileWriter::failed(const QString &error)
{
    cancel();
    return Outcome::fileFailure(error);
}

namespace WholeFile {

Outcome replace(const QString &path, const QByteArray &bytes)
{
    WholeFileWriter writer(path);
    if (Outcome status = writer.open(); !status)
        return status;
    if (Outcome status = writer.write(bytes); !status)
        return status;
    return writer.commit();
}

Outcome writeInPlace(const QString &path, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Outcome::fileFailure(qt_error_string(errno));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (done == bytes.size() && closed)
        return Outcome::success();
    const QString reason = qt_error_string(done == bytes.size() ? errno : writeErrno);
    ::unlink(name.constData());
    return Outcome::fileFailure(reason);
#else
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Outcome::fileFailure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = reasonOf(file, kIncomplete);
        file.remove();
        return Outcome::fileFailure(reason);
    }
    return Outcome::success();
#endif
}

bool remove(const QString &path)
{
    constexpr int kTries = 50;
    constexpr unsigned long kPauseMs = 10;
    for (int attempt = 0;; ++attempt) {
        if (QFile::remove(path) || !QFileInfo::exists(path))
            return true;
        if (attempt + 1 == kTries)
            return false;
        QThread::msleep(kPauseMs);
    }
}

Outcome probeFolder(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open())
        return Outcome::fileFailure(probe.errorString());
    if (probe.write("x", 1) != 1 || !probe.flush())
        return Outcome::fileFailure(reasonOf(probe, kIncomplete));
    return Outcome::success();
}

} // namespace WholeFile

} // namespace drill
