/*
 * Shows one student's report, read once from the student's folder, in a dialog with two tabs: the
 * report grid with its daily point totals, and the sessions in words. The constructor keeps the
 * name and records it read, and the grid, the sessions tab, the CSV export, the printout and the
 * PDF are all built from those copies, so the window does not follow later changes in the folder.
 * Output files are named after the folder.
 */
#include "rostrix/studentreportwindow.h"

#include "common/daynumber.h"
#include "common/reportcells.h"
#include "common/reporttable.h"
#include "common/reporttablemodel.h"
#include "common/ui/prompts.h"
#include "common/ui/tableprintout.h"
#include "rostrix/classview/classexport.h"
#include "rostrix/classview/classmodels.h"
#include "rostrix/classview/sessiontable.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drill {

namespace {

// The object name lets the button be found by name, as with findChild.
QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Tables made here cannot be edited, select whole rows and show no row numbers.
QTableView *readOnlyTable(const char *name, QWidget *parent)
{
    auto *t = new QTableView(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(QStringLiteral("Report"));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    return t;
}

} // namespace

StudentReportWindow::StudentReportWindow(const ClassViewContext &context, const QString &folder, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_folder(folder)
{
    setObjectName(QStringLiteral("frmStudentReport"));
    // Read once here; every later output uses m_name and m_records, not the folder.
    const ClassExport::StudentReport report = ClassExport::readStudentReport(folder);
    m_name = report.name;
    m_records = report.records;
    setWindowTitle(QStringLiteral("Report of ") + m_name);

    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("lblStudentReport"));
    // When reading fails, the heading gives the system error, and the tabs are still built from
    // whatever records the result holds.
    if (!report.outcome)
        heading->setText(
            QStringLiteral("The report of %1 cannot be read (%2).").arg(m_name, report.outcome.systemError()));
    else
        heading->setText(QStringLiteral("%1 (folder %2): %3 session records.")
                             .arg(m_name, QDir(folder).dirName())
                             .arg(m_records.size()));

    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabStudentReport"));

    // The trainer's report grid: codes, with the daily point totals beneath.
    auto *gridPage = new QWidget(tabs);
    // On screen, dates use the system's date separator, while printout() builds the same table
    // with '/'.
    const ReportTable table = ReportTable::build(m_records, ReportCells::systemDateSeparator());
    auto *gridModel = new ReportTableModel(this);
    gridModel->setRows(table.rows);
    QTableView *grid = readOnlyTable("grdReport", gridPage);
    grid->setModel(gridModel);
    grid->setColumnHidden(1, true);
    grid->resizeColumnsToContents();
    grid->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch); // the options
    // The grid opens scrolled to its last rows, as the sessions tab does.
    grid->scrollToBottom();
    auto *pointsFrame = new QGroupBox(QStringLiteral("Most Recent Daily Point Totals"), gridPage);
    pointsFrame->setObjectName(QStringLiteral("fraPoints"));
    // Two rows, the date above and the total below, with kShownDays columns; only as many columns
    // as table.days holds are filled, and the rest stay empty.
    auto *points = new QTableWidget(2, ReportTable::kShownDays, pointsFrame);
    points->setObjectName(QStringLiteral("grdPoints"));
    points->setAccessibleName(QStringLiteral("Points"));
    points->horizontalHeader()->hide();
    points->verticalHeader()->hide();
    points->setEditTriggers(QAbstractItemView::NoEditTriggers);
    points->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The height fits exactly the two rows and the frame, with the header hidden, so the totals
    // never scroll.
    points->setFixedHeight(2 * points->verticalHeader()->defaultSectionSize() + 2 * points->frameWidth());
    for (int column = 0; column < table.days.size(); ++column) {
        const QString texts[2] = {table.days[column].date, table.days[column].total};
        for (int row = 0; row < 2; ++row) {
            auto *item = new QTableWidgetItem(texts[row]);
            item->setTextAlignment(Qt::AlignCenter);
            points->setItem(row, column, item);
        }
    }
    auto *pointsLayout = new QVBoxLayout(pointsFrame);
    pointsLayout->addWidget(points);
    auto *gridLayout = new QVBoxLayout(gridPage);
    // Stretch factor 1 gives the grid all spare height, and the totals frame keeps its fixed size.
    gridLayout->addWidget(grid, 1);
    gridLayout->addWidget(pointsFrame);
    tabs->addTab(gridPage, QStringLiteral("Report"));

    // Each session in words.
    auto *sessionModel = new SessionListModel(this);
    sessionModel->setRecords(m_records);
    QTableView *sessions = readOnlyTable("grdSessions", tabs);
    sessions->setModel(sessionModel);
    sessions->horizontalHeader()->setStretchLastSection(true);
    sessions->resizeColumnsToContents();
    sessions->scrollToBottom();
    tabs->addTab(sessions, QStringLiteral("Sessions"));

    auto *exportCsv = button(QStringLiteral("Export CSV..."), "cmdExportStudent", this);
    auto *print = button(QStringLiteral("Print..."), "cmdPrintStudent", this);
    auto *pdf = button(QStringLiteral("Save as PDF..."), "cmdPdfStudent", this);
    auto *close = button(QStringLiteral("Close"), "cmdCloseReport", this);
    close->setDefault(true); // Enter closes the report, as Esc does
    // With no printer the button stays enabled; only its tooltip explains why printing will fail.
    if (!printerAvailable())
        print->setToolTip(QString::fromLatin1(ClassViewOutput::kNoPrinter));
    connect(exportCsv, &QPushButton::clicked, this, &StudentReportWindow::exportCsv);
    connect(print, &QPushButton::clicked, this, &StudentReportWindow::print);
    connect(pdf, &QPushButton::clicked, this, &StudentReportWindow::savePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {exportCsv, print, pdf})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    resize(900, 560);
}

QString StudentReportWindow::fileName(const QString &suffix) const
{
    // A folder named "Smith" gives "smith.csv" or "smith.pdf".
    return QDir(m_folder).dirName().toLower() + suffix;
}

void StudentReportWindow::exportCsv()
{
    // The CSV holds the session rows of SessionTable, not the grid's rows.
    ClassViewOutput::exportCsv(m_context, this, fileName(QStringLiteral(".csv")), SessionTable::exportRows(m_records));
}

TablePrintout StudentReportWindow::printout() const
{
    TablePrintout p;
    p.title = QStringLiteral("Report of ") + m_name;
    p.site = m_context.site;
    p.date = DayNumber::date(m_context.today());
    // Totals are trimmed here because the grid's total texts may carry padding meant for the table
    // cells.
    const ReportTable table = ReportTable::build(m_records, QLatin1Char('/'));
    TablePrintout::Section days;
    days.heading = QStringLiteral("Most Recent Daily Point Totals");
    days.headers = {QStringLiteral("Day"), QStringLiteral("Points")};
    days.alignments = {Qt::AlignLeft, Qt::AlignRight};
    for (const ReportTable::DayTotal &d : table.days)
        days.rows.append({d.date, d.total.trimmed()});
    p.sections.append(days);
    TablePrintout::Section sessions;
    sessions.heading = QStringLiteral("Sessions");
    sessions.headers = SessionTable::readableHeadings();
    // Only the points and time columns are right-aligned; every other column is left-aligned.
    for (int c = 0; c < sessions.headers.size(); ++c)
        sessions.alignments.append(c == SessionTable::kPointsColumn || c == SessionTable::kTimeColumn ? Qt::AlignRight
                                                                                                      : Qt::AlignLeft);
    for (const SessionRecord &r : m_records)
        sessions.rows.append(SessionTable::readableRow(r));
    p.sections.append(sessions);
    return p;
}

// Print and PDF each rebuild the printout from the stored records, so both show the same content.
void StudentReportWindow::print() { ClassViewOutput::print(m_context, this, printout()); }

void StudentReportWindow::savePdf()
{
    ClassViewOutput::savePdf(m_context, this, fileName(QStringLiteral(".pdf")), printout());
}

} // namespace drill
