/*
 * Tests ListInstaller, which copies group files from an installation's WORDS folder into a home
 * folder's words folder and returns a report of what it installed. The first case shows that only
 * the .dat group files are copied, that a home file of the same name in another case is replaced
 * under its existing name, and that other group files stay as they were. The second shows that a
 * home without the ini file is refused and never created, and the third how findInstallation picks
 * a folder.
 */
#include "groupfixture.h"
#include "listwright/setup/listinstaller.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace GroupFixture;

class TestListInstaller : public QObject
{
    Q_OBJECT

private slots:
    void installsGroupFilesAndLeavesOthers();
    void refusesFolderThatIsNoInstallation();
    void findsInstallation();
};

void TestListInstaller::installsGroupFilesAndLeavesOthers()
{
    QTemporaryDir dir;
    const QString drive = dir.filePath(QStringLiteral("drive/WORDS"));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(drive) && QDir().mkpath(home + QStringLiteral("/words")));
    QVERIFY(writeFile(drive + QStringLiteral("/words101.dat"), file("Spelling \xf7", {"cat\tdog"})));
    QVERIFY(writeFile(drive + QStringLiteral("/words001.dat"), file("Preprogrammed", {})));
    QVERIFY(writeFile(drive + QStringLiteral("/readme.txt"), "not a group"));
    QVERIFY(writeFile(home + QStringLiteral("/tandorix.ini"), "[Quorvane Software]\n"));
    QVERIFY(writeFile(home + QStringLiteral("/words/WORDS101.DAT"), file("Old", {})));
    QVERIFY(writeFile(home + QStringLiteral("/words/words102.dat"), file("Keep", {})));

    const ListInstaller::Report report = ListInstaller::install(drive, home);

    // The report's text is printed on failure, so a refusal shows its reason.
    QVERIFY2(report.ok(), qPrintable(report.text(home)));
    QCOMPARE(report.installed.size(), 2);
    // Entry 1 is the second group file; it keeps the case of the home file it replaced, and the
    // report turns the name byte into the ÷ shown.
    QCOMPARE(report.installed[1].fileName, QStringLiteral("WORDS101.DAT"));
    QCOMPARE(report.installed[1].groupName, QStringLiteral("Spelling ÷"));
    QVERIFY(report.text(home).contains(QStringLiteral("WORDS101.DAT  Spelling ÷")));
    QCOMPARE(QDir(home + QStringLiteral("/words")).entryList(QDir::Files),
             (QStringList{"words001.dat", "WORDS101.DAT", "words102.dat"}));
    QCOMPARE(readFile(home + QStringLiteral("/words/WORDS101.DAT")), file("Spelling \xf7", {"cat\tdog"}));
    QCOMPARE(readFile(home + QStringLiteral("/words/words102.dat")), file("Keep", {}));
}

void TestListInstaller::refusesFolderThatIsNoInstallation()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("WORDS"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("WORDS/words101.dat")), file("G", {})));
    const ListInstaller::Report report =
        ListInstaller::install(dir.filePath(QStringLiteral("WORDS")), dir.filePath(QStringLiteral("elsewhere")));
    QVERIFY(!report.ok());
    QVERIFY(report.installed.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere"))));
}

void TestListInstaller::findsInstallation()
{
    QTemporaryDir a, b;
    QVERIFY(writeFile(b.filePath(QStringLiteral("TANDORIX.INI")), ""));
    // An empty given path falls back to the first candidate holding the ini file, a given path is
    // returned as it stands, and no match gives an empty string.
    QCOMPARE(ListInstaller::findInstallation(QString(), {a.path(), b.path()}), b.path());
    QCOMPARE(ListInstaller::findInstallation(QStringLiteral("/given"), {b.path()}), QStringLiteral("/given"));
    QCOMPARE(ListInstaller::findInstallation(QString(), {a.path()}), QString());
}

QTEST_GUILESS_MAIN(TestListInstaller)
#include "tst_listinstaller.moc"
