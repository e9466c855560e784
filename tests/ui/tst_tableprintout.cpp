// Printed tables: pages counted and filled, the text of a saved PDF as written (read back
// with pdftotext where it is installed), saving that fails, and a cancelled print dialog.
#include "common/ui/tableprintout.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace drill;

namespace {

// An apostrophe, an ampersand and angle brackets must reach the PDF as plain text.
const QString kAwkwardName = QStringLiteral("O'Neil & <Lee>");

QString nameOf(int row)
{
    // Zero-padded to three digits so that, for example, Student 001 is never found inside a longer
    // name the way Student 1 would be inside Student 10.
    return QStringLiteral("Student %1").arg(row, 3, 10, QLatin1Char('0'));
}

// A note long enough to take two or three lines in its cell, ending in a word of its own.
QString noteOf(int row)
{
    return QStringLiteral("Reads aloud with care, spells long words slowly and asks for help "
                          "when a word is new to him or her; noteend%1")
        .arg(row);
}

// A class of `students` rows; the second row has an awkward name, the third is ragged,
// and every third row has a note that wraps.
TablePrintout classOverview(int students)
{
    TablePrintout printout;
    printout.title = QStringLiteral("Class Overview");
    printout.site = QStringLiteral("Hillside \u00f7 North");
    printout.date = QDate(2026, 12, 13);
    TablePrintout::Section section;
    section.headers = {QStringLiteral("Name"), QStringLiteral("Lists"), QStringLiteral("Score"), QStringLiteral("Note")};
    // There are three alignments for four columns; the Note column is given none.
    section.alignments = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
    for (int row = 1; row <= students; ++row) {
        const QString name = row == 2 ? kAwkwardName : nameOf(row);
        // Row 3 has only its name, leaving the other cells out.
        if (row == 3)
            section.rows.append({name});
        else
            section.rows.append({name, QString::number(row % 7), QStringLiteral("%1%").arg(row % 100),
                                 row % 3 == 0 ? noteOf(row) : QString()});
    }
    printout.sections.append(section);
    return printout;
}

// The text of a PDF file, one entry per page, or nothing when pdftotext is not installed.
QStringList pagesOfPdf(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Returning nothing makes the caller skip. A failed run instead returns its error as the only
    // page, so the page count check fails and shows it.
    if (tool.isEmpty())
        return {};
    QProcess process;
    // -layout keeps each row on one line with spaces between cells, and - sends the text to
    // standard output.
    process.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                         QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(process.readAllStandardError())};
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page, which is dropped.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace

class TestTablePrintout : public QObject
{
    Q_OBJECT

private slots:
    void fewRowsFitOnOnePage()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        // Three rows fit on one page; the return value is the page count.
        QCOMPARE(renderTablePrintout(classOverview(3), writer), 1);
        QVERIFY(bytes.startsWith("%PDF"));
    }

    void savedPdfHoldsEveryPageAsWritten()
    {
        // A second section, with a heading full of markup characters, follows the 200 rows.
        TablePrintout printout = classOverview(200);
        TablePrintout::Section words;
        words.heading = QStringLiteral("Words < 5 & more");
        words.headers = {QStringLiteral("Word")};
        words.rows = {{QStringLiteral("last word")}};
        printout.sections.append(words);

        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        // Rendered to memory only to learn the page count that the saved file must match.
        const int pages = renderTablePrintout(printout, writer);
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("overview.pdf"));
        const Outcome saved = saveTablePrintoutAsPdf(printout, path);
        QVERIFY2(saved.ok(), qPrintable(saved.systemError()));

        const QStringList text = pagesOfPdf(path);
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(text.size(), pages);
        for (int page = 1; page <= pages; ++page) {
            const QString &onPage = text[page - 1];
            QVERIFY2(onPage.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(onPage));
            QVERIFY(onPage.contains(QStringLiteral("Hillside \u00f7 North")));
            QVERIFY(onPage.contains(QStringLiteral("Class Overview")));
            QVERIFY(onPage.contains(QStringLiteral("2026-12-13")));
            // Every page but the last must repeat the column headers; the last page may hold only
            // the Words section.
            if (page < pages)
                QVERIFY2(onPage.contains(QRegularExpression(QStringLiteral("Name +Lists +Score +Note"))),
                         qPrintable(QStringLiteral("no header row on page %1").arg(page)));
        }
        const QString all = text.join(QLatin1Char('\f'));
        QVERIFY(all.contains(kAwkwardName));
        QVERIFY(all.contains(QStringLiteral("Words < 5 & more")));
        QVERIFY(text.last().contains(QStringLiteral("last word")));
        // No row is split over two pages: every name stands on one line with its score, and
        // the last line of its note on the same page.
        for (int row = 4; row <= 200; ++row) {
            // Starts at row 4, past the awkward name and the ragged row without a score. Row 9,
            // for example, must match Student 009 +2 +9%.
            const QRegularExpression line(QStringLiteral("%1 +%2 +%3%").arg(nameOf(row)).arg(row % 7).arg(row % 100));
            const auto page = std::find_if(text.begin(), text.end(), [&](const QString &t) { return t.contains(line); });
            QVERIFY2(page != text.end(), qPrintable(nameOf(row)));
            // The \b keeps noteend9 from matching inside noteend99, so each note end is looked for
            // on its own row's page.
            if (row % 3 == 0)
                QVERIFY2(page->contains(QRegularExpression(QStringLiteral("noteend%1\\b").arg(row))),
                         qPrintable(nameOf(row) + QStringLiteral(" is split")));
        }
    }

    void savingIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("missing"));
        const Outcome saved = saveTablePrintoutAsPdf(classOverview(3), folder + QStringLiteral("/overview.pdf"));
        QVERIFY(!saved.ok());
        QVERIFY(!saved.systemError().isEmpty());
        QVERIFY(!QDir(folder).exists());
        // Neither the folder nor any leftover file, hidden ones included, may remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void cancelledPrintDialogPrintsNothing()
    {
        bool sawDialog = false;
        QTimer closer;
        // The zero-interval timer fires over and over while the print dialog's own loop runs, and
        // rejects the dialog named dlgPrint just once.
        connect(&closer, &QTimer::timeout, this, [&sawDialog] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (dialog && dialog->objectName() == QLatin1String("dlgPrint") && !sawDialog) {
                sawDialog = true;
                dialog->reject();
            }
        });
        // Started before the call, because printTablePrintout blocks while its dialog is open.
        closer.start(0);
        // A cancelled dialog makes it return false.
        QVERIFY(!printTablePrintout(classOverview(3), nullptr));
        closer.stop();
        QVERIFY(sawDialog);
    }
};

QTEST_MAIN(TestTablePrintout)
#include "tst_tableprintout.moc"
