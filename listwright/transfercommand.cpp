/*
 * Runs the command-line import and export with no window. Both use a GroupStore on the words
 * folder beside the program and a ListTransfer whose user groups start at
 * MasterListWindow::kFirstUserGroup. A bad command line returns exit code 2, and a refused or
 * failed transfer returns 1 with the reason in problems. Success returns 0 with a line of what was
 * done; an import also passes on the plan's problems for refused items.
 */
#include "listwright/transfercommand.h"

#include "common/listinterchange.h"
#include "common/pathnames.h"
#include "listwright/distributiondrive.h"
#include "listwright/groupstore.h"
#include "listwright/listtransfer.h"
#include "listwright/masterlistwindow.h"

#include <QDir>

namespace drill {

namespace TransferCommand {

namespace {

const QString kUsage =
    QStringLiteral("Usage: Listwright --import <file> [--group N] | --export <group>[.<list>] <file>");

// The exit code defaults to 1 (failed); the callers pass 2 where the command line itself is wrong.
Result failed(const QString &problem, int code = 1)
{
    Result r;
    r.exitCode = code;
    r.problems.append(problem);
    return r;
}

// A whole number from 1 to 999, or 0.
int groupNumber(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // "abc", "0" and "1000" all give 0, which the callers take as "not a group number".
    return ok && n >= 1 && n <= 999 ? n : 0;
}

// "1 list", "3 lists".
QString lists(qsizetype n) { return n == 1 ? QStringLiteral("1 list") : QStringLiteral("%1 lists").arg(n); }

} // namespace

bool wanted(const QStringList &arguments)
{
    return !arguments.isEmpty()
        && (arguments.first() == QLatin1String(kImport) || arguments.first() == QLatin1String(kExport));
}

Result run(const QStringList &arguments, const QString &programFolder, const WordList::ItemWidth &width)
{
    const GroupStore store(PathNames::resolve(programFolder, QString::fromLatin1(DistributionDrive::kWordsFolder)));
    const ListTransfer transfer(store, MasterListWindow::kFirstUserGroup);

    if (arguments.value(0) == QLatin1String(kImport)) {
        int group = 0;
        // Only two forms are accepted: "--import file" (group stays 0, so a new group is made) and
        // "--import file --group N".
        if (arguments.size() == 4 && arguments[2] == QLatin1String(kGroup)) {
            group = groupNumber(arguments[3]);
            if (group == 0)
                return failed(QStringLiteral("%1 is not a group number.").arg(arguments[3]), 2);
        } else if (arguments.size() != 2) {
            return failed(kUsage, 2);
        }
        // Group 1 is refused with exit code 1, not 2: the command line is well formed but the
        // group may not be changed.
        if (group == 1)
            return failed(QString::fromLatin1(TransferTexts::kProtectedGroup));
        const ListInterchange::Source source = ListInterchange::readFile(arguments[1]);
        ListInterchange::PlanOptions options;
        options.width = width;
        const ListInterchange::Plan plan = ListInterchange::plan(source, options);
        // A file that cannot be read or planned is reported with its path put before the plan's
        // error.
        if (!plan.error.isEmpty())
            return failed(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(arguments[1]), plan.error));
        const ListTransfer::Imported imported = transfer.importInto(group, plan, plan.groupName);
        if (!imported.error.isEmpty())
            return failed(imported.error);
        Result r;
        // Items the plan refused are passed on even though the import succeeded and the exit code
        // stays 0.
        r.problems = plan.problems;
        r.done = QStringLiteral("%1 imported into group %2, from list %3.")
                     .arg(lists(imported.count))
                     .arg(imported.group)
                     .arg(imported.firstList);
        return r;
    }

    if (arguments.size() != 3)
        return failed(kUsage, 2);
    // "12.3" gives group 12 and list 3, and "12" gives list 0. "12.3.4", "12." and "12.x" are
    // refused, as is a negative list.
    const QStringList where = arguments[1].split(QLatin1Char('.'));
    const int group = groupNumber(where.value(0));
    bool listOk = true;
    const int list = where.size() > 1 ? where[1].toInt(&listOk) : 0;
    if (group == 0 || where.size() > 2 || !listOk || list < 0)
        return failed(QStringLiteral("%1 is not a group or a group.list.").arg(arguments[1]), 2);
    const ListTransfer::Selection selection = transfer.select(group, list);
    if (!selection.error.isEmpty())
        return failed(selection.error);
    const Outcome written = ListTransfer::exportTo(selection, arguments[2]);
    if (!written)
        return failed(
            QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(arguments[2]), written.systemError()));
    Result r;
    r.done =
        QStringLiteral("%1 exported to %2.").arg(lists(selection.lists.size()), QDir::toNativeSeparators(arguments[2]));
    return r;
}

} // namespace TransferCommand

} // namespace drill
