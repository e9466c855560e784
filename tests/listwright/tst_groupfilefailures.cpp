// Saving into a group file on a disk that refuses the write: the old file stays as it
// was, byte for byte, and the teacher reads the system's reason.
#include "groupfixture.h"
#include "scriptedprompts.h"
#include "scratchdisk.h"

#include "listwright/groupstore.h"
#include "listwright/masterlistwindow.h"
#include "listwright/setup/listinstaller.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace drill;

using namespace GroupFixture;

namespace {

// Group 101 with three lists; every failed change must leave exactly these bytes.
const QByteArray kGroup = file("Spelling", {"~Week 1\tcat\tdog", "~Week 2\tbird", "~Week 3\tfish\tfrog"});

} // namespace

class TestGroupFileFailures : public QObject
{
    Q_OBJECT

private slots:
    void storeKeepsFileItCannotWrite_data();
    void storeKeepsFileItCannotWrite();
    void windowTellsWhyListWasNotSaved();
    void installerKeepsFileItCannotWrite();
};

void TestGroupFileFailures::storeKeepsFileItCannotWrite_data()
{
    // readOnly and spare choose how disk is made to refuse writes: makeReadOnly, or fill with the
    // spare value. reason is the system text that each error must contain.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("spare");
    QTest::addColumn<QString>("reason");
    QTest::addRow("disk full") << false << 0 << QStringLiteral("No space left on device");
    // The lock file fits, the new group file does not.
    QTest::addRow("disk full but for one page") << false << 4096 << QStringLiteral("No space left on device");
    QTest::addRow("read-only disk") << true << 0 << QStringLiteral("Read-only file system");
}

void TestGroupFileFailures::storeKeepsFileItCannotWrite()
{
    QFETCH(bool, readOnly);
    QFETCH(int, spare);
    QFETCH(QString, reason);
    // Where the scratch disk cannot be mounted, the test is skipped with the reason the disk
    // gives.
    ScratchDisk disk(64);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    GroupStore store(disk.path());
    QVERIFY(writeFile(store.pathOf(101), kGroup));
    // seen is taken before the disk fails, so the refusals come from the writes, not from an
    // out-of-date view.
    const QByteArray seen = store.lists(101).seen;
    QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill(spare));

    // Three kinds of change are made against the same seen state; since none succeeds, the file
    // stays as seen for the next one.
    const GroupStore::Change placed = store.placeList(101, 2, 2, "~Week 2\tbird\tmouse\tsnake", seen);
    const GroupStore::Change appended = store.appendList(101, "~New List\t", seen);
    const GroupStore::Change named = store.setName(101, QStringLiteral("Renamed"), seen);

    for (const GroupStore::Change &out : {placed, appended, named}) {
        QVERIFY(!out.ok());
        QVERIFY2(out.error.contains(reason), qPrintable(out.error));
    }
    QCOMPARE(readFile(store.pathOf(101)), kGroup);
    // No lock or temporary file is left behind.
    const QStringList left = readOnly ? QStringList{"words101.dat"} : QStringList{"filler", "words101.dat"};
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), left);
}

// The window reports the failure, keeps the teacher's text in the editor and still lists
// the group as it is.
void TestGroupFileFailures::windowTellsWhyListWasNotSaved()
{
    ScratchDisk disk(64);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    const QString words = disk.filePath(QStringLiteral("WORDS"));
    QVERIFY(QDir().mkpath(words));
    QVERIFY(writeFile(words + QStringLiteral("/words101.dat"), kGroup));
    ScriptedPrompts prompts;
    MasterListWindow window(GroupStore(words), prompts, false);
    window.loadGroupCatalogue();
    auto *lists = window.findChild<QComboBox *>(QStringLiteral("cboList"));
    lists->setCurrentIndex(1);
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdEdit")), Qt::LeftButton);
    window.findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"))->setPlainText(QStringLiteral("bird\nmouse"));
    // The disk is filled after editing starts, so only the save meets the full disk.
    QVERIFY(disk.fill(4096));

    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdEditSave")), Qt::LeftButton);

    // Exactly one message is shown, joining the save error and the system's reason.
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY2(prompts.lastText().startsWith(QStringLiteral("Error saving list: The group file could not be written: ")),
             qPrintable(prompts.lastText()));
    QVERIFY2(prompts.lastText().endsWith(QStringLiteral("No space left on device")), qPrintable(prompts.lastText()));
    QCOMPARE(readFile(words + QStringLiteral("/words101.dat")), kGroup);
    // Editing goes on with the teacher's text intact, and the combo box still lists all three
    // lists.
    QVERIFY(window.isEditing());
    QCOMPARE(window.findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"))->toPlainText(),
             QStringLiteral("bird\nmouse"));
    QCOMPARE(lists->count(), 3);
}

void TestGroupFileFailures::installerKeepsFileItCannotWrite()
{
    ScratchDisk disk(64);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    QTemporaryDir drive;
    // The drive offers group 101 with a different list, to be installed over the disk's
    // words101.dat.
    QVERIFY(writeFile(drive.filePath(QStringLiteral("words101.dat")), file("Spelling", {"~Week 4\towl"})));
    // The disk is laid out as a program folder: TANDORIX.INI and a WORDS folder holding the group.
    QVERIFY(writeFile(disk.filePath(QStringLiteral("TANDORIX.INI")), "[Quorvane Software]\n"));
    QVERIFY(QDir().mkpath(disk.filePath(QStringLiteral("WORDS"))));
    QVERIFY(writeFile(disk.filePath(QStringLiteral("WORDS/words101.dat")), kGroup));
    QVERIFY(disk.fill(4096));

    const ListInstaller::Report report = ListInstaller::install(drive.path(), disk.path());

    QVERIFY(report.installed.isEmpty());
    // One error is reported for the one group, and nothing counts as installed.
    QCOMPARE(report.errors.size(), 1);
    QVERIFY2(report.errors.first().endsWith(QStringLiteral("No space left on device")),
             qPrintable(report.errors.first()));
    QCOMPARE(readFile(disk.filePath(QStringLiteral("WORDS/words101.dat"))), kGroup);
}

QTEST_MAIN(TestGroupFileFailures)
#include "tst_groupfilefailures.moc"
