/*
 * Reads one student's report file into session records and a name, and writes class or session
 * tables as CSV through one shared writer. exportStudent chains the two, returning a read failure
 * instead of writing.
 */
#include "rostrix/classview/classexport.h"

#include "common/ansi.h"
#include "common/csv.h"
#include "common/studentfolder.h"
#include "common/wholefile.h"
#include "rostrix/classview/classtable.h"
#include "rostrix/classview/sessiontable.h"

#include <QFile>

namespace drill {

namespace ClassExport {

StudentReport readStudentReport(const QString &folder)
{
    StudentReport report;
    const StudentFolder::NameRead id = StudentFolder::readIdentificationName(folder);
    report.name = id.name;
    QFile file(StudentFolder::filePath(folder, StudentFiles::kReport));
    // A missing report is not an error: outcome keeps its default and records stay empty.
    if (!file.exists())
        return report;
    if (!file.open(QIODevice::ReadOnly)) {
        report.outcome = Outcome::fileFailure(file.errorString());
        return report;
    }
    const QByteArray bytes = file.readAll();
    // readAll can fail after a successful open, so the device error is checked before anything is
    // parsed.
    if (file.error() != QFileDevice::NoError) {
        report.outcome = Outcome::fileFailure(file.errorString());
        return report;
    }
    ReportContent content = parseReport(bytes);
    report.records = std::move(content.records);
    // The identification file's name takes precedence; the report header's name, converted from
    // ANSI and trimmed, is used only when that one is empty.
    if (report.name.isEmpty())
        report.name = Ansi::toText(content.headerName).trimmed();
    return report;
}

Outcome writeCsv(const QString &path, const QList<QStringList> &rows)
{
    return WholeFile::replace(path, Csv::document(rows));
}

Outcome exportClass(const QList<StudentSummary> &students, const QString &path)
{
    return writeCsv(path, ClassTable::rows(students));
}

Outcome exportStudent(const QString &folder, const QString &path)
{
    const StudentReport report = readStudentReport(folder);
    if (!report.outcome)
        return report.outcome;
    return writeCsv(path, SessionTable::exportRows(report.records));
}

} // namespace ClassExport

} // namespace drill
