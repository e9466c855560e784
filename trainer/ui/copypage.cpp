/*
 * Runs the copy page: a check list of the giving student's lists, a password box or a disk prompt,
 * and Copy and Finished buttons, all laid out on a panel it is handed. enter() must come first. It
 * fills the check list, keeps the storage settings and creates a ListCopier that has already taken
 * the giver's list file into the work folder. Each copy request (the Copy button, Return in the
 * password box, or Return in the list) passes the ticked list numbers, the storage and the
 * password to that copier. The resulting folder, message and errors go back through Host. Finished
 * only tells the Host.
 */
#include "trainer/ui/copypage.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace drill {

namespace {
// Each list item carries its list number under this role, and tickedLists() reads it back from
// there.
constexpr int kListRole = Qt::UserRole;
}

CopyPage::CopyPage(QWidget *panel, Host &host) : QObject(panel), m_panel(panel), m_host(host)
{
    m_lists = new QListWidget(panel);
    m_lists->setObjectName(QStringLiteral("lstLists"));
    m_lists->setAccessibleName(QStringLiteral("Lists"));
    // Rows are never selected: a click only flips the tick through toggle(), and the event filter
    // handles Space and Return.
    m_lists->setSelectionMode(QAbstractItemView::NoSelection);
    m_lists->installEventFilter(this);
    connect(m_lists, &QListWidget::itemClicked, this, &CopyPage::toggle);

    auto *step1 = new QLabel(
        QStringLiteral("First, select the lists you wish to copy by checking the boxes in the list. >>>"), panel);
    step1->setWordWrap(true);
    m_step3 = new QLabel(panel);
    m_step3->setObjectName(QStringLiteral("lblCopyStep3"));
    m_step3->setWordWrap(true);
    // Filtered so that a press on the step-three text moves focus to the password box, as that
    // text tells the user to click there.
    m_step3->installEventFilter(this);
    m_password = new QLineEdit(panel);
    m_password->setObjectName(QStringLiteral("txtCopyPassword"));
    m_password->setAccessibleName(QStringLiteral("Password"));
    // Return in the password box and the Copy button both lead to copyLists().
    connect(m_password, &QLineEdit::returnPressed, this, &CopyPage::copyLists);
    m_copy = new QPushButton(QStringLiteral("Copy"), panel);
    m_copy->setObjectName(QStringLiteral("cmdCopyList"));
    m_copy->setDefault(true);
    connect(m_copy, &QPushButton::clicked, this, &CopyPage::copyLists);
    auto *finishedLabel = new QLabel(QStringLiteral("When finished copying, click here."), panel);
    finishedLabel->setWordWrap(true);
    m_finished = new QPushButton(QStringLiteral("Finished"), panel);
    m_finished->setObjectName(QStringLiteral("Command2"));
    connect(m_finished, &QPushButton::clicked, this, [this] { m_host.finished(); });

    auto *layout = new QGridLayout(panel);
    layout->addWidget(step1, 0, 0);
    // The list spans all seven rows of the right-hand column. Row 4 stretches to push the Finished
    // label and button to the bottom.
    layout->addWidget(m_lists, 0, 1, 7, 1);
    layout->addWidget(m_step3, 1, 0);
    layout->addWidget(m_password, 2, 0);
    layout->addWidget(m_copy, 3, 0);
    layout->setRowStretch(4, 1);
    layout->addWidget(finishedLabel, 5, 0);
    layout->addWidget(m_finished, 6, 0);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);
}

CopyPage::~CopyPage() = default;

bool CopyPage::enter(const QList<Entry> &entries, const StorageSettings &storage, const QString &giverFolder,
                     const QString &workFolder)
{
    m_lists->clear();
    m_storage = storage;
    // Any storage type other than Floppy counts as folder storage, where the receiver is named by
    // password. Disk storage hides the password box.
    const bool folderStorage = storage.type != StoreType::Floppy;
    m_password->clear();
    m_password->setVisible(folderStorage);
    m_step3->setText(QString::fromLatin1(folderStorage ? kFolderStep3 : kDiskStep3));
    m_step3->show();
    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text, m_lists);
        // Enabled but not selectable, so the check state is the only mark an item carries.
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(kListRole, entry.list);
        item->setCheckState(Qt::Unchecked);
    }
    // A new copier replaces any earlier one each time the page is entered.
    m_copier = std::make_unique<ListCopier>(workFolder);
    const ListCopier::Taken taken = m_copier->takeLists(giverFolder);
    if (!taken.ok) {
        show(ListCopier::Result::Icon::Warning, QString::fromLatin1(ListCopier::kErrorCopying) + taken.errorText);
        // Without a copier, copyLists() returns at once, and the panel is left hidden.
        m_copier.reset();
        return false;
    }
    m_panel->show();
    m_copy->setFocus();
    return true;
}

void CopyPage::toggle(QListWidgetItem *item)
{
    // Only the ticks count: a click ticks or unticks, nothing stays highlighted.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QList<int> CopyPage::tickedLists() const
{
    QList<int> lists;
    // Numbers come out in menu row order, not in the order the boxes were ticked.
    for (int i = 0; i < m_lists->count(); ++i)
        if (m_lists->item(i)->checkState() == Qt::Checked)
            lists.append(m_lists->item(i)->data(kListRole).toInt());
    return lists;
}

void CopyPage::show(ListCopier::Result::Icon icon, const QString &text)
{
    // An empty text means there is nothing to tell, so no message box appears.
    if (!text.isEmpty())
        m_host.message(icon, QString::fromLatin1(kTitle), text);
}

void CopyPage::copyLists()
{
    // Nothing happens before a successful enter() or after one whose take failed.
    if (!m_copier)
        return;
    const bool folderStorage = m_storage.type != StoreType::Floppy;
    if (folderStorage && m_password->text().trimmed().isEmpty())
        m_password->setFocus();
    // The copier gets the password as typed, untrimmed. Trimming only decided where focus went
    // above.
    const ListCopier::Result result = m_copier->copy(m_storage, m_password->text(), tickedLists());
    // The Host hears of a receiving folder only when the copier reports that it computed one.
    if (result.folderComputed)
        m_host.receivingFolder(result.receivingFolder);
    show(result.icon, result.message);
    if (!result.errors.ok())
        m_host.reportErrors(result.errors);
}

bool CopyPage::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the label moves focus only while the password box is in use, that is with folder
    // storage.
    if (watched == m_step3 && event->type() == QEvent::MouseButtonPress && !m_password->isHidden())
        m_password->setFocus();
    if (watched == m_lists && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space && m_lists->currentItem()) {
            toggle(m_lists->currentItem());
            // Returning true keeps the list widget from handling the Space key as well.
            return true;
        }
        // Copy is the page's default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return in the list copies, as the default button would; returning true stops the
            // list from handling the key too.
            copyLists();
            return true;
        }
    }
    // All other events pass on unchanged.
    return QObject::eventFilter(watched, event);
}

} // namespace drill
