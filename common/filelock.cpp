#include "common/filelock.h"

#include "common/readfile.h"
#include "common/sessionmarker.h"
#include "common/wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace drill {

namespace {

// More than any holder's three lines.
constexpr qint64 kMostBytes = 1024;
constexpr char kHolderName[] = "holder";

// What the holder's file holds: the process number, the program and the computer, one line
// each (the layout QLockFile uses, so either kind of holder is understood).
QByteArray content(qint64 pid, const QString &program, const QString &host)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
}

// The holder's file inside a lock folder.
QString holderPath(const QString &lockPath)
{
    return lockPath + QLatin1Char('/') + QLatin1String(kHolderName);
}

// Removes a lock of either kind: a folder with its holder's file, or a plain file.
bool removeLock(const QString &path)
{
    QFile::remove(holderPath(path));
    if (QDir().rmdir(path) || QFile::remove(path))
        return true;
    return !QFileInfo::exists(path);
}

} // namespace

FileLock::FileLock(const QString &lockPath, const QString &filePath, const QString &busy, const Wait &wait)
    : m_path(lockPath)
{
    const QString where = QDir::toNativeSeparators(filePath);
    const int step = std::max(1, wait.stepMs);
    bool holderRead = false;
    for (int waited = 0;; waited += step) {
        const Attempt attempt = tryTake();
        if (attempt == Attempt::Taken)
            return;
        if (attempt == Attempt::Failed)
            break;
        if (attempt == Attempt::Busy) {
            // Tried again until the wait ends; then the system's reason is given.
            if (waited >= wait.totalMs)
                break;
            this->wait(wait, step);
            continue;
        }
        // Who holds it is read once; after that only the lock's age is looked at.
        if (QDateTime judged; isStale(!std::exchange(holderRead, true), wait.staleMs, judged)) {
            // Removed only while it is still the lock judged: another waiter may have
            // taken over in between and made a lock of its own.
            if (QFileInfo(m_path).lastModified() == judged)
                removeLock(m_path);
            continue;
        }
        if (waited >= wait.totalMs) {
            m_reason = busy;
            break;
        }
        this->wait(wait, step);
    }
    m_error = QStringLiteral("%1: %2").arg(where, m_reason);
}

FileLock::~FileLock()
{
    if (!m_held)
        return;
    // The holder's file may be refused for a moment (a waiter reading it); the folder is
    // removed once it is empty. Left behind, it is taken over once older than the limit.
    if (WholeFile::remove(holderPath(m_path)))
        removeLock(m_path);
}

FileLock::Attempt FileLock::tryTake()
{
#ifdef Q_OS_UNIX
    if (::mkdir(QFile::encodeName(m_path).constData(), 0777) != 0) {
        if (errno == EEXIST)
            return Attempt::Held;
        // A share's server refuses to make a folder that another computer is removing at
        // that moment (the share client says only "Input/output error"): the lock is as
        // good as held, and the next attempt finds it gone.
        if (errno == EIO || errno == EBUSY) {
            m_reason = qt_error_string(errno);
            return Attempt::Busy;
        }
        m_reason = qt_error_string(errno);
        return Attempt::Failed;
    }
#else
    if (!QDir().mkdir(m_path)) {
        if (QFileInfo::exists(m_path))
            return Attempt::Held;
        m_reason = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(m_path));
        return Attempt::Failed;
    }
#endif
    m_held = true;
    // Who holds it, for a waiting writer of this computer to ask after.
    const QByteArray bytes = content(QCoreApplication::applicationPid(), QCoreApplication::applicationName(),
                                     QSysInfo::machineHostName());
    if (const Outcome named = WholeFile::writeInPlace(holderPath(m_path), bytes); !named) {
        m_reason = named.systemError();
        removeLock(m_path);
        m_held = false;
        return Attempt::Failed;
    }
    return Attempt::Taken;
}

bool FileLock::isStale(bool readHolder, int staleMs, QDateTime &judged)
{
    const QFileInfo status(m_path);
    if (!status.exists())
        return false; // gone meanwhile: the next attempt takes it
    judged = status.lastModified();
    const qint64 age = status.lastModified().msecsTo(QDateTime::currentDateTime());
    if (staleMs > 0 && std::abs(age) > staleMs)
        return true;
    if (!readHolder)
        return false;
    // A holder of this computer is asked after at once: a process that ended left it.
    const QString holder = status.isDir() ? holderPath(m_path) : m_path;
    const QList<QByteArray> lines = ReadFile::readWhole(holder).left(kMostBytes).split('\n');
    if (lines.size() < 3)
        return false;
    bool ok = false;
    const qint64 pid = lines[0].toLongLong(&ok);
    const QString host = QString::fromUtf8(lines[2]);
    return ok && host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0
           && !SessionMarker::processRuns(pid);
}

void FileLock::wait(const Wait &wait, int ms)
{
    if (wait.pause)
        wait.pause(ms);
    else
        QThread::msleep(ms);
}

} // namespace drill
