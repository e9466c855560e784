#include "rostrix/classoverviewwindow.h"

#include "common/daynumber.h"
#include "common/ui/prompts.h"
#include "common/ui/tableprintout.h"
#include "rostrix/classview/classmodels.h"
#include "rostrix/classview/classtable.h"
#include "rostrix/classview/listassignment.h"
#include "rostrix/classview/listtitles.h"
#include "rostrix/setlistdialog.h"
#include "rostrix/studentreportwindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace drill {

namespace {

// The title of the dialog's own messages.
const QString kAttentionTitle = QString::fromLatin1(kAttention);

// Each button gets an object name so that it can be found by name.
QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Shows the students of the class storage in a sortable, filterable table, with buttons to open a
// report, set the current list, export, print and save a PDF. ClassOverviewModel holds the
// students and a QSortFilterProxyModel stands between it and the view. Every view index must
// therefore be mapped with mapToSource before it indexes the model's students. reload reads the
// roster again; it runs at the end of the constructor, on Refresh and after a list is set. The
// printout follows the view's order and filter, but the CSV export takes the model's list.
ClassOverviewWindow::ClassOverviewWindow(const ClassViewContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmClassOverview"));
    setWindowTitle(QString::fromLatin1(ClassViewOutput::kTitle));

    auto *location =
        new QLabel(QStringLiteral("Students in ") + QDir::toNativeSeparators(m_context.storage.path), this);
    location->setObjectName(QStringLiteral("lblClassLocation"));
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFilter"));
    m_filter->setAccessibleName(QStringLiteral("Filter"));
    m_filter->setPlaceholderText(QStringLiteral("Filter: type part of a name, folder or list"));
    m_filter->setClearButtonEnabled(true);

    m_model = new ClassOverviewModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Sorting uses the model's kSortRole data rather than the text shown in the cells.
    m_proxy->setSortRole(ClassOverviewModel::kSortRole);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 makes the filter match text in any column of a row, so a name, a folder or a list
    // all match.
    m_proxy->setFilterKeyColumn(-1);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("grdClass"));
    m_table->setAccessibleName(QStringLiteral("Class"));
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    // The table opens sorted by name, in ascending order.
    m_table->sortByColumn(ClassTable::Name, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The table is read-only; changes go through the buttons.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblClassStatus"));

    auto *open = button(QStringLiteral("Open Report"), "cmdOpenReport", this);
    auto *setList = button(QStringLiteral("Set Current List..."), "cmdSetList", this);
    auto *selectAll = button(QStringLiteral("Select All"), "cmdSelectAll", this);
    auto *exportCsv = button(QStringLiteral("Export CSV..."), "cmdExportClass", this);
    auto *print = button(QStringLiteral("Print..."), "cmdPrintClass", this);
    auto *pdf = button(QStringLiteral("Save as PDF..."), "cmdPdfClass", this);
    auto *refresh = button(QStringLiteral("Refresh"), "cmdRefreshClass", this);
    auto *close = button(QStringLiteral("Close"), "cmdCloseClass", this);
    // Enter opens the selected student's report, as a double click does; Esc closes.
    open->setDefault(true);
    // Without a printer the Print button stays enabled, and only its tooltip says why printing may
    // fail.
    if (!printerAvailable())
        print->setToolTip(QString::fromLatin1(ClassViewOutput::kNoPrinter));

    // The typed text is matched as a plain substring, not as a pattern.
    connect(m_filter, &QLineEdit::textChanged, m_proxy, &QSortFilterProxyModel::setFilterFixedString);
    // openReport uses the view's current index, not the index the signal passes; a double click
    // also makes that row current.
    connect(m_table, &QAbstractItemView::doubleClicked, this, &ClassOverviewWindow::openReport);
    connect(open, &QPushButton::clicked, this, &ClassOverviewWindow::openReport);
    connect(setList, &QPushButton::clicked, this, &ClassOverviewWindow::setCurrentList);
    connect(selectAll, &QPushButton::clicked, m_table, &QAbstractItemView::selectAll);
    connect(exportCsv, &QPushButton::clicked, this, &ClassOverviewWindow::exportCsv);
    connect(print, &QPushButton::clicked, this, &ClassOverviewWindow::print);
    connect(pdf, &QPushButton::clicked, this, &ClassOverviewWindow::savePdf);
    connect(refresh, &QPushButton::clicked, this, &ClassOverviewWindow::reload);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(location, 1);
    top->addWidget(m_filter, 1);
    auto *buttons = new QHBoxLayout;
    // Close is added after the stretch, which keeps it at the right, apart from the other buttons.
    for (QPushButton *b : {open, setList, selectAll, exportCsv, print, pdf, refresh})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(1000, 560);

    // This call comes last because reload needs the model, the table and the status label to
    // exist.
    reload();
}

void ClassOverviewWindow::reload()
{
    // The list titles are read again from the words folder on each reload, so renamed lists show.
    ListTitles titles(m_context.wordsFolder);
    const ClassRoster roster = readClass(m_context.storage, m_context.today(), titles);
    // The students are shown before the problem is checked, so a roster that has a problem still
    // shows whatever was read; the status then shows only the problem.
    m_model->setStudents(roster.students);
    m_table->resizeColumnsToContents();
    if (!roster.problem.isEmpty()) {
        m_status->setText(roster.problem);
        return;
    }
    const auto damaged = std::count_if(roster.students.begin(), roster.students.end(),
                                       [](const StudentSummary &s) { return s.damaged(); });
    // For example, three students with one damaged file read "3 students, 1 with damaged files
    // (...)."
    QString text = roster.students.size() == 1 ? QStringLiteral("1 student")
                                               : QStringLiteral("%1 students").arg(roster.students.size());
    if (damaged > 0)
        text += QStringLiteral(", %1 with damaged files (shown in red; point at the row to see why)").arg(damaged);
    m_status->setText(text + QLatin1Char('.'));
}

QList<StudentSummary> ClassOverviewWindow::selectedStudents() const
{
    QList<StudentSummary> students;
    // selectedRows returns proxy indexes in the order they were selected; sorting them by row puts
    // the students in the order the table shows.
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &index : rows)
        students.append(m_model->students().at(m_proxy->mapToSource(index).row()));
    return students;
}

void ClassOverviewWindow::openReport()
{
    // With several rows selected, only the current row's report opens.
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        m_context.prompts.inform(kAttentionTitle, QStringLiteral("Select a student first."));
        return;
    }
    const StudentSummary &student = m_model->students().at(m_proxy->mapToSource(current).row());
    // The report opens as a modal dialog on the student's folder; the overview waits until it
    // closes.
    StudentReportWindow window(m_context, student.folder, this);
    window.exec();
}

void ClassOverviewWindow::setCurrentList()
{
    const QList<StudentSummary> students = selectedStudents();
    if (students.isEmpty()) {
        m_context.prompts.inform(kAttentionTitle,
                                 QStringLiteral("Select the students first (Select All chooses the whole class)."));
        return;
    }
    ListTitles titles(m_context.wordsFolder);
    // The dialog is told how many students the choice will apply to.
    SetListDialog dialog(titles, static_cast<int>(students.size()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QStringList folders;
    for (const StudentSummary &s : students)
        folders.append(s.folder);
    const AssignmentResult result = assignList(folders, dialog.choice());
    // The icon is a warning when any student failed and information otherwise; the summary gives
    // the details.
    m_context.prompts.tell(kAttentionTitle, result.summary(),
                           result.failed.isEmpty() ? Prompts::Icon::Information : Prompts::Icon::Warning);
    // The table is read again so the new current lists show.
    reload();
}

void ClassOverviewWindow::exportCsv()
{
    // The export takes the model's students in model order, so rows hidden by the filter are
    // exported too, unlike the printout.
    ClassViewOutput::exportCsv(m_context, this, QStringLiteral("class.csv"), ClassTable::rows(m_model->students()));
}

TablePrintout ClassOverviewWindow::printout() const
{
    TablePrintout p;
    p.title = QString::fromLatin1(ClassViewOutput::kTitle);
    p.site = m_context.site;
    p.date = DayNumber::date(m_context.today());
    TablePrintout::Section section;
    // The printed columns come from ClassTable::printedColumns and need not match the columns of
    // the table.
    const QList<ClassTable::Column> columns = ClassTable::printedColumns();
    for (ClassTable::Column c : columns) {
        section.headers.append(ClassTable::heading(c));
        // Numeric columns are right-aligned so that their digits line up.
        section.alignments.append(ClassTable::isNumeric(c) ? Qt::AlignRight : Qt::AlignLeft);
    }
    // The rows as the table shows them: sorted and filtered.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        // Each proxy row is mapped back to the model to find its student, so the printout keeps
        // the table's sort and filter.
        const StudentSummary &s = m_model->students().at(m_proxy->mapToSource(m_proxy->index(row, 0)).row());
        QStringList cells;
        for (ClassTable::Column c : columns)
            cells.append(ClassTable::text(s, c));
        section.rows.append(cells);
    }
    p.sections.append(section);
    return p;
}

// Printing and the PDF use the same printout, so both show the same rows.
void ClassOverviewWindow::print() { ClassViewOutput::print(m_context, this, printout()); }

void ClassOverviewWindow::savePdf()
{
    ClassViewOutput::savePdf(m_context, this, QStringLiteral("class.pdf"), printout());
}

} // namespace drill
