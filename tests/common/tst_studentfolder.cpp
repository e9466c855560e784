// The student folder: where it lies, what marks it, the identification file, clearing,
// renaming, the lock files and the preferences file.
#include "common/studentfolder.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

// Lists everything in a folder, hidden files included and . and .. left out, sorted by name, so a
// test can compare a folder's whole contents.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestStudentFolder : public QObject
{
    Q_OBJECT

private slots:
    // Type 0 returns the store path itself, whatever the password. For types 1 and 2 the password
    // names a subfolder. An existing subfolder matches without case and is returned in its own
    // spelling, a new name keeps the typed spelling, and surrounding spaces are trimmed. Parent
    // references, either separator, absolute paths and blank passwords give an empty result,
    // written - in the expected column.
    void locate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected"); // relative to the store; "-" for none
        QTest::addRow("disk ignores password") << 0 << QString() << QString();
        QTest::addRow("local finds upper-case folder") << 1 << QStringLiteral("ann") << QStringLiteral("ANN/");
        QTest::addRow("network exact") << 2 << QStringLiteral("ANN") << QStringLiteral("ANN/");
        QTest::addRow("new folder keeps spelling") << 1 << QStringLiteral("BOB") << QStringLiteral("BOB/");
        QTest::addRow("surrounding spaces") << 1 << QStringLiteral(" ANN ") << QStringLiteral("ANN/");
        QTest::addRow("parent") << 1 << QStringLiteral("..") << QStringLiteral("-");
        QTest::addRow("separator") << 1 << QStringLiteral("ANN/../X") << QStringLiteral("-");
        QTest::addRow("backslash") << 2 << QStringLiteral("..\\X") << QStringLiteral("-");
        QTest::addRow("absolute") << 1 << QStringLiteral("/etc") << QStringLiteral("-");
        QTest::addRow("empty") << 1 << QStringLiteral("   ") << QStringLiteral("-");
    }
    void locate()
    {
        QFETCH(int, type);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // ANN exists beforehand, so the local and network rows can find it in another letter case;
        // BOB does not exist.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ANN")));
        StorageSettings storage;
        storage.type = static_cast<StoreType>(type);
        storage.path = dir.path() + QStringLiteral("/");
        const QString folder = StudentFolder::locate(storage, password);
        QCOMPARE(folder, expected == QLatin1String("-") ? QString() : storage.path + expected);
        // Without a store path no password names a folder (never the file system root).
        storage.path.clear();
        QVERIFY(StudentFolder::locate(storage, QStringLiteral("ANN")).isEmpty());
    }

    // A file named REPORT in any case, also with a trailing dot, marks a student folder. A lone
    // REPORT.000 does not.
    void isStudentFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("isStudent");
        QTest::addRow("REPORT") << QStringLiteral("REPORT") << true;
        QTest::addRow("lower case") << QStringLiteral("report") << true;
        QTest::addRow("REPORT. with dot") << QStringLiteral("REPORT.") << true;
        QTest::addRow("only the report") << QStringLiteral("REPORT.000") << false;
        QTest::addRow("nothing") << QString() << false;
    }
    void isStudentFolder()
    {
        QFETCH(QString, file);
        QFETCH(bool, isStudent);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        if (!file.isEmpty())
            writeFile(folder + file, QByteArray(48, ' '));
        QCOMPARE(StudentFolder::isStudentFolder(folder), isStudent);
        // A missing folder and an empty path are not student folders.
        QVERIFY(!StudentFolder::isStudentFolder(folder + QStringLiteral("missing/")));
        QVERIFY(!StudentFolder::isStudentFolder(QString()));
    }

    // The record is 48 bytes: the 8-byte date, the name padded with spaces to 16 bytes, a hash and
    // a space, the date again and 14 spaces, so 8 + 16 + 2 + 8 + 14 = 48. Longer names are cut at
    // 16. The name is written in a single-byte code page in which ë and € take one byte each.
    void identificationRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("short name") << QStringLiteral("Ann")
                                    << QByteArray("06-06-26Ann             # 06-06-26              ");
        QTest::addRow("20 characters cut at 16") << QStringLiteral("Abcdefghijklmnopqrst")
                                                 << QByteArray("06-06-26Abcdefghijklmnop# 06-06-26              ");
        QTest::addRow("code page") << QStringLiteral("Zo\u00eb \u20ac")
                                   << QByteArray("06-06-26Zo\xeb \x80           # 06-06-26              ");
    }
    void identificationRecord()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        QVERIFY(StudentFolder::writeIdentification(folder, name, QDate(2026, 6, 6)).ok());
        QCOMPARE(readFile(folder + QStringLiteral("REPORT")), bytes);
        QCOMPARE(bytes.size(), 48);
        const auto read = StudentFolder::readIdentificationName(folder);
        QVERIFY(read.ok);
        // Reading strips the padding and returns at most the first 16 characters.
        QCOMPARE(read.name, name.left(16));
    }

    // Files shorter than a record still read. The name is taken from byte 8 onward, trimmed of
    // spaces on both sides, and an empty file or a bare date gives an empty name. Byte 0xff reads
    // back as character U+00FF, 16 of them for the name field.
    void readNameOfOddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addRow("empty file") << QByteArray() << QString();
        QTest::addRow("date only") << QByteArray("06-06-26") << QString();
        QTest::addRow("partial name") << QByteArray("06-06-26  Al") << QStringLiteral("Al");
        QTest::addRow("0xff") << QByteArray(48, '\xff') << QString(16, QChar(0xff));
    }
    void readNameOfOddFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        writeFile(folder + QStringLiteral("REPORT"), bytes);
        const auto read = StudentFolder::readIdentificationName(folder);
        QVERIFY(read.ok);
        QCOMPARE(read.name, name);
        // A folder without the file makes the read fail, unlike an empty file, which reads with ok
        // set.
        QVERIFY(!StudentFolder::readIdentificationName(folder + QStringLiteral("none/")).ok);
    }

    // The gone names are removed and the kept ones stay. Lower-case report.003 goes, while
    // REPORT.1234 with four digits and the bare REPORT stay.
    void clearForNewStudent()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        const QStringList gone = {QStringLiteral("REPORT.000"), QStringLiteral("report.003"),
                                  QStringLiteral("REPORT.A"),   QStringLiteral("PREFSET.BIN"),
                                  QStringLiteral("Words"),      QStringLiteral("ERRAT.QZ2")};
        const QStringList kept = {QStringLiteral("KLXW.DAT"), QStringLiteral("REPORT"), QStringLiteral("REPORT.1234"),
                                  QStringLiteral("Student.ini"), QStringLiteral("WORDS.BAK")};
        for (const QString &name : gone + kept)
            writeFile(folder + name, "x");
        // CALCDIR holds a file and a subfolder. After both calls only the subfolder is left in it.
        QVERIFY(QDir(folder).mkpath(QStringLiteral("CALCDIR/sub")));
        writeFile(folder + QStringLiteral("CALCDIR/old.prg"), "x");

        QVERIFY(StudentFolder::clearOldFiles(folder).ok());
        QVERIFY(StudentFolder::prepareCalcFolder(folder));
        QStringList expected = kept;
        expected << QStringLiteral("CALCDIR");
        expected.sort();
        QCOMPARE(entries(folder), expected);
        QCOMPARE(entries(folder + QStringLiteral("CALCDIR")), QStringList{QStringLiteral("sub")});

        // In a new folder prepareCalcFolder creates CALCDIR. A plain file with that name makes it
        // fail.
        QTemporaryDir fresh;
        QVERIFY(StudentFolder::prepareCalcFolder(fresh.path()));
        QCOMPARE(entries(fresh.path()), QStringList{QStringLiteral("CALCDIR")});
        QTemporaryDir blocked;
        writeFile(blocked.path() + QStringLiteral("/CALCDIR"), "x");
        QVERIFY(!StudentFolder::prepareCalcFolder(blocked.path()));
    }

    // Renaming rewrites the identification record with the new name cut to 16. It keeps the
    // record's original date, not the date of the rename.
    void renameWritesIdentificationReportsAndLog()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        QVERIFY(StudentFolder::writeIdentification(folder, QStringLiteral("Ann Lee"), QDate(2026, 6, 6)).ok());
        const QByteArray record(18, '\x05');
        // Each report starts with an 18-byte name field, and REPORT.000 has one record after it.
        // REPORT.003 and REPORT.004 are shorter than the field.
        writeFile(folder + QStringLiteral("REPORT.000"), QByteArray("Ann Lee           ") + record);
        writeFile(folder + QStringLiteral("report.002"), QByteArray("Ann Lee           "));
        writeFile(folder + QStringLiteral("REPORT.010"), QByteArray("Ann Lee           "));
        writeFile(folder + QStringLiteral("REPORT.003"), QByteArray("Ann Lee"));
        writeFile(folder + QStringLiteral("REPORT.004"), QByteArray());

        const QDateTime when(QDate(2026, 6, 7), QTime(9, 30));
        QVERIFY(StudentFolder::renameStudent(folder, QStringLiteral("Annabel Lee-Smithson"), when).ok());

        QCOMPARE(readFile(folder + QStringLiteral("REPORT")),
                 QByteArray("06-06-26Annabel Lee-Smit# 06-06-26              "));
        // Only the 18-byte name field is replaced; the record after it is kept byte for byte.
        QCOMPARE(readFile(folder + QStringLiteral("REPORT.000")), QByteArray("Annabel Lee-Smit  ") + record);
        // Reports shorter than the name field keep their length: no partial record appears.
        QCOMPARE(readFile(folder + QStringLiteral("report.002")), QByteArray("Annabel Lee-Smit  "));
        // REPORT.003, 7 bytes long, keeps 7 bytes: the new name cut to Annabel.
        QCOMPARE(readFile(folder + QStringLiteral("REPORT.003")), QByteArray("Annabel"));
        QCOMPARE(readFile(folder + QStringLiteral("REPORT.004")), QByteArray());
        // REPORT.010 is expected untouched, although it has a full name field.
        QCOMPARE(readFile(folder + QStringLiteral("REPORT.010")), QByteArray("Ann Lee           "));

        // log.txt gets one line ending in CR LF per rename. It names the old name as read from the
        // identification and the new name as stored.
        const QByteArray log = readFile(folder + QStringLiteral("log.txt"));
        QVERIFY2(log.startsWith("Name changed from Ann Lee to Annabel Lee-Smit on "), log.constData());
        QVERIFY(log.endsWith(".\r\n"));
        QCOMPARE(log.count('\n'), 1);
        // The second rename trims the spaces around Bo and appends a line rather than replacing
        // the file.
        QVERIFY(StudentFolder::renameStudent(folder, QStringLiteral(" Bo "), when).ok());
        QCOMPARE(readFile(folder + QStringLiteral("log.txt")).count('\n'), 2);
        QVERIFY(readFile(folder + QStringLiteral("log.txt")).contains("\r\nName changed from Annabel Lee-Smit to Bo on "));

        QTemporaryDir empty;
        // In a folder with no identification record the rename fails and writes no file, not even
        // the log.
        QVERIFY(!StudentFolder::renameStudent(empty.path(), QStringLiteral("X"), when).ok());
        QCOMPARE(entries(empty.path()), QStringList());
    }

    // The Report lock is LOCKREP.TXT, holding the password and CR LF. Writing the lock again
    // replaces the file, and a Report lock does not set the Options lock.
    void locks()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        using StudentFolder::Lock;
        QVERIFY(!StudentFolder::isLocked(folder, Lock::Options));
        StudentFolder::removeLock(folder, Lock::Report); // already off: nothing happens
        QVERIFY(StudentFolder::writeLock(folder, Lock::Report, QStringLiteral("LANTERNS")).ok());
        QCOMPARE(readFile(folder + QStringLiteral("LOCKREP.TXT")), QByteArray("LANTERNS\r\n"));
        QVERIFY(StudentFolder::isLocked(folder, Lock::Report));
        QVERIFY(!StudentFolder::isLocked(folder, Lock::Options));
        QCOMPARE(StudentFolder::lockPassword(folder, Lock::Report), QStringLiteral("LANTERNS"));
        QVERIFY(StudentFolder::writeLock(folder, Lock::Report, QStringLiteral("OAK")).ok());
        QCOMPARE(readFile(folder + QStringLiteral("LOCKREP.TXT")), QByteArray("OAK\r\n"));
        // A lock file in another letter case is the same lock.
        QVERIFY(QFile::rename(folder + QStringLiteral("LOCKREP.TXT"), folder + QStringLiteral("lockrep.txt")));
        QVERIFY(StudentFolder::isLocked(folder, Lock::Report));
        StudentFolder::removeLock(folder, Lock::Report);
        // Removing the lock deletes the renamed lower-case file and leaves the folder empty.
        QCOMPARE(entries(folder), QStringList());
    }

    // Student.ini starts with the Vantor Software section and keeps keys in the order written.
    // List number 0 and 3 is written as 0.3, and the options key for 12 and 7 is KW12:7.
    void preferencesFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/");
        IniFile prefs = StudentFolder::preferences(folder);
        QVERIFY(prefs.write(QString::fromLatin1(StudentFiles::kListNumberKey), StudentFolder::listNumberValue(0, 3)));
        QVERIFY(prefs.write(StudentFolder::optionsKey(12, 7), QStringLiteral("4")));
        QCOMPARE(readFile(folder + QStringLiteral("Student.ini")),
                 QByteArray("[Vantor Software]\nList Number=0.3\nKW12:7=4\n"));
    }

    // A records folder that pupils may write passes that on to a student folder a teacher
    // made with a narrow file mask; a private records folder leaves the student folder as made.
    void studentFolderSharesTheRecordsFolderRights_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("made");
        QTest::addColumn<int>("expected");
        // 0773 lets others write without reading and still gives the student folder 0777. Group
        // 0770 over 0700 gives 0770. With 0755 the folder made as 0700 stays 0700.
        QTest::addRow("everyone writes") << 0777 << 0755 << 0777;
        QTest::addRow("everyone writes, only the group lists") << 0773 << 0755 << 0777;
        QTest::addRow("group writes") << 0770 << 0700 << 0770;
        QTest::addRow("owner only") << 0755 << 0700 << 0700;
    }
    void studentFolderSharesTheRecordsFolderRights()
    {
        QFETCH(int, records);
        QFETCH(int, made);
        QFETCH(int, expected);
        // Turns a Unix mode into Qt flags. The owner bits fill both Qt's owner and user flags, the
        // group bits move up one place and the other bits stay. For example, read 0400 shifted by
        // 6 gives ReadOwner 0x4000, and shifted by 2 gives ReadUser 0x0400.
        const auto perms = [](int mode) {
            return QFileDevice::Permissions::fromInt(((mode & 0700) << 6) | ((mode & 0700) << 2) | ((mode & 0070) << 1)
                                                     | (mode & 0007));
        };
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/PAT");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("PAT")));
        QVERIFY(QFile::setPermissions(folder, perms(made)));
        QVERIFY(QFile::setPermissions(dir.path(), perms(records)));
        StudentFolder::shareLikeRecordsFolder(folder);
        QCOMPARE(QFileInfo(folder).permissions(), perms(expected));
        // Sets the temporary folder back to owner-only rights after the comparison.
        QFile::setPermissions(dir.path(), perms(0700));
    }
};

QTEST_GUILESS_MAIN(TestStudentFolder)
#include "tst_studentfolder.moc"
