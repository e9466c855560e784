#pragma once
// Builds student folders for tests and reads back what is in them.
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

namespace Fixture {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The 48-byte identification record as a folder made on `made` for `name` holds it.
inline QByteArray identification(const QByteArray &name16, QDate made = QDate(2026, 6, 6))
{
    const QByteArray date = made.toString(QStringLiteral("MM-dd-yy")).toLatin1();
    return date + name16.leftJustified(16, ' ', true) + QByteArray("# ").append(date).leftJustified(24, ' ');
}

// A student folder at `folder` with the identification file and further files.
inline void student(const QString &folder, const QByteArray &name, const QMap<QString, QByteArray> &files = {})
{
    QDir().mkpath(folder);
    writeFile(folder + QStringLiteral("/REPORT"), identification(name));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, it.value());
    }
}

// Every file below `folder` with its bytes, by relative path; folders end with "/".
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> all;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : entries) {
        if (info.isDir()) {
            all.insert(info.fileName() + QLatin1Char('/'), QByteArray());
            const QMap<QString, QByteArray> inner = snapshot(info.filePath());
            for (auto it = inner.cbegin(); it != inner.cend(); ++it)
                all.insert(info.fileName() + QLatin1Char('/') + it.key(), it.value());
        } else {
            all.insert(info.fileName(), readFile(info.filePath()));
        }
    }
    return all;
}

} // namespace Fixture
