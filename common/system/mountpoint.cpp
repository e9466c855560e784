#include "common/system/mountpoint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace drill {

namespace MountPoint {

namespace {

QString withoutSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool statOf(const QString &path, struct stat &st, QString &reason)
{
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return true;
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

} // namespace

Check check(const QString &folder)
{
    Check c;
    const QString path = withoutSeparator(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    if (path == QLatin1String("/")) {
        c.state = State::Mounted;
        return c;
    }
    struct stat self {};
    struct stat parent {};
    if (!statOf(path, self, c.reason) || !statOf(QFileInfo(path).absolutePath(), parent, c.reason))
        return c;
    // A mount point differs from its parent in its device; the root of a bind mount of a
    // folder of the same file system does not, but it has the device's root inode only
    // when it is a whole file system, which is what a share is.
    c.state = self.st_dev != parent.st_dev || self.st_ino == parent.st_ino ? State::Mounted : State::NotMounted;
    return c;
}

bool underMountPoint(const QString &folder)
{
    QString path = withoutSeparator(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    while (path != QLatin1String("/") && !path.isEmpty()) {
        if (check(path).state == State::Mounted)
            return true;
        path = QFileInfo(path).absolutePath();
    }
    return false;
}

QString notMountedText(const QString &folder)
{
    return QStringLiteral("The records folder %1 is not on a mounted network share. Mount the share there first.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace MountPoint

} // namespace drill
