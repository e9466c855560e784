/*
 * Drives the list selection and list editing panels. One is a group drop-down and a list menu with
 * OK, Edit, New, Clear and Copy buttons; the other is an editor for a list's title, items and
 * type. A group catalogue and a loader for the current list sit behind them. syncGroupBox() copies
 * each catalogue change into the drop-down under the m_busy flag, so that refilling it does not
 * run groupChosen(). The list menu is rebuilt from the files when the group changes or a list is
 * saved or cleared, and applyButtons() then sets which buttons work. Messages, errors, the Go
 * button, the toolbar and item widths go through Host.
 */
#include "trainer/ui/listpages.h"

#include "common/wordlist.h"
#include "common/ui/listeditorpanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drill {

namespace {

constexpr char kEditInstructions[] =
    "To edit the word list, click within the word list and start typing. Press Enter after each item. When you "
    "are finished, click the Save button above. ";
constexpr char kViewInstructions[] =
    "This list is a preprogrammed word list and cannot be edited. Click Cancel when you are finished viewing "
    "this list.";
constexpr char kListNumberTip[] = "Select the list number for this list.";

// The group drop-down is built again each time it is opened.
class GroupBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // Runs just before the list opens, so the drop-down shows the groups as they are at that
    // moment.
    std::function<void()> beforePopup;

    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

} // namespace

ListPages::ListPages(QWidget *listPanel, QWidget *editPanel, ListAudio &audio, OptionTable &options, Host &host,
                     QObject *parent)
    : QObject(parent), m_loader(m_catalogue, audio, options), m_host(host), m_listPanel(listPanel),
      m_editPanel(editPanel)
{
    buildListPanel(listPanel);
    buildEditPanel(editPanel);
    // The editor measures items with the same host width function that saveList() passes to the
    // save, so both judge item length alike.
    m_editor->setMeasure([this](const QString &item) { return m_host.itemWidth(item); });
}

ListPages::~ListPages() = default;

void ListPages::setWordsFolder(const QString &folder) { m_loader.setWordsFolder(folder); }

void ListPages::buildListPanel(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    auto *groups = new GroupBox(panel);
    // Rebuilds the catalogue for the student of the last build or session start.
    groups->beforePopup = [this] { buildCatalogue(m_studentName); };
    m_groups = groups;
    m_groups->setObjectName(QStringLiteral("cboGroup"));
    m_groups->setAccessibleName(QStringLiteral("Group"));
    layout->addWidget(m_groups);

    m_lists = new QListWidget(panel);
    m_lists->setObjectName(QStringLiteral("lstSelectList"));
    m_lists->setAccessibleName(QStringLiteral("Lists"));
    layout->addWidget(m_lists, 1);

    m_pairedNote = new QLabel(QLatin1String(kPairedNote), panel);
    m_pairedNote->setObjectName(QStringLiteral("lblMemTrainer"));
    m_pairedNote->hide();
    layout->addWidget(m_pairedNote);

    auto *buttons = new QHBoxLayout;
    const auto add = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    m_ok = add("cmdEditSelect", QStringLiteral("OK"));
    m_edit = add("cmdEdit", QStringLiteral("Edit"));
    m_new = add("cmdNewList", QStringLiteral("New"));
    m_clear = add("cmdDeleteList", QStringLiteral("Clear"));
    m_copy = add("cmdCopy", QStringLiteral("Copy"));
    m_new->setToolTip(QStringLiteral("Make a new list of your own."));
    m_clear->setToolTip(QStringLiteral("Delete the selected list."));
    m_copy->setToolTip(QStringLiteral("Copy word lists from one student to another."));
    layout->addLayout(buttons);

    // Ignored while the drop-down is being refilled. Otherwise each clear, addItem and
    // setCurrentIndex there would select a group and rebuild the menu.
    connect(m_groups, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_busy)
            groupChosen(index);
    });
    // A double-click acts as a press on OK.
    connect(m_lists, &QListWidget::itemDoubleClicked, m_ok, &QPushButton::click);
    connect(m_ok, &QPushButton::clicked, this, &ListPages::chooseList);
    connect(m_edit, &QPushButton::clicked, this, &ListPages::editList);
    connect(m_new, &QPushButton::clicked, this, &ListPages::newList);
    connect(m_clear, &QPushButton::clicked, this, &ListPages::clearList);
    connect(m_copy, &QPushButton::clicked, this, [this] { m_host.copyRequested(); });
}

void ListPages::buildEditPanel(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    m_editor = new ListEditorPanel({QStringLiteral("Command1"), QString::fromLatin1(kItemTooLong), QString()}, panel);
    // Escape triggers the editor's Cancel, which still asks before dropping changes.
    m_editor->cancelButton()->setShortcut(QKeySequence(Qt::Key_Escape));
    layout->addWidget(m_editor, 1);

    m_listNumberFrame = new QFrame(panel);
    m_listNumberFrame->setObjectName(QStringLiteral("fraListNo"));
    auto *numberRow = new QHBoxLayout(m_listNumberFrame);
    numberRow->addWidget(new QLabel(QStringLiteral("List Number :"), m_listNumberFrame));
    m_listNumbers = new QComboBox(m_listNumberFrame);
    m_listNumbers->setObjectName(QStringLiteral("cboListNo"));
    m_listNumbers->setAccessibleName(QStringLiteral("List number"));
    m_listNumbers->setToolTip(QLatin1String(kListNumberTip));
    numberRow->addWidget(m_listNumbers);
    numberRow->addStretch();
    m_listNumberFrame->hide();
    m_editor->extrasLayout()->addWidget(m_listNumberFrame);

    // Label 0 is the edit instruction and label 1 the read-only instruction; openEditor() shows
    // one and hides the other.
    for (int i = 0; i < 2; ++i) {
        m_instructions[i] = new QLabel(QLatin1String(i == 0 ? kEditInstructions : kViewInstructions), panel);
        m_instructions[i]->setObjectName(QStringLiteral("lblEditInst_%1").arg(i));
        m_instructions[i]->setWordWrap(true);
        m_instructions[i]->hide();
        layout->addWidget(m_instructions[i]);
    }
    connect(m_editor, &ListEditorPanel::saveRequested, this, &ListPages::saveList);
    connect(m_editor, &ListEditorPanel::cancelRequested, this, &ListPages::cancelEdit);
}

QString ListPages::status(const QString &text) { return m_host.setStatusMessage(text); }

void ListPages::syncGroupBox()
{
    // The old flag is restored rather than cleared, so a caller that set m_busy (buildCatalogue)
    // keeps it set until it clears the flag itself.
    const bool wasBusy = m_busy;
    m_busy = true;
    m_groups->clear();
    for (const GroupChoice &g : m_catalogue.entries())
        m_groups->addItem(g.text, g.number);
    m_groups->setCurrentIndex(m_catalogue.selectedIndex());
    m_busy = wasBusy;
}

void ListPages::buildCatalogue(const QString &studentName)
{
    m_busy = true;
    m_studentName = studentName;
    // Groups are read fresh from the words folder for this student name.
    m_catalogue.build(m_loader.wordsFolder(), studentName);
    syncGroupBox();
    m_busy = false;
}

void ListPages::startSession(const QString &studentFolder, const QString &studentName, const IniFile &preferences,
                             OptionsFile *optionsFile)
{
    m_studentName = studentName;
    m_loader.setStudent(studentFolder, preferences, optionsFile);
    m_catalogue.setStudentName(studentName);
    syncGroupBox();
}

bool ListPages::loadRememberedList()
{
    // The selection is cleared before loading. If loading fails, catalogue index 1 is selected
    // instead.
    m_catalogue.clearSelection();
    const bool ok = loadCurrentList();
    if (!ok)
        m_catalogue.selectIndex(1);
    syncGroupBox();
    // Go may still be off from the list page of the student before, whose own group was
    // empty; the list just loaded is this student's, so Go starts on as at program start.
    m_host.setGoEnabled(true);
    return ok;
}

bool ListPages::loadCurrentList(bool running)
{
    // The loading status shows only for the length of the load.
    status(QLatin1String(kLoading));
    const Outcome outcome = m_loader.load(m_current, running);
    syncGroupBox();
    status(QString());
    // The Host is told a list was loaded even when the load failed. The errors follow through
    // reportErrors().
    m_host.listLoaded();
    if (!outcome.ok())
        m_host.reportErrors(outcome);
    return outcome.ok();
}

void ListPages::showListSelection()
{
    const ListChoice choice = m_loader.remembered();
    m_catalogue.clearSelection();
    // When the remembered group cannot be selected, catalogue index 1 is used.
    if (!m_catalogue.selectGroup(choice.group))
        m_catalogue.selectIndex(1);
    syncGroupBox();
    buildListMenu(0);
    QCoreApplication::processEvents();
    // The remembered list's row is chosen if it is in the menu, otherwise the first row. An empty
    // menu leaves no row current.
    const int index = m_menu.indexOfNumber(choice.list);
    if (index >= 0)
        m_lists->setCurrentRow(index);
    else if (!m_menu.entries.isEmpty())
        m_lists->setCurrentRow(0);

    m_host.hideActivityPage();
    m_ok->setDefault(true);
    m_listPanel->show();
    status(QLatin1String(kListSelection));
    m_lists->setFocus();
}

void ListPages::groupChosen(int index)
{
    m_catalogue.selectIndex(index);
    // A negative index, as seen while the drop-down is empty, leaves the list and menu empty
    // without reading files.
    if (index < 0) {
        m_lists->clear();
        m_menu = ListMenu();
        return;
    }
    buildListMenu(0);
    if (m_lists->isVisible())
        m_lists->setFocus();
}

void ListPages::buildListMenu(int n)
{
    m_lists->clear();
    m_pairedNote->hide();
    const int group = m_catalogue.selectedGroup();
    // No selected group (-1) is treated as group 0.
    m_menu = drill::buildListMenu(qMax(0, group), m_loader.studentFolder(), m_loader.wordsFolder());
    // On a read failure the message is shown and Host::fatal() is called. The list stays empty and
    // the buttons keep their old state.
    if (!m_menu.ok) {
        m_host.message(Icon::Critical, QLatin1String(WordList::kLoadingListsFailed) + m_menu.errorText + QLatin1Char(')'));
        m_host.fatal();
        return;
    }
    for (const ListMenuEntry &entry : m_menu.entries)
        m_lists->addItem(entry.caption);
    m_pairedNote->setVisible(m_menu.pairedNote);
    const int index = m_menu.indexFor(n);
    if (index >= 0)
        m_lists->setCurrentRow(index);
    applyButtons();
}

void ListPages::applyButtons()
{
    // Button states depend only on the group and the number of lists in the menu.
    const ListButtons b = listButtons(qMax(0, m_catalogue.selectedGroup()), int(m_menu.entries.size()));
    m_host.setGoEnabled(b.go);
    m_edit->setEnabled(b.edit);
    m_edit->setText(b.editCaption);
    m_edit->setToolTip(b.editCaption + QStringLiteral(" the selected list."));
    m_new->setEnabled(b.newList);
    m_clear->setEnabled(b.clear);
    m_copy->setEnabled(b.copy);
    // Edit and Copy are hidden unless shown is set, whether enabled or not.
    m_edit->setVisible(m_editCopyShown);
    m_copy->setVisible(m_editCopyShown);
}

void ListPages::setEditCopyShown(bool shown)
{
    m_editCopyShown = shown;
    m_edit->setVisible(shown);
    m_copy->setVisible(shown);
}

int ListPages::selectedListNumber() const
{
    const int row = m_lists->currentRow();
    // 0 when no row is current or the row lies beyond the menu's entries.
    return row >= 0 && row < m_menu.entries.size() ? m_menu.entries[row].number : 0;
}

void ListPages::chooseList()
{
    const int number = selectedListNumber();
    status(QString());
    m_loader.remember(number);
    loadCurrentList();
    // The selection panel closes whether or not the load succeeded; failures have already been
    // reported.
    m_listPanel->hide();
    m_host.listChosen();
}

void ListPages::editList()
{
    if (m_lists->currentRow() < 0)
        return;
    m_loader.remember(selectedListNumber());
    // The editor opens only after a successful load, because it is filled from m_current.
    if (!loadCurrentList())
        return;
    openEditor(false);
}

void ListPages::newList()
{
    // Number 0 marks the current list as unsaved; saveList() takes the real number from the list
    // number box.
    m_current.number = 0;
    openEditor(true);
}

void ListPages::openEditor(bool isNew)
{
    const int group = qMax(0, m_catalogue.selectedGroup());
    // Only group 0 holds the student's own lists, so only there does New pick a fresh number. In
    // other groups the editor is read-only.
    m_editingNew = isNew && group == 0;
    m_host.hideActivityPage();
    m_listPanel->hide();
    m_host.showToolbar(false);

    const bool shared = group > 0;
    m_editor->setList(m_current.title, m_current.recordItems, m_current.type);
    m_editor->setReadOnly(shared);
    m_editor->saveButton()->setVisible(!shared);
    m_instructions[0]->setVisible(!shared);
    m_instructions[1]->setVisible(shared);
    // Changes are reset after the fields are filled, so filling them does not count as an edit.
    m_editor->setChanges(false);

    if (isNew)
        status(QLatin1String(kStartNewList));
    else
        status((shared ? QStringLiteral("View") : QStringLiteral("Edit")) + QStringLiteral(" List ")
               + QString::number(m_current.number));

    m_listNumberFrame->setVisible(m_editingNew);
    if (m_editingNew) {
        m_editor->clearList();
        m_host.newListStarted();
        // When every list number is taken, a warning is shown and the list panel comes back
        // instead of the editor.
        if (!offerFreeNumbers()) {
            m_host.message(Icon::Warning, QLatin1String(kAllListsInUse));
            m_editPanel->hide();
            showListPanel();
            return;
        }
        // Reset again after the clear, so an untouched new list can be cancelled without the
        // question.
        m_editor->setChanges(false);
    }
    m_editPanel->show();
    m_editor->focusFirstField();
}

bool ListPages::offerFreeNumbers()
{
    // Read from the file, so numbers taken meanwhile on another computer are not offered.
    const ListMenu menu = drill::buildListMenu(0, m_loader.studentFolder(), m_loader.wordsFolder());
    // If the file cannot be read, the free numbers come from the menu already in memory.
    const QList<int> free = (menu.ok ? menu : m_menu).freeNumbers();
    m_listNumbers->clear();
    for (int n : free)
        m_listNumbers->addItem(QString::number(n), n);
    // The first free number is preselected.
    m_listNumbers->setCurrentIndex(0);
    return !free.isEmpty();
}

void ListPages::showListPanel()
{
    status(QLatin1String(kListSelection));
    m_listPanel->show();
    m_host.showToolbar(true);
}

void ListPages::closeEditor()
{
    m_editPanel->hide();
    showListPanel();
    m_lists->setFocus();
}

void ListPages::saveList()
{
    if (m_editor->isReadOnly())
        return;
    status(QLatin1String(kSaving));
    int number = m_current.number;
    // A new list is saved under the number chosen in the list number box.
    if (m_editingNew)
        number = m_listNumbers->currentData().toInt();

    WordList::ListDraft draft;
    draft.title = m_editor->title();
    draft.itemsText = m_editor->itemText();
    draft.type = WordList::typeOfLetter(m_editor->typeLetter());
    const WordList::ItemWidth width = [this](const QString &item) { return m_host.itemWidth(item); };
    // The record as loaded lets the save notice a file changed since; a new list is compared with
    // a blank record.
    const QByteArray loaded = m_editingNew ? WordList::blankRecord() : m_current.record;
    const WordList::SaveResult result =
        WordList::saveStudentListIfUnchanged(m_loader.studentFolder(), number, draft, width, loaded);
    switch (result.status) {
    case WordList::SaveResult::Status::Saved:
        m_editingNew = false;
        // The menu is rebuilt with the saved list as its current row before the editor closes.
        buildListMenu(number);
        closeEditor();
        break;
    case WordList::SaveResult::Status::Refused:
        status(QString());
        m_host.message(Icon::Information, result.message);
        break;
    // The editor stays open with its text, and only the status is cleared.
    case WordList::SaveResult::Status::Declined:
        status(QString());
        break;
    case WordList::SaveResult::Status::Failed:
        status(QString());
        m_host.reportErrors(Outcome::failure(result.message, result.errorText));
        break;
    case WordList::SaveResult::Status::Changed:
        // The typed list stays in the editor; a new list is offered the numbers still free.
        status(QString());
        m_host.message(Icon::Warning, result.message);
        if (m_editingNew)
            offerFreeNumbers();
        break;
    }
}

void ListPages::cancelEdit()
{
    // The question is asked only when the editor reports changes.
    if (m_editor->hasChanges() && !m_host.confirm(QLatin1String(WordList::kCancelQuestion)))
        return;
    m_editingNew = false;
    closeEditor();
}

void ListPages::clearList()
{
    // Only lists of group 0 can be cleared; no selected group counts as group 0.
    if (m_lists->currentRow() < 0 || qMax(0, m_catalogue.selectedGroup()) != 0)
        return;
    const int n = selectedListNumber();
    // For list 5 this reads "Delete list 5  -  Are you sure?".
    const QString question = QStringLiteral("Delete list ") + QString::number(n) + QStringLiteral("  -  Are you sure?");
    if (!m_host.confirm(question))
        return;
    const WordList::WriteResult written = WordList::clearStudentList(m_loader.studentFolder(), n);
    if (!written.ok) {
        m_host.reportErrors(Outcome::failure(QLatin1String(WordList::kProblemSavingList), written.errorText));
        return;
    }
    buildListMenu(n);
    // The current number follows the row that the rebuilt menu selects for n.
    m_current.number = selectedListNumber();
}

} // namespace drill
