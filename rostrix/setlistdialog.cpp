/*
 * Offers the words folder's groups in a combo box and the lists of the chosen group below it, and
 * returns the pair as a ListChoice. Changing the group refills the list and selects its first row;
 * OK is enabled only while a list row is current, and a double click accepts directly.
 */
#include "rostrix/setlistdialog.h"

#include "rostrix/classview/listtitles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace drill {

SetListDialog::SetListDialog(ListTitles &titles, int students, QWidget *parent) : QDialog(parent), m_titles(titles)
{
    setObjectName(QStringLiteral("frmSetList"));
    setWindowTitle(QStringLiteral("Set Current List"));
    auto *intro = new QLabel(
        students == 1 ? QStringLiteral("The list the selected student finds at the next sign-in:")
                      : QStringLiteral("The list the %1 selected students find at their next sign-in:").arg(students),
        this);
    intro->setObjectName(QStringLiteral("lblSetListIntro"));
    intro->setWordWrap(true);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("cboGroup"));
    m_group->setAccessibleName(QStringLiteral("Group"));
    for (const WordList::GroupEntry &g : m_titles.groups())
        m_group->addItem(g.name.isEmpty() ? QStringLiteral("Group %1").arg(g.number) : g.name, g.number);
    m_lists = new QListWidget(this);
    m_lists->setObjectName(QStringLiteral("lstSelectList"));
    m_lists->setAccessibleName(QStringLiteral("Lists"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("btnSetList"));

    connect(m_group, &QComboBox::currentIndexChanged, this, &SetListDialog::showLists);
    connect(m_lists, &QListWidget::currentRowChanged, this,
            [this](int row) { m_buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    connect(m_lists, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_group);
    layout->addWidget(m_lists, 1);
    layout->addWidget(m_buttons);
    // The groups were added before currentIndexChanged was connected, so the first group's lists
    // are filled here by hand.
    showLists();
    // Wide enough for the titles of the lists shown first (a larger text size widens it),
    // within the screen.
    const QMargins margins = layout->contentsMargins();
    // Widest caption plus both frames, the scroll bar, the layout margins and 8 pixels spare,
    // capped at nine tenths of the screen width and never under 420; e.g. 300 + 4 + 16 + 22 + 8 =
    // 350, so 420 wins.
    int wanted = m_lists->sizeHintForColumn(0) + 2 * m_lists->frameWidth()
                 + m_lists->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() + margins.right() + 8;
    if (const QScreen *s = screen())
        wanted = std::min(wanted, s->availableGeometry().width() * 9 / 10);
    resize(std::max(420, wanted), 420);
}

void SetListDialog::showLists()
{
    m_lists->clear();
    // An empty combo or an entry without data gives 0, which leaves the list empty and OK
    // disabled.
    const int group = m_group->currentData().toInt();
    if (group > 0) {
        for (const ListTitle &t : m_titles.lists(group)) {
            auto *item = new QListWidgetItem(t.caption, m_lists);
            item->setData(Qt::UserRole, t.number);
        }
    }
    if (m_lists->count() > 0)
        m_lists->setCurrentRow(0);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_lists->currentRow() >= 0);
}

ListChoice SetListDialog::choice() const
{
    const QListWidgetItem *item = m_lists->currentItem();
    // Without a current item the list number falls back to 1, while the group still comes from the
    // combo box.
    return ListChoice{m_group->currentData().toInt(), item ? item->data(Qt::UserRole).toInt() : 1};
}

} // namespace drill
