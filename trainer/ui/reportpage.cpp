#include "trainer/ui/reportpage.h"

#include "common/reportcells.h"
#include "common/reporttablemodel.h"

#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QtMath>
#include <QVBoxLayout>

namespace drill {

namespace {

constexpr int kPointRows = 2;

// Share of the grid width of each column; columns 2 to 7 are shares of 1.13 times the
// width, column 1 (the lesson) is hidden.
constexpr double kDateShare = 0.14;
constexpr double kWideFactor = 1.13;
constexpr double kWideShares[] = {0.12, 0.11, 0.10, 0.08, 0.22, 0.095};
constexpr double kPointsShare = 0.198;

} // namespace

ReportPage::ReportPage(QWidget *panel)
    : QObject(panel), m_panel(panel), m_dateSeparator(ReportCells::systemDateSeparator())
{
    m_model = new ReportTableModel(this);
    m_grid = new QTableView(panel);
    m_grid->setObjectName(QStringLiteral("grdReport"));
    m_grid->setAccessibleName(QStringLiteral("Report"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->installEventFilter(this);

    m_pointsFrame = new QGroupBox(QStringLiteral("Most Recent Daily Point Totals"), panel);
    m_pointsFrame->setObjectName(QStringLiteral("fraPoints"));
    m_points = new QTableWidget(kPointRows, ReportTable::kShownDays, m_pointsFrame);
    m_points->setObjectName(QStringLiteral("grdPoints"));
    m_points->setAccessibleName(QStringLiteral("Points"));
    m_points->horizontalHeader()->hide();
    m_points->verticalHeader()->hide();
    m_points->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_points->setSelectionMode(QAbstractItemView::NoSelection);
    m_points->setFocusPolicy(Qt::NoFocus);
    m_points->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_points->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_points->setFixedHeight(kPointRows * m_points->verticalHeader()->defaultSectionSize()
                             + 2 * m_points->frameWidth());
    m_points->installEventFilter(this);
    fitToFont();
    auto *pointsLayout = new QVBoxLayout(m_pointsFrame);
    pointsLayout->addWidget(m_points);

    m_back = new QPushButton(QStringLiteral("&Back"), panel);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward = new QPushButton(QStringLiteral("&Forward"), panel);
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    connect(m_back, &QPushButton::clicked, this, &ReportPage::back);
    connect(m_forward, &QPushButton::clicked, this, &ReportPage::forward);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_pointsFrame, 3);
    bottom->addStretch(1);
    bottom->addWidget(m_back, 0, Qt::AlignBottom);
    bottom->addWidget(m_forward, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);
}

Outcome ReportPage::showReport(const QString &studentFolder)
{
    applyColumnLayout();
    const Report report(studentFolder);
    const Report::Opened opened = report.open();
    if (!opened.outcome.ok())
        return opened.outcome;
    // The whole report in one read of the file as opened; a failure on the way ends the fill.
    ReadFile &file = *opened.file;
    const QByteArray bytes = file.readAt(0, opened.size);
    if (!file.errorString().isEmpty() || bytes.size() != opened.size)
        return Outcome::failure(QString::fromLatin1(kProblemReading), file.errorString());
    ReportTable table = ReportTable::build(parseReport(bytes).records, m_dateSeparator);
    m_model->setRows(std::move(table.rows));
    m_panel->show();
    setTopRow(m_model->rowCount());
    fillPoints(table.days);
    return Outcome::success();
}

void ReportPage::fillPoints(const QList<ReportTable::DayTotal> &days)
{
    m_points->clearContents();
    for (int column = 0; column < days.size(); ++column) {
        const QString texts[kPointRows] = {days[column].date, days[column].total};
        for (int row = 0; row < kPointRows; ++row) {
            auto *item = new QTableWidgetItem(texts[row]);
            item->setTextAlignment(Qt::AlignCenter);
            m_points->setItem(row, column, item);
        }
    }
}

void ReportPage::applyColumnLayout()
{
    const int w = m_grid->width();
    const int wide = qRound(w * kWideFactor);
    m_grid->setColumnWidth(0, qRound(w * kDateShare));
    m_grid->setColumnWidth(1, 0);
    m_grid->setColumnHidden(1, true);
    for (int i = 0; i < 6; ++i)
        m_grid->setColumnWidth(2 + i, qRound(wide * kWideShares[i]));
    const int pw = m_points->width();
    for (int column = 0; column < ReportTable::kShownDays; ++column)
        m_points->setColumnWidth(column, qRound(pw * kPointsShare));
}

void ReportPage::fitToFont()
{
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Wide enough that a column holds a whole date in the font in use: a larger text size
    // widens the frame rather than clip the dates; where the dates fit, nothing changes.
    const int dateWidth = m_points->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00"))
                          + 8; // the cell's margins
    m_points->setMinimumWidth(qCeil(dateWidth / kPointsShare) + 2 * m_points->frameWidth());
}

bool ReportPage::eventFilter(QObject *watched, QEvent *event)
{
    // The text size is applied to the whole program after the page is built.
    if (event->type() == QEvent::FontChange && watched == m_points)
        fitToFont();
    if (event->type() == QEvent::Resize && (watched == m_grid || watched == m_points))
        applyColumnLayout();
    return QObject::eventFilter(watched, event);
}

int ReportPage::topRow() const
{
    return m_model->rowCount() == 0 ? 0 : m_grid->verticalScrollBar()->value() + 1;
}

int ReportPage::visibleRows() const
{
    const int rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    return qMax(1, m_grid->viewport()->height() / qMax(1, rowHeight));
}

void ReportPage::setTopRow(int row)
{
    // Scrolling by whole rows: the scroll value is the top row less one. The grid cannot
    // scroll past its last page, so a row near the end stops at the last page.
    if (row >= 1 && row <= m_model->rowCount())
        m_grid->scrollTo(m_model->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

void ReportPage::back()
{
    // The old top row ends just below the view: one page earlier, stopping at row 1.
    const int top = topRow();
    if (top > 0)
        setTopRow(qMax(1, top - visibleRows()));
}

void ReportPage::forward()
{
    // The first row below the view becomes the top row; at the end, the last row.
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const int next = topRow() + visibleRows();
    setTopRow(next <= rows ? next : rows);
}

} // namespace drill
