/*
 * Shows the four storage choices as radio buttons with help texts, a drive combo for removable
 * media and a network folder label, and on OK writes the resulting type and path through
 * StorageChoice. While open, the dialog edits m_state.storeType and storePath: they are saved at
 * construction, put back on reject and set to the written decision on accept. m_loading makes the
 * radio, combo and button handlers ignore signals while the constructor or a drive rescan sets the
 * controls.
 */
#include "rostrix/storagewindow.h"

#include "common/pathnames.h"
#include "common/ui/prompts.h"
#include "rostrix/folderpicker.h"
#include "rostrix/recordsstate.h"
#include "rostrix/storagechoice.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace drill {

namespace {

// Caption and help text of each choice, indexed by the StorageChoice numbers 0 to 3.
struct ChoiceText
{
    const char *caption;
    const char *help;
};

const ChoiceText kChoices[] = {
    {"This Computer",
     "Students only use this computer, and do not need to take their records to their teacher."},
    {"Floppy Disk Drive 'A'",
     "Students can take their records with them to other computers and their teacher's computer "
     "(if each computer has a floppy disk drive)."},
    {"Removable Media Drive:",
     "Students can take their records with them to other computers and their teacher's computer "
     "(if each computer accepts the same media)."},
    {"Shared Folder on Network",
     "Students and teachers can use other computers on the network to access their records "
     "(if each computer is setup with the same shared folder)."},
};

} // namespace

StorageWindow::StorageWindow(RecordsState &state, const DriveProvider &drives, FolderPicker &picker, Prompts &prompts,
                       QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_drives(drives)
    , m_picker(picker)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmStorage"));
    setWindowTitle(QStringLiteral("Select Student Record Storage Location"));
    setModal(true);

    auto *grid = new QGridLayout;
    auto *group = new QButtonGroup(this);
    // Button ids and the order of m_options equal the StorageChoice values, which selectedChoice
    // and selectChoice depend on.
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(kChoices[i].caption), this);
        option->setObjectName(QStringLiteral("optStorage_%1").arg(i));
        group->addButton(option, i);
        m_options.append(option);
        auto *help = new QLabel(QString::fromLatin1(kChoices[i].help), this);
        help->setObjectName(QStringLiteral("lblHelp_%1").arg(i));
        help->setWordWrap(true);
        help->setMinimumWidth(360);
        // Each choice takes an even row with its help beside it, leaving row 5 for the drive combo
        // under Removable Media and row 7 for the folder row under the network choice.
        grid->addWidget(option, i * 2, 0, Qt::AlignTop);
        grid->addWidget(help, i * 2, 1);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            if (m_loading)
                return;
            choiceClicked(i);
        });
    }

    m_media = new QComboBox(this);
    m_media->setObjectName(QStringLiteral("cboMedia"));
    m_media->setAccessibleName(QStringLiteral("Drive"));
    grid->addWidget(m_media, 5, 1, Qt::AlignLeft);
    // activated fires only on a user pick, not on setCurrentIndex, so the index changes made in
    // code below never reach mediaActivated.
    connect(m_media, &QComboBox::activated, this, [this](int index) {
        if (!m_loading)
            mediaActivated(index);
    });

    auto *pathRow = new QHBoxLayout;
    m_path = new QLabel(this);
    m_path->setObjectName(QStringLiteral("lblPath"));
    m_path->setFrameShape(QFrame::StyledPanel);
    auto *change = new QPushButton(QStringLiteral("Change Folder"), this);
    change->setObjectName(QStringLiteral("cmdChangeFolder"));
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(change);
    grid->addLayout(pathRow, 7, 1);
    // Change Folder acts like clicking the network choice: it opens the picker and checks that
    // choice only when a folder was picked.
    connect(change, &QPushButton::clicked, this, [this] {
        if (!m_loading)
            choiceClicked(StorageChoice::NetworkFolder);
    });

    m_hint = new QFrame(this);
    m_hint->setObjectName(QStringLiteral("Frame1"));
    m_hint->setFrameShape(QFrame::StyledPanel);
    auto *hintLayout = new QVBoxLayout(m_hint);
    hintLayout->addWidget(
        new QLabel(QStringLiteral("For home use, 'This Computer' is the best choice. Click OK to accept."), m_hint));
    m_hint->hide();

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &StorageWindow::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_hint);
    layout->addLayout(buttons);

    m_savedType = m_state.storeType;
    m_savedPath = m_state.storePath;
    // Cancel, Escape or closing the window restore the type and path held before the form opened,
    // undoing the home-use preset and any picked folder.
    connect(this, &QDialog::rejected, this, [this] {
        m_state.storeType = m_savedType;
        m_state.storePath = m_savedPath;
    });

    // Form load: the controls are set while clicks are ignored.
    m_loading = true;
    rebuildMedia();
    // The installer's run offers no Cancel, and neither does home use, which also presets This
    // Computer and shows the hint.
    if (m_state.startedBySetup())
        m_cancel->hide();
    if (m_state.startedForHomeUse()) {
        m_state.storeType = StoreType::Local;
        m_state.storePath = StorageChoice::localStorePath(m_state.localFolder());
        m_hint->show();
        m_cancel->hide();
    }
    const StorageChoice::Selection s =
        StorageChoice::initial(m_state.storeType, m_state.storePath, m_driveList);
    selectChoice(s.choice);
    // A mediaIndex of -1 leaves the combo without an entry; the path label is filled only for a
    // network selection.
    m_media->setCurrentIndex(s.mediaIndex);
    m_path->setText(s.pathLabel);
    m_loading = false;

    adjustSize();
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void StorageWindow::rebuildMedia()
{
    m_driveList = StorageChoice::listedDrives(m_drives.removableDrives());
    m_media->clear();
    m_media->addItems(StorageChoice::mediaEntries(m_driveList));
    // No entry is selected after a rebuild, so callers set the index again if they need one.
    m_media->setCurrentIndex(-1);
}

int StorageWindow::selectedChoice() const
{
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked())
            return i;
    return StorageChoice::NoChoice;
}

void StorageWindow::selectChoice(int index)
{
    if (index >= 0 && index < m_options.size())
        m_options[index]->setChecked(true);
}

void StorageWindow::choiceClicked(int index)
{
    // Removable drive clears the folder label and shows "(Select)" if no drive entry is chosen;
    // the network choice clears the drive entry and keeps the old folder when the picker is
    // cancelled; other choices clear both.
    switch (index) {
    case StorageChoice::RemovableDrive:
        m_path->clear();
        if (m_media->currentIndex() < 0)
            m_media->setCurrentIndex(0);
        break;
    case StorageChoice::NetworkFolder:
        m_media->setCurrentIndex(-1);
        if (!browseForFolder())
            return;
        break;
    default:
        m_path->clear();
        m_media->setCurrentIndex(-1);
        break;
    }
    selectChoice(index);
}

void StorageWindow::mediaActivated(int index)
{
    choiceClicked(StorageChoice::RemovableDrive);
    // The last entry is "(Not Listed)": once the user has inserted media the drives are read
    // again, with m_loading set while the combo is refilled, which leaves no entry selected.
    if (index == m_media->count() - 1) {
        m_prompts.message({QString::fromLatin1(kAttention),
                           QStringLiteral("Please insert the removable media, then click OK."), Prompts::Buttons::Ok,
                           Prompts::Icon::Information});
        m_loading = true;
        rebuildMedia();
        m_loading = false;
    }
}

bool StorageWindow::browseForFolder()
{
    // An empty result means the picker was cancelled.
    const QString folder = m_picker.pickFolder(parentWidget(), QString::fromLatin1(kFolderPickerTitle));
    if (folder.isEmpty())
        return false;
    // The state's path changes at once; reject restores it.
    m_state.storePath = PathNames::withSeparator(folder);
    m_path->setText(m_state.storePath);
    return true;
}

void StorageWindow::okClicked()
{
    const int choice = selectedChoice();
    if (choice == StorageChoice::NetworkFolder) {
        // A network choice without a folder opens the picker first; cancelling it keeps the form
        // open with no message.
        if (m_path->text().isEmpty() && !browseForFolder())
            return;
    }
    const StorageChoice::Decision out = StorageChoice::accept(choice, m_media->currentIndex(), m_driveList,
                                                             m_path->text(), m_state.localFolder());
    if (!out.accepted) {
        m_prompts.message({QString::fromLatin1(kAttention), out.refusal,
                           out.refusalOffersCancel ? Prompts::Buttons::OkCancel : Prompts::Buttons::Ok,
                           Prompts::Icon::Warning});
        return;
    }
    if (out.type == StoreType::Network) {
        // A network folder that is not under a mounted share is refused before anything is
        // written.
        if (const QString refusal = StorageChoice::notOnShare(out.path); !refusal.isEmpty()) {
            m_prompts.message({QString::fromLatin1(kAttention), refusal, Prompts::Buttons::Ok, Prompts::Icon::Warning});
            return;
        }
    }
    if (const QString failure = StorageChoice::store(m_state.settings, out); !failure.isEmpty()) {
        m_prompts.message({QStringLiteral("ERROR!"), failure, Prompts::Buttons::Ok, Prompts::Icon::Warning});
        return;
    }
    // The state takes the decision only after the file was written; accept() does not emit
    // rejected, so the restore handler is not reached.
    m_state.storeType = out.type;
    m_state.storePath = out.path;
    accept();
}

} // namespace drill
