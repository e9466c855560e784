#pragma once
// The groups of the words folder and the captions of their lists, as the records program
// names a student's current list and offers lists to set. Each group file is read once.
#include "common/studentfolder.h"
#include "common/wordlist.h"

#include <QHash>
#include <QList>
#include <QString>

namespace drill {

struct ListTitle
{
    int number = 0;
    QString caption; // "3. Farm animals", as the trainer's list menu shows it
};

class ListTitles
{
public:
    explicit ListTitles(const QString &wordsFolder);

    // Group files of the words folder, group 1 first, the others by name.
    const QList<WordList::GroupEntry> &groups() const { return m_groups; }
    // The group's name, empty when the words folder has no such group.
    QString groupName(int group) const;
    // The lists of a group file that hold something, in list order.
    const QList<ListTitle> &lists(int group);

    // "Group name: 3. Farm animals" for a remembered list; group 0 is the student's own
    // list file in `studentFolder`. A group or list that is not there says so.
    QString describe(const ListChoice &choice, const QString &studentFolder);

private:
    QString m_wordsFolder;
    QList<WordList::GroupEntry> m_groups;
    QHash<int, QList<ListTitle>> m_lists;
};

} // namespace drill
