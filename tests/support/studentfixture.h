#pragma once
// Student folders for the tests: the identification file as the common library writes
// it, further files such as the report and the list file "KLXW.DAT", and the lists read
// back from it. File names are spelled out here rather than taken from the code under test.
#include "common/ansi.h"
#include "common/studentfolder.h"
#include "reportbytes.h"
#include "testfiles.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

namespace drill {

namespace StudentFixture {

// The 48 bytes of the identification file of a folder made on `made` for `name`.
inline QByteArray identification(const QByteArray &name, QDate made = QDate(2026, 6, 6))
{
    return StudentFolder::identificationRecord(Ansi::toText(name), made);
}

// Makes `folder` a student folder of `name`: the identification file, then `files` by
// their paths inside the folder. Gives the folder ending with "/", or the empty text
// when a file could not be written (which also fails the running test).
inline QString student(const QString &folder, const QByteArray &name, const QMap<QString, QByteArray> &files = {})
{
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    bool written = writeFile(path + QStringLiteral("REPORT"), identification(name));
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        written = writeFile(path + it.key(), it.value()) && written;
    return written ? path : QString();
}

// A student folder of `name`; with `report`, also its report holding the header only.
inline bool makeStudent(const QString &folder, const QByteArray &name, bool report = true)
{
    QMap<QString, QByteArray> files;
    if (report)
        files.insert(QStringLiteral("REPORT.000"), ReportBytes::header(name));
    return !student(folder, name, files).isEmpty();
}

// One record of "KLXW.DAT": `text` padded with spaces to 1024 bytes.
inline QByteArray listRecord(const QByteArray &text)
{
    return text.leftJustified(1024, ' ', true);
}

// "KLXW.DAT" of 50 lists: list n holds `text` + n unless listed in `blank`.
inline bool writeLists(const QString &folder, const QByteArray &text, const QList<int> &blank = {})
{
    QByteArray bytes;
    for (int n = 1; n <= 50; ++n)
        bytes += listRecord(blank.contains(n) ? QByteArray() : text + QByteArray::number(n));
    return writeFile(folder + QStringLiteral("/KLXW.DAT"), bytes);
}

// List n (from 1) of the folder's "KLXW.DAT", as its 1024 bytes.
inline QByteArray listOf(const QString &folder, int n)
{
    return readFile(folder + QStringLiteral("/KLXW.DAT")).mid((n - 1) * 1024, 1024);
}

} // namespace StudentFixture

} // namespace drill
