/*
 * Runs a CSV export from the command line without opening a window. wanted decides whether the
 * arguments ask for an export. run checks the argument count and reads the storage settings. It
 * then either reads the whole class and writes its table, or finds one student folder, reads its
 * report and writes its sessions. Every failure becomes a Result holding a one-line message and
 * exit code 1, or 2 for a wrong command line; success is a default Result with code 0.
 */
#include "rostrix/classview/classcommand.h"

#include "common/inifile.h"
#include "common/pathnames.h"
#include "common/storagesettings.h"
#include "common/studentfolder.h"
#include "rostrix/classview/classexport.h"
#include "rostrix/classview/classroster.h"
#include "rostrix/classview/listtitles.h"
#include "rostrix/classview/sessiontable.h"

#include <QDir>

namespace drill {

namespace ClassCommand {

namespace {

const QString kUsage =
    QStringLiteral("Usage: Rostrix --export-class <file.csv> | --export-student <folder> <file.csv>");

// Exit code 1 is the default; only the usage error passes 2.
Result failed(const QString &error, int code = 1) { return Result{code, error}; }

Result written(const Outcome &outcome, const QString &path)
{
    // An Outcome that tests true means the file was written; otherwise the message names the path
    // with native separators and gives the system's description.
    if (outcome)
        return Result{};
    return failed(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), outcome.systemError()));
}

// The student folder an argument names: a path when it holds a separator, else a folder
// name under the store path.
QString studentFolderOf(const QString &argument, const StorageSettings &storage)
{
    // An argument holding either separator is taken as a path as it stands, so "pupils/anna" skips
    // the lookup by name, while a bare "anna" goes through StudentFolder::locate.
    if (argument.contains(QLatin1Char('/')) || argument.contains(QLatin1Char('\\')))
        return PathNames::withSeparator(argument);
    // Under disk storage a bare name resolves to nothing, and the empty string makes run report
    // that the argument is not a student folder.
    if (storage.type == StoreType::Floppy)
        return QString();
    return StudentFolder::locate(storage, argument);
}

} // namespace

bool wanted(const QStringList &arguments)
{
    return !arguments.isEmpty()
        && (arguments.first() == QLatin1String(kExportClass) || arguments.first() == QLatin1String(kExportStudent));
}

Result run(const QStringList &arguments, const QString &programFolder, int today)
{
    // Only --export-class selects the class branch; every other first argument, including none at
    // all, is handled as a student export.
    const bool wholeClass = arguments.value(0) == QLatin1String(kExportClass);
    // A class export takes the flag and a file (2 arguments), a student export takes the flag, a
    // folder and a file (3); any other count is a usage error with exit code 2.
    if (arguments.size() != (wholeClass ? 2 : 3))
        return failed(kUsage, 2);

    IniFile settings;
    const StorageSettings storage = readStorageSettings(settings, programFolder, true);
    // An incomplete storage setting means no location has been chosen yet, so nothing is read.
    if (!storage.complete)
        return failed(
            QStringLiteral("The storage location is not set up: start Rostrix and choose where student records live."));

    if (wholeClass) {
        // Titles come from the WORDS folder beside the program folder's parent, so that each
        // student's current list can be described in the exported table.
        ListTitles titles(wordsFolderOf(programFolder));
        const ClassRoster roster = readClass(storage, today, titles);
        // A roster problem means no student could be read at all; a single damaged folder still
        // exports, with its Problems column filled.
        if (!roster.problem.isEmpty())
            return failed(roster.problem);
        return written(ClassExport::exportClass(roster.students, arguments[1]), arguments[1]);
    }

    const QString folder = studentFolderOf(arguments[1], storage);
    // An empty result (a bare name under disk storage) and a folder that is not a student folder
    // both give the same error, naming the argument as typed.
    if (folder.isEmpty() || !StudentFolder::isStudentFolder(folder))
        return failed(QStringLiteral("%1 is not a student folder.").arg(arguments[1]));
    const ClassExport::StudentReport report = ClassExport::readStudentReport(folder);
    // A missing report reads as success with no records, so a student without sessions still gets
    // a file written.
    if (!report.outcome)
        return failed(
            QStringLiteral("Cannot read the report of %1: %2").arg(arguments[1], report.outcome.systemError()));
    return written(ClassExport::writeCsv(arguments[2], SessionTable::exportRows(report.records)), arguments[2]);
}

} // namespace ClassCommand

} // namespace drill
