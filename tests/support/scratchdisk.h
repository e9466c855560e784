#pragma once
// A small file system of a test's own, to make writes fail for real: a tmpfs mounted on a
// temporary folder, which the test fills up (no space left) or remounts read-only.
// Mounting needs root or CAP_SYS_ADMIN; where it is refused, `why()` says so and the test
// skips. The file system is unmounted when the object goes, whatever became of the test.
#include "testfiles.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/mount.h>

class ScratchDisk
{
public:
    static constexpr char kFiller[] = "filler";

    explicit ScratchDisk(int kib = 256)
    {
        if (!m_mountPoint.isValid()) {
            m_why = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_why = QStringLiteral("cannot mount a tmpfs here (%1); run as root with CAP_SYS_ADMIN")
                        .arg(qt_error_string(errno));
            return;
        }
        m_mounted = true;
    }

    ~ScratchDisk()
    {
        // Detached at once even if a file is still open, so the folder can go too.
        if (m_mounted)
            ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
    }

    ScratchDisk(const ScratchDisk &) = delete;
    ScratchDisk &operator=(const ScratchDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_mountPoint.path(); }
    QString filePath(const QString &name) const { return m_mountPoint.filePath(name); }

    // Writes a filler file until the file system has no room left for a single byte, then
    // frees `spare` bytes again (a file of that size written first and removed last).
    bool fill(int spare = 0)
    {
        const QString sparePath = filePath(QStringLiteral("spare"));
        if (spare > 0) {
            QFile s(sparePath);
            if (!s.open(QIODevice::WriteOnly) || s.write(QByteArray(spare, 'S')) != spare)
                return false;
        }
        QFile filler(filePath(QString::fromLatin1(kFiller)));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'F');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray one(1, 'F');
        while (filler.write(one) == 1) {
        }
        const bool full = filler.error() != QFileDevice::NoError;
        filler.close();
        return full && (spare == 0 || QFile::remove(sparePath));
    }

    // Gives the room back.
    bool release() { return QFile::remove(filePath(QString::fromLatin1(kFiller))); }

    bool makeReadOnly() { return remount(MS_RDONLY); }
    bool makeWritable() { return remount(0); }

    // Every file below `folder` as drill::snapshot gives them, the filler left out.
    static QMap<QString, QByteArray> snapshot(const QString &folder)
    {
        QMap<QString, QByteArray> files = drill::snapshot(folder);
        files.remove(QString::fromLatin1(kFiller));
        return files;
    }

private:
    bool remount(unsigned long flags)
    {
        return ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
    }

    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QString m_why;
};
