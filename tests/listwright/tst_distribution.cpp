/*
 * Tests the drive-selection lines and the preparation of a removable drive as a distribution
 * drive. DriveList builds the lines shown for the drives, always led by "< This Computer Only >",
 * and maps a saved drive root back to its line. DistributionDrive::holdsAnyFile looks only at
 * top-level files. prepare() replaces the drive's word files and puts the installer at its root.
 * The failure cases expect prepare() to check the drive and the installer before it empties
 * anything, so old lists survive.
 */
#include "listwright/distributiondrive.h"
#include "listwright/drivelist.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestDistribution : public QObject
{
    Q_OBJECT

private slots:
    void driveListLines_data();
    void driveListLines();
    void remembersSelectedDrive();
    void holdsAnyFile_data();
    void holdsAnyFile();
    void chosenDriveIsEmptiedAndRefilled();
    void constructionModeCopiesNoInstaller();
    void failureLeavesOldListsOnTheDrive_data();
    void failureLeavesOldListsOnTheDrive();

};

namespace {

// A folder below `base` holding files whose content is their own name.
QString makeFolder(const QTemporaryDir &base, const QString &name, const QStringList &files)
{
    // Returned with a trailing separator so that callers can append file names directly.
    const QString folder = base.path() + QLatin1Char('/') + name + QLatin1Char('/');
    QDir().mkpath(folder);
    for (const QString &f : files)
        writeFile(folder + f, f.toLatin1());
    return folder;
}

} // namespace

void TestDistribution::driveListLines_data()
{
    QTest::addColumn<QList<RemovableDrive>>("drives");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("no removable drives") << QList<RemovableDrive>{} << QStringList{"< This Computer Only >"};
    QTest::addRow("floppy and a stick")
        << QList<RemovableDrive>{{"/media/floppy/", "A:", "Floppy Disk"}, {"/media/usb/", "/media/usb", "STICK"}}
        << QStringList{"< This Computer Only >", "A:  Floppy Disk", "/media/usb  STICK"};
}

void TestDistribution::driveListLines()
{
    QFETCH(QList<RemovableDrive>, drives);
    QFETCH(QStringList, lines);
    QCOMPARE(DriveList::lines(drives), lines);
}

void TestDistribution::remembersSelectedDrive()
{
    const QList<RemovableDrive> drives{{"/a/", "A:", "Floppy Disk"}, {"/e/", "E:", "STICK"}};
    QCOMPARE(DriveList::lineOf(drives, QStringLiteral("/e/")), 2);
    QCOMPARE(DriveList::lineOf(drives, QStringLiteral("/gone/")), 0);
    QCOMPARE(DriveList::lineOf(drives, QString()), 0);
}

void TestDistribution::holdsAnyFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("expected");
    QTest::addRow("empty stick") << QStringList{} << false;
    // A file inside a sub-folder does not count; only files directly on the drive do.
    QTest::addRow("only a folder") << QStringList{"sub/x.txt"} << false;
    QTest::addRow("a file") << QStringList{"notes.txt"} << true;
}

void TestDistribution::holdsAnyFile()
{
    QFETCH(QStringList, files);
    QFETCH(bool, expected);
    QTemporaryDir drive;
    for (const QString &f : files)
        QVERIFY(writeFile(drive.filePath(f), "x"));
    QCOMPARE(DistributionDrive::holdsAnyFile(drive.path()), expected);
    // A path that no longer exists counts as holding nothing.
    QVERIFY(!DistributionDrive::holdsAnyFile(drive.filePath(QStringLiteral("pulled-out"))));
}

void TestDistribution::chosenDriveIsEmptiedAndRefilled()
{
    QTemporaryDir dir;
    const QString words = makeFolder(dir, QStringLiteral("refill/words"), {"words001.dat", "words101.dat"});
    makeFolder(dir, QStringLiteral("refill/program/EDITOR"), {"SETUP"});
    const QString drive = makeFolder(dir, QStringLiteral("refill/drive"), {"notes.txt"});
    makeFolder(dir, QStringLiteral("refill/drive/words"), {"words150.dat", "words101.dat"});
    writeFile(drive + QStringLiteral("words/words101.dat"), "old");

    const QString installer = DistributionDrive::installerOf(dir.filePath(QStringLiteral("refill/program")));
    const DistributionDrive::Result r = DistributionDrive::prepare(drive, words, installer);

    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.wordsFolder, drive + QStringLiteral("words/"));
    // words150.dat, present only on the drive, is gone: the words folder is emptied, not merged.
    QCOMPARE(QDir(r.wordsFolder).entryList(QDir::Files), (QStringList{"words001.dat", "words101.dat"}));
    QCOMPARE(readFile(r.wordsFolder + QStringLiteral("words101.dat")), QByteArray("words101.dat"));
    QCOMPARE(readFile(drive + QStringLiteral("SETUP")), QByteArray("SETUP"));
    // Hidden entries are listed too, so a leftover hidden file would fail the comparison;
    // notes.txt outside the words folder is kept.
    QCOMPARE(QDir(drive).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"notes.txt", "SETUP", "words"}));
}

void TestDistribution::constructionModeCopiesNoInstaller()
{
    QTemporaryDir dir;
    const QString words = makeFolder(dir, QStringLiteral("build/words"), {"words001.dat"});
    const QString drive = makeFolder(dir, QStringLiteral("build/drive"), {"notes.txt"});
    // An empty installer path copies no SETUP; with no words folder on the drive, the lists are
    // expected under WORDS.
    const DistributionDrive::Result r = DistributionDrive::prepare(drive, words, QString());
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(QFileInfo(drive + QStringLiteral("WORDS/words001.dat")).isFile());
    QVERIFY(!QFileInfo::exists(drive + QStringLiteral("SETUP")));
}

void TestDistribution::failureLeavesOldListsOnTheDrive_data()
{
    QTest::addColumn<QString>("driveRoot");
    QTest::addColumn<QString>("installer");
    QTest::addRow("drive pulled out") << QStringLiteral("gone/") << QStringLiteral("program/EDITOR/SETUP");
    QTest::addRow("installer missing") << QString() << QStringLiteral("program/EDITOR/NOSETUP");
}

void TestDistribution::failureLeavesOldListsOnTheDrive()
{
    QFETCH(QString, driveRoot);
    QFETCH(QString, installer);
    QTemporaryDir dir;
    makeFolder(dir, QStringLiteral("program/EDITOR"), {"SETUP"});
    const QString words = makeFolder(dir, QStringLiteral("words"), {"words101.dat"});
    const QString drive = makeFolder(dir, QStringLiteral("drive/WORDS"), {"words150.dat"});
    // An empty driveRoot uses the real drive folder; otherwise the root names a folder that does
    // not exist.
    const QString root = dir.path() + QLatin1Char('/') + (driveRoot.isEmpty() ? QStringLiteral("drive/") : driveRoot);

    const DistributionDrive::Result r =
        DistributionDrive::prepare(root, words, dir.path() + QLatin1Char('/') + installer);

    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    // Both failures leave the old words150.dat in place and add no SETUP at the drive root.
    QCOMPARE(QDir(drive).entryList(QDir::Files), QStringList{"words150.dat"});
    QCOMPARE(QDir(dir.path() + QStringLiteral("/drive")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"WORDS"});
}

QTEST_GUILESS_MAIN(TestDistribution)
#include "tst_distribution.moc"
