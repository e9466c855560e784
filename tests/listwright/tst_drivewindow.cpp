/*
 * Qt Test cases for DriveWindow, the window where a drive is picked before lists are edited.
 * Before each test, init builds a fresh temporary folder holding a program folder and an empty
 * "stick" folder. The program folder has an INI file with the build number, two word files and an
 * EDITOR/SETUP installer. FakeDrives offers the stick folder as the only drive, and
 * ScriptedPrompts records every message shown and plays back scripted answers. Each test builds
 * the window through open, then works its drive list and edit button and checks the listsChosen
 * signal, distributionFolder and what ends up on the stick.
 */
#include "fakedrives.h"
#include "groupfixture.h"
#include "scriptedprompts.h"
#include "testfiles.h"

#include "listwright/drivewindow.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace GroupFixture;

// init rebuilds every field before each test function, so each test starts from the same folders
// and drive list; m_window keeps the window a test opened until the next init drops it.
class TestDriveWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void titleAndExplanation();
    void onlyThisComputerWithoutRemovableDrives();
    void refreshKeepsTheChosenDrive();
    void chosenDriveIsEmptiedAndRefilled_data();
    void chosenDriveIsEmptiedAndRefilled();
    void emptyDriveIsNotFound();
    void unreadableDriveIsReportedOnce();

private:
    // Every window gets the program folder and its WORDS/ subfolder as the words folder;
    // construction goes straight to DriveWindow, and chosenDriveIsEmptiedAndRefilled shows it
    // decides whether SETUP reaches the drive.
    std::unique_ptr<DriveWindow> open(bool construction = false);
    // Widgets are found by object name; findChild returns null for a name that is not there, and
    // these helpers dereference the result straight away.
    QListWidget *driveList() const { return m_window->findChild<QListWidget *>(QStringLiteral("lstDrives")); }
    QPushButton *editButton() const { return m_window->findChild<QPushButton *>(QStringLiteral("OKButton")); }

    // Held by pointer so init can replace it, which deletes the previous test's folder; m_program
    // and m_stick end in '/' so file names can be appended directly.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_stick;
    FakeDrives m_drives;
    ScriptedPrompts m_prompts;
    std::unique_ptr<DriveWindow> m_window;
};

void TestDriveWindow::init()
{
    // The window is dropped before the old temporary folder is deleted by the next line.
    m_window.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = m_dir->filePath(QStringLiteral("program")) + QLatin1Char('/');
    m_stick = m_dir->filePath(QStringLiteral("stick")) + QLatin1Char('/');
    QDir().mkpath(m_stick);
    // BUILDLW supplies the version in the window title: "2.4.1" here, as titleAndExplanation
    // expects.
    writeFile(m_program + QStringLiteral("TANDORIX.INI"), "[Quorvane Software]\r\nBUILDLW=2.4.1\r\n");
    // words001 holds no lists and words101 holds one; a chosen drive must end up with exactly
    // these two files.
    writeFile(m_program + QStringLiteral("WORDS/words001.dat"), file("Preprogrammed", {}));
    writeFile(m_program + QStringLiteral("WORDS/words101.dat"), file("Spelling", {"cat"}));
    // This is the installer that is copied to the drive as SETUP unless the window is in
    // construction mode.
    writeFile(m_program + QStringLiteral("EDITOR/SETUP"), "installer");
    // With only this drive, it shows at row 1, below the "This Computer Only" row at row 0.
    m_drives.drives = {{m_stick, QStringLiteral("/media/stick"), QStringLiteral("STICK")}};
    // This clears the scripted answers and the record of prompts shown in the previous test.
    m_prompts = ScriptedPrompts();
}

std::unique_ptr<DriveWindow> TestDriveWindow::open(bool construction)
{
    return std::make_unique<DriveWindow>(m_drives, m_prompts, m_program, m_program + QStringLiteral("WORDS/"),
                                         construction);
}

void TestDriveWindow::titleAndExplanation()
{
    m_window = open();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vantor Master List Editor Version 2.4.1"));
    // explanation is static, so it is checked without the window; its paragraphs are separated by
    // "\r\r".
    const QString text = DriveWindow::explanation();
    QVERIFY(text.startsWith(QStringLiteral("This program is for editing additional lists and groups of lists to "
                                           "use with Vantor software.\r\rDo you need")));
    QVERIFY(text.contains(QStringLiteral("to do this. Some examples")));
    QVERIFY(text.endsWith(QStringLiteral("Make sure the media is inserted.\r\rYou may select < This Computer Only > "
                                         "if you do not need to distribute the lists at this time.")));
}

void TestDriveWindow::onlyThisComputerWithoutRemovableDrives()
{
    // With no drives, the list holds only the "This Computer Only" row, and it is preselected so
    // the button works at once.
    m_drives.drives.clear();
    m_window = open();
    QCOMPARE(driveList()->count(), 1);
    QCOMPARE(driveList()->item(0)->text(), QStringLiteral("< This Computer Only >"));
    QCOMPARE(driveList()->currentRow(), 0);
    QVERIFY(editButton()->isEnabled());
    QSignalSpy chosen(m_window.get(), &DriveWindow::listsChosen);

    QTest::mouseClick(editButton(), Qt::LeftButton);

    QCOMPARE(chosen.size(), 1);
    // An empty folder in listsChosen means this computer only, and nothing is written to the
    // stick.
    QCOMPARE(chosen[0][0].toString(), QString());
    QCOMPARE(QDir(m_stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestDriveWindow::refreshKeepsTheChosenDrive()
{
    m_window = open();
    // Row 1 is the stick while it is the only drive.
    driveList()->setCurrentRow(1);
    QCOMPARE(m_window->distributionFolder(), m_stick);

    // A drive added ahead of the stick pushes it from row 1 to row 2. The line text joins the
    // second and third fields with two spaces, so "A:" and "Floppy Disk" give "A:  Floppy Disk".
    m_drives.drives.prepend({m_dir->filePath(QStringLiteral("floppy/")), QStringLiteral("A:"),
                             QStringLiteral("Floppy Disk")});
    m_window->refreshDrives();
    QCOMPARE(driveList()->item(1)->text(), QStringLiteral("A:  Floppy Disk"));
    // The selection follows the chosen drive, not the row number.
    QCOMPARE(driveList()->currentRow(), 2);
    QCOMPARE(m_window->distributionFolder(), m_stick);

    m_drives.drives.removeLast(); // the stick was pulled out
    m_window->refreshDrives();
    // Once the chosen drive is gone, the selection falls back to row 0 and the distribution folder
    // is empty.
    QCOMPARE(driveList()->currentRow(), 0);
    QCOMPARE(m_window->distributionFolder(), QString());
}

void TestDriveWindow::chosenDriveIsEmptiedAndRefilled_data()
{
    QTest::addColumn<bool>("construction");
    QTest::addRow("teacher") << false;
    QTest::addRow("construction mode: no installer") << true;
}

void TestDriveWindow::chosenDriveIsEmptiedAndRefilled()
{
    QFETCH(bool, construction);
    // These files are already on the stick: an unrelated note and an old group file, and neither
    // must survive.
    writeFile(m_stick + QStringLiteral("notes.txt"), "x");
    writeFile(m_stick + QStringLiteral("WORDS/words150.dat"), file("Old", {}));
    m_window = open(construction);
    driveList()->setCurrentRow(1);
    QSignalSpy chosen(m_window.get(), &DriveWindow::listsChosen);

    QTest::mouseClick(editButton(), Qt::LeftButton);

    QCOMPARE(chosen.size(), 1);
    // The signal carries the stick's WORDS/ folder, and that folder ends up with exactly the
    // program's two word files; words150.dat is gone.
    QCOMPARE(chosen[0][0].toString(), m_stick + QStringLiteral("WORDS/"));
    QCOMPARE(QDir(m_stick + QStringLiteral("WORDS")).entryList(QDir::Files),
             (QStringList{"words001.dat", "words101.dat"}));
    // SETUP is copied only outside construction mode.
    QCOMPARE(QFileInfo::exists(m_stick + QStringLiteral("SETUP")), !construction);
    // No prompt is shown at all: clearing and filling the drive asks nothing.
    QVERIFY(m_prompts.shown.isEmpty());
}

void TestDriveWindow::emptyDriveIsNotFound()
{
    m_window = open();
    driveList()->setCurrentRow(1);
    QSignalSpy chosen(m_window.get(), &DriveWindow::listsChosen);
    m_prompts.answers = {Prompts::Answer::Ok, Prompts::Answer::Cancel}; // OK tries again, Cancel gives up

    QTest::mouseClick(editButton(), Qt::LeftButton);

    // The stick folder exists but is empty, and such a drive counts as not inserted. The message
    // is shown once for each attempt, so the two answers give two messages.
    QCOMPARE(m_prompts.shownTexts(), QStringList(2, QStringLiteral("Drive not found. Please re-insert media and try again.")));
    QCOMPARE(m_prompts.shown.first().icon, Prompts::Icon::Question);
    QCOMPARE(chosen.size(), 0);
    // After Cancel, no lists were chosen and nothing was written to the stick.
    QCOMPARE(QDir(m_stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A listed drive whose files cannot be reached is reported when the teacher picks it, not
// again by each refresh, which keeps the line selected; once the drive is back, the
// refresh turns "Edit Lists" on.
void TestDriveWindow::unreadableDriveIsReportedOnce()
{
    // This folder is not created until later, so the listed drive cannot be read.
    const QString gone = m_dir->filePath(QStringLiteral("gone")) + QLatin1Char('/');
    m_drives.drives = {{gone, QStringLiteral("/media/gone"), QStringLiteral("GONE")}};
    m_window = open();

    driveList()->setCurrentRow(1);
    // Three refreshes with the unreadable line selected must add no further message.
    for (int tick = 0; tick < 3; ++tick)
        m_window->refreshDrives();

    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.lastText().startsWith(QStringLiteral("Could not read selected drive: ")));
    QCOMPARE(driveList()->currentRow(), 1);
    // The button stays off while the selected drive cannot be read.
    QVERIFY(!editButton()->isEnabled());

    QVERIFY(QDir().mkpath(gone));
    m_window->refreshDrives();
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(editButton()->isEnabled());
    // distributionFolder returns the drive path as given, trailing slash included.
    QCOMPARE(m_window->distributionFolder(), gone);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestDriveWindow)
#include "tst_drivewindow.moc"
