/*
 * GroupStore keeps each group's word file as 1024-byte, space-padded records, with the group name
 * in record 1 and one list in each record after it. When given a second folder, it mirrors every
 * change there. Each call to lists() returns a seen state that every later change (placeList,
 * appendList, setName, remove) must pass back. With it, the store makes a change in a file someone
 * else has altered only when the records it rewrites are unchanged, and otherwise marks the change
 * stale. Further cases cover gaps left by cleared lists, records cut short, free group numbers and
 * the lock file beside a group being changed.
 */
#include "groupfixture.h"
#include "common/wordlist.h"
#include "listwright/distributiondrive.h"
#include "listwright/groupstore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace GroupFixture;

class TestGroupStore : public QObject
{
    Q_OBJECT

private slots:
    void placeList_data();
    void placeList();
    void clearedListClosesGapOnNextFill();
    void fillCreatesMissingFile();
    void fillCompletesPartialLastRecord();
    void firstFreeNumber_data();
    void firstFreeNumber();
    void everyChangeReachesTheDrive();
    void failedWriteLeavesFileAlone();
    void driveFailureKeepsThisComputersChange();
    void appendAfterLastRecord();
    void changeFromOutOfDateView_data();
    void changeFromOutOfDateView();
    void groupDeletedElsewhereIsNotMadeAgain();
    void newGroupsNeverShareANumber();
    void heldLockIsNoGroup();
};

void TestGroupStore::placeList_data()
{
    QTest::addColumn<int>("loadedAs");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<QByteArray>>("expected");
    // placeList takes list loadedAs out and puts the new record at position among the rest. With a
    // to d, moving 4 to 2 gives a, NEW, b, c, and moving 1 to 4 gives b, c, d, NEW.
    QTest::addRow("in place") << 2 << 2 << QList<QByteArray>{"a", "NEW", "c", "d"};
    QTest::addRow("list 4 to 2") << 4 << 2 << QList<QByteArray>{"a", "NEW", "b", "c"};
    QTest::addRow("list 2 to 4") << 2 << 4 << QList<QByteArray>{"a", "c", "d", "NEW"};
    QTest::addRow("list 1 to 4") << 1 << 4 << QList<QByteArray>{"b", "c", "d", "NEW"};
}

void TestGroupStore::placeList()
{
    QFETCH(int, loadedAs);
    QFETCH(int, position);
    QFETCH(QList<QByteArray>, expected);
    QTemporaryDir dir;
    GroupStore store(dir.path());
    QVERIFY(writeFile(store.pathOf(101), file("Group", {"a", "b", "c", "d"})));

    QVERIFY(store.placeList(101, loadedAs, position, "NEW", store.lists(101).seen).ok());

    const QByteArray bytes = readFile(store.pathOf(101));
    // The name record plus four lists make 5 × 1024 bytes.
    QCOMPARE(bytes.size(), 5 * 1024);
    QCOMPARE(recordText(bytes, 1), QByteArray("Group"));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(recordText(bytes, k + 1), expected[k - 1]);
}

void TestGroupStore::clearedListClosesGapOnNextFill()
{
    QTemporaryDir dir;
    GroupStore store(dir.path());
    QVERIFY(writeFile(store.pathOf(101), file("Group", {"one", "two", "three"})));

    // An empty record clears list 2, leaving a blank record in its place.
    QVERIFY(store.placeList(101, 2, 2, QByteArray(), store.lists(101).seen).ok());
    // The next listing closes the gap: "three" moves up to record 3, and the last record becomes
    // 1024 spaces, so the file keeps its four-record size.
    const GroupStore::Lists lists = store.lists(101);

    QVERIFY(lists.error.isEmpty());
    QCOMPARE(lists.records.size(), 2);
    QCOMPARE(recordText(lists.records[1], 1), QByteArray("three"));
    const QByteArray bytes = readFile(store.pathOf(101));
    QCOMPARE(bytes.size(), 4 * 1024);
    QCOMPARE(recordText(bytes, 3), QByteArray("three"));
    QCOMPARE(bytes.mid(3 * 1024), QByteArray(1024, ' '));
}

void TestGroupStore::fillCreatesMissingFile()
{
    QTemporaryDir dir;
    GroupStore store(dir.path());
    // Listing a group that has no file creates the file empty and reports no error.
    const GroupStore::Lists lists = store.lists(103);
    QVERIFY(lists.error.isEmpty());
    QVERIFY(lists.writeError.isEmpty());
    QVERIFY(lists.records.isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("words103.dat"))).isFile());
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("words103.dat"))).size(), 0);
}

void TestGroupStore::fillCompletesPartialLastRecord()
{
    // 1024 + 700 bytes: rounds to 2 records, the second one cut short.
    QTemporaryDir dir;
    GroupStore store(dir.path());
    // The 1024-byte name record is followed by 9 + 691 = 700 bytes, so the second record is short.
    // Listing pads it to a full record and sets completedRecord.
    QByteArray bytes = record("Group") + QByteArray("cut\tshort") + QByteArray(691, ' ');
    QVERIFY(writeFile(store.pathOf(101), bytes));

    const GroupStore::Lists lists = store.lists(101);

    QVERIFY(lists.completedRecord);
    QCOMPARE(lists.records.size(), 1);
    QCOMPARE(readFile(store.pathOf(101)), file("Group", {"cut\tshort"}));
}

void TestGroupStore::firstFreeNumber_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    // firstFreeNumber returns the lowest number at or above from that has no file. Names match
    // whatever their case, so WORDS102.DAT counts as taken and 103 is returned.
    QTest::addRow("after 101 and 102")
        << QStringList{"words001.dat", "words101.dat", "WORDS102.DAT"} << 101 << 103;
    QTest::addRow("gap at 102") << QStringList{"words101.dat", "words103.dat"} << 101 << 102;
    QTest::addRow("construction after 002") << QStringList{"words001.dat", "words002.dat"} << 2 << 3;
}

void TestGroupStore::firstFreeNumber()
{
    QFETCH(QStringList, files);
    QFETCH(int, from);
    QFETCH(int, expected);
    QTemporaryDir dir;
    for (const QString &f : files)
        QVERIFY(writeFile(dir.filePath(f), record("g")));
    QCOMPARE(GroupStore(dir.path()).firstFreeNumber(from), expected);
}

void TestGroupStore::everyChangeReachesTheDrive()
{
    QTemporaryDir words, drive;
    GroupStore store(words.path(), drive.path());
    // The blank second list is closed up by the first listing, and that result is also written to
    // the drive copy.
    QVERIFY(writeFile(store.pathOf(101), file("Group", {"one", "", "three"})));

    const GroupStore::Lists lists = store.lists(101); // closes the gap
    QVERIFY(lists.mirrorError.isEmpty());
    QCOMPARE(readFile(store.distributionPathOf(101)), file("Group", {"one", "three", ""}));
    const GroupStore::Change named = store.setName(101, QStringLiteral("Renamed"), lists.seen);
    QVERIFY(named.ok());
    QCOMPARE(readFile(store.distributionPathOf(101)), file("Renamed", {"one", "three", ""}));
    // Each change is given the seen state returned by the previous change, not that of a new
    // listing.
    const GroupStore::Change added = store.appendList(101, "~New List\t", named.seen);
    QVERIFY(added.ok());
    QCOMPARE(readFile(store.distributionPathOf(101)), readFile(store.pathOf(101)));

    // remove deletes both this computer's copy and the drive's copy.
    QVERIFY(store.remove(101, store.lists(101).seen).ok());
    QVERIFY(!QFileInfo::exists(store.pathOf(101)));
    QVERIFY(!QFileInfo::exists(store.distributionPathOf(101)));
}

void TestGroupStore::failedWriteLeavesFileAlone()
{
    // This computer's words folder is gone: the drive's copy must not change either.
    QTemporaryDir words, drive;
    GroupStore store(words.path(), drive.path());
    const QByteArray before = file("Group", {"a", "b"});
    QVERIFY(writeFile(store.pathOf(101), before));
    QVERIFY(writeFile(store.distributionPathOf(101), before));

    // A second store points at a words folder that does not exist; its change fails without
    // touching the drive's copy.
    GroupStore gone(words.filePath(QStringLiteral("missing")), drive.path());
    const GroupStore::Change out = gone.setName(101, QStringLiteral("X"), before);
    QVERIFY(!out.ok());
    QVERIFY(out.error.contains(QStringLiteral("words101.dat")));
    QCOMPARE(readFile(store.distributionPathOf(101)), before);
}

void TestGroupStore::driveFailureKeepsThisComputersChange()
{
    QTemporaryDir words, drive;
    // The drive folder does not exist: the change here still succeeds, and the drive failure is
    // reported only in mirrorError.
    GroupStore store(words.path(), drive.filePath(QStringLiteral("pulled-out")));
    QVERIFY(writeFile(store.pathOf(101), file("Group", {"a", "b"})));

    // List 2 moves to position 1 with new text, giving "b2" then "a".
    const GroupStore::Change out = store.placeList(101, 2, 1, "b2", store.lists(101).seen);

    QVERIFY(out.ok());
    QVERIFY(!out.mirrorError.isEmpty());
    QCOMPARE(readFile(store.pathOf(101)), file("Group", {"b2", "a"}));
}

void TestGroupStore::appendAfterLastRecord()
{
    QTemporaryDir dir;
    GroupStore store(dir.path());
    QVERIFY(writeFile(store.pathOf(101), file("Group", {"a"})));
    const GroupStore::Change out = store.appendList(101, "~New List\t", store.lists(101).seen);
    QVERIFY(out.ok());
    // The new list takes the number after the last record, 2 here, and list(101, 2) reads it back.
    QCOMPARE(out.list, 2);
    QCOMPARE(readFile(store.pathOf(101)), file("Group", {"a", "~New List\t"}));
    QCOMPARE(recordText(store.list(101, 2).bytes, 1), QByteArray("~New List\t"));
}

void TestGroupStore::changeFromOutOfDateView_data()
{
    // The group as another editor left it after this one listed "Group" with a, b, c, d.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<QByteArray>>("elsewhere");
    QTest::addColumn<int>("loadedAs");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::addColumn<bool>("stale");
    using L = QList<QByteArray>;
    // These rows change something outside the records being rewritten: another list, a list added
    // after them, or only the name. The save is made into the changed file; moving 2 to 4 rewrites
    // records 2 to 4, so the added "e" stays after them.
    QTest::addRow("another list changed") << QByteArray("Group") << L{"a", "b", "c", "d2"} << 2 << 2
                                          << L{"a", "NEW", "c", "d2"} << false;
    QTest::addRow("list added") << QByteArray("Group") << L{"a", "b", "c", "d", "e"} << 2 << 4
                                << L{"a", "c", "d", "NEW", "e"} << false;
    QTest::addRow("group renamed") << QByteArray("Renamed") << L{"a", "b", "c", "d"} << 1 << 3
                                   << L{"b", "c", "NEW", "d"} << false;
    // Here the loaded record, or one of the records the move rewrites, differs from the view, so
    // the store refuses the save and the file stays as the other editor left it. Clearing list 3
    // also makes a 4-to-4 save stale.
    QTest::addRow("same list changed") << QByteArray("Group") << L{"a", "b2", "c", "d"} << 2 << 2
                                       << L{"a", "b2", "c", "d"} << true;
    QTest::addRow("lists moved") << QByteArray("Group") << L{"d", "a", "b", "c"} << 2 << 2
                                 << L{"d", "a", "b", "c"} << true;
    QTest::addRow("list between moved") << QByteArray("Group") << L{"a", "b", "d", "c"} << 2 << 4
                                        << L{"a", "b", "d", "c"} << true;
    QTest::addRow("list cleared") << QByteArray("Group") << L{"a", "b", "", "d"} << 4 << 4
                                  << L{"a", "b", "", "d"} << true;
}

// Another editor changed the group after this one listed it: a change that rewrites only
// records as they were listed is made in the changed file; any other is refused whole.
void TestGroupStore::changeFromOutOfDateView()
{
    QFETCH(QByteArray, name);
    QFETCH(QList<QByteArray>, elsewhere);
    QFETCH(int, loadedAs);
    QFETCH(int, position);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(bool, stale);
    QTemporaryDir dir;
    GroupStore store(dir.path());
    QVERIFY(writeFile(store.pathOf(101), file("Group", {"a", "b", "c", "d"})));
    const QByteArray seen = store.lists(101).seen;
    QVERIFY(writeFile(store.pathOf(101), file(name, elsewhere)));

    const GroupStore::Change out = store.placeList(101, loadedAs, position, "NEW", seen);

    QVERIFY(out.error.isEmpty());
    QCOMPARE(out.stale, stale);
    // changedElsewhere is set exactly when a save went into a file that changed after the view was
    // taken.
    QCOMPARE(out.changedElsewhere, !stale);
    QCOMPARE(readFile(store.pathOf(101)), file(name, expected));
}

void TestGroupStore::groupDeletedElsewhereIsNotMadeAgain()
{
    QTemporaryDir dir;
    GroupStore store(dir.path());
    QVERIFY(writeFile(store.pathOf(101), file("Group", {"a"})));
    const QByteArray seen = store.lists(101).seen;
    // The file is deleted outside the store. Every change then reports stale, and none of them
    // creates the file again.
    QVERIFY(QFile::remove(store.pathOf(101)));

    QVERIFY(store.placeList(101, 1, 1, "NEW", seen).stale);
    QVERIFY(store.appendList(101, "~New List\t", seen).stale);
    QVERIFY(store.setName(101, QStringLiteral("Renamed"), seen).stale);
    QVERIFY(!QFileInfo::exists(store.pathOf(101)));
}

void TestGroupStore::newGroupsNeverShareANumber()
{
    QTemporaryDir dir;
    // Two stores on one folder both see 102 as free; claimGroup hands them different numbers.
    GroupStore one(dir.path()), other(dir.path());
    QVERIFY(writeFile(one.pathOf(101), file("Group", {})));
    QCOMPARE(one.firstFreeNumber(101), 102);
    QCOMPARE(other.firstFreeNumber(101), 102);

    const GroupStore::Claim first = one.claimGroup(101);
    const GroupStore::Claim second = other.claimGroup(101);

    QCOMPARE(first.number, 102);
    QCOMPARE(second.number, 103);
    QCOMPARE(readFile(one.pathOf(103)), QByteArray());
}

// A lock file lying beside a group file while it is changed is no group to the group
// listings, and no file to copy to a distribution drive.
void TestGroupStore::heldLockIsNoGroup()
{
    QTemporaryDir words, drive;
    GroupStore store(words.path());
    QVERIFY(writeFile(store.pathOf(101), file("Group", {})));
    // The lock on group 101 is held for the rest of the test.
    const GroupLock lock(words.path(), 101, store.pathOf(101), GroupLock::Wait{});
    QVERIFY(lock.locked());
    QVERIFY(QFileInfo::exists(GroupLock::lockPathOf(words.path(), 101)));

    // Group listings ignore the lock file, so only group 101 appears.
    const QList<WordList::GroupEntry> groups = WordList::listGroups(words.path());
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().number, 101);
    const DistributionDrive::Result copied = DistributionDrive::prepare(drive.path(), words.path(), QString());
    QVERIFY2(copied.ok, qPrintable(copied.error));
    // The drive's words folder receives only words101.dat; hidden files are listed too, so a
    // copied lock would show.
    QCOMPARE(QDir(copied.wordsFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"words101.dat"});
}

// The store needs no widgets, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestGroupStore)
#include "tst_groupstore.moc"
