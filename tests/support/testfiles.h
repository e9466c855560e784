#pragma once
// Files as the tests make and check them: a whole file's bytes, a file written with given
// bytes (its folders made on the way, its time of change given when it matters), and
// every file below a folder at once.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTest>

namespace drill {

// The file's bytes; empty when it is missing or cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces or creates the file at `path` with `bytes`, making missing folders first.
// A failure fails the running test with the path and the system's reason, and gives
// false, so that a caller may also stop at once with QVERIFY.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    const QString why = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return false;
}

// Writes the file as above and gives it `modified` as the time of its last change.
inline bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    if (!writeFile(path, bytes))
        return false;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime))
        return true;
    const QString why = QStringLiteral("cannot date %1: %2").arg(path, file.errorString());
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return false;
}

// Every entry below `folder` by its path relative to `folder`, with a file's bytes;
// folders end with "/" and hold no bytes. Compare two of them to see that nothing on
// the disk changed.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QDir base(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = base.relativeFilePath(info.filePath());
        if (info.isDir()) {
            entries.insert(name + QLatin1Char('/'), QByteArray());
            continue;
        }
        QFile file(info.filePath());
        entries.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return entries;
}

} // namespace drill
