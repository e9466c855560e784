/*
 * Implements the master list editor window: group, list and position boxes on the left, a
 * ListEditorPanel for the selected list, and a File menu for import, export, printing and PDF.
 * fillListBox reads one group's records from GroupStore together with a "seen" token kept in
 * m_seen, and GET_PLS loads one record into the panel. Every write (placeList, appendList,
 * setName, remove) hands m_seen back, so the store can refuse a stale write or merge it with
 * changes made on another computer. EDIT_ENABLE switches between browsing and editing and also
 * turns the save and cancel keys on or off. Group 1 can never be deleted, and outside construction
 * mode its lists can only be viewed.
 */
#include "listwright/masterlistwindow.h"

#include "common/ui/listeditorpanel.h"
#include "common/ui/prompts.h"
#include "common/ui/tableprintout.h"
#include "common/wordlist.h"
#include "listwright/importdialog.h"
#include "listwright/programtexts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace drill {

namespace {

constexpr char kCannotAddLists[] = "You cannot add lists to this group. Please select or add another group first.";
constexpr char kCannotClearLists[] = "You cannot clear lists in this group.";
constexpr char kClearQuestion[] = "Clear the selected list. Are you sure?";
constexpr char kAddGroupQuestion[] = "Add a new Group of Lists - Are you sure?";
constexpr char kCannotRename[] = "You cannot rename this group.";
constexpr char kNamePrompt[] = "Please enter the new name for this Group.";
constexpr char kCannotDelete[] = "You cannot delete this group.";
constexpr char kDeleteQuestion[] =
    "Delete the selected Group - ARE YOU SURE? All lists in the group will be permanently deleted.";
constexpr char kViewOnly[] = "You cannot edit lists in this group, but you can view them.";
constexpr char kNewListRecord[] = "~New List\t";
constexpr QChar kDivisionSign(0x00F7);

// Messages for failures the editor reports beyond those above.
constexpr char kNoFreeGroup[] = "No more groups can be added: group numbers up to 999 are all in use.";
constexpr char kGroupNotWritten[] = "The group file could not be written: ";
constexpr char kGroupNotDeleted[] = "The group could not be deleted: ";
constexpr char kDriveCopyNotWritten[] =
    "The lists on this computer were changed, but their copy on the distribution drive could not be "
    "written: ";
constexpr char kRecordCompleted[] =
    "The file of this group was cut short inside a list. The missing part of that list was filled with "
    "spaces.";
// %1 takes the group number, so an unnamed group 12 is shown as "Group 12 (no name)".
constexpr char kUnnamedGroup[] = "Group %1 (no name)";
constexpr char kChangedNotSaved[] = "The lists were changed on another computer; your change was not saved";
constexpr char kChangedSaved[] =
    "The lists were changed on another computer; your change was saved with those changes";

// The group entries keep their number and the name their file holds; an unnamed group
// shows a placeholder as its text, which is not its name.
constexpr int kNumberRole = Qt::UserRole;
// NAME_GROUP seeds its rename prompt from this role, so an unnamed group starts with an empty
// answer rather than the placeholder.
constexpr int kNameRole = Qt::UserRole + 1;

QString attention() { return QString::fromLatin1(kAttention); }
QString text(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

MasterListWindow::MasterListWindow(const GroupStore &store, Prompts &prompts, bool constructionMode, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
    , m_prompts(prompts)
    , m_construction(constructionMode)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(text(ProgramTexts::kDesignTitle));
    setAcceptDrops(true); // a list file dropped on the window is imported

    auto *layout = new QHBoxLayout(this);
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("mnuBar"));
    QMenu *file = menus->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Builds each File menu action with an object name and connects it to a member slot of this
    // window.
    const auto item = [this, file](const char *name, const QString &caption, void (MasterListWindow::*slot)()) {
        QAction *action = file->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
    };
    item("mnuImport", QStringLiteral("Import Lists..."), &MasterListWindow::importLists);
    item("mnuExport", QStringLiteral("Export..."), &MasterListWindow::exportLists);
    file->addSeparator();
    item("mnuPrint", QStringLiteral("Print..."), &MasterListWindow::printWorksheet);
    item("mnuSavePdf", QStringLiteral("Save as PDF..."), &MasterListWindow::saveWorksheetPdf);
    layout->setMenuBar(menus);
    auto *left = new QGridLayout;
    layout->addLayout(left);

    auto button = [this](const char *name, const QString &caption, const QString &tip) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        return b;
    };

    left->addWidget(new QLabel(QStringLiteral("Select Group"), this), 0, 0, 1, 3);
    m_groups = new QComboBox(this);
    m_groups->setObjectName(QStringLiteral("cboGroup"));
    m_groups->setAccessibleName(QStringLiteral("Group"));
    m_groups->setToolTip(QStringLiteral("Select a group of lists."));
    m_groups->setMinimumWidth(230);
    left->addWidget(m_groups, 1, 0, 1, 3);
    m_addGroup = button("cmdAddGroup", QStringLiteral("Add"), QStringLiteral("Add a new Group"));
    m_delGroup = button("cmdDelGroup", QStringLiteral("Delete"), QStringLiteral("Delete the selected Group"));
    m_rename = button("cmdRename", QStringLiteral("Rename"), QStringLiteral("Rename the selected Group"));
    left->addWidget(m_addGroup, 2, 0);
    left->addWidget(m_delGroup, 2, 1);
    left->addWidget(m_rename, 2, 2);

    left->addWidget(new QLabel(QStringLiteral("Select List"), this), 3, 0, 1, 3);
    m_lists = new QComboBox(this);
    m_lists->setObjectName(QStringLiteral("cboList"));
    m_lists->setToolTip(QStringLiteral("Select a spelling list."));
    left->addWidget(m_lists, 4, 0, 1, 3);
    m_newList = button("cmdNewList", QStringLiteral("New"), QStringLiteral("Add a new list to the selected Group."));
    m_edit = button("cmdEdit", QStringLiteral("Edit"), QStringLiteral("Edit the selected word list."));
    m_clear = button("cmdDelete", QStringLiteral("Clear"), QStringLiteral("Clear the selected word list."));
    left->addWidget(m_newList, 5, 0);
    left->addWidget(m_edit, 5, 1);
    left->addWidget(m_clear, 5, 2);
    left->setRowStretch(6, 1);
    auto *manual = button("Command6", QStringLiteral("Manual"), QStringLiteral("Click here for instructions."));
    left->addWidget(manual, 7, 0);

    m_panel = new ListEditorPanel({QStringLiteral("cmdEditCancel"), text(ProgramTexts::kItemTooLong),
                                   text(ProgramTexts::kListTypesNote)},
                                  this);
    // The panel measures items with the same width rule that SAVE_LIST passes to
    // buildEditorRecord, so its too-long warning agrees with the check made at save time.
    m_panel->setMeasure([this](const QString &item) { return itemWidth(item); });
    layout->addWidget(m_panel, 1);

    auto *extras = m_panel->extrasLayout();
    extras->addWidget(new QLabel(QStringLiteral("Position:"), this));
    m_positions = new QComboBox(this);
    m_positions->setObjectName(QStringLiteral("cboPos"));
    m_positions->setToolTip(QStringLiteral("Select a new position within the group."));
    extras->addWidget(m_positions);
    m_symbol = button("cmdSymbol", QString(kDivisionSign), QStringLiteral("Click here to insert a division sign."));
    m_symbol->setFocusPolicy(Qt::NoFocus);
    extras->addWidget(m_symbol);
    m_audioLabel = new QLabel(QStringLiteral("Audio:"), this);
    m_audioLabel->setObjectName(QStringLiteral("lblAudio"));
    m_audio = new QLineEdit(this);
    m_audio->setObjectName(QStringLiteral("txtAudio"));
    m_audio->setAccessibleName(QStringLiteral("Audio"));
    m_audio->setMaxLength(WordList::kAudioNameBoxMax);
    m_audio->setToolTip(QStringLiteral("The name of the RAR archive file containing the audio files, if any."));
    extras->addWidget(m_audioLabel);
    extras->addWidget(m_audio, 1);
    // The audio box is hidden outside construction mode, but GET_PLS still fills it and SAVE_LIST
    // still reads it, so a list keeps its audio name when a user who cannot see the box edits it.
    m_audioLabel->setVisible(m_construction);
    m_audio->setVisible(m_construction);
    extras->addStretch();

    // Index changes in the boxes drive groupChosen and listChosen; many methods below block these
    // signals with QSignalBlocker and call the handlers directly, so each reload happens exactly
    // once and in a known order.
    connect(m_groups, &QComboBox::currentIndexChanged, this, &MasterListWindow::groupChosen);
    connect(m_lists, &QComboBox::currentIndexChanged, this, &MasterListWindow::listChosen);
    connect(m_newList, &QPushButton::clicked, this, &MasterListWindow::newList);
    connect(m_edit, &QPushButton::clicked, this, &MasterListWindow::editList);
    connect(m_clear, &QPushButton::clicked, this, &MasterListWindow::clearList);
    connect(m_addGroup, &QPushButton::clicked, this, &MasterListWindow::addGroup);
    connect(m_rename, &QPushButton::clicked, this, &MasterListWindow::renameGroup);
    connect(m_delGroup, &QPushButton::clicked, this, &MasterListWindow::deleteGroup);
    connect(m_symbol, &QPushButton::clicked, this, &MasterListWindow::insertDivisionSign);
    connect(manual, &QPushButton::clicked, this, &MasterListWindow::helpRequested);
    connect(m_panel, &ListEditorPanel::saveRequested, this, &MasterListWindow::saveEdit);
    connect(m_panel, &ListEditorPanel::cancelRequested, this, &MasterListWindow::cancelEdit);

    // Keys for working without the mouse: Ctrl+S saves and Esc cancels while a list is
    // edited (both do nothing otherwise), Ctrl+Q quits.
    const auto key = [this](const char *name, const QKeySequence &keys, void (MasterListWindow::*slot)()) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // A WindowShortcut fires while any widget of this window has focus, not only the item box.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_saveKey = key("keySave", QKeySequence(Qt::CTRL | Qt::Key_S), &MasterListWindow::saveEdit);
    m_cancelKey = key("keyCancel", QKeySequence(Qt::Key_Escape), &MasterListWindow::cancelEdit);
    key("keyQuit", QKeySequence(Qt::CTRL | Qt::Key_Q), &MasterListWindow::quit);

    // Starts in browse mode, which also disables the save and cancel key actions, so Ctrl+S and
    // Esc do nothing until a list is edited.
    EDIT_ENABLE(false);

    // The menu bar sits above the window's old area, which keeps its size unless a larger
    // text size needs more room.
    layout->activate();
    // The window is fixed at the base size plus the menu bar's height, grown to the layout's
    // minimum when a larger text size needs more room.
    setFixedSize(QSize(kWindowWidth, kWindowHeight + menus->sizeHint().height()).expandedTo(layout->totalMinimumSize()));
}

int MasterListWindow::itemWidth(const QString &item) const
{
    // Measuring against this window uses its screen's resolution; the static measureItem without a
    // device uses the default font metrics instead, as the headless transfer command does.
    return measureItem(item, this);
}

// Returns the width of an item in 24-point sans-serif type, scaled by kScaleWidth / kWindowWidth
// and rounded: if the text advance were 400 and kScaleWidth were half of kWindowWidth, the result
// would be 200.
int MasterListWindow::measureItem(const QString &item, const QPaintDevice *device)
{
    // The style hint lets font matching fall back to some sans-serif face when the named family is
    // not installed.
    QFont font(QStringLiteral("MS Sans Serif"), 24);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(false);
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    return int(std::lround(metrics.horizontalAdvance(item) * kScaleWidth / kWindowWidth));
}

int MasterListWindow::selectedGroup() const
{
    // Returns 0 when no group is selected; callers treat any number of 0 or less as no group.
    return m_groups->currentIndex() < 0 ? 0 : m_groups->currentData(kNumberRole).toInt();
}

bool MasterListWindow::isProtected() const
{
    // Group 1 is protected only outside construction mode.
    return selectedGroup() == 1 && !m_construction;
}

void MasterListWindow::insertGroup(int number, const QString &shown, const QString &name)
{
    // Blocking stops the first insertion into an empty box from silently making it current and
    // firing groupChosen partway through.
    const QSignalBlocker blocker(m_groups);
    int at = 0;
    // Group 1 always goes to index 0.
    if (number != 1) {
        // Sorted by text, after group 1 at the top.
        at = m_groups->count() > 0 && m_groups->itemData(0, kNumberRole).toInt() == 1 ? 1 : 0;
        while (at < m_groups->count() && m_groups->itemText(at).compare(shown, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    m_groups->insertItem(at, shown, number);
    // The stored name is kept apart from the shown text, which may be a placeholder.
    m_groups->setItemData(at, name, kNameRole);
}

void MasterListWindow::loadGroupCatalogue()
{
    {
        const QSignalBlocker blocker(m_groups);
        // Clearing is blocked so that no groupChosen(-1) runs while the catalogue is being
        // rebuilt.
        m_groups->clear();
    }
    const QList<WordList::GroupEntry> groups = WordList::listGroups(m_store.wordsFolder());
    for (const WordList::GroupEntry &g : groups)
        insertGroup(g.number, g.name.isEmpty() ? text(kUnnamedGroup).arg(g.number) : g.name, g.name);
    if (m_groups->count() > 0) {
        {
            const QSignalBlocker blocker(m_groups);
            // After the blocked inserts the first entry may already be current without any signal,
            // so the index is set under a blocker and groupChosen is called directly to load that
            // group's lists for certain.
            m_groups->setCurrentIndex(0);
        }
        groupChosen(0);
    } else {
        // An empty catalogue resets the lists, positions, panel and token and leaves browse mode
        // with nothing to edit.
        groupChosen(-1);
    }
}

void MasterListWindow::groupChosen(int index)
{
    if (index < 0) {
        const QSignalBlocker lists(m_lists), positions(m_positions);
        m_lists->clear();
        m_positions->clear();
        m_panel->clearList();
        m_audio->clear();
        // Clearing the token means no later write can reuse the token of a group that is no longer
        // shown.
        m_seen.clear();
        EDIT_ENABLE(false);
        return;
    }
    // A newly chosen group always opens at its first list.
    fillListBox(0);
}

void MasterListWindow::fillListBox(int index)
{
    const int group = selectedGroup();
    const GroupStore::Lists lists = m_store.lists(group);
    // The token read with the lists is remembered here, and every later write of this group passes
    // it back to the store.
    m_seen = lists.seen;
    {
        // Both boxes are refilled under blockers so that listChosen does not fire for each added
        // item. With 3 records, the list box gets data 1, 2 and 3 (1-based list numbers) and the
        // position box gets "1", "2" and "3".
        const QSignalBlocker blockLists(m_lists), blockPositions(m_positions);
        m_lists->clear();
        m_positions->clear();
        for (int k = 1; k <= lists.records.size(); ++k) {
            m_lists->addItem(WordList::captionOfRecord(lists.records[k - 1]).text(k, false), k);
            m_positions->addItem(QString::number(k));
        }
    }
    // The boxes are filled before a load error is reported; fatalError then ends the program with
    // exit code 1.
    if (!lists.error.isEmpty()) {
        m_prompts.tell(attention(), text(WordList::kLoadingListsFailed) + lists.error + QLatin1Char(')'),
                       Prompts::Icon::Critical);
        emit fatalError();
        return;
    }
    // The notices below only inform: a record cut short and padded with spaces, a group file that
    // could not be rewritten, and a drive copy that could not be written.
    if (lists.completedRecord)
        m_prompts.tell(attention(), text(kRecordCompleted), Prompts::Icon::Information);
    if (!lists.writeError.isEmpty())
        m_prompts.tell(attention(), text(kGroupNotWritten) + lists.writeError, Prompts::Icon::Warning);
    reportDriveCopy(lists.mirrorError);

    // An index past the end selects the last list, for example 5 with 3 lists becomes 2; an empty
    // group gives -1.
    if (index >= m_lists->count())
        index = m_lists->count() - 1;
    m_panel->clearList();
    m_audio->clear();
    m_panel->setChanges(false);
    {
        // The index is set under a blocker and GET_PLS is called below, so the record loads once
        // even when the index does not change.
        const QSignalBlocker blocker(m_lists);
        m_lists->setCurrentIndex(index);
    }
    // The buttons are recomputed here because the number of lists may have changed; EDIT_ENABLE
    // applies the same rules.
    m_newList->setEnabled(!m_editing && m_groups->currentIndex() >= 0);
    m_edit->setEnabled(index >= 0 && !m_editing);
    m_clear->setEnabled(index >= 0 && !m_editing);
    if (index >= 0)
        GET_PLS(m_lists->itemData(index).toInt());
}

void MasterListWindow::listChosen(int index)
{
    // The -1 sent when the box is cleared is ignored.
    if (index >= 0)
        GET_PLS(m_lists->itemData(index).toInt());
}

bool MasterListWindow::GET_PLS(int n)
{
    // List numbers are 1-based; 0 or less means that no list is selected.
    if (n <= 0)
        return false;
    m_currentList = n;
    const GroupStore::Record rec = m_store.list(selectedGroup(), n);
    m_panel->clearList();
    m_audio->clear();
    {
        const QSignalBlocker blocker(m_positions);
        // The position box follows the list's own place, so SAVE_LIST keeps the list where it is
        // unless the user picks another position.
        m_positions->setCurrentIndex(n - 1);
    }
    // The record is parsed and shown even when the store reports an error, and the false return
    // keeps cancelEdit in edit mode.
    const WordList::ListRecord list = WordList::parseRecord(rec.bytes);
    m_panel->setList(list.title, list.items, list.typeLetter());
    m_audio->setText(list.audioName);
    if (!rec.error.isEmpty()) {
        m_prompts.tell(attention(), text(WordList::kErrorLoadingList) + rec.error, Prompts::Icon::Warning);
        return false;
    }
    return true;
}

bool MasterListWindow::SAVE_LIST()
{
    // The draft is built from the panel's fields and the audio box, with the list type taken from
    // the panel's type letter.
    const WordList::ListDraft draft{m_panel->title(), m_audio->text(), m_panel->itemText(),
                                    WordList::typeOfLetter(m_panel->typeLetter())};
    // buildEditorRecord checks item widths with itemWidth and may ask yes/no questions; Declined
    // means the user answered no, so nothing is written and editing continues.
    const WordList::BuiltRecord built = WordList::buildEditorRecord(
        draft, [this](const QString &item) { return itemWidth(item); },
        [this](const QString &question) { return m_prompts.yesNo(attention(), question, Prompts::Icon::Question); });
    if (built.status == WordList::BuiltRecord::Status::Declined)
        return false;
    if (!built.ok()) {
        m_prompts.tell(attention(), built.message, Prompts::Icon::Information);
        return false;
    }
    const int c = m_currentList;
    // The target is the 1-based position box value, falling back to the current place. For list 4
    // with position "2" chosen, placeList moves it to place 2 and fillListBox(1) selects it there.
    const int p = m_positions->currentIndex() >= 0 ? m_positions->currentIndex() + 1 : c;
    if (c <= 0)
        return false;
    const GroupStore::Change out = m_store.placeList(selectedGroup(), c, p, WordList::formatRecord(built.text), m_seen);
    // A stale token means the store refused the write; editing ends and viewOutOfDate reloads the
    // view, so the edit on screen is dropped.
    if (out.stale) {
        EDIT_ENABLE(false);
        viewOutOfDate();
        return false;
    }
    if (!out.ok()) {
        m_prompts.tell(text(ProgramTexts::kProgramTitle),
                       text(WordList::kErrorSavingList) + text(kGroupNotWritten) + out.error, Prompts::Icon::None);
        return false;
    }
    // This computer's list is saved; only its copy on the drive is behind.
    reportDriveCopy(out.mirrorError);
    // The save went through but was merged with changes made on another computer, so the user is
    // told.
    if (out.changedElsewhere)
        changesKept();
    // Reloading selects the list at its new place and takes a fresh token.
    fillListBox(p - 1);
    return true;
}

void MasterListWindow::newList()
{
    if (selectedGroup() <= 0)
        return;
    if (isProtected()) {
        m_prompts.tell(attention(), text(kCannotAddLists), Prompts::Icon::Warning);
        return;
    }
    // Appends a record holding kNewListRecord; out.list is its 1-based number, which is then
    // selected and opened for editing at once.
    const GroupStore::Change out = m_store.appendList(selectedGroup(), kNewListRecord, m_seen);
    if (out.stale) {
        viewOutOfDate();
        return;
    }
    if (!out.ok()) {
        m_prompts.tell(text(ProgramTexts::kProgramTitle),
                       text(WordList::kErrorSavingList) + text(kGroupNotWritten) + out.error, Prompts::Icon::None);
        return;
    }
    reportDriveCopy(out.mirrorError);
    if (out.changedElsewhere)
        changesKept();
    fillListBox(out.list - 1);
    START_EDIT();
}

void MasterListWindow::editList()
{
    START_EDIT();
}

void MasterListWindow::clearList()
{
    if (isProtected()) {
        m_prompts.tell(attention(), text(kCannotClearLists), Prompts::Icon::Warning);
        return;
    }
    if (!m_prompts.yesNo(attention(), text(kClearQuestion), Prompts::Icon::Question))
        return;
    // A cleared panel is saved through SAVE_LIST like any edit, with the same checks and
    // stale-token handling.
    m_panel->clearList();
    SAVE_LIST();
}

void MasterListWindow::addGroup()
{
    if (!m_prompts.yesNo(attention(), text(kAddGroupQuestion), Prompts::Icon::Question))
        return;
    // Claims a free group number starting from the mode's first number; a result of 0 means none
    // is free.
    const GroupStore::Claim claim = m_store.claimGroup(m_construction ? kFirstConstructionGroup : kFirstUserGroup);
    if (!claim.error.isEmpty()) {
        m_prompts.tell(attention(), text(kGroupNotWritten) + claim.error, Prompts::Icon::Warning);
        return;
    }
    const int number = claim.number;
    if (number == 0) {
        m_prompts.tell(attention(), text(kNoFreeGroup), Prompts::Icon::Warning);
        return;
    }
    // The new entry has empty text, so it sorts directly after group 1 until it is named.
    insertGroup(number, QString(), QString());
    // The first entry of an empty box is already current, without notice.
    const int at = m_groups->findData(number, kNumberRole);
    // When the new entry is already current, changing the index would not emit anything, so
    // groupChosen is called directly; otherwise setting the index loads the group through the
    // signal.
    if (m_groups->currentIndex() == at)
        groupChosen(at);
    else
        m_groups->setCurrentIndex(at);
    // When naming is cancelled or fails, the new entry is taken out of the box again.
    if (!NAME_GROUP())
        RemoveItem(m_groups);
}

void MasterListWindow::renameGroup()
{
    if (isProtected()) {
        m_prompts.tell(attention(), text(kCannotRename), Prompts::Icon::Warning);
        return;
    }
    NAME_GROUP();
}

bool MasterListWindow::NAME_GROUP()
{
    const int group = selectedGroup();
    if (group <= 0)
        return false;
    const std::optional<QString> answer = m_prompts.askText(
        attention(), text(kNamePrompt), m_groups->currentData(kNameRole).toString(), Prompts::Entry::Plain);
    // Cancelling or giving an empty name counts as failure, which makes addGroup remove a group it
    // has just added.
    if (!answer || answer->isEmpty())
        return false;
    const GroupStore::Change out = m_store.setName(group, *answer, m_seen);
    if (out.stale) {
        viewOutOfDate();
        return false;
    }
    if (!out.ok()) {
        m_prompts.tell(attention(), text(kGroupNotWritten) + out.error, Prompts::Icon::Warning);
        return false;
    }
    reportDriveCopy(out.mirrorError);
    // The entry's text is changed in place, and the box is not re-sorted.
    m_groups->setItemText(m_groups->currentIndex(), *answer);
    m_groups->setItemData(m_groups->currentIndex(), *answer, kNameRole);
    // After a merge, fillListBox reloads the lists and the token; otherwise the returned token is
    // adopted so that the next write is not refused as stale.
    if (out.changedElsewhere) {
        changesKept();
        fillListBox(m_lists->currentIndex());
    } else {
        m_seen = out.seen;
    }
    return true;
}

void MasterListWindow::deleteGroup()
{
    // Group 1 is refused even in construction mode.
    if (selectedGroup() == 1) {
        m_prompts.tell(attention(), text(kCannotDelete), Prompts::Icon::Warning);
        return;
    }
    if (m_groups->currentIndex() < 0)
        return;
    if (!m_prompts.yesNo(attention(), text(kDeleteQuestion), Prompts::Icon::Question))
        return;
    const GroupStore::Change out = m_store.remove(selectedGroup(), m_seen);
    if (out.stale) {
        viewOutOfDate();
        return;
    }
    if (!out.ok()) {
        m_prompts.tell(attention(), text(kGroupNotDeleted) + out.error, Prompts::Icon::Warning);
        return;
    }
    reportDriveCopy(out.mirrorError);
    // Removing the current entry selects the first remaining group, or resets the view when none
    // is left.
    RemoveItem(m_groups);
}

// Removes the box's current entry under a blocker and then selects index 0, which emits and loads
// that entry. An empty group box emits nothing, so groupChosen(-1) is called directly.
void MasterListWindow::RemoveItem(QComboBox *box)
{
    {
        const QSignalBlocker blocker(box);
        box->removeItem(box->currentIndex());
        box->setCurrentIndex(-1);
    }
    if (box->count() > 0)
        box->setCurrentIndex(0);
    else if (box == m_groups)
        groupChosen(-1);
}

void MasterListWindow::START_EDIT()
{
    // The change flag is reset, so cancelling before any edit asks no question.
    m_panel->setChanges(false);
    EDIT_ENABLE(true);
    // For a protected group, edit mode is entered only for viewing: Save is disabled and the items
    // are read-only.
    if (isProtected()) {
        m_prompts.tell(attention(), text(kViewOnly), Prompts::Icon::Information);
        m_panel->saveButton()->setEnabled(false);
        m_panel->itemBox()->setReadOnly(true);
    } else {
        m_panel->itemBox()->setReadOnly(false);
    }
    m_panel->focusFirstField();
}

void MasterListWindow::EDIT_ENABLE(bool editing)
{
    // m_editing also guards fillListBox's buttons, quit, import and dragging.
    m_editing = editing;
    m_saveKey->setEnabled(editing);
    m_cancelKey->setEnabled(editing);
    const QList<QWidget *> editControls{m_panel->saveButton(), m_panel->cancelButton(), m_panel->itemBox(),
                                        m_panel->titleBox(), m_audio, m_panel->typeFrame(), m_symbol,
                                        m_positions};
    // The browse controls are always enabled as the opposite of the edit controls.
    const QList<QWidget *> browseControls{m_lists, m_addGroup, m_delGroup, m_rename, m_groups};
    for (QWidget *w : editControls)
        w->setEnabled(editing);
    for (QWidget *w : browseControls)
        w->setEnabled(!editing);
    // New adds to the selected group: with no group listed there is nothing to add to.
    m_newList->setEnabled(!editing && m_groups->currentIndex() >= 0);
    const bool listSelected = m_lists->currentIndex() >= 0;
    m_edit->setEnabled(!editing && listSelected);
    m_clear->setEnabled(!editing && listSelected);
}

void MasterListWindow::saveEdit()
{
    // Edit mode ends only after a successful save; a declined or failed save leaves the edits on
    // screen.
    if (SAVE_LIST())
        EDIT_ENABLE(false);
}

void MasterListWindow::cancelEdit()
{
    // A question is asked only when the panel holds changes.
    if (m_panel->hasChanges()
        && !m_prompts.yesNo(attention(), text(WordList::kCancelQuestion), Prompts::Icon::Question))
        return;
    // Reloading the stored record discards the edits; if that load fails, the window stays in edit
    // mode.
    if (m_lists->currentIndex() >= 0 && !GET_PLS(m_lists->currentData().toInt()))
        return;
    EDIT_ENABLE(false);
}

void MasterListWindow::quit()
{
    // Unsaved edits need confirmation; quitRequested then leads the app to exit with code 0.
    if (m_editing && m_panel->hasChanges()
        && !m_prompts.yesNo(attention(), text(WordList::kCancelQuestion), Prompts::Icon::Question))
        return;
    emit quitRequested();
}

void MasterListWindow::insertDivisionSign()
{
    QPlainTextEdit *box = m_panel->itemBox();
    // Inserts only while the items can be edited, and gives focus back to the item box because the
    // button never takes focus.
    if (!box->isEnabled() || box->isReadOnly())
        return;
    box->insertPlainText(QString(kDivisionSign));
    box->setFocus();
}

void MasterListWindow::changesKept() { m_prompts.tell(attention(), text(kChangedSaved), Prompts::Icon::Information); }

void MasterListWindow::viewOutOfDate()
{
    m_prompts.tell(attention(), text(kChangedNotSaved), Prompts::Icon::Warning);
    // After the warning the view is re-read: a group that no longer exists is removed, and
    // otherwise its name and lists are refreshed.
    const int group = selectedGroup();
    if (!m_store.exists(group)) {
        // Deleted by the other editor.
        RemoveItem(m_groups);
        return;
    }
    const QString name = m_store.name(group);
    m_groups->setItemText(m_groups->currentIndex(), name.isEmpty() ? text(kUnnamedGroup).arg(group) : name);
    m_groups->setItemData(m_groups->currentIndex(), name, kNameRole);
    // When no list is selected, the index of -1 becomes 0, so the first list is shown.
    fillListBox(std::max(0, m_lists->currentIndex()));
}

void MasterListWindow::reportDriveCopy(const QString &mirrorError)
{
    if (!mirrorError.isEmpty())
        m_prompts.tell(attention(), text(kDriveCopyNotWritten) + mirrorError, Prompts::Icon::Warning);
}

namespace {

DialogFileChooser &systemFiles()
{
    // One system chooser is shared and created on first use; a set m_files takes its place.
    static DialogFileChooser chooser;
    return chooser;
}

const QString kListFiles = QStringLiteral(
    "Word lists (*.csv *.tsv *.txt *.kvtml *.xml);;CSV files (*.csv);;KVTML files (*.kvtml);;All files (*)");

} // namespace

void MasterListWindow::importLists()
{
    FileChooser &files = m_files ? *m_files : systemFiles();
    const QString path = files.openFile(this, QStringLiteral("Import Lists"), kListFiles);
    if (!path.isEmpty())
        importFile(path);
}

void MasterListWindow::importFile(const QString &path)
{
    // Import is refused while editing because it reloads the boxes and the panel.
    if (m_editing) {
        m_prompts.tell(attention(), QStringLiteral("Save or cancel the list you are editing first."),
                       Prompts::Icon::Information);
        return;
    }
    // The current group is offered as the target only when one is selected and not protected;
    // otherwise the preview receives an empty group name.
    const bool into = selectedGroup() > 0 && !isProtected();
    ImportDialog preview(path, into ? m_groups->currentText() : QString(),
                         [this](const QString &item) { return itemWidth(item); }, this);
    if (preview.exec() != QDialog::Accepted)
        return;
    // New groups are numbered from the mode's first group number.
    const ListTransfer transfer(m_store, m_construction ? kFirstConstructionGroup : kFirstUserGroup);
    // Passing group 0 asks for a new group.
    const ListTransfer::Imported imported = transfer.importInto(preview.intoNewGroup() ? 0 : selectedGroup(),
                                                                preview.plan(), preview.newGroupName());
    if (!imported.error.isEmpty()) {
        m_prompts.tell(attention(), QStringLiteral("Nothing was imported: ") + imported.error, Prompts::Icon::Warning);
        // After a failed import into a new group, the catalogue is reloaded so the box matches the
        // store.
        if (preview.intoNewGroup())
            loadGroupCatalogue();
        return;
    }
    // Shows the target group and selects the first imported list.
    showGroup(imported.group);
    fillListBox(imported.firstList - 1);
    reportDriveCopy(imported.mirrorError);
    const int refused = preview.plan().refusedItems;
    // With 3 lists and 1 refused item this reads "3 lists imported. 1 item was refused (see the
    // preview's problems)."
    m_prompts.tell(attention(),
                   (imported.count == 1 ? QStringLiteral("1 list imported.")
                                        : QStringLiteral("%1 lists imported.").arg(imported.count))
                       + (refused == 1   ? QStringLiteral(" 1 item was refused (see the preview's problems).")
                        : refused > 1 ? QStringLiteral(" %1 items were refused (see the preview's problems).").arg(refused)
                                      : QString()),
                   Prompts::Icon::Information);
}

void MasterListWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local file is accepted, and only while not editing.
    if (!m_editing && urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void MasterListWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drop checks for a single local file again; importFile checks the edit state itself.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // The preview is modal: open it once the drop has finished.
    QMetaObject::invokeMethod(this, [this, path] { importFile(path); }, Qt::QueuedConnection);
}

void MasterListWindow::showGroup(int number)
{
    // The catalogue is reloaded because the import may have added a group; selecting that group
    // emits groupChosen, which loads its lists.
    loadGroupCatalogue();
    const int at = m_groups->findData(number, kNumberRole);
    if (at >= 0 && at != m_groups->currentIndex())
        m_groups->setCurrentIndex(at);
}

std::optional<ListTransfer::Selection> MasterListWindow::chooseLists(const QString &action)
{
    const int group = selectedGroup();
    if (group <= 0) {
        m_prompts.tell(attention(), QStringLiteral("Select a group first."), Prompts::Icon::Information);
        return std::nullopt;
    }
    int list = 0;
    // The whole-group question is asked only once a list has been loaded; No, or any answer but
    // Yes, limits the selection to that list, and 0 means the whole group.
    if (m_currentList > 0) {
        const Prompts::Answer whole = m_prompts.message(
            {attention(),
             QStringLiteral("%1 the whole group \"%2\"? Choose No for the selected list only.")
                 .arg(action, m_groups->currentText()),
             Prompts::Buttons::YesNo, Prompts::Icon::Question});
        if (whole != Prompts::Answer::Yes)
            list = m_currentList;
    }
    const ListTransfer transfer(m_store, kFirstUserGroup);
    ListTransfer::Selection selection = transfer.select(group, list);
    // An empty selection is turned into an error, so export and printing never run with nothing.
    if (selection.error.isEmpty() && selection.lists.isEmpty())
        selection.error = QStringLiteral("The group has no lists.");
    if (!selection.error.isEmpty()) {
        m_prompts.tell(attention(), selection.error, Prompts::Icon::Warning);
        return std::nullopt;
    }
    return selection;
}

namespace {

QString notWritten(const QString &path, const Outcome &outcome)
{
    // The path is shown with the platform's separators, followed by the system's error text.
    return QStringLiteral("%1 could not be written (%2).").arg(QDir::toNativeSeparators(path), outcome.systemError());
}

// A file name from the group or list name: letters, digits, spaces and dashes.
QString fileNameOf(const ListTransfer::Selection &s, const QString &suffix)
{
    // A single list with a title gives its title, and anything else gives the group name; every
    // other character becomes '_'. For example, "Week 3: Animals" becomes "Week 3_ Animals.csv",
    // and an empty or all-space name becomes "lists.csv".
    QString name = s.lists.size() == 1 && !s.lists.first().list.title.isEmpty() ? s.lists.first().list.title : s.groupName;
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return (name.trimmed().isEmpty() ? QStringLiteral("lists") : name.trimmed()) + suffix;
}

} // namespace

void MasterListWindow::exportLists()
{
    const std::optional<ListTransfer::Selection> selection = chooseLists(QStringLiteral("Export"));
    if (!selection)
        return;
    FileChooser &files = m_files ? *m_files : systemFiles();
    const QString path = files.saveFile(this, QStringLiteral("Export"), fileNameOf(*selection, QStringLiteral(".csv")),
                                        QStringLiteral("CSV files (*.csv);;KVTML files (*.kvtml)"));
    if (path.isEmpty())
        return;
    const Outcome written = ListTransfer::exportTo(*selection, path);
    if (!written)
        m_prompts.tell(attention(), notWritten(path, written), Prompts::Icon::Warning);
}

void MasterListWindow::printWorksheet()
{
    // The printer is checked before the list question, so a user without a printer is not asked to
    // choose.
    if (!printerAvailable()) {
        m_prompts.tell(attention(), QStringLiteral("No printer is set up on this computer; use Save as PDF."),
                       Prompts::Icon::Information);
        return;
    }
    const std::optional<ListTransfer::Selection> selection = chooseLists(QStringLiteral("Print"));
    if (selection)
        printTablePrintout(ListTransfer::worksheet(*selection), this);
}

void MasterListWindow::saveWorksheetPdf()
{
    // Uses the same "Print" wording as printing, because both produce the same worksheet.
    const std::optional<ListTransfer::Selection> selection = chooseLists(QStringLiteral("Print"));
    if (!selection)
        return;
    FileChooser &files = m_files ? *m_files : systemFiles();
    const QString path = files.saveFile(this, QStringLiteral("Save as PDF"), fileNameOf(*selection, QStringLiteral(".pdf")),
                                        QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    const Outcome written = saveTablePrintoutAsPdf(ListTransfer::worksheet(*selection), path);
    if (!written)
        m_prompts.tell(attention(), notWritten(path, written), Prompts::Icon::Warning);
}

} // namespace drill
