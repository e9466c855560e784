/*
 * Names lists for the class view. The constructor collects and orders the group files of the words
 * folder. lists reads a group's file the first time that group is asked for and keeps its
 * captions. describe builds "group: caption" text for a student's chosen list, reading the
 * student's own list file for group 0.
 */
#include "rostrix/classview/listtitles.h"

#include <algorithm>

namespace drill {

namespace {

// Record i is list firstNumber + i; records whose caption is not listed are skipped but still
// count, so each number keeps matching its position in the file.
QList<ListTitle> titlesOf(const QList<QByteArray> &records, int firstNumber)
{
    QList<ListTitle> titles;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const WordList::Caption caption = WordList::captionOfRecord(records[i]);
        if (!caption.listed)
            continue;
        const int number = firstNumber + static_cast<int>(i);
        titles.append(ListTitle{number, caption.text(number, false)});
    }
    return titles;
}

} // namespace

ListTitles::ListTitles(const QString &wordsFolder) : m_wordsFolder(wordsFolder)
{
    m_groups = WordList::listGroups(wordsFolder);
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const WordList::GroupEntry &a, const WordList::GroupEntry &b) {
                         // Group 1 sorts before all others; the rest compare by locale-aware name,
                         // and stable_sort keeps groups with equal names in the order they were
                         // found.
                         if ((a.number == 1) != (b.number == 1))
                             return a.number == 1;
                         return a.name.localeAwareCompare(b.name) < 0;
                     });
}

QString ListTitles::groupName(int group) const
{
    for (const WordList::GroupEntry &g : m_groups) {
        if (g.number == group)
            return g.name;
    }
    return QString();
}

const QList<ListTitle> &ListTitles::lists(int group)
{
    auto found = m_lists.find(group);
    if (found != m_lists.end())
        return *found;
    QList<ListTitle> titles;
    for (const WordList::GroupEntry &g : m_groups) {
        if (g.number == group) {
            // Reading starts at the record of list 1 of the group.
            const WordList::RecordsRead read = WordList::readRecords(g.filePath, WordList::recordNumber(group, 1));
            if (read.ok)
                titles = titlesOf(read.records, 1);
            // Only the first entry with the group's number is read; an unknown group or a failed
            // read stores an empty list, so it is not read again.
            break;
        }
    }
    return *m_lists.insert(group, titles);
}

QString ListTitles::describe(const ListChoice &choice, const QString &studentFolder)
{
    QString group;
    QString list;
    // Group 0 is the student's own file, so its caption is read from the student folder and not
    // from the words folder.
    if (choice.group == 0) {
        group = QStringLiteral("Own lists");
        const WordList::RecordRead read =
            WordList::readRecord(WordList::studentListFilePath(studentFolder), WordList::recordNumber(0, choice.list));
        const WordList::Caption caption = WordList::captionOfRecord(read.record);
        if (read.ok && caption.listed)
            list = caption.text(choice.list, false);
    } else {
        group = groupName(choice.group);
        if (group.isEmpty())
            return QStringLiteral("Group %1 (not found): list %2").arg(choice.group).arg(choice.list);
        for (const ListTitle &t : lists(choice.group)) {
            if (t.number == choice.list)
                list = t.caption;
        }
    }
    // A list with no listed caption reads as, for example, "Own lists: list 4 (empty)".
    if (list.isEmpty())
        list = QStringLiteral("list %1 (empty)").arg(choice.list);
    return group + QStringLiteral(": ") + list;
}

} // namespace drill
