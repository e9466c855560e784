// Sets up demo student records in a staged installation, the way the records program
// does it: folder storage on this computer (its own program folder "COMMON" as the store
// path, or a system installation's records folder) and one student folder there with its
// identification file and a started report.
// Staging again changes nothing that is already set up: storage settings already in the
// installation's settings file (a location the teacher chose in the records program) are
// kept, and so is an existing demo student folder with everything the student has done.
//
//   stage_demo_student <installation folder> [password] [student name]
#include "common/installlayout.h"
#include "common/pathnames.h"
#include "common/report.h"
#include "common/storagesettings.h"
#include "common/studentfolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTextStream>

#include <algorithm>

using namespace drill;

namespace {

int fail(const QString &what, const QString &why)
{
    QTextStream(stderr) << what << ": " << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return fail(QStringLiteral("usage"), QStringLiteral("stage_demo_student <installation folder> [password] [name]"));
    const QString installation = QDir(args.at(1)).absolutePath();
    const QString password = (args.size() > 2 ? args.at(2) : QStringLiteral("DEMO")).trimmed().toUpper();
    const QString name = (args.size() > 3 ? args.at(3) : QStringLiteral("Demo Student")).trimmed();

    // Passwords of the records program: upper-case letters only.
    const bool lettersOnly = !password.isEmpty()
        && std::all_of(password.begin(), password.end(), [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
    if (!lettersOnly)
        return fail(QStringLiteral("password"), QStringLiteral("Only letters are allowed in password!"));
    if (name.isEmpty())
        return fail(QStringLiteral("name"), QStringLiteral("You must enter a student name."));

    // "This Computer": the store path is the records program's own folder, or the records
    // folder a system installation names.
    const QString recordsProgram = PathNames::resolve(installation, QStringLiteral("COMMON"));
    const QString recordsFolder = InstallLayout::read(installation).localRecords(recordsProgram);
    if (!QDir().mkpath(recordsProgram) || !QDir().mkpath(recordsFolder))
        return fail(recordsFolder, QStringLiteral("cannot make the folder"));
    StorageSettings thisComputer;
    thisComputer.type = StoreType::Local;
    thisComputer.path = PathNames::withSeparator(recordsFolder);
    thisComputer.complete = true;

    QTextStream out(stdout);
    IniFile settings;
    const StorageSettings chosen = readStorageSettings(settings, recordsProgram, true);
    if (!chosen.complete) {
        if (!writeStorageSettings(settings, thisComputer.type, thisComputer.path))
            return fail(settings.fileName(), QStringLiteral("cannot write the storage settings"));
        if (!readStorageSettings(settings, recordsProgram, true).complete)
            return fail(settings.fileName(), QStringLiteral("storage settings did not read back"));
    } else if (chosen.type != thisComputer.type || chosen.path != thisComputer.path) {
        out << "Storage settings kept: " << storeTypeText(chosen.type) << ' ' << chosen.path
            << " (the demo student signs in when the records are on this computer)\n";
    }

    const QString folder = StudentFolder::locate(thisComputer, password);
    if (StudentFolder::isStudentFolder(folder)) {
        out << "Demo student kept: password " << password << " in " << folder << '\n';
        return 0;
    }
    if (!QDir().mkpath(folder))
        return fail(folder, QStringLiteral("cannot make the student folder"));
    StudentFolder::shareLikeRecordsFolder(folder);
    if (const Outcome s = StudentFolder::clearOldFiles(folder); !s)
        return fail(folder, s.systemError());
    if (!StudentFolder::prepareCalcFolder(folder))
        return fail(folder, QStringLiteral("Can't make PRG directory."));
    if (const Outcome s = StudentFolder::writeIdentification(folder, name, QDate::currentDate()); !s)
        return fail(folder, s.systemError());
    // The records program's lock boxes start unticked: no locks.
    StudentFolder::removeLock(folder, StudentFolder::Lock::Options);
    StudentFolder::removeLock(folder, StudentFolder::Lock::Report);
    // The trainer starts the report at the first sign-in; starting it here is the same step.
    const Report::Opened opened = Report(folder).open();
    if (!opened.outcome)
        return fail(folder, opened.outcome.text().mid(1));
    out << "Demo student made: password " << password << ", name " << name << ", in " << folder << '\n';
    return 0;
}
