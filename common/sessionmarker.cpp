#include "common/sessionmarker.h"

#include "common/pathnames.h"
#include "common/readfile.h"
#include "common/wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace drill {

namespace SessionMarker {

namespace {

constexpr char kSeparator = '\t';
// More than the line of any marker: a bigger file is no marker.
constexpr qint64 kMostBytes = 4096;

bool sameHost(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isOurs(const Marker &marker, const Self &self)
{
    return sameHost(marker.host, self.host) && marker.pid == self.pid;
}

} // namespace

bool processRuns(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    // A process of another user cannot be signalled, but it runs.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

Self Self::current()
{
    Self self;
    self.host = QSysInfo::machineHostName();
    for (const char *name : {"USER", "USERNAME", "LOGNAME"}) {
        self.user = qEnvironmentVariable(name);
        if (!self.user.isEmpty())
            break;
    }
#ifndef Q_OS_WIN
    // Started without a login's environment (a service, a test rig): the account's name.
    if (self.user.isEmpty())
        if (const passwd *account = ::getpwuid(::geteuid()))
            self.user = QString::fromLocal8Bit(account->pw_name);
#endif
    self.pid = QCoreApplication::applicationPid();
    return self;
}

QByteArray line(const Marker &marker)
{
    const QString text = QStringList{marker.host, marker.user, QString::number(marker.pid),
                                     marker.since.toUTC().toString(Qt::ISODate)}
                             .join(QLatin1Char(kSeparator));
    return text.toUtf8() + '\n';
}

std::optional<Marker> parse(QByteArrayView bytes)
{
    QByteArrayView text = bytes.trimmed();
    if (text.contains('\n'))
        return std::nullopt;
    const QList<QByteArray> fields = text.toByteArray().split(kSeparator);
    if (fields.size() != 4)
        return std::nullopt;
    Marker marker;
    marker.host = QString::fromUtf8(fields[0]);
    marker.user = QString::fromUtf8(fields[1]);
    bool ok = false;
    marker.pid = fields[2].toLongLong(&ok);
    marker.since = QDateTime::fromString(QString::fromLatin1(fields[3]), Qt::ISODate);
    if (marker.host.isEmpty() || !ok || marker.pid <= 0 || !marker.since.isValid())
        return std::nullopt;
    return marker;
}

QString filePath(const QString &folder)
{
    // Always written by this program with this spelling: no search of the folder for
    // another letter case, which would cost round trips on a share.
    return PathNames::withSeparator(folder) + QString::fromLatin1(kFileName);
}

std::optional<Marker> read(const QString &folder)
{
    ReadFile file(filePath(folder));
    if (!file.open())
        return std::nullopt;
    const QByteArray bytes = file.readAt(0, kMostBytes + 1);
    if (bytes.size() > kMostBytes)
        return std::nullopt;
    return parse(bytes);
}

Standing standing(const std::optional<Marker> &marker, const Self &self, const QDateTime &now)
{
    if (!marker)
        return Standing::Free;
    if (isOurs(*marker, self))
        return Standing::Ours;
    if (marker->since.secsTo(now) > kStaleAfterSecs)
        return Standing::Stale;
    if (sameHost(marker->host, self.host) && !(self.runs && self.runs(marker->pid)))
        return Standing::Stale;
    return Standing::Elsewhere;
}

Outcome write(const QString &folder, const Self &self, const QDateTime &now)
{
    // Written in place: a marker caught half-written (or emptied by a failed write) reads
    // as no marker, which blocks no one, and the write costs two round trips on a share.
    return WholeFile::writeInPlace(filePath(folder), line(Marker{self.host, self.user, self.pid, now}));
}

bool removeIfOurs(const QString &folder, const Self &self)
{
    const std::optional<Marker> marker = read(folder);
    if (!marker || !isOurs(*marker, self))
        return false;
    return WholeFile::remove(filePath(folder));
}

QString timeText(const QDateTime &since, const QDateTime &now)
{
    const QDateTime local = since.toLocalTime();
    if (local.date() == now.toLocalTime().date())
        return local.toString(QStringLiteral("HH:mm"));
    return local.toString(QStringLiteral("d MMM HH:mm"));
}

} // namespace SessionMarker

} // namespace drill
