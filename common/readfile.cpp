/*
 * Reads a file with few system calls: on Unix through a raw descriptor with open, fstat or statx
 * and pread, elsewhere through a QFile, both behind the same methods. open() or openIn() must
 * succeed first, or size() and readAt() fail with "The file is not open". m_error holds the system
 * text of the last failure, and m_missing tells whether the last open found nothing, which openIn
 * uses to decide whether to list the folder. readAll reads fixed chunks until one comes back
 * short, and readWhole joins open and readAll.
 */
#include "common/readfile.h"

#include "common/pathnames.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace drill {

namespace {
// Bytes asked for at a time when the size is not known beforehand.
constexpr qint64 kChunk = 64 * 1024;
} // namespace

ReadFile::ReadFile(const QString &path) : m_path(path) {}

#ifdef Q_OS_UNIX

// Copying is deleted, so only one object ever closes a descriptor, and only one that was opened.
ReadFile::~ReadFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadFile::open()
{
    if (m_fd >= 0)
        return true;
    m_error.clear();
    const QByteArray name = QFile::encodeName(m_path);
    // Retried while a signal interrupts the call (EINTR); O_CLOEXEC keeps the descriptor out of
    // any program started by exec.
    do
        m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        // ENOENT, or ENOTDIR when a path component is a file, counts as missing; other failures,
        // such as a denied permission, leave m_missing false, so openIn does not search the
        // listing.
        m_missing = errno == ENOENT || errno == ENOTDIR;
        m_error = qt_error_string(errno);
        return false;
    }
    m_missing = false;
    return true;
}

bool ReadFile::isOpen() const
{
    return m_fd >= 0;
}

qint64 ReadFile::size(bool fresh)
{
    if (m_fd < 0) {
        m_error = QStringLiteral("The file is not open");
        return -1;
    }
    mode_t mode = 0;
    qint64 bytes = 0;
#ifdef Q_OS_LINUX
    // AT_EMPTY_PATH with "" makes statx describe the open descriptor itself, and
    // AT_STATX_FORCE_SYNC makes a network file system fetch current attributes from the server
    // instead of cached ones.
    if (fresh) {
        struct statx status;
        if (::statx(m_fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_SIZE, &status) != 0) {
            m_error = qt_error_string(errno);
            return -1;
        }
        mode = status.stx_mode;
        bytes = qint64(status.stx_size);
    }
#else
    Q_UNUSED(fresh);
#endif
    // A mode of 0 means statx was not used (not asked, or not Linux), since a mode it returns
    // always carries type bits; fstat then gives the possibly cached answer.
    if (mode == 0) {
        struct stat status;
        if (::fstat(m_fd, &status) != 0) {
            m_error = qt_error_string(errno);
            return -1;
        }
        mode = status.st_mode;
        bytes = status.st_size;
    }
    // A folder opens for reading too, but holds no bytes to read.
    if (S_ISDIR(mode)) {
        m_error = qt_error_string(EISDIR);
        return -1;
    }
    return bytes;
}

QByteArray ReadFile::readAt(qint64 offset, qint64 length)
{
    m_error.clear();
    if (m_fd < 0 || offset < 0 || length < 0) {
        m_error = QStringLiteral("The file is not open");
        return QByteArray();
    }
    // pread leaves no shared file position, so reads at any offset are independent; short reads
    // loop, and 0 means end of file. A 100-byte file read at offset 80 for 64 bytes gives 20
    // bytes, with no error.
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_fd, bytes.data() + done, size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_error = qt_error_string(errno);
            return QByteArray();
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

#else

ReadFile::~ReadFile() = default;

bool ReadFile::open()
{
    if (m_file)
        return true;
    m_error.clear();
    // The QFile is kept only once it opens, so isOpen() stays false after a failure; missing is
    // judged by exists() after the failed open.
    auto file = std::make_unique<QFile>(m_path);
    if (!file->open(QIODevice::ReadOnly)) {
        m_missing = !file->exists();
        m_error = file->errorString();
        return false;
    }
    m_missing = false;
    m_file = std::move(file);
    return true;
}

bool ReadFile::isOpen() const
{
    return m_file != nullptr;
}

qint64 ReadFile::size(bool fresh)
{
    Q_UNUSED(fresh);
    if (!m_file) {
        m_error = QStringLiteral("The file is not open");
        return -1;
    }
    return m_file->size();
}

QByteArray ReadFile::readAt(qint64 offset, qint64 length)
{
    m_error.clear();
    if (!m_file || !m_file->seek(offset)) {
        m_error = m_file ? m_file->errorString() : QStringLiteral("The file is not open");
        return QByteArray();
    }
    QByteArray bytes = m_file->read(length);
    // read() may return some bytes and still fail, so the error is taken from the device after the
    // read, not from the length.
    if (m_file->error() != QFileDevice::NoError)
        m_error = m_file->errorString();
    return bytes;
}

#endif

bool ReadFile::openIn(const QString &folder, const QString &name)
{
    // m_path is set before trying, so path() names folder plus `name` when nothing is found; an
    // open failure other than "missing" returns false without listing the folder.
    m_path = PathNames::withSeparator(folder) + name;
    if (open() || !m_missing)
        return isOpen();
    const QString listed = PathNames::listedSpelling(folder, name);
    if (listed.isEmpty())
        return false;
    m_path = listed;
    return open();
}

QByteArray ReadFile::readAll()
{
    // Read in chunks until the end: no status call is needed to know the size first.
    QByteArray all;
    // Each read starts where the bytes gathered so far end; a 150 KiB file takes reads of 64, 64
    // and 22 KiB, while one of exactly 128 KiB needs a third, empty read. Any error discards
    // everything read and gives an empty result.
    for (;;) {
        const QByteArray chunk = readAt(all.size(), kChunk);
        if (!m_error.isEmpty())
            return QByteArray();
        all += chunk;
        if (chunk.size() < kChunk)
            return all;
    }
}

QByteArray ReadFile::readWhole(const QString &path, QString *error, bool *missing)
{
    ReadFile file(path);
    QByteArray bytes;
    // When open fails, the bytes stay empty, and error and missing report that failure; on success
    // error is empty unless a read failed.
    if (file.open())
        bytes = file.readAll();
    if (error)
        *error = file.errorString();
    if (missing)
        *missing = file.missing();
    return bytes;
}

} // namespace drill
