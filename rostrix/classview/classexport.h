#pragma once
// Reading one student's whole report for the readable view, and writing the class and a
// student's sessions as CSV files. Reading never changes a student folder: a report that
// is missing reads as one without sessions. A file is written whole or not at all.
#include "common/outcome.h"
#include "common/report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace drill {

struct StudentSummary;

namespace ClassExport {

struct StudentReport
{
    Outcome outcome; // a failure carries the system's description
    QString name;    // of the identification file, else of the report's header
    QList<SessionRecord> records;
};
StudentReport readStudentReport(const QString &folder);

// Writes rows as CSV (UTF-8 with a byte-order mark, CR LF line ends).
Outcome writeCsv(const QString &path, const QList<QStringList> &rows);

Outcome exportClass(const QList<StudentSummary> &students, const QString &path);
Outcome exportStudent(const QString &folder, const QString &path);

} // namespace ClassExport

} // namespace drill
