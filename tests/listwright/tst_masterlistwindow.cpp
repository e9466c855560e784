/*
 * Drives the master list window through its buttons, combo boxes and keys, answers its questions
 * from a scripted prompt object, and checks both the widgets and the group files on disk
 * afterwards. Before each test, init() builds a fresh temporary WORDS folder holding group 1 (one
 * titled list) and group 101 (four untitled lists). open() then builds a window over that folder
 * and loads the catalogue. Widgets are reached by object name through find(). Prompts take their
 * answers and texts from queues filled before the click that raises them. An optional drive folder
 * handed to GroupStore receives a copy of each save.
 */
#include "groupfixture.h"
#include "scriptedprompts.h"

#include "listwright/groupstore.h"
#include "listwright/masterlistwindow.h"
#include "common/ui/listeditorpanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace GroupFixture;

namespace {

// Collects every item text of a combo box in order, so a whole set of captions can be compared in
// one QCOMPARE; an empty box gives an empty list.
QStringList entries(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

class TestMasterListWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void catalogueAndCaptions();
    void clearingListTwoClosesTheGap();
    // Each name_data slot adds the rows QtTest feeds to the slot of the same name without the
    // suffix, which then runs once per row.
    void savingAtAnotherPositionMovesLists_data();
    void savingAtAnotherPositionMovesLists();
    void newListInEmptyGroup();
    void newGroupGetsFirstFreeNumber_data();
    void newGroupGetsFirstFreeNumber();
    void cancellingNameOfNewGroupRemovesEntry();
    void groupOneIsProtected_data();
    void groupOneIsProtected();
    void everySaveReachesTheDrive();
    void audioNameInConstructionMode();
    void titleTooLongQuestion_data();
    void titleTooLongQuestion();
    void itemTooWideBlocksSave();
    void cancelAsksOnlyAfterItemChanges();
    void divisionSignOnlyIntoEditableBox();
    void failedSaveKeepsEditing();
    void failedDriveCopyEndsEditing();
    void deleteGroupRemovesBothCopies();
    void renameOffersTheStoredName_data();
    void renameOffersTheStoredName();
    void newNeedsAGroup();
    void typeHelpFitsThePanel();
    void saveAfterChangeElsewhere_data();
    void saveAfterChangeElsewhere();
    void groupDeletedElsewhere();
    void keysWithoutTheMouse();

private:
    // Builds a window over the temporary WORDS folder and an optional drive folder, sharing
    // m_prompts. construction switches on the mode in which group 1 can be edited and the audio
    // name box is shown.
    std::unique_ptr<MasterListWindow> open(bool construction = false, const QString &drive = QString());
    // Looks a child widget up by object name. A missing name ends the whole test run through
    // qFatal rather than failing only the current test.
    template<typename T> T *find(const char *name) const
    {
        T *w = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    void selectGroup(int number);
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Recreated in init(), so each test gets an empty folder of its own.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the WORDS folder with a trailing slash, so group file names are appended directly.
    QString m_words;
    // Queues of scripted answers and texts, plus a record of every prompt shown with its text,
    // icon and default text; reset in init().
    ScriptedPrompts m_prompts;
    // Declared after m_dir and m_prompts, so C++ destroys the window before them when the test
    // object goes away.
    std::unique_ptr<MasterListWindow> m_window;
};

void TestMasterListWindow::init()
{
    // The previous test's window is destroyed first, before its folder is replaced and the prompts
    // it was given are reset.
    m_window.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_words = m_dir->filePath(QStringLiteral("WORDS")) + QLatin1Char('/');
    QDir().mkpath(m_words);
    m_prompts = ScriptedPrompts();
    // Group 1 holds a single list titled States, whose type letter the window reports as P.
    writeFile(m_words + QStringLiteral("words001.dat"), file("Preprogrammed", {"~States\t@@Ohio\tColumbus"}));
    // Group 101 has four untitled lists of one item each, which the tests move, clear and edit.
    writeFile(m_words + QStringLiteral("words101.dat"), file("Spelling", {"one", "two", "three", "four"}));
}

std::unique_ptr<MasterListWindow> TestMasterListWindow::open(bool construction, const QString &drive)
{
    auto w = std::make_unique<MasterListWindow>(GroupStore(m_words, drive), m_prompts, construction);
    // Called before returning, so every test starts with the group and list boxes filled and group
    // 1 selected.
    w->loadGroupCatalogue();
    return w;
}

void TestMasterListWindow::selectGroup(int number)
{
    auto *groups = find<QComboBox>("cboGroup");
    // Group numbers are the item data of cboGroup. A number that is not listed gives index -1, and
    // the QCOMPARE against selectedGroup() then fails.
    groups->setCurrentIndex(groups->findData(number));
    QCOMPARE(m_window->selectedGroup(), number);
}

void TestMasterListWindow::catalogueAndCaptions()
{
    // A file with only a name record and a completely empty file must both be listed as groups.
    writeFile(m_words + QStringLiteral("words102.dat"), file("apple words", {}));
    writeFile(m_words + QStringLiteral("words103.dat"), QByteArray());
    m_window = open();

    // Expected order puts group 1 first, then the rest by caption ignoring case: "apple words"
    // (102), then the placeholder for 103, then "Spelling" (101), whatever their numbers.
    QCOMPARE(entries(find<QComboBox>("cboGroup")),
             (QStringList{"Preprogrammed", "apple words", "Group 103 (no name)", "Spelling"}));
    // A titled list is captioned "number. title", and an untitled one "number. first item ...".
    // Opening selects group 1, so its only list is already in the panel.
    QCOMPARE(entries(find<QComboBox>("cboList")), QStringList{"1. States"});
    QCOMPARE(m_window->panel()->title(), QStringLiteral("States"));
    QCOMPARE(m_window->panel()->typeLetter(), QLatin1Char('P'));

    selectGroup(101);
    QCOMPARE(entries(find<QComboBox>("cboList")),
             (QStringList{"1. one ...", "2. two ...", "3. three ...", "4. four ..."}));
    // cboPos offers one position per list in the selected group.
    QCOMPARE(entries(find<QComboBox>("cboPos")), (QStringList{"1", "2", "3", "4"}));
}

void TestMasterListWindow::clearingListTwoClosesTheGap()
{
    // Only three lists here, so clearing list 2 leaves a gap that list 3 must move up to close.
    writeFile(m_words + QStringLiteral("words101.dat"), file("Spelling", {"one", "two", "three"}));
    m_window = open();
    selectGroup(101);
    find<QComboBox>("cboList")->setCurrentIndex(1);
    // The single Yes answers the confirmation question raised by cmdDelete.
    m_prompts.answers = {Prompts::Answer::Yes};

    click("cmdDelete");

    QCOMPARE(m_prompts.lastText(), QStringLiteral("Clear the selected list. Are you sure?"));
    QCOMPARE(m_prompts.shown.last().icon, Prompts::Icon::Question);
    QCOMPARE(entries(find<QComboBox>("cboList")), (QStringList{"1. one ...", "2. three ..."}));
    // The selection stays at index 1, which now shows the former list 3.
    QCOMPARE(find<QComboBox>("cboList")->currentIndex(), 1);
    const QByteArray bytes = readFile(m_words + QStringLiteral("words101.dat"));
    // Record 1 holds the group name, so record 3 is list 2's slot, which now holds "three".
    QCOMPARE(recordText(bytes, 3), QByteArray("three"));
    // Everything from byte 3 * 1024 onward must be exactly 1024 spaces: the slot list 3 used to
    // occupy is blanked, and nothing follows it.
    QCOMPARE(bytes.mid(3 * 1024), QByteArray(1024, ' '));
}

void TestMasterListWindow::savingAtAnotherPositionMovesLists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("captions");
    // Saving at another position inserts rather than swaps: list 4 saved at position 2 pushes two
    // and three down one place each.
    QTest::addRow("list 4 to 2") << 4 << 2 << QStringList{"1. one ...", "2. four ...", "3. two ...", "4. three ..."};
    // List 2 saved at position 4: three and four move up one place, and two lands last.
    QTest::addRow("list 2 to 4") << 2 << 4 << QStringList{"1. one ...", "2. three ...", "3. four ...", "4. two ..."};
}

void TestMasterListWindow::savingAtAnotherPositionMovesLists()
{
    QFETCH(int, list);
    QFETCH(int, position);
    QFETCH(QStringList, captions);
    m_window = open();
    selectGroup(101);
    find<QComboBox>("cboList")->setCurrentIndex(list - 1);
    click("cmdEdit");
    // Outside group 1, cmdEdit enters editing directly with no prompt.
    QVERIFY(m_window->isEditing());
    find<QComboBox>("cboPos")->setCurrentIndex(position - 1);

    click("cmdEditSave");

    QVERIFY(!m_window->isEditing());
    QCOMPARE(entries(find<QComboBox>("cboList")), captions);
    // After the save, both the list box and currentListNumber() follow the list to its new
    // position.
    QCOMPARE(find<QComboBox>("cboList")->currentIndex(), position - 1);
    QCOMPARE(m_window->currentListNumber(), position);
}

void TestMasterListWindow::newListInEmptyGroup()
{
    // Answers for cmdAddGroup in order: Yes to the confirmation, then the name text.
    m_prompts.answers = {Prompts::Answer::Yes};
    m_prompts.texts = {QStringLiteral("Week 1")};
    m_window = open();
    click("cmdAddGroup");
    QCOMPARE(find<QComboBox>("cboGroup")->currentText(), QStringLiteral("Week 1"));
    // 102 is the first free number after 101. The new group is selected with no lists, so Edit is
    // disabled.
    QCOMPARE(m_window->selectedGroup(), 102);
    QCOMPARE(find<QComboBox>("cboList")->count(), 0);
    QVERIFY(!find<QPushButton>("cmdEdit")->isEnabled());

    // New List writes the list to the file at once and enters editing. The group box stays locked
    // until the edit ends.
    click("cmdNewList");

    QCOMPARE(entries(find<QComboBox>("cboList")), QStringList{"1. New List"});
    QCOMPARE(m_window->panel()->title(), QStringLiteral("New List"));
    QVERIFY(m_window->isEditing());
    QVERIFY(find<QPushButton>("cmdEditSave")->isEnabled());
    QVERIFY(!find<QComboBox>("cboGroup")->isEnabled());
    // The new file already holds the name record and a list titled New List with no items.
    QCOMPARE(readFile(m_words + QStringLiteral("words102.dat")), file("Week 1", {"~New List\t"}));
}

void TestMasterListWindow::newGroupGetsFirstFreeNumber_data()
{
    QTest::addColumn<bool>("construction");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("created");
    // Outside construction mode, new groups are numbered from 101, so with 101 and 102 taken the
    // next one is 103.
    QTest::addRow("after 101 and 102") << false << QStringLiteral("words102.dat") << QStringLiteral("words103.dat");
    // In construction mode, numbering runs from 001; with 001 and 002 taken, the new group is 003.
    QTest::addRow("construction after 002") << true << QStringLiteral("words002.dat") << QStringLiteral("words003.dat");
}

void TestMasterListWindow::newGroupGetsFirstFreeNumber()
{
    QFETCH(bool, construction);
    QFETCH(QString, existing);
    QFETCH(QString, created);
    writeFile(m_words + existing, file("Existing", {}));
    m_window = open(construction);
    m_prompts.answers = {Prompts::Answer::Yes};
    m_prompts.texts = {QStringLiteral("Added")};

    click("cmdAddGroup");

    // Two prompts in this order: the confirmation, then the name prompt.
    QCOMPARE(m_prompts.shownTexts(), (QStringList{"Add a new Group of Lists - Are you sure?",
                                                  "Please enter the new name for this Group."}));
    QCOMPARE(m_prompts.shown.first().icon, Prompts::Icon::Question);
    // The name prompt for a new group starts with an empty text.
    QCOMPARE(m_prompts.shown.last().defaultText, QString());
    // The new group file holds nothing but its name record.
    QCOMPARE(readFile(m_words + created), record("Added"));
    QCOMPARE(find<QComboBox>("cboGroup")->currentText(), QStringLiteral("Added"));
}

void TestMasterListWindow::cancellingNameOfNewGroupRemovesEntry()
{
    m_window = open();
    const QStringList before = entries(find<QComboBox>("cboGroup"));
    // Yes answers the confirmation, but no text is queued for the name prompt, which the test
    // treats as cancelling the name.
    m_prompts.answers = {Prompts::Answer::Yes};

    click("cmdAddGroup");

    QCOMPARE(entries(find<QComboBox>("cboGroup")), before);
    QCOMPARE(find<QComboBox>("cboGroup")->currentIndex(), 0);
    // The group's file stays behind as an empty file; only the combo entry goes, and group 1 is
    // selected again.
    QVERIFY(QFileInfo(m_words + QStringLiteral("words102.dat")).isFile());
    QCOMPARE(QFileInfo(m_words + QStringLiteral("words102.dat")).size(), 0);
}

void TestMasterListWindow::groupOneIsProtected_data()
{
    QTest::addColumn<bool>("construction");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refusal");
    // Each row gives the button clicked on group 1 and the refusal expected, or an empty text when
    // the action is allowed. Construction mode allows rename, new list and edit, while delete is
    // refused in both modes.
    QTest::addRow("rename") << false << QStringLiteral("cmdRename") << QStringLiteral("You cannot rename this group.");
    QTest::addRow("rename, construction") << true << QStringLiteral("cmdRename") << QString();
    QTest::addRow("delete") << false << QStringLiteral("cmdDelGroup") << QStringLiteral("You cannot delete this group.");
    QTest::addRow("delete, construction") << true << QStringLiteral("cmdDelGroup")
                                          << QStringLiteral("You cannot delete this group.");
    QTest::addRow("new list") << false << QStringLiteral("cmdNewList")
                              << QStringLiteral("You cannot add lists to this group. Please select or add another "
                                                "group first.");
    QTest::addRow("new list, construction") << true << QStringLiteral("cmdNewList") << QString();
    QTest::addRow("clear") << false << QStringLiteral("cmdDelete") << QStringLiteral("You cannot clear lists in this group.");
    QTest::addRow("edit") << false << QStringLiteral("cmdEdit")
                          << QStringLiteral("You cannot edit lists in this group, but you can view them.");
    QTest::addRow("edit, construction") << true << QStringLiteral("cmdEdit") << QString();
}

void TestMasterListWindow::groupOneIsProtected()
{
    QFETCH(bool, construction);
    QFETCH(QString, button);
    QFETCH(QString, refusal);
    m_window = open(construction);
    QCOMPARE(m_window->selectedGroup(), 1);
    const QByteArray before = readFile(m_words + QStringLiteral("words001.dat"));
    // Queued only so that an allowed rename has a name to write.
    m_prompts.texts = {QStringLiteral("Renamed")};

    click(button.toLatin1().constData());

    if (refusal.isEmpty()) {
        // An allowed action must raise no prompt that begins "You cannot".
        QVERIFY(m_prompts.shownTexts().filter(QStringLiteral("You cannot")).isEmpty());
    } else {
        QCOMPARE(m_prompts.shownTexts().first(), refusal);
        // Refusals carry the warning icon; viewing group 1's lists is only a notice.
        QCOMPARE(m_prompts.shown.first().icon,
                 button == QLatin1String("cmdEdit") ? Prompts::Icon::Information : Prompts::Icon::Warning);
        if (button == QLatin1String("cmdEdit")) {
            QVERIFY(!find<QPushButton>("cmdEditSave")->isEnabled());
            QVERIFY(find<QPlainTextEdit>("txtEdit")->isReadOnly());
        } else {
            // A refused action leaves group 1's file unchanged byte for byte.
            QCOMPARE(readFile(m_words + QStringLiteral("words001.dat")), before);
        }
    }
    if (construction && button == QLatin1String("cmdRename"))
        QCOMPARE(recordText(readFile(m_words + QStringLiteral("words001.dat")), 1), QByteArray("Renamed"));
    if (construction && button == QLatin1String("cmdEdit"))
        QVERIFY(find<QPushButton>("cmdEditSave")->isEnabled() && !find<QPlainTextEdit>("txtEdit")->isReadOnly());
    // The audio name box is expected to be shown only in construction mode. isVisibleTo() works
    // even though the window itself is never shown here.
    QCOMPARE(find<QLineEdit>("txtAudio")->isVisibleTo(m_window.get()), construction);
}

void TestMasterListWindow::everySaveReachesTheDrive()
{
    // The drive folder is handed to the store, so the save below must also write a copy there.
    QTemporaryDir drive;
    m_window = open(false, drive.path());
    selectGroup(101);
    // Index 2 is list 3, which is stored in record 4.
    find<QComboBox>("cboList")->setCurrentIndex(2);
    click("cmdEdit");
    m_window->panel()->titleBox()->setText(QStringLiteral("Fractions"));
    // The ½ sign lies outside ASCII, and the line break separates the two items.
    find<QPlainTextEdit>("txtEdit")->setPlainText(QStringLiteral("\u00bd of 8\n4"));
    m_window->panel()->setTypeLetter(QLatin1Char('Q'));

    click("cmdEditSave");

    const QByteArray here = readFile(m_words + QStringLiteral("words101.dat"));
    // The title follows ~ and the items are TAB-joined. ½ is stored as the single Latin-1 byte
    // 0xBD, and type Q gives the marker text the test expects before the first item.
    QCOMPARE(recordText(here, 4), QByteArray("~Fractions\t@@@\xbd of 8\t4"));
    // The drive copy must equal the local file byte for byte.
    QCOMPARE(readFile(drive.filePath(QStringLiteral("words101.dat"))), here);
}

void TestMasterListWindow::audioNameInConstructionMode()
{
    // A title of the form ~title~audio carries an audio file name after the second ~.
    writeFile(m_words + QStringLiteral("words002.dat"), file("Cities", {"~Cities~cities.rar\t@@Arizona\tPhoenix"}));
    m_window = open(true);
    selectGroup(2);
    auto *audio = find<QLineEdit>("txtAudio");
    QCOMPARE(m_window->panel()->title(), QStringLiteral("Cities"));
    // Construction mode splits that title: the panel shows Cities, and txtAudio shows the audio
    // name.
    QCOMPARE(audio->text(), QStringLiteral("cities.rar"));

    click("cmdEdit");
    audio->setText(QStringLiteral("towns.rar"));
    click("cmdEditSave");

    QCOMPARE(recordText(readFile(m_words + QStringLiteral("words002.dat")), 2),
             QByteArray("~Cities~towns.rar\t@@Arizona\tPhoenix"));
}

void TestMasterListWindow::titleTooLongQuestion_data()
{
    QTest::addColumn<bool>("answer");
    // No returns to editing and leaves the file unchanged; Yes saves the items and drops the
    // title.
    QTest::addRow("no: back to the list") << false;
    QTest::addRow("yes: saved without title") << true;
}

void TestMasterListWindow::titleTooLongQuestion()
{
    QFETCH(bool, answer);
    m_window = open();
    selectGroup(101);
    click("cmdEdit");
    // 20 narrow items of 49 characters fill the item box (1018 characters with the line
    // breaks); joined with TABs they take 999, and a 60-character title no longer fits.
    m_window->panel()->titleBox()->setText(QString(60, QLatin1Char('T')));
    const QStringList items(20, QString(49, QLatin1Char('i')));
    find<QPlainTextEdit>("txtEdit")->setPlainText(items.join(QLatin1Char('\n')));
    // 1018 = 20 * 49 + 19 * 2, so itemText() counts each line break as two characters.
    QCOMPARE(m_window->panel()->itemText().size(), 1018);
    const QByteArray before = readFile(m_words + QStringLiteral("words101.dat"));
    // The single answer is taken by the too-long question.
    m_prompts.answers = {answer ? Prompts::Answer::Yes : Prompts::Answer::No};

    click("cmdEditSave");

    QVERIFY(m_prompts.lastText().startsWith(QStringLiteral("The list is too long to save the title with it.")));
    QCOMPARE(m_window->isEditing(), !answer);
    const QByteArray after = readFile(m_words + QStringLiteral("words101.dat"));
    if (answer)
        QCOMPARE(recordText(after, 2), QByteArray(items.join(QLatin1Char('\t')).toLatin1()));
    else
        QCOMPARE(after, before);
}

void TestMasterListWindow::itemTooWideBlocksSave()
{
    m_window = open();
    selectGroup(101);
    click("cmdEdit");
    // Item 2 has 60 characters, and the test expects the save to be refused naming that item by
    // its number.
    find<QPlainTextEdit>("txtEdit")->setPlainText(QStringLiteral("short\n") + QString(60, QLatin1Char('W')));
    const QByteArray before = readFile(m_words + QStringLiteral("words101.dat"));

    click("cmdEditSave");

    // The message counts items from 1.
    QVERIFY(m_prompts.lastText().startsWith(QStringLiteral("Cannot save list: item number 2 'WWW")));
    // A blocked save keeps editing and writes nothing to the file.
    QVERIFY(m_window->isEditing());
    QCOMPARE(readFile(m_words + QStringLiteral("words101.dat")), before);
}

void TestMasterListWindow::cancelAsksOnlyAfterItemChanges()
{
    m_window = open();
    selectGroup(101);
    click("cmdEdit");
    // A changed title alone does not count as a change worth asking about.
    m_window->panel()->titleBox()->setText(QStringLiteral("changed title only"));
    click("cmdEditCancel");
    QVERIFY(m_prompts.shown.isEmpty());
    QVERIFY(!m_window->isEditing());
    // Cancelling restores the saved list 1, which has no title.
    QCOMPARE(m_window->panel()->title(), QString());

    click("cmdEdit");
    // Typing into the item box is a change, so cancelling now asks first.
    QTest::keyClicks(find<QPlainTextEdit>("txtEdit"), QStringLiteral("x"));
    // The first cancel is answered No and stays in editing; the second cancel takes Yes.
    m_prompts.answers = {Prompts::Answer::No, Prompts::Answer::Yes};
    click("cmdEditCancel");
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Cancel without saving work - are you sure?"));
    QVERIFY(m_window->isEditing());
    click("cmdEditCancel");
    QVERIFY(!m_window->isEditing());
    // The typed x is discarded, and list 1's saved item is back.
    QCOMPARE(m_window->panel()->itemText(), QStringLiteral("one"));
}

void TestMasterListWindow::divisionSignOnlyIntoEditableBox()
{
    m_window = open();
    auto *box = find<QPlainTextEdit>("txtEdit");
    // Before editing, the item box is disabled, so nothing is inserted.
    m_window->insertDivisionSign(); // browse mode: box disabled
    // Outside construction mode, group 1 opens read-only, so this second insertion is ignored too.
    click("cmdEdit");               // group 1: view only
    m_window->insertDivisionSign();
    // Group 1's list still shows its two items, one per line.
    QCOMPARE(box->toPlainText(), QStringLiteral("Ohio\nColumbus"));

    click("cmdEditCancel");
    selectGroup(101);
    click("cmdEdit");
    // The sign goes in at the cursor, here after the existing item.
    box->moveCursor(QTextCursor::End);
    m_window->insertDivisionSign();
    // U+00F7 is the division sign.
    QCOMPARE(box->toPlainText(), QStringLiteral("one\u00f7"));
}

void TestMasterListWindow::failedSaveKeepsEditing()
{
    m_window = open();
    selectGroup(101);
    click("cmdEdit");
    find<QPlainTextEdit>("txtEdit")->setPlainText(QStringLiteral("changed"));
    // Removing the WORDS folder makes the local save fail.
    QVERIFY(QDir(m_words).removeRecursively());

    click("cmdEditSave");

    // The window reports the failure and stays in editing, so the typed work is kept.
    QVERIFY(m_prompts.lastText().startsWith(QStringLiteral("Error saving list: ")));
    QVERIFY(m_window->isEditing());
}

// The list is saved on this computer and only the drive's copy failed: the teacher hears
// that, not that saving failed, and the editing is over as after any save.
void TestMasterListWindow::failedDriveCopyEndsEditing()
{
    // This drive folder is never created, so only the copy to the drive can fail.
    m_window = open(false, m_dir->filePath(QStringLiteral("pulled-out")));
    selectGroup(101);
    click("cmdEdit");
    find<QPlainTextEdit>("txtEdit")->setPlainText(QStringLiteral("changed"));

    click("cmdEditSave");

    // Exactly one prompt is expected: the drive warning, with no separate save-failed message.
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY2(m_prompts.lastText().startsWith(QStringLiteral(
                 "The lists on this computer were changed, but their copy on the distribution drive could not be "
                 "written: ")),
             qPrintable(m_prompts.lastText()));
    QCOMPARE(m_prompts.shown.last().icon, Prompts::Icon::Warning);
    QVERIFY(!m_window->isEditing());
    // Record 2 shows that list 1 was still saved locally.
    QCOMPARE(recordText(readFile(m_words + QStringLiteral("words101.dat")), 2), QByteArray("changed"));
}

void TestMasterListWindow::deleteGroupRemovesBothCopies()
{
    QTemporaryDir drive;
    // A copy of group 101 on the drive, which the delete must remove as well.
    writeFile(drive.filePath(QStringLiteral("words101.dat")), file("Spelling", {}));
    m_window = open(false, drive.path());
    selectGroup(101);
    m_prompts.answers = {Prompts::Answer::Yes};

    click("cmdDelGroup");

    QCOMPARE(m_prompts.shown.first().icon, Prompts::Icon::Question);
    QCOMPARE(entries(find<QComboBox>("cboGroup")), QStringList{"Preprogrammed"});
    // After the delete, the selection falls back to group 1.
    QCOMPARE(m_window->selectedGroup(), 1);
    QVERIFY(!QFileInfo::exists(m_words + QStringLiteral("words101.dat")));
    QVERIFY(!QFileInfo::exists(drive.filePath(QStringLiteral("words101.dat"))));
}

void TestMasterListWindow::renameOffersTheStoredName_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("offered");
    QTest::addRow("named") << 101 << QStringLiteral("Spelling");
    // Group 103 is an empty file with no name record, so the prompt must offer an empty text and
    // not the placeholder caption.
    QTest::addRow("no name record") << 103 << QString();
}

// The name prompt offers the name the group file holds: a group without one is listed as
// "Group N (no name)", but that placeholder is not its name.
void TestMasterListWindow::renameOffersTheStoredName()
{
    QFETCH(int, group);
    // Written in every row, so group 103 exists for the no-name case.
    writeFile(m_words + QStringLiteral("words103.dat"), QByteArray());
    m_window = open();
    selectGroup(group);

    click("cmdRename");

    QCOMPARE(m_prompts.lastText(), QStringLiteral("Please enter the new name for this Group."));
    // QTEST compares against the current row's "offered" column.
    QTEST(m_prompts.shown.last().defaultText, "offered");
    // No name text is queued, so the rename writes nothing and the empty file stays empty.
    QCOMPARE(QFileInfo(m_words + QStringLiteral("words103.dat")).size(), 0);
}

// New adds to the selected group; while no group is listed it is off.
void TestMasterListWindow::newNeedsAGroup()
{
    QVERIFY(QFile::remove(m_words + QStringLiteral("words001.dat")));
    // With both group files gone, the catalogue is empty.
    QVERIFY(QFile::remove(m_words + QStringLiteral("words101.dat")));
    m_window = open();
    QVERIFY(!find<QPushButton>("cmdNewList")->isEnabled());
    // Calling newList() directly, past the disabled button, must also create no file and start no
    // edit.
    m_window->newList();
    QCOMPARE(QDir(m_words).entryList(QDir::Files), QStringList());
    QVERIFY(!m_window->isEditing());

    m_prompts.answers = {Prompts::Answer::Yes};
    m_prompts.texts = {QStringLiteral("Week 1")};
    click("cmdAddGroup");
    QVERIFY(find<QPushButton>("cmdNewList")->isEnabled());

    m_prompts.answers = {Prompts::Answer::Yes};
    // Deleting the only group empties the catalogue again and disables New.
    click("cmdDelGroup");
    QCOMPARE(find<QComboBox>("cboGroup")->count(), 0);
    QVERIFY(!find<QPushButton>("cmdNewList")->isEnabled());
}

// The list type help opens inside the editing panel, which clips it: all of its text must
// lie within the panel, wrapped to the help's width.
void TestMasterListWindow::typeHelpFitsThePanel()
{
    // A long list caption widens the list box and narrows the panel, as the shipped lists do.
    writeFile(m_words + QStringLiteral("words001.dat"),
          file("Preprogrammed Lists", {"~States and Capitals 1 (Alabama to Georgia)\t@@Alabama\tMontgomery"}));
    m_window = open();
    // Shown so that layouts run and widget geometries are real.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    click("cmdEdit");

    // Command3 is the button the test expects to open the list type help.
    click("Command3");

    auto *help = find<QFrame>("fraListTypeHelp");
    auto *text = find<QLabel>("lblListTypeHelp");
    QVERIFY(help->isVisible());
    // The help frame's geometry must lie inside the panel's rectangle; on failure the message
    // prints both sizes.
    QVERIFY2(m_window->panel()->rect().contains(help->geometry()),
             qPrintable(QStringLiteral("help at %1,%2 size %3x%4 in a panel of %5x%6")
                            .arg(help->x()).arg(help->y()).arg(help->width()).arg(help->height())
                            .arg(m_window->panel()->width()).arg(m_window->panel()->height())));
    QVERIFY(help->rect().contains(text->geometry()));
    // The label must be at least as tall as its wrapped text needs at its width, so no line is cut
    // off.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
}

void TestMasterListWindow::saveAfterChangeElsewhere_data()
{
    QTest::addColumn<QList<QByteArray>>("elsewhere");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("captions");
    // Another computer changed only list 4: the save merges, keeping FOUR and writing "mine" as
    // list 2.
    QTest::addRow("another list changed")
        << QList<QByteArray>{"one", "two", "three", "FOUR"} << QList<QByteArray>{"one", "mine", "three", "FOUR"}
        << QStringLiteral("The lists were changed on another computer; your change was saved with those changes")
        << QStringList{"1. one ...", "2. mine ...", "3. three ...", "4. FOUR ..."};
    // Another computer moved list 4 to position 2, so the slot being saved now holds a different
    // list. The edit is dropped and the file keeps the other computer's version.
    QTest::addRow("list moved onto it")
        << QList<QByteArray>{"one", "four", "two", "three"} << QList<QByteArray>{"one", "four", "two", "three"}
        << QStringLiteral("The lists were changed on another computer; your change was not saved")
        << QStringList{"1. one ...", "2. four ...", "3. two ...", "4. three ..."};
}

// Window A lists group 101; another computer changes the file; A saves list 2.
void TestMasterListWindow::saveAfterChangeElsewhere()
{
    QFETCH(QList<QByteArray>, elsewhere);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(QString, told);
    QFETCH(QStringList, captions);
    m_window = open();
    selectGroup(101);
    find<QComboBox>("cboList")->setCurrentIndex(1);
    click("cmdEdit");
    find<QPlainTextEdit>("txtEdit")->setPlainText(QStringLiteral("mine"));
    // The file is rewritten after editing has started, as a second computer would.
    writeFile(m_words + QStringLiteral("words101.dat"), file("Spelling", elsewhere));

    click("cmdEditSave");

    QCOMPARE(readFile(m_words + QStringLiteral("words101.dat")), file("Spelling", expected));
    QCOMPARE(m_prompts.shownTexts(), QStringList{told});
    QCOMPARE(entries(find<QComboBox>("cboList")), captions);
    QVERIFY(!m_window->isEditing());
    // The panel then shows list 2 as the file now holds it: "mine" in the first row, "four" in the
    // second.
    QCOMPARE(m_window->panel()->itemText(), QString::fromLatin1(expected[1]));
}

// The group was deleted on another computer: nothing brings its file back.
void TestMasterListWindow::groupDeletedElsewhere()
{
    m_window = open();
    selectGroup(101);
    // The file disappears while the window still lists the group.
    QVERIFY(QFile::remove(m_words + QStringLiteral("words101.dat")));

    // Here New List is the write that finds the file gone.
    click("cmdNewList");

    QCOMPARE(m_prompts.lastText(),
             QStringLiteral("The lists were changed on another computer; your change was not saved"));
    // The stale entry is dropped, and no file is recreated.
    QCOMPARE(entries(find<QComboBox>("cboGroup")), QStringList{"Preprogrammed"});
    QVERIFY(!QFileInfo::exists(m_words + QStringLiteral("words101.dat")));
    QVERIFY(!m_window->isEditing());
}

// Ctrl+S saves and Esc cancels while a list is edited and do nothing otherwise; Ctrl+Q
// quits, after the cancel question when an edit has changes.
void TestMasterListWindow::keysWithoutTheMouse()
{
    m_window = open();
    // Counts each quitRequested emission.
    QSignalSpy quit(m_window.get(), &MasterListWindow::quitRequested);
    QCOMPARE(find<QAction>("keySave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(find<QAction>("keyCancel")->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(find<QAction>("keyQuit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    m_window->show();
    // Shortcuts fire only in the active window, so the window is activated and the test waits for
    // it.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    selectGroup(101);
    const QByteArray before = readFile(m_words + QStringLiteral("words101.dat"));

    auto *lists = find<QComboBox>("cboList");
    lists->setFocus();
    // Outside editing, Ctrl+S and Esc do nothing: no prompt, no edit and an unchanged file.
    QTest::keyClick(lists, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(lists, Qt::Key_Escape);
    QVERIFY(!m_window->isEditing());
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(readFile(m_words + QStringLiteral("words101.dat")), before);

    // Edit with the keyboard: the Edit button takes Space, the item box gets the focus.
    auto *edit = find<QPushButton>("cmdEdit");
    edit->setFocus();
    // Space presses the focused Edit button.
    QTest::keyClick(edit, Qt::Key_Space);
    QVERIFY(m_window->isEditing());
    auto *items = find<QPlainTextEdit>("txtEdit");
    items->moveCursor(QTextCursor::End);
    QTest::keyClicks(items, QStringLiteral("x"));
    // Ctrl+S from the item box saves without asking.
    QTest::keyClick(items, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_window->isEditing());
    QVERIFY(readFile(m_words + QStringLiteral("words101.dat")).contains("onex"));
    QVERIFY(m_prompts.shown.isEmpty());

    click("cmdEdit");
    items->moveCursor(QTextCursor::End);
    QTest::keyClicks(items, QStringLiteral("y"));
    // No answers the cancel question raised by Ctrl+Q, and Yes answers the one raised by Esc.
    m_prompts.answers = {Prompts::Answer::No, Prompts::Answer::Yes};
    QTest::keyClick(items, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Cancel without saving work - are you sure?"));
    // Answered No, so there is no quit and editing goes on.
    QCOMPARE(quit.count(), 0);
    QTest::keyClick(items, Qt::Key_Escape);
    QVERIFY(!m_window->isEditing());
    // Esc with Yes discards the y and leaves the saved "onex".
    QCOMPARE(m_window->panel()->itemText(), QStringLiteral("onex"));

    QTest::keyClick(lists, Qt::Key_Q, Qt::ControlModifier);
    // With no edit open, Ctrl+Q emits quitRequested once.
    QCOMPARE(quit.count(), 1);
}

QTEST_MAIN(TestMasterListWindow)
#include "tst_masterlistwindow.moc"
