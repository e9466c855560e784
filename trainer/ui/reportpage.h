#pragma once
// The "Report!" page of the trainer: fills the main window's report panel (picReport) with
// every session record of the signed-in student in grdReport, newest at the bottom, the
// point totals of the five newest days in grdPoints, and the Back and Forward paging
// buttons. It reads the report and changes nothing; failures come back to the caller for
// the error reporter.
#include "common/outcome.h"
#include "common/reporttable.h"

#include <QObject>

class QGroupBox;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;
namespace drill {

class ReportTableModel;

class ReportPage : public QObject
{
    Q_OBJECT

public:
    static constexpr char kProblemReading[] = "#Problem Reading Student Report";

    // Builds the page's controls inside `panel`, which it shows and hides.
    explicit ReportPage(QWidget *panel);
    QWidget *panel() const { return m_panel; }

    // Show report: reads the report of the student folder, fills both grids, puts the
    // newest row in view and shows the page. On failure the page stays hidden and the
    // outcome carries the texts to report.
    Outcome showReport(const QString &studentFolder);

    // Paging; rows are numbered from 1 (the first session record), as the grid's
    // top row.
    void back();
    void forward();
    int topRow() const;
    // Rows wholly inside the grid's view (at least 1).
    int visibleRows() const;

    void setDateSeparator(QChar separator) { m_dateSeparator = separator; }

    // The paging buttons (cmdBack, cmdForward).
    QPushButton *backButton() const { return m_back; }
    QPushButton *forwardButton() const { return m_forward; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColumnLayout();
    // Row height of the grid and least width of the points from the font in use.
    void fitToFont();
    void setTopRow(int row);
    void fillPoints(const QList<ReportTable::DayTotal> &days);

    QWidget *m_panel;
    QTableView *m_grid = nullptr;
    ReportTableModel *m_model = nullptr;
    QGroupBox *m_pointsFrame = nullptr;
    QTableWidget *m_points = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QChar m_dateSeparator;
};

} // namespace drill
