/*
 * Tests ListCopier in two steps: takeLists() copies a giver student's word lists into the work
 * folder, and copy() then writes the ticked list numbers into the student folder that a password
 * names, or onto a disk. init() rebuilds the store before each test with two students. GIVER's
 * lists come from writeLists with list 5 left blank, as blankListClearsReceiversList shows. KIM
 * has lists of its own, which must survive wherever nothing is copied. Each test calls takeLists
 * before copy, and copiesComeFromTheListsTakenOnEntry shows that copy reads the work folder's
 * TEMPWORDS.DAT, not the giver's current file.
 */
#include "trainer/lists/listcopy.h"

#include "studentfixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace StudentFixture;
using Status = ListCopier::Result::Status;

class TestListCopy : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString store;   // folder storage: one folder per student
    QString work;
    QString giver;
    QString receiver;

    StorageSettings folderStorage() const { return StorageSettings{StoreType::Local, store + QLatin1Char('/'), true}; }

private slots:
    void init()
    {
        // QTest runs init() before every test function, and the QTemporaryDir lives as long as the
        // test object, so the folder is wiped and remade to give each test an untouched store.
        QDir(dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir.path()));
        store = dir.path() + QStringLiteral("/store");
        work = dir.path() + QStringLiteral("/DRILLOW");
        giver = store + QStringLiteral("/GIVER");
        receiver = store + QStringLiteral("/KIM");
        QVERIFY(QDir().mkpath(work));
        QVERIFY(makeStudent(giver, "Teacher"));
        QVERIFY(writeLists(giver, "~Given\tword", {5}));
        QVERIFY(makeStudent(receiver, "Kim Lee"));
        QVERIFY(writeLists(receiver, "~Own\tthing"));
    }

    // All three rows are expected to reach store/KIM, so copy() must ignore surrounding spaces and
    // letter case in the password.
    void copiesTickedListsOnly_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addRow("plain") << QStringLiteral("KIM");
        QTest::addRow("spaces around") << QStringLiteral("  KIM ");
        QTest::addRow("lower case") << QStringLiteral("kim");
    }

    void copiesTickedListsOnly()
    {
        QFETCH(QString, password);
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        // Only list 4 is ticked, so only KIM's list 4 may change; lists 3 and 50 must keep KIM's
        // own text.
        const ListCopier::Result result = copier.copy(folderStorage(), password, {4});
        QCOMPARE(int(result.status), int(Status::Copied));
        QCOMPARE(result.message, QStringLiteral("Lists copied to student folder for Kim Lee."));
        QCOMPARE(int(result.icon), int(ListCopier::Result::Icon::Information));
        QCOMPARE(QDir(result.receivingFolder), QDir(receiver));
        QCOMPARE(listOf(receiver, 4), listRecord("~Given\tword4"));
        QCOMPARE(listOf(receiver, 3), listRecord("~Own\tthing3"));
        QCOMPARE(listOf(receiver, 50), listRecord("~Own\tthing50"));
        // The file must still hold 50 records of 1024 bytes, so copying rewrites the record in
        // place and does not add to the file.
        QCOMPARE(readFile(receiver + QStringLiteral("/KLXW.DAT")).size(), 50 * 1024);
    }

    void blankListClearsReceiversList()
    {
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        // GIVER's list 5 is blank, and copying it must blank KIM's list 5 rather than skip it.
        QCOMPARE(int(copier.copy(folderStorage(), QStringLiteral("KIM"), {5, 7}).status), int(Status::Copied));
        QCOMPARE(listOf(receiver, 5), listRecord(""));
        QCOMPARE(listOf(receiver, 7), listRecord("~Given\tword7"));
    }

    void receiverWithoutReportOrListsGetsThem()
    {
        const QString pat = store + QStringLiteral("/PAT");
        // PAT gets the identification but no report or lists (the false argument), and copy() is
        // expected to create both.
        QVERIFY(makeStudent(pat, "Pat", false));
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        const ListCopier::Result result = copier.copy(folderStorage(), QStringLiteral("PAT"), {2});
        QCOMPARE(result.message, QStringLiteral("Lists copied to student folder for Pat."));
        QCOMPARE(readFile(pat + QStringLiteral("/REPORT.000")), QByteArray("Pat").leftJustified(18, ' '));
        QCOMPARE(listOf(pat, 2), listRecord("~Given\tword2"));
        QCOMPARE(listOf(pat, 1), listRecord(""));
        QCOMPARE(readFile(pat + QStringLiteral("/KLXW.DAT")).size(), 50 * 1024);
    }

    void refusedPasswords_data()
    {
        QTest::addColumn<QString>("password");
        // computed says whether copy() got as far as working out a receiving folder before it
        // refused the password.
        QTest::addColumn<bool>("computed");
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("no such student") << QStringLiteral("NOBODY") << true;
        QTest::addRow("folder without identification") << QStringLiteral("EMPTY") << true;
        // Path-like passwords (parent folder, separators, absolute paths) are refused before any
        // folder is formed, even though ../store/KIM would lead to KIM.
        QTest::addRow("parent folder") << QStringLiteral("..") << false;
        QTest::addRow("separator") << QStringLiteral("../store/KIM") << false;
        QTest::addRow("backslash") << QStringLiteral("..\\KIM") << false;
        QTest::addRow("absolute") << receiver << false;
    }

    void refusedPasswords()
    {
        QFETCH(QString, password);
        QFETCH(bool, computed);
        // EMPTY exists as a folder but holds no student files, so it gets a folder path and still
        // fails the check.
        QVERIFY(QDir().mkpath(store + QStringLiteral("/EMPTY")));
        const QByteArray before = readFile(receiver + QStringLiteral("/KLXW.DAT"));
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        const ListCopier::Result result = copier.copy(folderStorage(), password, {1});
        QCOMPARE(int(result.status), int(Status::IncorrectPassword));
        QCOMPARE(result.message, QStringLiteral("Incorrect password. Please try again."));
        QCOMPARE(int(result.icon), int(ListCopier::Result::Icon::Information));
        QCOMPARE(!result.receivingFolder.isEmpty(), computed);
        QCOMPARE(readFile(receiver + QStringLiteral("/KLXW.DAT")), before);
        QVERIFY(!QFile::exists(store + QStringLiteral("/EMPTY/KLXW.DAT")));
    }

    void nothingTicked()
    {
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        // An empty tick set is reported as NoneSelected before any folder is worked out, so
        // folderComputed stays false.
        const ListCopier::Result result = copier.copy(folderStorage(), QStringLiteral("KIM"), {});
        QCOMPARE(int(result.status), int(Status::NoneSelected));
        QCOMPARE(result.message, QStringLiteral("No lists selected to copy."));
        QVERIFY(!result.folderComputed);
    }

    void diskStorage()
    {
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        // On a floppy the receiver is identified from the disk's own contents, so an empty
        // password is accepted.
        const StorageSettings disk{StoreType::Floppy, receiver + QLatin1Char('/'), true};
        const ListCopier::Result result = copier.copy(disk, QString(), {9});
        QCOMPARE(result.message, QStringLiteral("Lists copied to disk for Kim Lee."));
        QCOMPARE(listOf(receiver, 9), listRecord("~Given\tword9"));

        // A disk that is not a student disk is passed over without a message.
        const StorageSettings blankDisk{StoreType::Floppy, store + QStringLiteral("/"), true};
        // The store root holds no student files, so this disk is not a student disk.
        const ListCopier::Result none = copier.copy(blankDisk, QString(), {9});
        QCOMPARE(int(none.status), int(Status::NotStudentDisk));
        QVERIFY(none.message.isEmpty());
    }

    void copiesComeFromTheListsTakenOnEntry()
    {
        QVERIFY(writeFile(work + QStringLiteral("/TEMPWORDS.DAT"), listRecord("stale")));
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        QCOMPARE(readFile(work + QStringLiteral("/TEMPWORDS.DAT")), readFile(giver + QStringLiteral("/KLXW.DAT")));
        // The giver's lists change after takeLists, but copy still writes the text taken on entry.
        QVERIFY(writeLists(giver, "changed later"));
        QVERIFY(copier.copy(folderStorage(), QStringLiteral("KIM"), {1}).message.startsWith(QStringLiteral("Lists copied")));
        QCOMPARE(listOf(receiver, 1), listRecord("~Given\tword1"));
    }

    void failurePartWayNamesTheCopiedLists()
    {
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        // List 0 is no record: the copy stops there, after lists 2 and 3.
        const ListCopier::Result result = copier.copy(folderStorage(), QStringLiteral("KIM"), {2, 3, 0, 4});
        // The failure uses a warning icon, and the message ends by naming the lists written before
        // the stop; list 4, which comes after the bad entry, keeps KIM's own text.
        QCOMPARE(int(result.status), int(Status::CopyFailed));
        QCOMPARE(int(result.icon), int(ListCopier::Result::Icon::Warning));
        QVERIFY2(result.message.startsWith(QStringLiteral("Error copying lists: ")), qPrintable(result.message));
        QVERIFY2(result.message.endsWith(QStringLiteral("\nLists already copied: 2, 3.")), qPrintable(result.message));
        QCOMPARE(listOf(receiver, 3), listRecord("~Given\tword3"));
        QCOMPARE(listOf(receiver, 4), listRecord("~Own\tthing4"));
    }

    void missingWorkFileCopiesNothing()
    {
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        // With the work file gone, the copy fails before writing anything, and the message ends
        // with "No lists were copied."
        QVERIFY(QFile::remove(work + QStringLiteral("/TEMPWORDS.DAT")));
        const ListCopier::Result result = copier.copy(folderStorage(), QStringLiteral("KIM"), {1});
        QCOMPARE(int(result.status), int(Status::CopyFailed));
        QVERIFY(result.message.endsWith(QStringLiteral("\nNo lists were copied.")));
        QCOMPARE(listOf(receiver, 1), listRecord("~Own\tthing1"));
    }

    void receiverWithoutNameIsReported()
    {
        // A report of 18 spaces gives the receiver no name, so the copy stops with ReceiverFailed
        // and leaves KIM's lists untouched.
        QVERIFY(writeFile(receiver + QStringLiteral("/REPORT.000"), QByteArray(18, ' ')));
        const ListCopier copier(work);
        QVERIFY(copier.takeLists(giver).ok);
        const ListCopier::Result result = copier.copy(folderStorage(), QStringLiteral("KIM"), {1});
        QCOMPARE(int(result.status), int(Status::ReceiverFailed));
        QCOMPARE(result.errors.text(), QStringLiteral("#Error Reading Report"));
        QCOMPARE(listOf(receiver, 1), listRecord("~Own\tthing1"));
    }
};

// QTEST_GUILESS_MAIN: nothing here needs widgets, so no QApplication is created.
QTEST_GUILESS_MAIN(TestListCopy)
#include "tst_listcopy.moc"
