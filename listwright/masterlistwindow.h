#pragma once
// The main window of the master list editor: the groups of the words folder and the
// lists of the selected group, with the list editing panel beside them. Group 1 holds
// the preprogrammed lists and is protected outside construction mode. Every change goes
// through GroupStore, which keeps the distribution drive's copy in step.
#include "listwright/filechooser.h"
#include "listwright/groupstore.h"
#include "listwright/listtransfer.h"

#include <optional>

#include <QWidget>

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPaintDevice;
class QPushButton;

namespace drill {

class Prompts;
class ListEditorPanel;

class MasterListWindow : public QWidget
{
    Q_OBJECT
public:
    // The window's width in drawing units, against which item widths are measured.
    static constexpr int kScaleWidth = 320;
    static constexpr int kWindowWidth = 800;
    static constexpr int kWindowHeight = 560;
    static constexpr int kFirstUserGroup = 101;
    static constexpr int kFirstConstructionGroup = 2;

    MasterListWindow(const GroupStore &store, Prompts &prompts, bool constructionMode, QWidget *parent = nullptr);

    // Lists the groups of the words folder and selects the first.
    void loadGroupCatalogue();
    // Lists the selected group (closing the gaps of cleared lists) and selects entry
    // `index` (the last one when beyond).
    void fillListBox(int index);
    bool GET_PLS(int n);
    bool SAVE_LIST();
    bool NAME_GROUP();
    void RemoveItem(QComboBox *box);
    void START_EDIT();
    void EDIT_ENABLE(bool editing);

    // Width of an item in units of the window's 320-unit scale, in its 24 point font.
    int itemWidth(const QString &item) const;
    // The same on `device` (none: the screen), for work done without the window.
    static int measureItem(const QString &item, const QPaintDevice *device = nullptr);

    int currentListNumber() const { return m_currentList; }
    int selectedGroup() const;
    bool isEditing() const { return m_editing; }
    ListEditorPanel *panel() const { return m_panel; }

public slots:
    void newList();
    void editList();
    void clearList();
    void addGroup();
    void renameGroup();
    void deleteGroup();
    void saveEdit();
    void cancelEdit();
    void insertDivisionSign();
    // Ctrl+Q: ends the program, after the cancel question when an edit has changes.
    void quit();
    // File menu: lists in and out.
    void importLists();
    void importFile(const QString &path);
    void exportLists();
    void printWorksheet();
    void saveWorksheetPdf();

public:
    // Where the file dialogs come from (the system's unless a test sets its own).
    void setFileChooser(FileChooser *chooser) { m_files = chooser; }

signals:
    // An error that ends the program was shown.
    void fatalError();
    void helpRequested();
    void quitRequested();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool isProtected() const;
    // The selected list alone, or the whole group when the teacher says so; nothing chosen
    // gives an empty selection (the teacher was told why).
    std::optional<ListTransfer::Selection> chooseLists(const QString &action);
    // Lists the groups again and selects group `number`.
    void showGroup(int number);
    void groupChosen(int index);
    void listChosen(int index);
    // Adds a group entry showing `shown`; `name` is what its file holds (empty: no name).
    void insertGroup(int number, const QString &shown, const QString &name);
    void reportDriveCopy(const QString &mirrorError);
    // Another editor changed the group since it was listed. The teacher's change was made
    // all the same: tells so (the caller lists the group again).
    void changesKept();
    // The teacher's change was not made: tells so and lists the group as it now is.
    void viewOutOfDate();

    GroupStore m_store;
    FileChooser *m_files = nullptr;
    Prompts &m_prompts;
    bool m_construction;
    int m_currentList = 0;
    QByteArray m_seen; // the selected group's file as its lists were last listed
    bool m_editing = false;

    QComboBox *m_groups = nullptr;
    QComboBox *m_lists = nullptr;
    QComboBox *m_positions = nullptr;
    QPushButton *m_newList = nullptr;
    QPushButton *m_addGroup = nullptr;
    QPushButton *m_delGroup = nullptr;
    QPushButton *m_rename = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_symbol = nullptr;
    QAction *m_saveKey = nullptr;
    QAction *m_cancelKey = nullptr;
    QLineEdit *m_audio = nullptr;
    QLabel *m_audioLabel = nullptr;
    ListEditorPanel *m_panel = nullptr;
};

} // namespace drill
