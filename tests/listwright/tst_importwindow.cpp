// Lists in and out through Listwright's window: a spreadsheet's words previewed with the
// refused one named and imported into the group, a file dropped on the window, and the
// group exported and printed to PDF.
#include "groupfixture.h"
#include "modaldialog.h"
#include "scriptedprompts.h"
#include "testfiles.h"

#include "common/ui/tableprintout.h"
#include "listwright/groupstore.h"
#include "listwright/masterlistwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QQueue>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace drill;

namespace {

// Answers every open and save request from one queue, in the order the window asks, so a test
// enqueues the paths in that same order; once the queue is empty each request gets an empty
// string.
class ScriptedFiles : public FileChooser
{
public:
    QQueue<QString> paths; // the empty text cancels
    QString openFile(QWidget *, const QString &, const QString &) override { return next(); }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &) override { return next(); }

private:
    QString next() { return paths.isEmpty() ? QString() : paths.dequeue(); }
};

// 30 spelling words, one a line, the 12th with an arrow the lists cannot store.
QByteArray spellingWords()
{
    // The file starts with the same three bytes that exportAndWorksheet later expects at the head
    // of the exported CSV.
    QByteArray csv = "\xEF\xBB\xBF";
    for (int i = 1; i <= 30; ++i)
        csv += i == 12 ? QByteArray("left\xE2\x86\x92right\r\n") : "word" + QByteArray::number(i) + "\r\n";
    return csv;
}

QString pdfText(const QString &pdf)
{
    // Runs pdftotext with "-" as the output, so the text arrives on standard output and is read
    // once the process ends; the caller checks first that the program exists.
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestImportWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_words;
    ScriptedPrompts m_prompts;
    ScriptedFiles m_files;
    std::unique_ptr<MasterListWindow> m_window;

    // Builds a fresh window over the words folder for each test, hands it the scripted chooser
    // before the catalogue loads, and picks the group by the number held as the combo item's data,
    // not by its position.
    void openOnGroup(int number)
    {
        m_window = std::make_unique<MasterListWindow>(GroupStore(m_words), m_prompts, false);
        m_window->setFileChooser(&m_files);
        m_window->loadGroupCatalogue();
        auto *groups = m_window->findChild<QComboBox *>(QStringLiteral("cboGroup"));
        groups->setCurrentIndex(groups->findData(number));
    }

private slots:
    void init()
    {
        // The old window goes first, before the folder it was opened on is removed and replaced by
        // a new temporary one.
        m_window.reset();
        m_dir.remove();
        m_dir = QTemporaryDir();
        m_words = m_dir.filePath(QStringLiteral("WORDS/"));
        m_prompts = ScriptedPrompts();
        m_files.paths.clear();
        // Group 101 holds one list, so an import into it becomes list 2.
        QVERIFY(
            writeFile(m_words + QStringLiteral("words001.dat"), GroupFixture::file("Preprogrammed", {"~One\tcat"})));
        QVERIFY(
            writeFile(m_words + QStringLiteral("words101.dat"), GroupFixture::file("Spelling", {"~Week 1\tcat\tdog"})));
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("spelling words.csv")), spellingWords()));
    }

    void previewThenImport()
    {
        openOnGroup(101);
        m_files.paths.enqueue(m_dir.filePath(QStringLiteral("spelling words.csv")));
        QStringList seen;
        // The handler must be set up before importLists opens the modal preview; it records the
        // row count, columns 1 and 2 of the first row, the problem count and the first problem,
        // then clicks Import.
        onModal(QStringLiteral("frmImport"), [&seen](QDialog *d) {
            auto *lists = d->findChild<QTableWidget *>(QStringLiteral("grdImportLists"));
            seen << QString::number(lists->rowCount()) << lists->item(0, 1)->text() << lists->item(0, 2)->text();
            auto *problems = d->findChild<QListWidget *>(QStringLiteral("lstImportProblems"));
            seen << QString::number(problems->count());
            if (problems->count() > 0)
                seen << problems->item(0)->text();
            d->findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
        });
        m_window->importLists();

        QCOMPARE(seen.mid(0, 4), (QStringList{"1", "Normal", "29", "1"}));
        QVERIFY2(seen.value(4).contains(QStringLiteral("left\u2192right")), qPrintable(seen.value(4)));
        QCOMPARE(m_prompts.messageTexts(),
                 QStringList{"1 list imported. 1 item was refused (see the preview's problems)."});
        const QByteArray file = readFile(m_words + QStringLiteral("words101.dat"));
        // Record 3 is list 2, the imported one, titled from the file name and holding words 1 to
        // 30 tab-separated, without word12 and without a trailing tab.
        QByteArray expected = "~spelling words\t";
        for (int i = 1; i <= 30; ++i) {
            if (i != 12)
                expected += "word" + QByteArray::number(i) + (i < 30 ? "\t" : "");
        }
        QCOMPARE(GroupFixture::recordText(file, 3), expected);
        QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("cboList"))->currentText(),
                 QStringLiteral("2. spelling words"));
    }

    void droppedFileIntoNewGroup()
    {
        openOnGroup(1); // the package's lists take no import: a new group is offered
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("spelling words.csv")))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(enter.isAccepted());
        // The enter must be accepted first; the drop only queues the import, so the preview opens
        // inside the processEvents call below.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &drop);
        // Starts true so the check below fails if the preview never opens.
        bool intoGroupOffered = true;
        onModal(QStringLiteral("frmImport"), [&intoGroupOffered](QDialog *d) {
            intoGroupOffered = d->findChild<QWidget *>(QStringLiteral("optIntoGroup"))->isEnabled();
            d->findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
        });
        QCoreApplication::processEvents(); // the queued import after the drop
        QVERIFY(!intoGroupOffered);
        // The new group takes number 102, the one after 101; record 1 of its file is the group
        // name.
        QCOMPARE(GroupFixture::recordText(readFile(m_words + QStringLiteral("words102.dat")), 1),
                 QByteArray("spelling words"));
        QCOMPARE(m_window->selectedGroup(), 102);
    }

    void exportAndWorksheet()
    {
        openOnGroup(101);
        const QString csv = m_dir.filePath(QStringLiteral("out.csv"));
        const QString pdf = m_dir.filePath(QStringLiteral("out.pdf"));
        // Both paths come from the one queue: the CSV for exportLists, then the PDF for
        // saveWorksheetPdf.
        m_files.paths << csv << pdf;
        m_prompts.answers = {Prompts::Answer::Yes, Prompts::Answer::No}; // the group, then the list
        m_window->exportLists();
        m_window->saveWorksheetPdf();
        QCOMPARE(m_prompts.messageTexts(),
                 (QStringList{"Export the whole group \"Spelling\"? Choose No for the selected list only.",
                              "Print the whole group \"Spelling\"? Choose No for the selected list only."}));
        // The whole group was chosen for the export; its first row after the header is list 1,
        // Week 1, type N, item cat, with an empty answer.
        QVERIFY(readFile(csv).startsWith("\xEF\xBB\xBF"
                                         "List,Title,Type,Item,Answer\r\n1,Week 1,N,cat,\r\n"));
        // The PDF header is checked before the skip, so this check still runs where pdftotext is
        // missing.
        QVERIFY(readFile(pdf).startsWith("%PDF"));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = pdfText(pdf);
        for (const char *expected : {"Week 1", "Spelling", "cat", "dog"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    void notWhileEditing()
    {
        openOnGroup(101);
        m_window->findChild<QPushButton *>(QStringLiteral("cmdEdit"))->click();
        QVERIFY(m_window->isEditing());
        // importFile takes the path directly, so no chooser path is queued; the refusal message is
        // the only message expected.
        m_window->importFile(m_dir.filePath(QStringLiteral("spelling words.csv")));
        QCOMPARE(m_prompts.messageTexts(), QStringList{"Save or cancel the list you are editing first."});
    }
};

QTEST_MAIN(TestImportWindow)
#include "tst_importwindow.moc"
