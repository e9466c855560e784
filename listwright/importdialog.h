#pragma once
// The preview of an import: the lists a file would make, their type and length, and every
// problem found, before anything is written. The teacher may choose the delimiter of a
// text file, whether its first row is a heading, Q & A lists instead of Paired ones, and
// whether the lists go into the selected group or a new one named from the file.
#include "common/listinterchange.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace drill {

class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    // `groupName`: the selected group the lists may go into; empty when they may not (no
    // group, or the package's own lists).
    ImportDialog(const QString &path, const QString &groupName, const WordList::ItemWidth &width,
                 QWidget *parent = nullptr);

    const ListInterchange::Plan &plan() const { return m_plan; }
    bool intoNewGroup() const;
    QString newGroupName() const;

private:
    // Reads the file again with the chosen options and shows what it would make.
    void refresh();

    QString m_path;
    WordList::ItemWidth m_width;
    ListInterchange::Plan m_plan;
    QLabel *m_source = nullptr;
    QComboBox *m_delimiter = nullptr;
    QCheckBox *m_header = nullptr;
    QCheckBox *m_questionAndAnswer = nullptr;
    QRadioButton *m_intoGroup = nullptr;
    QRadioButton *m_newGroup = nullptr;
    QLineEdit *m_newGroupName = nullptr;
    QTableWidget *m_lists = nullptr;
    QLabel *m_problemsLabel = nullptr;
    QListWidget *m_problems = nullptr;
    QPushButton *m_import = nullptr;
    bool m_nameEdited = false;
    bool m_delimiterChosen = false;
};

} // namespace drill
