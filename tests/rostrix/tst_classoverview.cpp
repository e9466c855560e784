// The class overview as the teacher uses it: behind the settings password, sorted and
// filtered, a student's report opened (with the mouse or the keys), the class exported and
// saved as PDF, and a list set for the students chosen.
#include "common/csv.h"
#include "common/daynumber.h"
#include "groupfixture.h"
#include "modaldialog.h"
#include "rostrix/classoverviewwindow.h"
#include "rostrix/recordscontroller.h"
#include "rostrix/recordsstate.h"
#include "rostrix/setlistdialog.h"
#include "rostrix/studentreportwindow.h"
#include "rostrixfakes.h"
#include "studentfixture.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace drill;

namespace {

// A fixed today keeps week sums and printed dates stable; 2026-12-09 is a Wednesday.
const int kToday = DayNumber::of(QDate(2026, 12, 9));

// Reads one column of every row as text, in the model's current sorted and filtered order.
QStringList column(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

} // namespace

class TestClassOverview : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_store;
    QString m_words;
    ScriptedPrompts m_prompts;
    FakePicker m_picker;

    // Local store settings, the school name expected on the PDF, and a clock that always answers
    // kToday.
    ClassViewContext context()
    {
        return ClassViewContext{StorageSettings{StoreType::Local, m_store, true},
                                m_words,
                                QStringLiteral("Hill School"),
                                m_prompts,
                                m_picker,
                                [] { return kToday; }};
    }

private slots:
    void init()
    {
        // The previous test's folder is deleted and a new one is made, so each test starts with
        // the same three students.
        m_dir.remove();
        m_dir = QTemporaryDir();
        m_store = m_dir.filePath(QStringLiteral("STUDENTS/"));
        m_words = m_dir.filePath(QStringLiteral("WORDS/"));
        m_prompts = ScriptedPrompts();
        // The picker hands out save paths in order, so paths left from an earlier test must not
        // carry over.
        m_picker.saveFiles.clear();
        // Group 1 with two titled lists, which the set-list dialog offers.
        QVERIFY(writeFile(m_words + QStringLiteral("words001.dat"),
                          GroupFixture::file("Starter Words", {"~Farm animals\tcow\tpig", "~Colours\tred\tblue"})));
        // Points this week: Anna 2, Ben 9 (a negative day among them), Carl 12.
        QVERIFY(!StudentFixture::student(m_store + QStringLiteral("ANNA"), "Anna Berg",
                                         {{QStringLiteral("REPORT.000"),
                                           ReportBytes::header("Anna Berg") + ReportBytes::recordOn(kToday, 20)}})
                     .isEmpty());
        QVERIFY(!StudentFixture::student(m_store + QStringLiteral("BEN"), "Ben Ode",
                                         {{QStringLiteral("REPORT.000"),
                                           ReportBytes::header("Ben Ode") + ReportBytes::recordOn(kToday, 100)
                                               + ReportBytes::recordOn(kToday - 1, -10)}})
                     .isEmpty());
        QVERIFY(!StudentFixture::student(m_store + QStringLiteral("CARL"), "Carl Dunn",
                                         {{QStringLiteral("REPORT.000"),
                                           ReportBytes::header("Carl Dunn") + ReportBytes::recordOn(kToday - 2, 120)}})
                     .isEmpty());
    }

    void behindSettingsPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("overviews");
        QTest::addRow("right") << "BIRCH" << 1;
        QTest::addRow("wrong") << "OAK" << 0;
    }

    void behindSettingsPassword()
    {
        QFETCH(QString, typed);
        QFETCH(int, overviews);
        RecordsState state;
        // Built from an empty setting; the rows expect BIRCH to be accepted and OAK refused.
        state.settingsPasswords = settingsPasswordsFrom(QString());
        ScriptedUi ui;
        FakeDrives drives;
        // The typed password answers the controller's text prompt.
        m_prompts.texts.append(typed);
        RecordsController controller(state, ui, m_prompts, drives);
        controller.classOverview();
        // ui.classOverviews counts the overviews opened: one for the right password, none for the
        // wrong one.
        QCOMPARE(ui.classOverviews, overviews);
        // Asked exactly once in both rows, so a wrong password is not asked for again.
        QCOMPARE(m_prompts.textPrompts().size(), 1);
    }

    void sortAndFilter()
    {
        ClassOverviewWindow window(context());
        auto *table = window.findChild<QTableView *>(QStringLiteral("grdClass"));
        QVERIFY(table);
        // The initial order is by name.
        QCOMPARE(column(table->model(), 0), (QStringList{"Anna Berg", "Ben Ode", "Carl Dunn"}));

        // Points this week, most first: 12 sorts above 9 (as numbers, not texts).
        const int pointsWeek = 6;
        QCOMPARE(table->model()->headerData(pointsWeek, Qt::Horizontal).toString(),
                 QStringLiteral("Points\nthis week"));
        // Sorting column 6 descending puts 12 above 9, which a text comparison would not do.
        table->sortByColumn(pointsWeek, Qt::DescendingOrder);
        QCOMPARE(column(table->model(), 0), (QStringList{"Carl Dunn", "Ben Ode", "Anna Berg"}));
        QCOMPARE(column(table->model(), pointsWeek), (QStringList{"12", "9", "2"}));

        // The filter ignores case: "ben" matches Ben Ode.
        window.findChild<QLineEdit *>(QStringLiteral("txtFilter"))->setText(QStringLiteral("ben"));
        QCOMPARE(column(table->model(), 0), (QStringList{"Ben Ode"}));
    }

    void openReport()
    {
        ClassOverviewWindow window(context());
        auto *table = window.findChild<QTableView *>(QStringLiteral("grdClass"));
        // Row 1 in the default order is Ben.
        table->setCurrentIndex(table->model()->index(1, 0));
        QStringList seen;
        // onModal runs the handler once the named dialog is shown, so the test can read it and
        // close it.
        onModal(QStringLiteral("frmStudentReport"), [&seen](QDialog *d) {
            seen << d->windowTitle();
            seen << column(d->findChild<QTableView *>(QStringLiteral("grdReport"))->model(), 4);
            seen << column(d->findChild<QTableView *>(QStringLiteral("grdSessions"))->model(), 3);
            d->accept();
        });
        window.openReport();
        // The title, then column 4 of the report table and column 3 of the sessions table, two
        // rows each.
        QCOMPARE(seen, (QStringList{"Report of Ben Ode", "14/20", "14/20", "14 of 20", "14 of 20"}));
    }

    // Without the mouse: Enter in the table opens the current student's report, Enter there
    // closes it again, and Esc closes the overview.
    void keys()
    {
        ClassOverviewWindow window(context());
        window.show();
        auto *table = window.findChild<QTableView *>(QStringLiteral("grdClass"));
        table->setCurrentIndex(table->model()->index(1, 0));
        QString seen;
        bool closedByEnter = false;
        onModal(QStringLiteral("frmStudentReport"), [&](QDialog *d) {
            seen = d->windowTitle();
            QTest::keyClick(d->findChild<QTableView *>(QStringLiteral("grdReport")), Qt::Key_Return);
            closedByEnter = !d->isVisible();
            // Rejected only when Enter failed to close it, so the modal loop still ends and the
            // test can fail cleanly.
            if (!closedByEnter)
                d->reject();
        });
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(seen, QStringLiteral("Report of Ben Ode"));
        QVERIFY(closedByEnter);
        QVERIFY(window.isVisible());
        // Esc in the table closes the overview.
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void exportAndPdf()
    {
        ClassOverviewWindow window(context());
        const QString csv = m_dir.filePath(QStringLiteral("class"));
        const QString pdf = m_dir.filePath(QStringLiteral("class.pdf"));
        // The picker answers the two save dialogs in order: the CSV first, then the PDF.
        m_picker.saveFiles << csv << pdf;
        window.findChild<QPushButton *>(QStringLiteral("cmdExportClass"))->click();
        window.findChild<QPushButton *>(QStringLiteral("cmdPdfClass"))->click();
        // Any message means an export failed; the failure output lists the message texts.
        QVERIFY2(m_prompts.messages().isEmpty(), qPrintable(m_prompts.messageTexts().join(QLatin1Char('|'))));

        // The CSV path was given without an extension, and the export is expected to add .csv.
        const QByteArray bytes = readFile(csv + QStringLiteral(".csv"));
        // The file must start with the three UTF-8 byte-order mark bytes, which are skipped before
        // parsing.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const Csv::Table rows = Csv::parse(QString::fromUtf8(bytes.mid(3)));
        // A header row plus one row per student.
        QCOMPARE(rows.rows.size(), 4);
        QCOMPARE(rows.rows[3][0], QStringLiteral("Carl Dunn"));

        QVERIFY(readFile(pdf).startsWith("%PDF"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The text checks need pdftotext; without it the test is skipped once the byte checks have
        // passed.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess p;
        p.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // 2026-12-07 is the Monday two days before kToday.
        for (const char *expected : {"Hill School", "Class Overview", "Anna Berg", "Carl Dunn", "2026-12-07", "12"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        QVERIFY2(!text.contains(QStringLiteral("CARL")), "folder names are passwords: never on paper");
    }

    void setCurrentList()
    {
        ClassOverviewWindow window(context());
        auto *table = window.findChild<QTableView *>(QStringLiteral("grdClass"));
        // In the default order rows 0 and 2 are Anna and Carl, so Ben is left out.
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Picks the second of group 1's two lists and confirms with OK.
        onModal(QStringLiteral("frmSetList"), [](QDialog *d) {
            auto *lists = d->findChild<QListWidget *>(QStringLiteral("lstSelectList"));
            QCOMPARE(lists->count(), 2);
            QCOMPARE(lists->item(1)->text(), QStringLiteral("2. Colours"));
            lists->setCurrentRow(1);
            d->findChild<QDialogButtonBox *>(QStringLiteral("btnSetList"))->button(QDialogButtonBox::Ok)->click();
        });
        window.setCurrentList();

        QCOMPARE(m_prompts.messageTexts(), (QStringList{"The list was set for 2 students."}));
        // Anna and Carl must both get the same List Number entry.
        QCOMPARE(StudentFolder::preferences(m_store + QStringLiteral("ANNA")).read(QStringLiteral("List Number")),
                 QStringLiteral("1.2"));
        QCOMPARE(StudentFolder::preferences(m_store + QStringLiteral("CARL")).read(QStringLiteral("List Number")),
                 QStringLiteral("1.2"));
        // Ben was not selected and gets no Student.ini at all.
        QVERIFY(!QFile::exists(m_store + QStringLiteral("BEN/Student.ini")));
        // The overview shows the new current list at once.
        QCOMPARE(table->model()->index(0, 11).data().toString(), QStringLiteral("Starter Words: 2. Colours"));
    }

    void nothingSelected()
    {
        ClassOverviewWindow window(context());
        // With no rows selected, the window asks for a selection instead of opening the dialog.
        window.setCurrentList();
        QCOMPARE(m_prompts.messageTexts(),
                 (QStringList{"Select the students first (Select All chooses the whole class)."}));
    }
};

QTEST_MAIN(TestClassOverview)
#include "tst_classoverview.moc"
