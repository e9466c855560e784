/*
 * Tests the copy page with the test object standing in as its Host, which records every message as
 * "title|text", each receiving folder and each call to finished(). Before each test a temporary
 * folder is rebuilt: a giver folder "GIVER" with all 50 lists filled, and a student folder "KIM"
 * with its report but no lists. The page is then offered two lists and driven through its widgets,
 * found by object name: ticking rows, typing the password, pressing Return and the buttons. The
 * tests check what the Host was told and what landed in KIM's list file.
 */
#include "trainer/ui/copypage.h"

#include "studentfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace StudentFixture;

// The test stands in for the program around the page and notes what it is told.
class TestCopyPage : public QObject, private CopyPage::Host
{
    Q_OBJECT

    QTemporaryDir dir;
    // Made hidden in init and deleted in cleanup. enter() must make it visible for the page to
    // count as shown.
    QWidget *panel = nullptr;
    CopyPage *page = nullptr;
    // One string per message, title and text joined by '|', so a whole sequence can be compared at
    // once.
    QStringList messages;
    QStringList folders;
    int finishes = 0;

    // Finds a widget below the panel by its object name; gives null when there is none, which the
    // calling test would then dereference.
    template <typename T> T *child(const char *name) const
    {
        return panel->findChild<T *>(QString::fromLatin1(name));
    }
    QString store() const { return dir.path() + QStringLiteral("/store/"); }
    QString work() const { return dir.path() + QStringLiteral("/scratch/"); }
    // Offers two lists: row 0 is list 1 and row 1 is list 4, so ticking row 1 copies list 4. The
    // giver is store()/GIVER/ and the work folder is scratch. Gives whether the page took the
    // entry.
    bool enter(StoreType type, const QString &path)
    {
        return page->enter({{QStringLiteral("1. Given ..."), 1}, {QStringLiteral("4. Cities"), 4}},
                           StorageSettings{type, path, true}, store() + QStringLiteral("GIVER/"), work());
    }
    void message(ListCopier::Result::Icon, const QString &title, const QString &text) override
    {
        messages << title + QLatin1Char('|') + text;
    }
    void reportErrors(const Outcome &) override {}
    void receivingFolder(const QString &folder) override { folders << folder; }
    void finished() override { ++finishes; }

    // Clicks the centre of the row's rectangle in the viewport as a user would, so the page's own
    // handling toggles the row; a second click unticks it.
    void clickEntry(int row)
    {
        auto *lists = child<QListWidget>("lstLists");
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, lists->visualItemRect(lists->item(row)).center());
    }

private slots:
    // removeRecursively deletes the temporary folder itself, so mkpath has to make it again. The
    // giver's lists hold "given1" to "given50".
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(work()));
        QVERIFY(makeStudent(store() + QStringLiteral("GIVER"), "Teacher"));
        QVERIFY(writeLists(store() + QStringLiteral("GIVER"), "given"));
        QVERIFY(makeStudent(store() + QStringLiteral("KIM"), "Kim Lee"));
        messages.clear();
        folders.clear();
        finishes = 0;
        panel = new QWidget;
        panel->resize(500, 400);
        panel->hide();
        page = new CopyPage(panel, *this);
    }

    void cleanup() { delete panel; }

    // Row 1 is ticked and row 0 is ticked and unticked again, so only list 4 should reach KIM,
    // found by the password "KIM".
    void folderStorageCopy()
    {
        QVERIFY(enter(StoreType::Local, store()));
        QVERIFY(panel->isVisible());
        QVERIFY(child<QLineEdit>("txtCopyPassword")->isVisible());
        QCOMPARE(child<QLabel>("lblCopyStep3")->text(),
                 QStringLiteral("Then click here and enter student password to receive lists."));
        QCOMPARE(child<QListWidget>("lstLists")->count(), 2);

        child<QPushButton>("cmdCopyList")->click();
        QCOMPARE(messages, QStringList{"Attention|No lists selected to copy."});
        QVERIFY(folders.isEmpty());
        // Enter in the list presses Copy as well.
        QTest::keyClick(child<QListWidget>("lstLists"), Qt::Key_Return);
        QCOMPARE(messages.size(), 2);

        clickEntry(1);
        clickEntry(0);
        clickEntry(0); // unticked again
        QVERIFY(child<QListWidget>("lstLists")->selectedItems().isEmpty());
        QTest::keyClicks(child<QLineEdit>("txtCopyPassword"), QStringLiteral("KIM"));
        QTest::keyClick(child<QLineEdit>("txtCopyPassword"), Qt::Key_Return);
        QCOMPARE(messages.last(), QStringLiteral("Attention|Lists copied to student folder for Kim Lee."));
        QCOMPARE(folders.size(), 1);
        // KIM had no list file before, so the copy wrote a whole one: list 4 from the giver, and
        // list 1 as 1024 spaces.
        QCOMPARE(listOf(store() + QStringLiteral("KIM"), 4), listRecord("given4"));
        QCOMPARE(listOf(store() + QStringLiteral("KIM"), 1), listRecord(""));

        // Command2 leaves the page and must call finished() exactly once.
        child<QPushButton>("Command2")->click();
        QCOMPARE(finishes, 1);
    }

    // With floppy storage the student's folder is given directly and no password is asked for.
    // Copy alone copies to that folder and names the student from it.
    void diskStorageHidesThePassword()
    {
        QVERIFY(enter(StoreType::Floppy, store() + QStringLiteral("KIM/")));
        QVERIFY(!child<QLineEdit>("txtCopyPassword")->isVisible());
        QCOMPARE(child<QLabel>("lblCopyStep3")->text(),
                 QStringLiteral("Then remove Student Disk and insert disk to receive lists. When ready click this button."));
        clickEntry(0);
        child<QPushButton>("cmdCopyList")->click();
        QCOMPARE(messages, QStringList{"Attention|Lists copied to disk for Kim Lee."});
    }

    // Without the giver's list file enter() fails: the panel stays hidden and a single error
    // message is shown.
    void giverWithoutListsStaysOut()
    {
        QVERIFY(QFile::remove(store() + QStringLiteral("GIVER/KLXW.DAT")));
        QVERIFY(!enter(StoreType::Local, store()));
        QVERIFY(!panel->isVisible());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(QStringLiteral("Attention|Error copying lists: ")));
    }
};

QTEST_MAIN(TestCopyPage)
#include "tst_copypage.moc"
