#pragma once
// Lists in and out of a group of the master list editor: an import's lists added to a group
// (or to a new group named from the file) in one write, a list or a whole group written as
// CSV or KVTML, and a list or a group set as a worksheet to print. The window and the
// command line both work through here.
#include "common/listinterchange.h"
#include "common/outcome.h"
#include "common/ui/tableprintout.h"
#include "listwright/groupstore.h"

#include <QString>

namespace drill {

class ListTransfer
{
public:
    // `firstNewGroup`: where numbers of new groups start (101, or 2 in construction mode).
    ListTransfer(const GroupStore &store, int firstNewGroup);

    struct Imported
    {
        QString error;       // nothing was written
        QString mirrorError; // the lists were written here, not to the distribution drive
        int group = 0;       // where they went
        int firstList = 0;   // the number of the first list added
        int count = 0;       // lists added
    };
    // Adds the plan's lists after the last list of `group`, or of a new group named
    // `newGroupName` when `group` is 0. Nothing is written when the plan has nothing to
    // import.
    Imported importInto(int group, const ListInterchange::Plan &plan, const QString &newGroupName) const;

    // The lists of a group that hold something; `list` 0 gives all of them, else that one.
    struct Selection
    {
        QString error;
        QString groupName;
        QList<ListInterchange::ExportedList> lists;
    };
    Selection select(int group, int list) const;

    // Writes the selection to `path`: KVTML when the name ends in ".kvtml" or ".xml", CSV
    // otherwise. The file is written whole or not at all.
    static Outcome exportTo(const Selection &selection, const QString &path);

    // A worksheet: the list's items (Normal: one column; Paired and Q & A: the pairs side
    // by side) under its title with the group's name above; for several lists, one table
    // each under the group's name.
    static TablePrintout worksheet(const Selection &selection);

private:
    const GroupStore &m_store;
    int m_firstNewGroup;
};

// "Group 12 does not exist." and the like, for the texts the two front ends share.
namespace TransferTexts {
inline constexpr char kProtectedGroup[] =
    "The lists that come with the package cannot be changed. Import into another group.";
inline constexpr char kNoFreeGroup[] = "No group number is free.";
inline constexpr char kNothingToImport[] = "The file holds no list that can be imported.";
QString noSuchGroup(int group);
QString noSuchList(int group, int list);
} // namespace TransferTexts

} // namespace drill
