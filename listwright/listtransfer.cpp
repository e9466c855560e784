/*
 * Carries out imports, selections, exports and worksheets on top of GroupStore. importInto()
 * either claims a new group and names it or checks an existing one, then adds all planned records
 * with one appendLists() call. The `seen` bytes of each step are passed to the next, so the append
 * is checked against the file as the previous step left it. select() reads the normalized lists;
 * exportTo() and worksheet() work only from a Selection and do not touch the store.
 */
#include "listwright/listtransfer.h"

#include "common/csv.h"
#include "common/wholefile.h"

namespace drill {

namespace TransferTexts {

QString noSuchGroup(int group) { return QStringLiteral("Group %1 does not exist.").arg(group); }

QString noSuchList(int group, int list) { return QStringLiteral("Group %1 has no list %2.").arg(group).arg(list); }

} // namespace TransferTexts

ListTransfer::ListTransfer(const GroupStore &store, int firstNewGroup) : m_store(store), m_firstNewGroup(firstNewGroup)
{}

ListTransfer::Imported ListTransfer::importInto(int group, const ListInterchange::Plan &plan,
                                                const QString &newGroupName) const
{
    Imported r;
    if (!plan.ok()) {
        // A plan that is not ok but has no error text of its own gets the shared nothing-to-import
        // text.
        r.error = plan.error.isEmpty() ? QString::fromLatin1(TransferTexts::kNothingToImport) : plan.error;
        return r;
    }
    QByteArray seen;
    if (group == 0) {
        const GroupStore::Claim claim = m_store.claimGroup(m_firstNewGroup);
        if (!claim.error.isEmpty()) {
            r.error = claim.error;
            return r;
        }
        if (claim.number == 0) {
            r.error = QString::fromLatin1(TransferTexts::kNoFreeGroup);
            return r;
        }
        group = claim.number;
        // The claimed file is empty; lists() gives the `seen` for naming it, and the name's result
        // gives the `seen` for the append.
        const GroupStore::Change named = m_store.setName(group, newGroupName, m_store.lists(group).seen);
        if (!named.ok()) {
            r.error = named.error;
            return r;
        }
        // A mirror failure while naming is kept; the append's mirror error fills it only when it
        // is still empty.
        r.mirrorError = named.mirrorError;
        seen = named.seen;
    } else {
        if (!m_store.exists(group)) {
            r.error = TransferTexts::noSuchGroup(group);
            return r;
        }
        const GroupStore::Lists lists = m_store.lists(group);
        if (!lists.error.isEmpty()) {
            r.error = lists.error;
            return r;
        }
        seen = lists.seen;
    }
    QList<QByteArray> records;
    for (const ListInterchange::PlannedList &list : plan.lists)
        records.append(list.record);
    const GroupStore::Change added = m_store.appendLists(group, records, seen);
    if (!added.ok()) {
        // A result that is not ok but has no error is a stale one: the group changed where the
        // lists were to be added.
        r.error = added.error.isEmpty()
            ? QStringLiteral("The group was changed on another computer; nothing was imported.")
            : added.error;
        return r;
    }
    if (r.mirrorError.isEmpty())
        r.mirrorError = added.mirrorError;
    r.group = group;
    r.firstList = added.list;
    r.count = int(records.size());
    return r;
}

ListTransfer::Selection ListTransfer::select(int group, int list) const
{
    Selection s;
    if (!m_store.exists(group)) {
        s.error = TransferTexts::noSuchGroup(group);
        return s;
    }
    const GroupStore::Lists lists = m_store.lists(group);
    if (!lists.error.isEmpty()) {
        s.error = lists.error;
        return s;
    }
    s.groupName = m_store.name(group);
    for (qsizetype i = 0; i < lists.records.size(); ++i) {
        const int number = int(i + 1);
        // `list` 0 takes every list; blank lists are skipped even when asked for by number, which
        // then gives noSuchList.
        if ((list != 0 && number != list) || WordList::isBlank(lists.records[i]))
            continue;
        s.lists.append({number, WordList::parseRecord(lists.records[i])});
    }
    if (list != 0 && s.lists.isEmpty())
        s.error = TransferTexts::noSuchList(group, list);
    return s;
}

Outcome ListTransfer::exportTo(const Selection &selection, const QString &path)
{
    // The extension test ignores case; any other name, with or without an extension, gets CSV.
    const bool kvtml = path.endsWith(QLatin1String(".kvtml"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    const QByteArray bytes = kvtml ? ListInterchange::kvtml(selection.groupName, selection.lists)
                                   : Csv::document(ListInterchange::csvRows(selection.lists));
    return WholeFile::replace(path, bytes);
}

TablePrintout ListTransfer::worksheet(const Selection &selection)
{
    TablePrintout p;
    // One list: its title heads the page with the group's name as the site. Several lists: the
    // group's name heads the page, the site is cleared and each table gets its list's title.
    const bool one = selection.lists.size() == 1;
    p.site = selection.groupName;
    p.date = QDate::currentDate();
    for (const ListInterchange::ExportedList &e : selection.lists) {
        const WordList::ListRecord &list = e.list;
        // An untitled list is shown as "List n", n being its number in the group.
        const QString title = list.title.isEmpty() ? QStringLiteral("List %1").arg(e.number) : list.title;
        if (one)
            p.title = title;
        TablePrintout::Section section;
        if (!one)
            section.heading = title;
        if (list.type == WordList::ListType::Normal) {
            section.headers = {QStringLiteral("Item")};
            for (const QString &item : list.items)
                section.rows.append({item});
        } else {
            section.headers = list.type == WordList::ListType::QAndA
                ? QStringList{QStringLiteral("Question"), QStringLiteral("Answer")}
                : QStringList{QStringLiteral("Item"), QStringLiteral("Pair")};
            // Items go two to a row; with an odd count, value() gives an empty string for the last
            // row's second cell.
            for (qsizetype i = 0; i < list.items.size(); i += 2)
                section.rows.append({list.items[i], list.items.value(i + 1)});
        }
        p.sections.append(section);
    }
    if (!one) {
        p.title = selection.groupName;
        p.site.clear();
    }
    return p;
}

} // namespace drill
