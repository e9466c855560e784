#pragma once
// Student folders for the tests of copying lists: identification file, report and list
// file "KLXW.DAT" with chosen lists, all built byte by byte.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace StudentFixture {

inline QByteArray listRecord(const QByteArray &text)
{
    return text.leftJustified(1024, ' ', true);
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes `folder` a student folder of `name`; with `report`, also its report header.
inline bool makeStudent(const QString &folder, const QByteArray &name, bool report = true)
{
    QDir().mkpath(folder);
    const QByteArray id = "03-09-26" + name.leftJustified(16, ' ', true) + QByteArray("# 03-09-26").leftJustified(24, ' ');
    if (!writeBytes(folder + QStringLiteral("/REPORT"), id))
        return false;
    return !report || writeBytes(folder + QStringLiteral("/REPORT.000"), name.leftJustified(18, ' ', true));
}

// "KLXW.DAT" of 50 lists: list n holds `text` + n unless listed in `blank`.
inline bool writeLists(const QString &folder, const QByteArray &text, const QList<int> &blank = {})
{
    QByteArray bytes;
    for (int n = 1; n <= 50; ++n)
        bytes += listRecord(blank.contains(n) ? QByteArray() : text + QByteArray::number(n));
    return writeBytes(folder + QStringLiteral("/KLXW.DAT"), bytes);
}

inline QByteArray listOf(const QString &folder, int n)
{
    return readBytes(folder + QStringLiteral("/KLXW.DAT")).mid((n - 1) * 1024, 1024);
}

} // namespace StudentFixture
