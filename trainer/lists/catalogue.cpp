/*
 * Builds and queries the group drop-down, the menu of one group's lists, the list page's button
 * states and the list captions. GroupCatalogue::build keeps the selection across rebuilds by group
 * number: it reads the selected number before clearing, then reselects it, falling back to entry
 * 1. buildListMenu numbers lists by record position and skips records whose caption is not listed,
 * so menu indexes and list numbers differ. indexFor and indexOfNumber translate list numbers into
 * menu indexes.
 */
#include "trainer/lists/catalogue.h"

#include "common/wordlist.h"

#include <QFileInfo>

namespace drill {

namespace {

} // namespace

void GroupCatalogue::build(const QString &wordsFolder, const QString &studentName)
{
    // Read before the clear below, after which selectedGroup would return -1.
    const int remembered = selectedGroup();
    m_entries.clear();
    QList<GroupChoice> others;
    bool haveOne = false;
    GroupChoice one;
    for (const WordList::GroupEntry &group : WordList::listGroups(wordsFolder)) {
        if (group.number == 1) {
            one = GroupChoice{group.name, 1};
            haveOne = true;
            continue;
        }
        const GroupChoice choice{group.name, group.number};
        // upper_bound places a new choice after all equal texts, so groups whose names match
        // ignoring case keep the order listGroups gave them.
        auto at = std::upper_bound(others.begin(), others.end(), choice, [](const GroupChoice &a, const GroupChoice &b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
        others.insert(at, choice);
    }
    // Entry 0 is always the student's own lists (group 0), whatever the folder holds;
    // setStudentName renames index 0 on that basis.
    m_entries.append(GroupChoice{QLatin1String(kOwnListsPrefix) + studentName, 0});
    if (haveOne)
        m_entries.append(one);
    m_entries.append(others);
    // Reset first so a failed reselect leaves no index into the old entries; a remembered 0
    // reselects the own lists at entry 0.
    m_selected = -1;
    // Index 1 is group 1 when it exists, else the first other group by name; with only entry 0,
    // selectIndex leaves nothing selected.
    if (remembered < 0 || !selectGroup(remembered))
        selectIndex(1);
}

void GroupCatalogue::setStudentName(const QString &name)
{
    // Before any build there is no entry 0, so a placeholder with number 0 is made for the rename.
    if (m_entries.isEmpty())
        m_entries.append(GroupChoice{QString(), 0});
    m_entries[0].text = QLatin1String(kOwnListsPrefix) + name;
}

int GroupCatalogue::selectedGroup() const
{
    return m_selected >= 0 && m_selected < m_entries.size() ? m_entries[m_selected].number : -1;
}

int GroupCatalogue::indexOf(int number) const
{
    // Returns the first entry with that number.
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].number == number)
            return i;
    return -1;
}

bool GroupCatalogue::selectGroup(int number)
{
    const int index = indexOf(number);
    if (index < 0)
        return false;
    m_selected = index;
    return true;
}

void GroupCatalogue::selectIndex(int index)
{
    if (index >= 0 && index < m_entries.size())
        m_selected = index;
}

int ListMenu::indexFor(int n) const
{
    if (entries.isEmpty())
        return -1;
    if (n <= 0)
        return 0;
    // Relies on entries ascending by number, as buildListMenu appends them; e.g. numbers 2, 5, 9
    // with n = 3 give index 1 (number 5), and n = 10 gives the last, index 2.
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].number >= n)
            return i;
    return int(entries.size()) - 1;
}

int ListMenu::indexOfNumber(int n) const
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].number == n)
            return i;
    return -1;
}

QList<int> ListMenu::freeNumbers() const
{
    QList<int> free;
    // Calls indexOfNumber once for each n, a linear search each time.
    for (int n = 1; n <= WordList::kStudentListCount; ++n)
        if (indexOfNumber(n) < 0)
            free.append(n);
    return free;
}

ListMenu buildListMenu(int group, const QString &studentFolder, const QString &wordsFolder)
{
    ListMenu menu;
    const QString path = WordList::listFilePath(group, studentFolder, wordsFolder);
    // The record number of list 1 of this group; records are read from there on.
    const qint64 first = WordList::recordNumber(group, 1);
    // A group file deleted meanwhile, or a student list file not made yet, has no lists.
    if (!QFileInfo::exists(path))
        return menu;
    const WordList::RecordsRead read = WordList::readRecords(path, first);
    if (!read.ok) {
        menu.ok = false;
        menu.errorText = read.errorText;
        return menu;
    }
    for (qsizetype i = 0; i < read.records.size(); ++i) {
        const WordList::Caption caption = WordList::captionOfRecord(read.records[i]);
        if (!caption.listed)
            continue;
        // For group 0 the list number is the record number first + i; for other groups it is one
        // less, e.g. with first = 1, record i = 2 is list 3 of group 0 but list 2 of another
        // group.
        const int number = int(first + i) - (group == 0 ? 0 : 1);
        menu.entries.append(ListMenuEntry{caption.text(number, true), number});
        // Stays on once any listed record has a paired caption.
        menu.pairedNote = menu.pairedNote || caption.paired;
    }
    return menu;
}

ListButtons listButtons(int group, int entries)
{
    ListButtons b;
    const bool own = group == 0;
    b.go = entries > 0;
    b.edit = entries > 0;
    // entries counts menu lines, so New stays on until the own menu shows kStudentListCount lists.
    b.newList = own && entries < WordList::kStudentListCount;
    b.clear = own && entries > 0;
    b.copy = own && entries > 0;
    b.editCaption = own ? QStringLiteral("Edit") : QStringLiteral("View");
    return b;
}

QString CurrentList::captionFor(int number, const QString &title, const QStringList &items)
{
    QString name;
    // An empty list wins over a title; e.g. number 4, no title, items a, b, c, d give "4. a, b, c
    // ...".
    if (items.isEmpty())
        name = QLatin1String(kEmptyCaption);
    else if (!title.isEmpty())
        name = title;
    else
        name = items.mid(0, 3).join(QStringLiteral(", ")) + (items.size() > 3 ? QStringLiteral(" ...") : QString());
    return QString::number(number) + QStringLiteral(". ") + name;
}

} // namespace drill
