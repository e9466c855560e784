#pragma once
// A tiny file system for a test's own use, so that writes fail for real: a tmpfs mounted
// on a temporary folder, which the test fills up or makes read-only. Mounting needs root
// (or CAP_SYS_ADMIN); where it is refused, why() says so and the test skips. Whatever
// becomes of the test, the file system is unmounted when the object goes.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/mount.h>

class SmallDisk
{
public:
    explicit SmallDisk(int kib = 64)
    {
        if (!m_mountPoint.isValid()) {
            m_why = QStringLiteral("no temporary folder to mount on");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kib) + 'k';
        if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_why = QStringLiteral("a tmpfs cannot be mounted here (%1): run the test as root")
                        .arg(qt_error_string(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_mountPoint.path(); }
    QString filePath(const QString &name) const { return m_mountPoint.filePath(name); }

    // Writes a filler file until not one more byte fits, then frees `spare` bytes (a
    // file of that size written first and removed last).
    bool fill(int spare = 0)
    {
        const QString sparePath = filePath(QStringLiteral("spare"));
        if (spare > 0) {
            QFile s(sparePath);
            if (!s.open(QIODevice::WriteOnly) || s.write(QByteArray(spare, 'S')) != spare)
                return false;
        }
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'F');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("F", 1) == 1) {
        }
        filler.close();
        return spare == 0 || QFile::remove(sparePath);
    }

    bool makeReadOnly()
    {
        return ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QString m_why;
};
