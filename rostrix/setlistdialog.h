#pragma once
// "Set Current List...": the teacher picks a group of the words folder and one of its
// lists, to become the current list of the students chosen in the class overview.
#include "common/studentfolder.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace drill {

class ListTitles;

class SetListDialog : public QDialog
{
    Q_OBJECT

public:
    SetListDialog(ListTitles &titles, int students, QWidget *parent = nullptr);

    ListChoice choice() const;

private:
    void showLists();

    ListTitles &m_titles;
    QComboBox *m_group = nullptr;
    QListWidget *m_lists = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace drill
