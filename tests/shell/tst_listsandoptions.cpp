/*
 * Drives the running trainer through sign-in with a student who has a word list file. It checks
 * that the activity page shows the list, that Left and Right on the menu step through the paired
 * list's steps, and that a moved slider is saved when the focus leaves the options and comes back
 * at the next sign-in. A second test turns the list file into a folder and checks that building
 * the list menu then ends the program with one critical message. signIn needs a started fixture
 * whose window can be made active.
 */
#include "drillofixture.h"

#include "common/wordlist.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/session.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace drill;

namespace {

// The window must be active so that the key clicks reach the password box.
void signIn(Drillo &d, const QString &password)
{
    d.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.window()));
    auto *txt = child<QLineEdit>(d, "txt");
    QTest::keyClicks(txt, password);
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(d.session().signedIn);
}

} // namespace

class TestListsAndOptions : public QObject
{
    Q_OBJECT

private slots:
    // A student's paired list: the session opens on it, the arrow keys walk the steps
    // from the menu, and the options chosen are there again at the next sign-in.
    void stepsAndOptionsAcrossSessions()
    {
        DrilloFixture f;
        const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
        // The student's list file holds a single paired record, written before start so that the
        // first sign-in reads it.
        QVERIFY(WordList::writeFile(folder + QStringLiteral("/KLXW.DAT"),
                                    {WordList::formatRecord(QStringLiteral("~Pets\t@@cat\tkitten"))})
                    .ok);
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        signIn(d, QStringLiteral("ABC"));

        QVERIFY(child(d, "picProgram")->isVisible());
        QCOMPARE(child<QLabel>(d, "lblProgram")->text(), QStringLiteral("Viduzaduzodo Zidore"));
        QCOMPARE(child<QLabel>(d, "lblListName_1")->text(), QStringLiteral("1. Pets"));
        QVERIFY(child(d, "lblMemTrain")->isVisible());

        auto *menu = child<QListWidget>(d, "lstMenu");
        menu->setCurrentRow(2);
        // Row 2 opens on step 1.
        QCOMPARE(d.session().step, 1);
        menu->setFocus();
        QTest::keyClick(menu, Qt::Key_Left); // no previous step
        QCOMPARE(d.session().step, 1);
        QTest::keyClick(menu, Qt::Key_Right);
        QCOMPARE(d.session().step, 2);
        QCOMPARE(d.session().activityCode, 7);
        // Stepping keeps the menu row and the activity where they were.
        QCOMPARE(menu->currentRow(), 2);
        QTest::keyClick(menu, Qt::Key_Left);
        QCOMPARE(d.session().step, 1);

        // Recite: a slider moved, then the focus leaves the options for Go: saved.
        menu->setCurrentRow(0);
        auto *flash = child<QSlider>(d, "Slider1_1");
        flash->setFocus();
        flash->setValue(9);
        // Moving the focus from the slider to Go is what saves the options; nothing else is
        // called.
        child(d, "cmdGo")->setFocus();

        d.window().nextStudent();
        QVERIFY(!d.session().signedIn);
        // Overwriting option 1 with 6 while signed out shows that the 9 read back comes from what
        // was saved.
        d.session().options.setValue(1, 6);
        signIn(d, QStringLiteral("ABC"));
        QCOMPARE(d.session().options.value(1), 9);
        QCOMPARE(child<QLabel>(d, "lblOpt_1")->text(), QStringLiteral("9"));
        QCOMPARE(child<QLabel>(d, "lblListName_1")->text(), QStringLiteral("1. Pets"));
    }

    // A list file that cannot be read while the list menu is built stops the program.
    void unreadableListFileEndsTheProgram()
    {
        DrilloFixture f;
        const QString folder = f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
        QCOMPARE(f.start(), Drillo::Started::Running);
        Drillo &d = *f.drillo;
        signIn(d, QStringLiteral("ABC"));
        const QString lists = folder + QStringLiteral("/KLXW.DAT");
        // A folder with the file's name makes reading fail even though the path still exists.
        QVERIFY(QFile::remove(lists));
        QVERIFY(QDir().mkdir(lists));

        QVERIFY(child(d, "picProgram")->isVisible());
        // Key 1 on the activity page opens the list selection, which builds the list menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Critical).size(), 1);
        QVERIFY(f.prompter.messageTexts(Prompts::Icon::Critical)
                    .first()
                    .startsWith(QStringLiteral("Error loading word lists! (")));
        QCOMPARE(f.prompter.messageTitles(), QStringList{"Attention"});
        QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList());
        // After the critical message the program has shut down, with no warning shown.
        QVERIFY(d.shutDownDone());
    }
};

QTEST_MAIN(TestListsAndOptions)
#include "tst_listsandoptions.moc"
