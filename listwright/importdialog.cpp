/*
 * Builds the import preview dialog and rebuilds its contents each time an option changes.
 * refresh() reads the file again through ListInterchange::readFile, passing the heading choice
 * and, once the teacher has picked one, the delimiter. It makes a plan with the Q & A choice and
 * the item width, then refills the source line, the lists table and the problem list, and sets
 * whether Import can be pressed. After the dialog is accepted, the caller takes plan(),
 * intoNewGroup() and newGroupName().
 */
#include "listwright/importdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drill {

namespace {

// Csv and Tsv share one text; only the encoding flag changes it.
QString formatText(const ListInterchange::Source &source)
{
    switch (source.format) {
    case ListInterchange::Format::Kvtml: return QStringLiteral("KVTML vocabulary file");
    case ListInterchange::Format::Csv:
    case ListInterchange::Format::Tsv:
        return (source.utf8 ? QStringLiteral("Text with columns (UTF-8)")
                            : QStringLiteral("Text with columns (Windows-1252)"));
    case ListInterchange::Format::Text:
        return source.utf8 ? QStringLiteral("Text, one item a line (UTF-8)")
                           : QStringLiteral("Text, one item a line (Windows-1252)");
    }
    // Reached only for a value outside the listed formats.
    return QString();
}

QString typeText(WordList::ListType type)
{
    switch (type) {
    case WordList::ListType::Normal: return QStringLiteral("Normal");
    case WordList::ListType::Paired: return QStringLiteral("Paired");
    case WordList::ListType::QAndA: return QStringLiteral("Q & A");
    }
    return QString();
}

} // namespace

ImportDialog::ImportDialog(const QString &path, const QString &groupName, const WordList::ItemWidth &width,
                           QWidget *parent)
    : QDialog(parent)
    , m_path(path)
    , m_width(width)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import Lists"));

    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("lblImportSource"));
    m_source->setWordWrap(true);
    m_delimiter = new QComboBox(this);
    m_delimiter->setObjectName(QStringLiteral("cboDelimiter"));
    // Each entry's data is its delimiter character; refresh() reads the choice from it and finds
    // the detected delimiter with findData().
    m_delimiter->addItem(QStringLiteral("Comma"), QChar(u','));
    m_delimiter->addItem(QStringLiteral("Semicolon"), QChar(u';'));
    m_delimiter->addItem(QStringLiteral("Tab"), QChar(u'\t'));
    m_header = new QCheckBox(QStringLiteral("The first row is a heading"), this);
    m_header->setObjectName(QStringLiteral("chkHeaderRow"));
    // "&&" shows one ampersand; a single one would mark a keyboard shortcut.
    m_questionAndAnswer = new QCheckBox(QStringLiteral("Make pairs Q && A lists (else Paired)"), this);
    m_questionAndAnswer->setObjectName(QStringLiteral("chkQAndA"));

    m_intoGroup = new QRadioButton(this);
    m_intoGroup->setObjectName(QStringLiteral("optIntoGroup"));
    m_newGroup = new QRadioButton(QStringLiteral("Into a new group named:"), this);
    m_newGroup->setObjectName(QStringLiteral("optNewGroup"));
    m_newGroupName = new QLineEdit(this);
    m_newGroupName->setObjectName(QStringLiteral("txtNewGroup"));
    m_newGroupName->setAccessibleName(QStringLiteral("New group name"));
    // With no selected group, the "into group" option cannot be picked and the new group is chosen
    // from the start.
    if (groupName.isEmpty()) {
        m_intoGroup->setText(QStringLiteral("Into the selected group"));
        m_intoGroup->setEnabled(false);
        m_newGroup->setChecked(true);
    } else {
        m_intoGroup->setText(QStringLiteral("Into the selected group: ") + groupName);
        m_intoGroup->setChecked(true);
    }

    m_lists = new QTableWidget(0, 3, this);
    m_lists->setObjectName(QStringLiteral("grdImportLists"));
    m_lists->setAccessibleName(QStringLiteral("Lists"));
    m_lists->setHorizontalHeaderLabels({QStringLiteral("Title"), QStringLiteral("Type"), QStringLiteral("Items")});
    m_lists->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lists->verticalHeader()->hide();
    m_lists->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_problemsLabel = new QLabel(this);
    m_problemsLabel->setObjectName(QStringLiteral("lblImportProblems"));
    m_problems = new QListWidget(this);
    m_problems->setObjectName(QStringLiteral("lstImportProblems"));
    m_problems->setAccessibleName(QStringLiteral("Problems"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_import = buttons->addButton(QStringLiteral("Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("cmdImport"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // refresh() blocks this box's signals while it shows the detected delimiter, so only the
    // teacher's own picks set m_delimiterChosen.
    connect(m_delimiter, &QComboBox::currentIndexChanged, this, [this] {
        m_delimiterChosen = true; // the teacher's choice wins over the detected one from now on
        refresh();
    });
    connect(m_header, &QCheckBox::toggled, this, &ImportDialog::refresh);
    connect(m_questionAndAnswer, &QCheckBox::toggled, this, &ImportDialog::refresh);
    // textEdited fires only for typing, not for setText() in refresh(), so from then on the
    // teacher's name is kept and no longer replaced by the plan's name.
    connect(m_newGroupName, &QLineEdit::textEdited, this, [this] { m_nameEdited = true; });
    // textChanged fires for typing and for refresh()'s setText(); for a new group a blank or
    // all-space name keeps Import disabled.
    connect(m_newGroupName, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_newGroup->isChecked())
            m_import->setEnabled(m_plan.ok() && !text.trimmed().isEmpty());
    });
    connect(m_newGroup, &QRadioButton::toggled, this, [this] { m_import->setEnabled(m_plan.ok()); });

    auto *options = new QFormLayout;
    options->addRow(QStringLiteral("Columns separated by:"), m_delimiter);
    options->addRow(m_header);
    options->addRow(m_questionAndAnswer);
    auto *target = new QHBoxLayout;
    target->addWidget(m_newGroup);
    target->addWidget(m_newGroupName, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_source);
    layout->addLayout(options);
    layout->addWidget(m_intoGroup);
    layout->addLayout(target);
    layout->addWidget(m_lists, 2);
    layout->addWidget(m_problemsLabel);
    layout->addWidget(m_problems, 1);
    layout->addWidget(buttons);
    resize(640, 560);
    // Called last, once every widget it fills exists.
    refresh();
}

void ImportDialog::refresh()
{
    ListInterchange::ReadOptions read;
    read.headerRow = m_header->isChecked();
    // Until the teacher picks one, no delimiter is passed and readFile() chooses it; the chosen
    // one is then shown in the box.
    if (m_delimiterChosen)
        read.delimiter = m_delimiter->currentData().toChar();
    const ListInterchange::Source source = ListInterchange::readFile(m_path, read);
    ListInterchange::PlanOptions options;
    options.questionAndAnswer = m_questionAndAnswer->isChecked();
    options.width = m_width;
    m_plan = ListInterchange::plan(source, options);

    const bool columns = source.format == ListInterchange::Format::Csv || source.format == ListInterchange::Format::Tsv;
    m_delimiter->setEnabled(columns);
    // A null delimiter leaves the box as it was; the blocker keeps the change from counting as the
    // teacher's choice.
    if (columns && !source.delimiter.isNull()) {
        const QSignalBlocker blocker(m_delimiter);
        m_delimiter->setCurrentIndex(m_delimiter->findData(source.delimiter));
    }
    // Heading rows and Q & A are offered only where they apply: not for KVTML, and Q & A only for
    // two-column text.
    m_header->setEnabled(source.format != ListInterchange::Format::Kvtml);
    m_questionAndAnswer->setEnabled(source.columns == 2);

    // A read error takes the place of the format description.
    m_source->setText(QStringLiteral("%1: %2").arg(QFileInfo(m_path).fileName(),
                                                   source.error.isEmpty() ? formatText(source) : source.error));
    // The name follows the plan until the teacher types one.
    if (!m_nameEdited)
        m_newGroupName->setText(m_plan.groupName);

    m_lists->setRowCount(int(m_plan.lists.size()));
    for (int row = 0; row < m_plan.lists.size(); ++row) {
        const ListInterchange::PlannedList &list = m_plan.lists[row];
        // Paired and Q & A lists hold two items per pair, so 6 items show as "3 pairs" and 2 items
        // as "1 pair".
        const int count = list.type == WordList::ListType::Normal ? int(list.items.size()) : int(list.items.size() / 2);
        const QString items = list.type == WordList::ListType::Normal ? QString::number(count)
            : count == 1                                              ? QStringLiteral("1 pair")
                                                                      : QStringLiteral("%1 pairs").arg(count);
        const QString texts[3] = {list.title.isEmpty() ? QStringLiteral("(no title)") : list.title, typeText(list.type),
                                  items};
        for (int column = 0; column < 3; ++column)
            m_lists->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    m_problems->clear();
    m_problems->addItems(m_plan.problems);
    m_problemsLabel->setText(m_plan.problems.isEmpty()
                                 ? QStringLiteral("No problems found.")
                                 : QStringLiteral("Problems found (%1):").arg(m_plan.problems.size()));
    // Same rule as the name's textChanged handler: a usable plan and, for a new group, a non-blank
    // name.
    m_import->setEnabled(m_plan.ok() && (!m_newGroup->isChecked() || !m_newGroupName->text().trimmed().isEmpty()));
}

bool ImportDialog::intoNewGroup() const { return m_newGroup->isChecked(); }

QString ImportDialog::newGroupName() const { return m_newGroupName->text().trimmed(); }

} // namespace drill
