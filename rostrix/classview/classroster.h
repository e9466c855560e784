#pragma once
// The class as the records program sees it: one summary per student folder under the
// storage location (every student folder of the store path under folder storage, the
// disk in the drive under disk storage). A folder whose files are damaged still gets its
// row, saying what is wrong; nothing in one folder stops the others.
#include "common/storagesettings.h"
#include "common/studentfolder.h"
#include "rostrix/classview/reporttotals.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace drill {

class ListTitles;

struct StudentSummary
{
    QString folder;     // the student folder, ending with a separator
    QString folderName; // the folder's own name: the student's password under folder storage
    QString name;       // the name of the identification file
    ReportTotals totals;
    std::optional<ListChoice> currentList; // "List Number" of the preferences, when set
    QString currentListText;               // the group and list it names
    bool optionsLocked = false;
    bool reportLocked = false;
    QStringList problems; // what is damaged, in words

    bool damaged() const { return !problems.isEmpty(); }
};

// Reads one student folder. `today` is a day number.
StudentSummary summarizeStudent(const QString &folder, int today, ListTitles &titles);

struct ClassRoster
{
    QList<StudentSummary> students; // by folder name
    QString problem;                // why no student could be read at all (an unreachable store path)
};

// Folder of the shared words of a records program in `programFolder` (its "COMMON"
// sub-folder lies beside "WORDS").
QString wordsFolderOf(const QString &programFolder);

ClassRoster readClass(const StorageSettings &storage, int today, ListTitles &titles);

} // namespace drill
