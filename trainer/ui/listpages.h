#pragma once
// The trainer's list pages: "List Selection" (picList: the group drop-down, the list menu
// and its buttons) and the list editor (picEdit: the shared editor panel with the
// trainer's instructions and list number box), with the flows between them: choosing a
// list, viewing, editing, making and clearing the student's own lists. The current list
// that the exercises read is kept here.
#include "common/outcome.h"
#include "common/usermessage.h"
#include "trainer/lists/catalogue.h"
#include "trainer/lists/listloader.h"

#include <QObject>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace drill {

class ListAudio;
class ListEditorPanel;
class OptionTable;
class OptionsFile;

class ListPages : public QObject
{
    Q_OBJECT
public:
    static constexpr char kListSelection[] = "List Selection";
    static constexpr char kLoading[] = "Loading ...";
    static constexpr char kSaving[] = "Saving ...";
    static constexpr char kStartNewList[] = "Start New List";
    static constexpr char kAllListsInUse[] = "Cannot add list. All 50 lists are in use.";
    static constexpr char kItemTooLong[] = "Warning!!!  Item is too long to flash!";
    static constexpr char kPairedNote[] = "* To be used with Vavera Duzivod.";

    using Icon = MessageIcon;

    // What the pages ask of the program around them; ListsAndOptions implements it.
    class Host
    {
    public:
        virtual ~Host() = default;
        // Puts the text into the status bar's message panel; gives the text it replaced.
        virtual QString setStatusMessage(const QString &text) = 0;
        virtual void reportErrors(const Outcome &outcome) = 0;
        // Yes/No question titled "Attention"; true for Yes.
        virtual bool confirm(const QString &question) = 0;
        // A message box titled "Attention".
        virtual void message(Icon icon, const QString &text) = 0;
        // A failure that ends the program (its message has been shown).
        virtual void fatal() = 0;
        // Hide the activity page and its help frame.
        virtual void hideActivityPage() = 0;
        virtual void showToolbar(bool shown) = 0;
        // A list was chosen and loaded: the activity page comes back (List chosen).
        virtual void listChosen() = 0;
        // The current list changed: list names, audio notice.
        virtual void listLoaded() = 0;
        // Go is enabled exactly when the list menu has entries.
        virtual void setGoEnabled(bool enabled) = 0;
        // A new list is being made: the option button 0 is selected.
        virtual void newListStarted() = 0;
        // Width of an item in the flash measure.
        virtual int itemWidth(const QString &item) const = 0;
        // The Copy button (copy mode of the student's lists).
        virtual void copyRequested() = 0;
    };

    // `listPanel` is picList, `editPanel` picEdit.
    ListPages(QWidget *listPanel, QWidget *editPanel, ListAudio &audio, OptionTable &options, Host &host,
              QObject *parent = nullptr);
    ~ListPages() override;

    void setWordsFolder(const QString &folder);

    // Start-up: the group drop-down from the words folder.
    void buildCatalogue(const QString &studentName = QString());
    // Sign-in: the student's files; entry 0 becomes "Lists for " + name.
    void startSession(const QString &studentFolder, const QString &studentName, const IniFile &preferences,
                      OptionsFile *optionsFile);
    // Sign-in step 12: clears the group selection and loads the remembered list; when
    // that fails, group entry 1 is selected.
    bool loadRememberedList();

    // Load current list: true on success; failures go to the error reporter. During a run
    // the options are not loaded again.
    bool loadCurrentList(bool running = false);
    void showListSelection();
    void chooseList();
    void editList();
    void newList();
    void saveList();
    void cancelEdit();
    void clearList();
    // Builds the menu of the selected group and selects list n (0: the first).
    void buildListMenu(int n);

    // Edit/View and Copy are shown only while an activity (6 or 7) is chosen.
    void setEditCopyShown(bool shown);

    const CurrentList &current() const { return m_current; }
    CurrentList &current() { return m_current; }
    GroupCatalogue &catalogue() { return m_catalogue; }
    ListLoader &loader() { return m_loader; }
    const ListMenu &menu() const { return m_menu; }
    ListEditorPanel *editor() const { return m_editor; }
    // The number of the selected menu entry, 0 when none is selected.
    int selectedListNumber() const;

private:
    void buildListPanel(QWidget *panel);
    void buildEditPanel(QWidget *panel);
    void syncGroupBox();
    void groupChosen(int index);
    void openEditor(bool isNew);
    void closeEditor();
    void showListPanel();
    // Fills the list number box of a new list with the numbers the list file has free;
    // false when none is.
    bool offerFreeNumbers();
    void applyButtons();
    QString status(const QString &text);

    CurrentList m_current;
    GroupCatalogue m_catalogue;
    ListLoader m_loader;
    ListMenu m_menu;
    Host &m_host;
    QString m_studentName;
    bool m_busy = false;
    bool m_editCopyShown = true;
    bool m_editingNew = false;

    QWidget *m_listPanel = nullptr;
    QWidget *m_editPanel = nullptr;
    QComboBox *m_groups = nullptr;
    QListWidget *m_lists = nullptr;
    QLabel *m_pairedNote = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_copy = nullptr;
    ListEditorPanel *m_editor = nullptr;
    QLabel *m_instructions[2] = {};
    QFrame *m_listNumberFrame = nullptr;
    QComboBox *m_listNumbers = nullptr;
};

} // namespace drill
