/*
 * Tests ListwrightApp's start-up and Help. Each app is built on a temporary program folder with
 * FakeDrives and ScriptedPrompts, whose shown list collects every message. start opens the drive
 * window; its OK button opens the list window over the words folder, and its Command6 button opens
 * Help. Help pages go through two functions given to the constructor: one answering whether a
 * program exists for the page, the other handing the page over and returning whether it was
 * accepted.
 */
#include "fakedrives.h"
#include "groupfixture.h"
#include "scriptedprompts.h"

#include "listwright/drivewindow.h"
#include "listwright/listwrightapp.h"
#include "listwright/masterlistwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace GroupFixture;

class TestListwrightApp : public QObject
{
    Q_OBJECT

private slots:
    void constructionMode_data();
    void constructionMode();
    void editListsOpensTheGroups();
    void missingHelpPageIsReported();
    void helpPageIsShown_data();
    void helpPageIsShown();
};

void TestListwrightApp::constructionMode_data()
{
    // Only the exact upper-case word, as the one argument after the program name, turns
    // construction mode on.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("expected");
    QTest::addRow("none") << QStringList{"Listwright"} << false;
    QTest::addRow("FABRICATE") << QStringList{"Listwright", "FABRICATE"} << true;
    QTest::addRow("lower case") << QStringList{"Listwright", "fabricate"} << false;
    QTest::addRow("more words") << QStringList{"Listwright", "FABRICATE", "X"} << false;
}

void TestListwrightApp::constructionMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, expected);
    QCOMPARE(ListwrightApp::isConstructionMode(arguments), expected);
}

void TestListwrightApp::editListsOpensTheGroups()
{
    QTemporaryDir program;
    // The folder is named words in lower case, and wordsFolder reports it with a trailing slash.
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("words")));
    QVERIFY(writeFile(program.filePath(QStringLiteral("words/words001.dat")), file("Preprogrammed", {"cat"})));
    QVERIFY(writeFile(program.filePath(QStringLiteral("words/words101.dat")), file("Spelling", {"dog"})));
    QVERIFY(writeFile(program.filePath(QStringLiteral("TANDORIX.INI")), "[Quorvane Software]\r\n"));
    FakeDrives drives;
    ScriptedPrompts prompts;
    ListwrightApp app(program.path(), false, drives, prompts);
    QCOMPARE(app.wordsFolder(), program.filePath(QStringLiteral("words/")));
    QVERIFY(app.start());

    QTest::mouseClick(app.driveWindow()->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);

    QVERIFY(app.mainWindow());
    QVERIFY(app.mainWindow()->isVisible());
    QVERIFY(!app.mainWindow()->isEditing());
    QCOMPARE(app.mainWindow()->findChild<QComboBox *>(QStringLiteral("cboGroup"))->count(), 2);
    // QTRY_VERIFY lets the event loop run, so the drive window may hide only after the click's
    // events have been handled.
    QTRY_VERIFY(app.driveWindow()->isHidden());
    QVERIFY(prompts.shown.isEmpty());
}

void TestListwrightApp::missingHelpPageIsReported()
{
    QTemporaryDir program;
    FakeDrives drives;
    ScriptedPrompts prompts;
    // start is never called and the program folder is empty; both functions report success, yet
    // the missing page is reported as a warning.
    ListwrightApp app(program.path(), false, drives, prompts,
                      {[](const QString &) { return true; }, [](const QUrl &) { return true; }});
    app.showHelp();
    QCOMPARE(prompts.shownTexts(), QStringList{"Could not display Help: Error: File not found.  Couldn't Execute!"});
    QCOMPARE(prompts.shown.first().icon, Prompts::Icon::Warning);
}

void TestListwrightApp::helpPageIsShown_data()
{
    QTest::addColumn<bool>("hasProgram");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("inViewer");
    // A program that refuses the page still had it handed over, and then the built-in viewer
    // opens; with no program, nothing is handed over.
    QTest::addRow("the system's program") << true << true << false;
    QTest::addRow("no program for pages") << false << false << true;
    QTest::addRow("the program refuses") << true << false << true;
}

// The help page goes to the system's program for it; where there is none, the program's
// own viewer shows it over the open window. Either way there is nothing to report.
void TestListwrightApp::helpPageIsShown()
{
    QFETCH(bool, hasProgram);
    QFETCH(bool, accepted);
    QTemporaryDir program;
    QVERIFY(writeFile(program.filePath(QStringLiteral("LW.htm")), "<html><body>How to edit lists</body></html>"));
    QVERIFY(writeFile(program.filePath(QStringLiteral("TANDORIX.INI")), "[Quorvane Software]\r\n"));
    QList<QUrl> handedOver;
    FakeDrives drives;
    ScriptedPrompts prompts;
    ListwrightApp app(program.path(), false, drives, prompts,
                      {[hasProgram](const QString &) { return hasProgram; },
                       [&handedOver, accepted](const QUrl &url) {
                           handedOver << url;
                           return accepted;
                       }});
    QVERIFY(app.start());

    QTest::mouseClick(app.driveWindow()->findChild<QPushButton *>(QStringLiteral("Command6")), Qt::LeftButton);

    QVERIFY(prompts.shown.isEmpty());
    // A page is handed over exactly when a program exists.
    QCOMPARE(handedOver.isEmpty(), !hasProgram);
    QWidget *viewer = nullptr;
    // The viewer is found among the top-level widgets by object name and visibility. It must be
    // parented to the drive window, and it is closed so that it does not linger into the next row.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmHelp") && w->isVisible())
            viewer = w;
    QFETCH(bool, inViewer);
    QCOMPARE(viewer != nullptr, inViewer);
    if (viewer) {
        QCOMPARE(viewer->parentWidget(), app.driveWindow());
        viewer->close();
    }
}

QTEST_MAIN(TestListwrightApp)
#include "tst_listwrightapp.moc"
