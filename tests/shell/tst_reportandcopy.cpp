// The report page, copy mode and the teacher's locks in the running trainer: "Report!"
// from the menu, paging keys, the lock files asking for the teacher's password, and the
// Copy button entering copy mode until "Finished".
#include "drillofixture.h"

#include "common/daynumber.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/ui/reportpage.h"
#include "trainer/shell/reportandcopy.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace drill;

namespace {

// Kim Lee's report of `runs` runs: ten a day, ending today.
QByteArray reportOf(int runs)
{
    // Older runs first: with 60 runs, i from 0 to 9 falls on today minus 5 and i from 50 to 59 on
    // today, making six days of ten.
    QByteArray bytes = ReportBytes::header("Kim Lee");
    const int today = DayNumber::today();
    for (int i = 0; i < runs; ++i) {
        ReportBytes::Fields fields;
        fields.day = today - (runs - 1 - i) / 10;
        fields.scoreCount = 10;
        // 20 tenths is 2 points a run, so ten runs give 20 points.
        fields.pointTenths = 20; // twenty points a day
        fields.seconds = 60;
        bytes += ReportBytes::record(fields);
    }
    return bytes;
}

// A teacher's lock file: its first line is the password that opens it.
const QByteArray kLock = "LANTERNS\r\n";

// Written as "title|text", the same form asked() returns.
const QString kPrompt = QStringLiteral(
    "Attention|Teacher - please enter Options password to unlock Options for two minutes.");

// The text prompts shown, as "title|prompt".
QStringList asked(const ScriptedPrompts &prompts)
{
    QStringList out;
    for (const ScriptedPrompts::Shown &s : prompts.textPrompts())
        out << s.title + QLatin1Char('|') + s.text;
    return out;
}

} // namespace

class TestReportAndCopy : public QObject
{
    Q_OBJECT

private slots:
    void reportFromTheMenuWithPagingKeys()
    {
        DrilloFixture f;
        const QString kim = f.addStudent(QStringLiteral("KIM"), QStringLiteral("Kim Lee"));
        QVERIFY(writeFile(kim + QStringLiteral("/REPORT.000"), reportOf(60)));
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        f.typePassword(QStringLiteral("KIM"));
        QVERIFY(d.session().signedIn);

        d.window().menuChoice(3);
        // Without a lock file the report opens without asking for a password.
        QVERIFY(asked(f.prompter).isEmpty());
        QVERIFY(f.child("picReport")->isVisible());
        QCOMPARE(f.child<QLabel>("StatusBar1_Message")->text(), QStringLiteral("Report"));
        auto *grid = f.child<QTableView>("grdReport");
        QCOMPARE(grid->model()->rowCount(), 60);
        auto *points = f.child<QTableWidget>("grdPoints");
        // Six days of ten runs: the five newest are totalled.
        QCOMPARE(points->item(1, 0)->text(), QStringLiteral(" 20"));
        QCOMPARE(points->item(1, 4)->text(), QStringLiteral(" 20"));
        // Column 0 is the newest day: its heading matches the first column of grid row 50, where
        // that day's runs begin.
        QCOMPARE(points->item(0, 0)->text(), grid->model()->index(50, 0).data().toString());

        // B and F page through the grid while its buttons show.
        ReportPage &page = d.reportAndCopy().reportPage();
        // The page opens with the grid scrolled past row 1.
        const int last = page.topRow();
        QVERIFY(last > 1);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_B);
        // B moves up by one page of visible rows but never above row 1. F goes back down to where
        // the page started.
        QCOMPARE(page.topRow(), qMax(1, last - page.visibleRows()));
        QTest::keyClick(focus, Qt::Key_F);
        QCOMPARE(page.topRow(), last);
    }

    void reportLock_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("warnings");
        // A wrong password warns and keeps the page closed; Cancel shows neither the page nor a
        // warning.
        QTest::addRow("right password") << true << QStringLiteral("LANTERNS") << true << QStringList();
        QTest::addRow("wrong password") << true << QStringLiteral("LANTERN") << false
                                        << QStringList{"Options password is not correct."};
        QTest::addRow("cancel") << false << QStringLiteral("LANTERNS") << false << QStringList();
    }

    void reportLock()
    {
        QFETCH(bool, accepted);
        QFETCH(QString, typed);
        QFETCH(bool, shown);
        QFETCH(QStringList, warnings);
        DrilloFixture f;
        const QString kim = f.addStudent(QStringLiteral("KIM"), QStringLiteral("Kim Lee"));
        QVERIFY(writeFile(kim + QStringLiteral("/LOCKREP.TXT"), kLock));
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        f.typePassword(QStringLiteral("KIM"));
        QVERIFY(d.session().signedIn);
        // A scripted text answer, where nullopt stands for Cancel.
        f.prompter.texts = {accepted ? std::optional<QString>(typed) : std::nullopt};

        d.window().menuChoice(3);
        QCOMPARE(asked(f.prompter), QStringList{kPrompt});
        // The teacher's password is asked for as a hidden entry.
        QCOMPARE(f.prompter.textPrompts().first().entry, Prompts::Entry::Password);
        QCOMPARE(f.child("picReport")->isVisible(), shown);
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), warnings);
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Information), QStringList());
        // The options are not locked: changing one asks nothing.
        QVERIFY(d.reportAndCopy().optionChangeAllowed());
        QCOMPARE(asked(f.prompter).size(), 1);
    }

    void optionsLockOpensForTwoMinutesForThisStudentOnly()
    {
        DrilloFixture f;
        const QString kim = f.addStudent(QStringLiteral("KIM"), QStringLiteral("Kim Lee"));
        const QString pat = f.addStudent(QStringLiteral("PAT"), QStringLiteral("Pat"));
        QVERIFY(writeFile(kim + QStringLiteral("/LOCKINFO.TXT"), kLock));
        QVERIFY(writeFile(pat + QStringLiteral("/LOCKINFO.TXT"), kLock));
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        f.typePassword(QStringLiteral("KIM"));
        QVERIFY(d.session().signedIn);

        f.prompter.texts = {QStringLiteral("LANTERNS")};
        QVERIFY(d.reportAndCopy().optionChangeAllowed());
        // 119000 ms is still under two minutes, so the right password given once still allows the
        // change without asking again.
        f.waiter.wait(119000);
        QVERIFY(d.reportAndCopy().optionChangeAllowed());
        QCOMPARE(asked(f.prompter).size(), 1);
        // The report is not locked.
        d.window().menuChoice(3);
        QVERIFY(f.child("picReport")->isVisible());
        QCOMPARE(asked(f.prompter).size(), 1);

        d.window().nextStudent();
        f.typePassword(QStringLiteral("PAT"));
        QVERIFY(d.session().signedIn);
        f.prompter.texts = {std::nullopt};
        // The unlock does not carry over to another student: Pat is asked again, and Cancel
        // refuses the change.
        QVERIFY(!d.reportAndCopy().optionChangeAllowed());
        QCOMPARE(asked(f.prompter).size(), 2);
    }

    void copyModeUntilFinished()
    {
        DrilloFixture f;
        const QString giver = f.addStudent(QStringLiteral("TEACH"), QStringLiteral("Teacher"));
        const QString kim = f.addStudent(QStringLiteral("KIM"), QStringLiteral("Kim Lee"));
        QVERIFY(writeFile(giver + QStringLiteral("/LOCKINFO.TXT"), kLock));
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        f.typePassword(QStringLiteral("TEACH"));
        QVERIFY(d.session().signedIn);
        // Writes the giver's lists, named from the "list " prefix, after sign-in.
        QVERIFY(StudentFixture::writeLists(giver, "list "));
        // Each menu entry pairs its text with a list number.
        const QList<CopyPage::Entry> menu{{QStringLiteral("2. list 2 ..."), 2}, {QStringLiteral("3. list 3 ..."), 3}};

        // Without an activity the button does nothing.
        d.session().activityCode = 0;
        d.reportAndCopy().copyButton(menu);
        QVERIFY(!f.child("picCopy")->isVisible());
        QVERIFY(asked(f.prompter).isEmpty());

        // A locked student's Copy asks the teacher first; Cancel stays put.
        d.session().activityCode = 7;
        d.reportAndCopy().copyButton(menu);
        QCOMPARE(asked(f.prompter), QStringList{kPrompt});
        QVERIFY(!f.child("picCopy")->isVisible());

        // With the right password, copy mode opens, hides the tool bar and lists both menu
        // entries.
        f.prompter.texts = {QStringLiteral("LANTERNS")};
        d.reportAndCopy().copyButton(menu);
        QVERIFY(f.child("picCopy")->isVisible());
        QVERIFY(!f.child("picToolbar")->isVisible());
        QCOMPARE(f.child<QLabel>("StatusBar1_Message")->text(), QStringLiteral("Copy Lists"));
        QCOMPARE(f.child<QListWidget>("lstLists")->count(), 2);

        auto *entries = f.child<QListWidget>("lstLists");
        // Checking row 1 picks list 3.
        entries->item(1)->setCheckState(Qt::Checked);
        // " kim " with spaces and in lower case still finds the student signed in as KIM.
        f.child<QLineEdit>("txtCopyPassword")->setText(QStringLiteral(" kim "));
        f.child<QPushButton>("cmdCopyList")->click();
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Information),
                 QStringList{"Lists copied to student folder for Kim Lee."});
        QCOMPARE(StudentFixture::listOf(kim, 3), StudentFixture::listRecord("list 3"));
        // After the copy, the session points to the receiving student's folder.
        QCOMPARE(QDir(d.session().studentFolder), QDir(kim));

        // Leaving copy mode with Command2 signs out and brings back the password box.
        f.child<QPushButton>("Command2")->click();
        QVERIFY(!f.child("picCopy")->isVisible());
        QVERIFY(f.child<QLineEdit>("txt")->isVisible());
        QVERIFY(!d.session().signedIn);
    }
};

QTEST_MAIN(TestReportAndCopy)
#include "tst_reportandcopy.moc"
