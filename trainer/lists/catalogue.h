#pragma once
// The trainer's word lists as the student chooses them: the catalogue of groups (the
// student's own lists first, then group 1, then every other group of the words folder by
// name), the menu of one group's lists, the remembered list ("List Number" of
// "Student.ini") and the current list that the exercises read.
#include "common/studentfolder.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace drill {

// One entry of the group drop-down.
struct GroupChoice
{
    QString text;
    int number = 0;
};

class GroupCatalogue
{
public:
    static constexpr char kOwnListsPrefix[] = "Lists for ";

    // Reads the group files of the words folder; the entry of the student's own lists
    // (group 0) comes first, group 1 next, the others sorted by their text.
    void build(const QString &wordsFolder, const QString &studentName);
    void setStudentName(const QString &name);

    const QList<GroupChoice> &entries() const { return m_entries; }
    int selectedIndex() const { return m_selected; }
    // The selected group's number, -1 when nothing is selected.
    int selectedGroup() const;
    void clearSelection() { m_selected = -1; }
    // Selects the group with this number; false (selection unchanged) when it is not there.
    bool selectGroup(int number);
    // Selects entry `index` when it exists.
    void selectIndex(int index);
    int indexOf(int number) const;

private:
    QList<GroupChoice> m_entries;
    int m_selected = -1;
};

// One line of the list menu.
struct ListMenuEntry
{
    QString caption;
    int number = 0;
};

struct ListMenu
{
    QList<ListMenuEntry> entries;
    bool pairedNote = false; // "* To be used with Vavera Duzivod." shows
    bool ok = true;
    QString errorText; // the system's description when the file could not be read

    // The entry for list n: the first whose number is n or more, else the last; the
    // first entry for n = 0; -1 when the menu is empty.
    int indexFor(int n) const;
    // The entry whose number equals n, -1 when none does.
    int indexOfNumber(int n) const;
    // Numbers 1 to 50 that no entry uses, in ascending order.
    QList<int> freeNumbers() const;
};

// Builds the menu of group `group` from its list file.
ListMenu buildListMenu(int group, const QString &studentFolder, const QString &wordsFolder);

// Which list page buttons are enabled for a menu of `entries` lines of group `group`.
struct ListButtons
{
    bool go = false;
    bool edit = false;
    bool newList = false;
    bool clear = false;
    bool copy = false;
    QString editCaption; // "Edit" for the own lists, "View" otherwise
};
ListButtons listButtons(int group, int entries);

// The list the exercises work on.
struct CurrentList
{
    static constexpr int kKeptItems = 101;
    static constexpr char kEmptyCaption[] = " < EMPTY LIST >";

    int number = 0;
    QChar type = QLatin1Char('N');
    QStringList items; // at most the first 101: what the exercises run
    int itemCount = 0; // every item of the list
    // Every item of the record, which the editor shows and writes back whole.
    QStringList recordItems;
    // The record's bytes as loaded: a save writes the list back only while the file still
    // holds them (another computer signed in as the same student may have changed it).
    QByteArray record;
    QString title;
    QString audioName;
    QString caption;
    bool audio = false;       // the recordings are installed
    bool audioNotice = false; // the list names an archive that is not installed

    // number + ". " + " < EMPTY LIST >", the title, or up to three items (" ..." after more).
    static QString captionFor(int number, const QString &title, const QStringList &items);
};

} // namespace drill
