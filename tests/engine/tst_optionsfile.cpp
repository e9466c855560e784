/*
 * Tests OptionsFile, which keeps one 16-byte options record per word list in kwopts.dat and stores
 * each list's record number in the student's ini file under keys of the form KW<group>:<list>.
 * prepare must run first: it creates a 50-record file of zeros when none exists, or indexes older
 * records, and then sets KWCONVERT1. load picks or appends a record and reads it into an
 * OptionTable, and save writes the table back into that same record. Each test gets an empty
 * temporary folder, so no file or key carries over from an earlier test.
 */
#include "trainer/engine/optionsfile.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace drill;

namespace {

// Record numbers start at 1, so record 3 is bytes 32 to 47 of the file.
QByteArray record(const QByteArray &file, int r) { return file.mid((r - 1) * 16, 16); }

// The record that load writes for a list with no stored options: a leading 1 byte, the default
// table's bytes, then three zero bytes that pad it to 16.
QByteArray defaultsRecord()
{
    OptionTable t;
    t.setDefaults();
    return QByteArray(1, '\1') + t.toBytes() + QByteArray(3, '\0');
}

} // namespace

class TestOptionsFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    IniFile m_ini;

    QString optionsPath() const { return m_folder + QStringLiteral("kwopts.dat"); }

private slots:
    void init()
    {
        // Destroying the old directory deletes it and its files, and building a new one in place
        // gives each test a fresh, empty folder.
        m_dir.~QTemporaryDir();
        new (&m_dir) QTemporaryDir();
        m_folder = m_dir.path() + QLatin1Char('/');
        // The ini file lives in the same folder, so it is also new for each test.
        m_ini = IniFile(m_folder + QStringLiteral("Student.ini"), QStringLiteral("Vantor Software"));
    }

    void newStudentGetsDefaultsInListRecord()
    {
        OptionsFile file(m_folder, m_ini);
        QCOMPARE(file.prepare(), QString());
        // A folder with no options file gets 50 zeroed records (800 bytes).
        QCOMPARE(readFile(optionsPath()), QByteArray(50 * 16, '\0'));
        QCOMPARE(m_ini.read(QStringLiteral("KWCONVERT1")), QStringLiteral("True"));

        OptionTable table;
        table.setDefaults();
        // Group 0 maps list 3 straight to record 3, and the record is filled in place, so the file
        // stays 50 records long.
        QCOMPARE(file.load(table, 0, 3), QString());
        QCOMPARE(file.currentRecord(), 3);
        const QByteArray bytes = readFile(optionsPath());
        QCOMPARE(bytes.size(), 50 * 16);
        QCOMPARE(record(bytes, 3), defaultsRecord());
        QCOMPARE(record(bytes, 2), QByteArray(16, '\0'));
    }

    void otherGroupAllocatesRecordAtEnd_data()
    {
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<int>("expected");
        // A missing key, a key past the end of the file or a zero key all lead to a new record
        // after the 50, number 51; a key inside the file, such as 12, is reused.
        QTest::addRow("missing key") << QString() << 51;
        QTest::addRow("beyond end") << QStringLiteral("99") << 51;
        QTest::addRow("zero") << QStringLiteral("0") << 51;
        QTest::addRow("existing record") << QStringLiteral("12") << 12;
    }
    void otherGroupAllocatesRecordAtEnd()
    {
        QFETCH(QString, storedKey);
        QFETCH(int, expected);
        OptionsFile file(m_folder, m_ini);
        QCOMPARE(file.prepare(), QString());
        if (!storedKey.isEmpty())
            QVERIFY(m_ini.write(QStringLiteral("KW2:7"), storedKey));

        OptionTable table;
        table.setDefaults();
        QCOMPARE(file.load(table, 2, 7), QString());
        QCOMPARE(file.currentRecord(), expected);
        // The chosen record number is written back to the list's key.
        QCOMPARE(m_ini.read(QStringLiteral("KW2:7")), QString::number(expected));
        const QByteArray bytes = readFile(optionsPath());
        // Appending grows the file to 51 records; reusing record 12 leaves it at 50.
        QCOMPARE(bytes.size(), qMax(50, expected) * 16);
        QCOMPARE(record(bytes, expected), defaultsRecord());
    }

    void storedRecordIsLoadedAndSavedInPlace()
    {
        QByteArray bytes(50 * 16, '\0');
        // A used record with 0xaa, 0xbb and 0xcc in its last three bytes, placed at offset 64,
        // which is record 5.
        const QByteArray stored = QByteArray::fromHex("01" "00 03 04 01 05 02 07 00 09 02 02 00" "aa bb cc");
        bytes.replace(4 * 16, 16, stored);
        writeFile(optionsPath(), bytes);
        // The conversion marker is set beforehand, as prepare itself sets it in the other tests.
        QVERIFY(m_ini.write(QStringLiteral("KWCONVERT1"), QStringLiteral("True")));

        OptionsFile file(m_folder, m_ini);
        QCOMPARE(file.prepare(), QString());
        OptionTable table;
        table.setDefaults();
        QCOMPARE(file.load(table, 0, 5), QString());
        // These values come from the stored bytes, not from the defaults set just before.
        QCOMPARE(table.value(OptionTable::ReciteFlashSpeed), 3);
        QCOMPARE(table.value(OptionTable::SpellingRepeat), 9);
        QCOMPARE(table.value(OptionTable::ReciteSpeak), 0);

        // 10 is written as byte 0x0a, in the same place where 03 was read.
        table.setValue(OptionTable::ReciteFlashSpeed, 10);
        QCOMPARE(file.save(table), QString());
        // Bytes 13 to 15 keep what the record held.
        QCOMPARE(record(readFile(optionsPath()), 5),
                 QByteArray::fromHex("01" "00 0a 04 01 05 02 07 00 09 02 02 00" "aa bb cc"));
    }

    // Two computers signed in as the same student with list 3 open: a save over the other's
    // saved change is noticed (and still made); a save over one's own is not.
    void saveOverAChangeMadeElsewhere()
    {
        // Two objects on the same folder and ini file stand for the two computers; only one calls
        // prepare because they share the file.
        OptionsFile here(m_folder, m_ini);
        OptionsFile there(m_folder, m_ini);
        QCOMPARE(here.prepare(), QString());
        OptionTable mine;
        mine.setDefaults();
        OptionTable theirs;
        theirs.setDefaults();
        QCOMPARE(here.load(mine, 0, 3), QString());
        QCOMPARE(there.load(theirs, 0, 3), QString());

        mine.setValue(OptionTable::ReciteFlashSpeed, 9);
        QCOMPARE(here.save(mine), QString());
        // Nobody changed the record between this object's load and its save, so no overwrite is
        // reported.
        QVERIFY(!here.lastSaveOverwroteChange());

        theirs.setValue(OptionTable::SpellingRepeat, 4);
        QCOMPARE(there.save(theirs), QString());
        // The record was changed by the other object after this one loaded it, so the overwrite is
        // reported, and the next line shows the save was still written.
        QVERIFY(there.lastSaveOverwroteChange());
        QCOMPARE(record(readFile(optionsPath()), 3).mid(1, OptionTable::kSize), theirs.toBytes());

        theirs.setValue(OptionTable::SpellingRepeat, 5);
        QCOMPARE(there.save(theirs), QString());
        // This time the only change since the last save is this object's own, so nothing is
        // reported.
        QVERIFY(!there.lastSaveOverwroteChange());
        // No lock file is left behind once the saves are done.
        QVERIFY(!QFile::exists(here.lockFilePath()));
    }

    void failedLoadKeepsTable()
    {
        OptionsFile file(m_folder, m_ini); // never prepared: no file
        OptionTable table;
        table.setDefaults();
        const OptionTable before = table;
        // An error comes back as a non-empty message.
        QVERIFY(!file.load(table, 0, 1).isEmpty());
        QCOMPARE(table, before);
    }

    void olderFileIndexesGroupOneRecords()
    {
        QByteArray bytes(55 * 16, '\0');
        bytes[52 * 16] = '\1'; // record 53: list 3 of group 1
        // Record 53 starts with 1, so it counts as used, and its third byte, 7, is read back as
        // ReciteFlashSpeed below.
        bytes[52 * 16 + 2] = '\7';
        writeFile(optionsPath(), bytes);
        // This key exists before prepare runs, so the record-54 entry must not replace it.
        QVERIFY(m_ini.write(QStringLiteral("KW1:4"), QStringLiteral("2")));
        bytes[53 * 16] = '\1'; // record 54, but list 4 already has its own key
        writeFile(optionsPath(), bytes);

        OptionsFile file(m_folder, m_ini);
        QCOMPARE(file.prepare(), QString());
        QCOMPARE(m_ini.read(QStringLiteral("KWCONVERT1")), QStringLiteral("True"));
        QCOMPARE(m_ini.read(QStringLiteral("KW1:3")), QStringLiteral("53"));
        QCOMPARE(m_ini.read(QStringLiteral("KW1:4")), QStringLiteral("2"));
        // Record 51's first byte is 0, so list 1 gets no key.
        QCOMPARE(m_ini.read(QStringLiteral("KW1:1")), QString());
        QCOMPARE(readFile(optionsPath()), bytes); // the records themselves stay

        OptionTable table;
        // Loading group 1, list 3 now goes through the new KW1:3 key to record 53.
        QCOMPARE(file.load(table, 1, 3), QString());
        QCOMPARE(table.value(OptionTable::ReciteFlashSpeed), 7);
    }
};

QTEST_GUILESS_MAIN(TestOptionsFile)
#include "tst_optionsfile.moc"
