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

template<typename T = QWidget>
T *child(Drillo &d, const char *name)
{
    return d.window().findChild<T *>(QString::fromLatin1(name));
}

void signIn(Drillo &d, const QString &password)
{
    auto *txt = child<QLineEdit>(d, "txt");
    QVERIFY(txt->isVisible());
    d.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.window()));
    txt->setFocus();
    QTest::keyClicks(txt, password);
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(d.session().signedIn);
}

// A report of `runs` runs: ten a day, ending today.
void writeReport(const QString &folder, int runs)
{
    QByteArray bytes = QByteArray("Kim Lee").leftJustified(18, ' ');
    const int today = DayNumber::today();
    for (int i = 0; i < runs; ++i) {
        const int day = today - (runs - 1 - i) / 10;
        const char record[18] = {char(day & 0xff), char(day >> 8), 0, 0, 7, 33, 10, 20, 20, 60, 0,
                                 6, 5, char(255), 2, char(246), char(245), char(241)};
        bytes += QByteArray(record, 18);
    }
    QFile file(folder + QStringLiteral("/REPORT.000"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void writeLock(const QString &folder, const char *name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("LANTERNS\r\n");
}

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
        writeReport(f.addStudent(QStringLiteral("KIM"), QStringLiteral("Kim Lee")), 60);
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        signIn(d, QStringLiteral("KIM"));

        d.window().menuChoice(3);
        QVERIFY(asked(f.prompter).isEmpty());
        QVERIFY(child(d, "picReport")->isVisible());
        QCOMPARE(child<QLabel>(d, "StatusBar1_Message")->text(), QStringLiteral("Report"));
        auto *grid = child<QTableView>(d, "grdReport");
        QCOMPARE(grid->model()->rowCount(), 60);
        auto *points = child<QTableWidget>(d, "grdPoints");
        // Six days of ten runs: the five newest are totalled.
        QCOMPARE(points->item(1, 0)->text(), QStringLiteral(" 20"));
        QCOMPARE(points->item(1, 4)->text(), QStringLiteral(" 20"));
        QCOMPARE(points->item(0, 0)->text(), grid->model()->index(50, 0).data().toString());

        // B and F page through the grid while its buttons show.
        ReportPage &page = d.reportAndCopy().reportPage();
        const int last = page.topRow();
        QVERIFY(last > 1);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_B);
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
        writeLock(kim, "LOCKREP.TXT");
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        signIn(d, QStringLiteral("KIM"));
        f.prompter.texts = {accepted ? std::optional<QString>(typed) : std::nullopt};

        d.window().menuChoice(3);
        QCOMPARE(asked(f.prompter), QStringList{kPrompt});
        QCOMPARE(f.prompter.textPrompts().first().entry, Prompts::Entry::Password);
        QCOMPARE(child(d, "picReport")->isVisible(), shown);
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), warnings);
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Information), QStringList());
        // The options are not locked: changing one asks nothing.
        QVERIFY(d.reportAndCopy().optionChangeAllowed());
        QCOMPARE(asked(f.prompter).size(), 1);
    }

    void optionsLockOpensForTwoMinutesForThisStudentOnly()
    {
        DrilloFixture f;
        writeLock(f.addStudent(QStringLiteral("KIM"), QStringLiteral("Kim Lee")), "LOCKINFO.TXT");
        writeLock(f.addStudent(QStringLiteral("PAT"), QStringLiteral("Pat")), "LOCKINFO.TXT");
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        signIn(d, QStringLiteral("KIM"));

        f.prompter.texts = {QStringLiteral("LANTERNS")};
        QVERIFY(d.reportAndCopy().optionChangeAllowed());
        f.waiter.wait(119000);
        QVERIFY(d.reportAndCopy().optionChangeAllowed());
        QCOMPARE(asked(f.prompter).size(), 1);
        // The report is not locked.
        d.window().menuChoice(3);
        QVERIFY(child(d, "picReport")->isVisible());
        QCOMPARE(asked(f.prompter).size(), 1);

        d.window().nextStudent();
        signIn(d, QStringLiteral("PAT"));
        f.prompter.texts = {std::nullopt};
        QVERIFY(!d.reportAndCopy().optionChangeAllowed());
        QCOMPARE(asked(f.prompter).size(), 2);
    }

    void copyModeUntilFinished()
    {
        DrilloFixture f;
        const QString giver = f.addStudent(QStringLiteral("TEACH"), QStringLiteral("Teacher"));
        const QString kim = f.addStudent(QStringLiteral("KIM"), QStringLiteral("Kim Lee"));
        writeLock(giver, "LOCKINFO.TXT");
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        signIn(d, QStringLiteral("TEACH"));
        QFile lists(giver + QStringLiteral("/KLXW.DAT"));
        QVERIFY(lists.open(QIODevice::WriteOnly));
        for (int n = 1; n <= 50; ++n)
            lists.write(QByteArray("list ").append(QByteArray::number(n)).leftJustified(1024, ' '));
        lists.close();
        const QList<CopyPage::Entry> menu{{QStringLiteral("2. list 2 ..."), 2}, {QStringLiteral("3. list 3 ..."), 3}};

        // Without an activity the button does nothing.
        d.session().activityCode = 0;
        d.reportAndCopy().copyButton(menu);
        QVERIFY(!child(d, "picCopy")->isVisible());
        QVERIFY(asked(f.prompter).isEmpty());

        // A locked student's Copy asks the teacher first; Cancel stays put.
        d.session().activityCode = 7;
        d.reportAndCopy().copyButton(menu);
        QCOMPARE(asked(f.prompter), QStringList{kPrompt});
        QVERIFY(!child(d, "picCopy")->isVisible());

        f.prompter.texts = {QStringLiteral("LANTERNS")};
        d.reportAndCopy().copyButton(menu);
        QVERIFY(child(d, "picCopy")->isVisible());
        QVERIFY(!child(d, "picToolbar")->isVisible());
        QCOMPARE(child<QLabel>(d, "StatusBar1_Message")->text(), QStringLiteral("Copy Lists"));
        QCOMPARE(child<QListWidget>(d, "lstLists")->count(), 2);

        auto *entries = child<QListWidget>(d, "lstLists");
        entries->item(1)->setCheckState(Qt::Checked);
        child<QLineEdit>(d, "txtCopyPassword")->setText(QStringLiteral(" kim "));
        child<QPushButton>(d, "cmdCopyList")->click();
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Information),
                 QStringList{"Lists copied to student folder for Kim Lee."});
        QFile received(kim + QStringLiteral("/KLXW.DAT"));
        QVERIFY(received.open(QIODevice::ReadOnly));
        QCOMPARE(received.readAll().mid(2 * 1024, 1024), QByteArray("list 3").leftJustified(1024, ' '));
        QCOMPARE(QDir(d.session().studentFolder), QDir(kim));

        child<QPushButton>(d, "Command2")->click();
        QVERIFY(!child(d, "picCopy")->isVisible());
        QVERIFY(child<QLineEdit>(d, "txt")->isVisible());
        QVERIFY(!d.session().signedIn);
    }
};

QTEST_MAIN(TestReportAndCopy)
#include "tst_reportandcopy.moc"
