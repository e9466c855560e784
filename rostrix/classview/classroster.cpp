/*
 * Builds the class roster. readClass picks the folders to read from the storage settings: the disk
 * root alone, or each student folder under the store path in case-insensitive name order.
 * summarizeStudent reads each folder's identification name, report totals up to today, current
 * list and locks. A problem in one folder is recorded as text in its summary and does not stop the
 * scan; only a missing disk or an unreachable store path fills the roster's problem.
 */
#include "rostrix/classview/classroster.h"

#include "common/ansi.h"
#include "common/pathnames.h"
#include "rostrix/classview/listtitles.h"

#include <QDir>
#include <QFileInfo>

namespace drill {

StudentSummary summarizeStudent(const QString &folder, int today, ListTitles &titles)
{
    StudentSummary s;
    // The trailing separator lets file names be appended directly, and dirName then returns the
    // folder's own name.
    s.folder = PathNames::withSeparator(folder);
    s.folderName = QDir(s.folder).dirName();

    const StudentFolder::NameRead id = StudentFolder::readIdentificationName(s.folder);
    if (id.ok)
        s.name = id.name;
    // A name read from a file that ends before the name field does (offset plus width) is still
    // used, but the student is flagged as damaged.
    if (id.ok
        && QFileInfo(StudentFolder::identificationPath(s.folder)).size()
            < StudentFiles::kNameOffset + StudentFiles::kNameWidth)
        s.problems.append(QStringLiteral("The identification file is damaged: it is too short to hold a name."));
    else if (!id.ok)
        s.problems.append(QStringLiteral("The identification file cannot be read (%1).").arg(id.error));

    // A report that is present but shorter than its header counts as damaged; an absent report
    // adds no problem.
    const ReportScan scan = scanReport(StudentFolder::filePath(s.folder, StudentFiles::kReport), today);
    if (!scan.outcome)
        s.problems.append(QStringLiteral("The report cannot be read (%1).").arg(scan.outcome.systemError()));
    else if (scan.present && !scan.hasHeader())
        s.problems.append(QStringLiteral("The report is damaged: it is shorter than its header."));
    s.totals = scan.totals;
    // When the identification file gave no name, the report header's name is used, converted from
    // ANSI.
    if (s.name.isEmpty())
        s.name = Ansi::toText(scan.headerName);

    const QString listNumber =
        StudentFolder::preferences(s.folder).read(QString::fromLatin1(StudentFiles::kListNumberKey));
    // An empty or missing List Number leaves currentList unset and its text empty; the shared
    // titles object keeps group files it has already read, so they are not read again for each
    // student.
    if (!listNumber.isEmpty()) {
        s.currentList = StudentFolder::parseListNumber(listNumber);
        s.currentListText = titles.describe(*s.currentList, s.folder);
    }
    s.optionsLocked = StudentFolder::isLocked(s.folder, StudentFolder::Lock::Options);
    s.reportLocked = StudentFolder::isLocked(s.folder, StudentFolder::Lock::Report);
    return s;
}

QString wordsFolderOf(const QString &programFolder)
{
    // The program folder's parent: for "/drill/ROSTRIX/" this is "/drill", and WORDS is resolved
    // inside it.
    const QString parent = QFileInfo(PathNames::withSeparator(programFolder) + QStringLiteral("..")).absoluteFilePath();
    return PathNames::withSeparator(PathNames::resolve(parent, QStringLiteral("WORDS")));
}

ClassRoster readClass(const StorageSettings &storage, int today, ListTitles &titles)
{
    ClassRoster roster;
    const QString root = PathNames::withSeparator(storage.path);
    // Under disk storage the root itself is the student folder, so the roster holds at most one
    // student.
    if (storage.type == StoreType::Floppy) {
        if (StudentFolder::isStudentFolder(root))
            roster.students.append(summarizeStudent(root, today, titles));
        else
            roster.problem = QStringLiteral("There is no student disk in %1.").arg(QDir::toNativeSeparators(root));
        return roster;
    }
    const QDir dir(root);
    if (!dir.exists()) {
        roster.problem =
            QStringLiteral("The student records folder %1 cannot be reached.").arg(QDir::toNativeSeparators(root));
        return roster;
    }
    // Only subfolders that are student folders become rows; any other folder is skipped without a
    // message.
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        const QString folder = root + name;
        if (StudentFolder::isStudentFolder(folder))
            roster.students.append(summarizeStudent(folder, today, titles));
    }
    return roster;
}

} // namespace drill
