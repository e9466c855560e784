// Two editors on one group file at once, as two teachers' computers sharing one words
// folder: each is a separate process that adds lists and saves changes to its own lists
// through the group store. Whatever either of them was told was saved must be in the
// file at the end, whole.
#include "groupfixture.h"
#include "listwright/groupstore.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

using namespace drill;

using namespace GroupFixture;

namespace {

// Both writers and the lock tests work on group 101, whose file is words101.dat.
constexpr int kGroup = 101;
// The test executable runs itself again with one of these switches, and main acts on the switch
// before any test function runs.
constexpr char kWriterSwitch[] = "--group-writer";
constexpr char kDieHoldingLockSwitch[] = "--die-holding-lock";

// Only trailing spaces are removed, since records are padded with spaces to their fixed size.
QByteArray trimmed(QByteArray r)
{
    while (r.endsWith(' '))
        r.chop(1);
    return r;
}

// The title of a list record "~T\t...", or empty.
QByteArray titleOf(const QByteArray &record)
{
    // For "~A-3\tA-3.0" this returns "A-3"; a record with no leading '~' or no tab gives an empty
    // title.
    const QByteArray text = trimmed(record);
    if (!text.startsWith('~'))
        return {};
    const qsizetype tab = text.indexOf('\t');
    return tab < 0 ? QByteArray() : text.mid(1, tab - 1);
}

// A writer's list "T" holds the items "T.0", "T.1", ... in order: anything else is a
// record put together from two writes.
bool wellFormed(const QByteArray &record)
{
    const QByteArray title = titleOf(record);
    if (title.isEmpty())
        return false;
    // The fields after the title must count up from 0. For title "A-3", "~A-3\tA-3.0\tA-3.1"
    // passes, while "~A-3\tA-3.1" and "~A-3\tA-3.0\tB-1.4" fail; a record holding only the title
    // field fails too.
    const QList<QByteArray> parts = trimmed(record).split('\t');
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i] != title + '.' + QByteArray::number(i - 1))
            return false;
    return parts.size() > 1;
}

// Adds `lists` lists titled "<name>-k" and after each one adds an item to one of its own
// lists, now and then moving that list to another position. Prints the last record it was
// told was saved for each of its lists.
int runWriter(const QString &words, const QByteArray &name, int lists)
{
    // Each process has its own GroupStore on the shared folder. The generator is seeded from the
    // writer's name rather than randomly.
    GroupStore store(words);
    QRandomGenerator random(qHash(name));
    // Maps each title to the latest record the store reported as written; only these records are
    // expected in the file at the end.
    QHash<QByteArray, QByteArray> saved;
    int failures = 0, refused = 0, kept = 0;
    QTextStream errors(stderr);
    for (int k = 0; k < lists; ++k) {
        const QByteArray title = name + '-' + QByteArray::number(k);
        const QByteArray added = '~' + title + '\t' + title + ".0";
        // The append uses the seen state of a fresh listing. Any refusal, stale or not, counts as
        // a failure and makes the process exit with 2.
        const GroupStore::Change appended = store.appendList(kGroup, added, store.lists(kGroup).seen);
        if (appended.ok()) {
            saved[title] = added;
        } else {
            errors << "adding " << title << ": " << appended.error << '\n';
            ++failures;
        }

        const GroupStore::Lists view = store.lists(kGroup);
        QList<int> own;
        // Record positions are counted from 1, matching the list numbers that placeList takes.
        for (int c = 1; c <= view.records.size(); ++c)
            if (titleOf(view.records[c - 1]).startsWith(name + '-'))
                own << c;
        if (own.isEmpty())
            continue;
        const int c = own[random.bounded(int(own.size()))];
        const QByteArray before = trimmed(view.records[c - 1]);
        const int items = int(before.count('\t'));
        // This adds the next item in sequence: "~A-0\tA-0.0\tA-0.1" has two tabs, so "A-0.2" is
        // appended.
        const QByteArray changed = before + '\t' + titleOf(before) + '.' + QByteArray::number(items);
        // In about one save of four, bounded(4) returns 0 and the list also moves to a random
        // position from 1 to the record count; otherwise it stays at c.
        const int p = random.bounded(4) == 0 ? 1 + random.bounded(int(view.records.size())) : c;
        // The save carries the view's seen state, so the store may refuse it as stale if the other
        // writer's changes meanwhile conflict. A refused save loses nothing the writer reported,
        // because saved still holds the earlier record.
        const GroupStore::Change out = store.placeList(kGroup, c, p, changed, view.seen);
        if (out.ok()) {
            saved[titleOf(before)] = changed;
            // The bool changedElsewhere is added as 0 or 1, counting saves that went into a file
            // the other writer had changed since the view.
            kept += out.changedElsewhere;
        } else if (out.stale) {
            ++refused;
        } else {
            errors << "saving " << titleOf(before) << ": " << out.error << '\n';
            ++failures;
        }
    }
    QTextStream out(stdout);
    // One line is written per list, the record as last saved; the final '#' line carries counts
    // for the log only.
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        out << QString::fromLatin1(it.value()) << '\n';
    out << "# " << name << ": " << refused << " saves refused as out of date, " << kept
        << " made among the other's changes\n";
    return failures == 0 ? 0 : 2;
}

} // namespace

class TestGroupConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void twoWritersLoseNothing();
    void lockLeftBehindIsTakenOver_data();
    void lockLeftBehindIsTakenOver();
    void heldLockIsWaitedForThenGivenUp();
};

void TestGroupConcurrency::twoWritersLoseNothing()
{
    constexpr int kListsEach = 80;
    QTemporaryDir dir;
    // The group starts with its name record and no lists.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("words101.dat")), file("Shared", {})));

    QList<QProcess *> writers;
    // Both processes are started before either is waited for, so their writes overlap.
    for (const char *name : {"A", "B"}) {
        auto *p = new QProcess(this);
        p->start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kWriterSwitch), dir.path(), QString::fromLatin1(name),
                  QString::number(kListsEach)});
        writers << p;
    }
    QList<QByteArray> expected;
    for (QProcess *p : writers) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        for (const QByteArray &line : p->readAllStandardOutput().split('\n')) {
            if (line.startsWith('#'))
                qInfo("%s", line.constData());
            else if (!line.isEmpty())
                expected << line;
        }
    }
    // Each writer's appends all succeeded, so the two outputs together name 2 × 80 = 160 lists.
    QCOMPARE(expected.size(), 2 * kListsEach);

    const QByteArray bytes = readFile(dir.filePath(QStringLiteral("words101.dat")));
    // The file must stay a whole number of 1024-byte records, with the group name in record 1.
    QCOMPARE(bytes.size() % 1024, 0);
    QCOMPARE(recordText(bytes, 1), QByteArray("Shared"));
    QHash<QByteArray, QByteArray> found;
    int torn = 0, twice = 0;
    // Records 2 onward are lists. Blank records are skipped; a record that is not well formed
    // counts as torn, and a title met again counts as found twice.
    for (int r = 2; r <= bytes.size() / 1024; ++r) {
        const QByteArray rec = recordText(bytes, r);
        if (rec.isEmpty())
            continue;
        if (!wellFormed(rec))
            ++torn;
        if (found.contains(titleOf(rec)))
            ++twice;
        found[titleOf(rec)] = rec;
    }
    int lostLists = 0, lostItems = 0, itemsTotal = 0;
    for (const QByteArray &e : expected) {
        const int items = int(e.count('\t'));
        itemsTotal += items;
        const QByteArray have = found.value(titleOf(e));
        if (have.isEmpty())
            ++lostLists;
        // A record that differs from the reported one counts its missing items. If 5 items were
        // reported and 3 are found, 2 are lost; a missing list loses all of its items, and extra
        // items count as none lost.
        if (have != e)
            lostItems += items - (have.isEmpty() ? 0 : std::min(items, int(have.count('\t'))));
    }
    QVERIFY2(torn == 0 && twice == 0 && lostLists == 0 && lostItems == 0,
             qPrintable(QStringLiteral("%1 torn records, %2 lists found twice, %3 of %4 lists and %5 of %6 "
                                       "items lost")
                            .arg(torn).arg(twice).arg(lostLists).arg(expected.size()).arg(lostItems)
                            .arg(itemsTotal)));
}

void TestGroupConcurrency::lockLeftBehindIsTakenOver_data()
{
    QTest::addColumn<bool>("otherComputer");
    QTest::addRow("editor on this computer died") << false;
    QTest::addRow("old lock of another computer") << true;
}

void TestGroupConcurrency::lockLeftBehindIsTakenOver()
{
    QFETCH(bool, otherComputer);
    QTemporaryDir dir;
    GroupStore store(dir.path());
    QVERIFY(writeFile(store.pathOf(kGroup), file("Shared", {"a"})));
    const QString lock = GroupLock::lockPathOf(dir.path(), kGroup);
    // This fakes another computer's lock: a lock file naming another host, dated a minute ago.
    if (otherComputer) {
        QVERIFY(writeFile(lock, "4242\nListwright\nanother-computer\n",
                          QDateTime::currentDateTimeUtc().addSecs(-60)));
    } else {
        // A child process takes the lock and exits without releasing it, leaving behind a lock
        // whose process no longer runs.
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                                   {QString::fromLatin1(kDieHoldingLockSwitch), dir.path()}),
                 0);
    }
    QVERIFY(QFileInfo::exists(lock));
    int pauses = 0;
    // The wait is up to 1000 ms in 10 ms steps, and the callback counts each pause.
    store.setLockWait({1000, 10, [&pauses](int) { ++pauses; }});

    const GroupStore::Change out = store.placeList(kGroup, 1, 1, "b", store.lists(kGroup).seen);

    QVERIFY2(out.ok(), qPrintable(out.error));
    // No pause was made: the leftover lock is taken over at once instead of being waited out.
    QCOMPARE(pauses, 0);
    QCOMPARE(readFile(store.pathOf(kGroup)), file("Shared", {"b"}));
    // The lock that was taken over is removed once the save is done.
    QVERIFY(!QFileInfo::exists(lock));
}

// Another editor is changing the group: the change waits its time, then gives up and
// leaves the file alone.
void TestGroupConcurrency::heldLockIsWaitedForThenGivenUp()
{
    QTemporaryDir dir;
    GroupStore store(dir.path());
    const QByteArray before = file("Shared", {"a"});
    QVERIFY(writeFile(store.pathOf(kGroup), before));
    const QByteArray seen = store.lists(kGroup).seen;
    // A QLockFile held by this process stands for another editor in the middle of a change.
    QLockFile other(GroupLock::lockPathOf(dir.path(), kGroup));
    QVERIFY(other.tryLock(0));
    int pauses = 0;
    // A 50 ms wait in 10 ms steps gives the five pauses checked below.
    store.setLockWait({50, 10, [&pauses](int ms) { QCOMPARE(ms, 10); ++pauses; }});

    const GroupStore::Change out = store.placeList(kGroup, 1, 1, "b", seen);

    QVERIFY(!out.ok());
    QVERIFY2(out.error.contains(QStringLiteral("being changed by another copy of the editor")), qPrintable(out.error));
    QCOMPARE(pauses, 5);
    // The refused change leaves the group file exactly as it was.
    QCOMPARE(readFile(store.pathOf(kGroup)), before);
}

int main(int argc, char **argv)
{
    // The switches are handled before QTest::qExec, so the child processes never run the test
    // functions.
    if (argc == 3 && qstrcmp(argv[1], kDieHoldingLockSwitch) == 0) {
        QCoreApplication app(argc, argv);
        const QString folder = QString::fromLocal8Bit(argv[2]);
        // The exit status tells the parent whether the lock was taken; std::_Exit skips
        // destructors, so the lock's destructor never runs.
        const GroupLock lock(folder, kGroup, folder, GroupLock::Wait{});
        std::_Exit(lock.locked() ? 0 : 1); // no unlocking: the lock stays behind
    }
    if (argc == 5 && qstrcmp(argv[1], kWriterSwitch) == 0) {
        QCoreApplication app(argc, argv);
        // The arguments are the words folder, the writer's name and the number of lists to add.
        return runWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]), QByteArray(argv[4]).toInt());
    }
    // With no recognised switch, the executable runs the test functions.
    QCoreApplication app(argc, argv);
    TestGroupConcurrency test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_groupconcurrency.moc"
