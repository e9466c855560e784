/*
 * Tests the report page that reads a student's REPORT and REPORT.000 files and fills a grid of
 * runs and a points table. Each test starts from a folder holding only a fresh REPORT
 * identification, writes REPORT.000 as needed, and calls showReport before it inspects anything.
 * The checks cover cell texts, column widths taken as fractions of the grid's width, scrolling so
 * the newest run is in view, a missing report being created, and paging with clamping at either
 * end.
 */
#include "trainer/ui/reportpage.h"

#include "reportbytes.h"
#include "studentfixture.h"
#include "testfiles.h"

#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

// A report of `count` runs, one a day from day 9000.
QByteArray reportOf(int count)
{
    // Runs go one per day, with scoreCount equal to i % 100, so the run in row 39 scores 39.
    QByteArray bytes = ReportBytes::header();
    for (int i = 0; i < count; ++i) {
        ReportBytes::Fields f;
        f.day = 9000 + i;
        f.scoreCount = i % 100;
        bytes += ReportBytes::record(f);
    }
    return bytes;
}

} // namespace

class TestReportPage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QWidget *panel = nullptr;
    ReportPage *page = nullptr;

    QString folder() const { return dir.path() + QLatin1Char('/'); }
    QTableView *grid() const { return panel->findChild<QTableView *>(QStringLiteral("grdReport")); }
    QTableWidget *points() const { return panel->findChild<QTableWidget *>(QStringLiteral("grdPoints")); }
    QString cell(int row, int column) const
    {
        return grid()->model()->index(row, column).data().toString();
    }
    QString pointCell(int row, int column) const
    {
        const QTableWidgetItem *item = points()->item(row, column);
        return item ? item->text() : QString();
    }
    // True only when the whole row lies inside the viewport; the row number is converted to a
    // model row by subtracting 1.
    bool rowVisible(int row) const // row counted from 1
    {
        const QRect r = grid()->visualRect(grid()->model()->index(row - 1, 0));
        return r.isValid() && r.top() >= 0 && r.bottom() < grid()->viewport()->height();
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        // Removes what the previous test wrote, so REPORT.000 exists only where a test writes it.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
        writeFile(dir.filePath(QStringLiteral("REPORT")), StudentFixture::identification("Pat Smith", QDate(2026, 3, 9)));
        panel = new QWidget;
        panel->setObjectName(QStringLiteral("picReport"));
        panel->resize(600, 400);
        page = new ReportPage(panel);
        // Dates in the cells use '/' because of this separator.
        page->setDateSeparator(QLatin1Char('/'));
    }

    void cleanup() { delete panel; }

    void showsEveryRecordWithNewestInView()
    {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("REPORT.000")), reportOf(40)));
        QVERIFY(page->showReport(folder()).ok());
        QVERIFY(panel->isVisible());
        QCOMPARE(grid()->model()->rowCount(), 40);
        QStringList headers;
        for (int c = 0; c < 8; ++c)
            headers << grid()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Date", "Lesson", "Program", "List", "Score", "Pts", "Options", "Time"}));
        QCOMPARE(cell(0, 0), QStringLiteral("08/22/24")); // day 9000
        QCOMPARE(cell(39, 4), QStringLiteral("39/20"));
        // After loading, the view is scrolled down so the newest run is shown and the oldest is
        // not.
        QVERIFY(rowVisible(40));
        QVERIFY(!rowVisible(1));
        QCOMPARE(pointCell(0, 0), QStringLiteral("09/30/24"));
        QCOMPARE(pointCell(1, 0), QStringLiteral(" 2"));
        QCOMPARE(pointCell(0, 4), QStringLiteral("09/26/24"));
    }

    void columnLayout()
    {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("REPORT.000")), reportOf(1)));
        QVERIFY(page->showReport(folder()).ok());
        const int w = grid()->width();
        // Columns after the first are sized from a base 13 % wider than the grid, so the visible
        // columns together may exceed its width.
        const int b = qRound(w * 1.13);
        QCOMPARE(grid()->columnWidth(0), qRound(w * 0.14));
        QVERIFY(grid()->isColumnHidden(1));
        QCOMPARE(grid()->columnWidth(2), qRound(b * 0.12));
        QCOMPARE(grid()->columnWidth(6), qRound(b * 0.22));
        QCOMPARE(grid()->columnWidth(7), qRound(b * 0.095));
        QCOMPARE(grid()->model()->index(0, 7).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(points()->columnWidth(3), qRound(points()->width() * 0.198));
        // Layout follows the width.
        panel->resize(800, 400);
        QCOMPARE(grid()->columnWidth(0), qRound(grid()->width() * 0.14));
    }

    void newReportStartedWhenMissing()
    {
        QVERIFY(page->showReport(folder()).ok());
        QCOMPARE(grid()->model()->rowCount(), 0);
        QCOMPARE(pointCell(0, 0), QString());
        // When REPORT.000 is missing a new one is written holding only the student's name from
        // REPORT, padded with spaces.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("REPORT.000"))), QByteArray("Pat Smith         "));
    }

    void previousTotalsCleared()
    {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("REPORT.000")), reportOf(3)));
        QVERIFY(page->showReport(folder()).ok());
        // Rewritten with only a header, so the second load must clear the totals left from the
        // first.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("REPORT.000")), ReportBytes::header()));
        QVERIFY(page->showReport(folder()).ok());
        QCOMPARE(pointCell(0, 0), QString());
        QCOMPARE(pointCell(1, 2), QString());
    }

    void noStudentFolderIsReported()
    {
        QFile::remove(dir.filePath(QStringLiteral("REPORT")));
        const Outcome outcome = page->showReport(folder());
        QCOMPARE(outcome.text(), QStringLiteral("#Student Report Not Found"));
        // On failure the panel is never shown.
        QVERIFY(!panel->isVisible());
    }

    void paging()
    {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("REPORT.000")), reportOf(50)));
        QVERIFY(page->showReport(folder()).ok());
        const int page_ = page->visibleRows();
        QVERIFY(page_ > 2 && page_ < 25);
        // The page that shows the newest row at the bottom; with 10 visible rows it starts at row
        // 41.
        const int last = 50 - page_ + 1;
        QCOMPARE(page->topRow(), last);

        // Back: the old top row ends just below the view.
        panel->findChild<QPushButton *>(QStringLiteral("cmdBack"))->click();
        QCOMPARE(page->topRow(), last - page_);
        QVERIFY(rowVisible(last - 1));
        QVERIFY(!rowVisible(last));
        // Back at row 1 must leave the top row at 1, not go below it.
        while (page->topRow() > 1)
            page->back();
        page->back();
        QCOMPARE(page->topRow(), 1);

        // Forward: the first row below the view becomes the top row.
        panel->findChild<QPushButton *>(QStringLiteral("cmdForward"))->click();
        QCOMPARE(page->topRow(), 1 + page_);
        // Ten forward steps overrun the end and must stop at the last page.
        for (int i = 0; i < 10; ++i)
            page->forward();
        QCOMPARE(page->topRow(), last);
        QVERIFY(rowVisible(50));
    }

    void pagingAnEmptyGridDoesNothing()
    {
        QVERIFY(page->showReport(folder()).ok());
        page->forward();
        page->back();
        // With no rows the top row stays 0 and paging does nothing.
        QCOMPARE(page->topRow(), 0);
    }
};

QTEST_MAIN(TestReportPage)
#include "tst_reportpage.moc"
