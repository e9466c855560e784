// Reading and writing the storage settings of the shared settings file, and the audio
// folder setting.
#include "common/storagesettings.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestStorageSettings : public QObject
{
    Q_OBJECT

private slots:
    // The rows map FLOPPY to 0, LOCAL to 1 and NETWORK to 2. No file, another section or a
    // lower-case type also give 0. Section and key names match without case, but the type value
    // does not. A missing or empty path falls back to the disk root, and complete needs both a
    // known type and a path.
    void read_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");       // "-" : the disk drive's root
        QTest::addColumn<bool>("complete");
        QTest::addRow("no file") << QByteArray() << 0 << QStringLiteral("-") << false;
        QTest::addRow("local") << QByteArray("[Quorvane Software]\nStoreType=LOCAL\nStorePath=/srv/drill/\n") << 1
                               << QStringLiteral("/srv/drill/") << true;
        QTest::addRow("network") << QByteArray("[quorvane software]\nstoretype=NETWORK\nSTOREPATH=/mnt/class/\n")
                                 << 2 << QStringLiteral("/mnt/class/") << true;
        QTest::addRow("floppy") << QByteArray("[Quorvane Software]\nStoreType=FLOPPY\nStorePath=/media/usb/\n") << 0
                                << QStringLiteral("/media/usb/") << true;
        QTest::addRow("lower-case type") << QByteArray("[Quorvane Software]\nStoreType=local\nStorePath=/srv/\n") << 0
                                         << QStringLiteral("/srv/") << false;
        QTest::addRow("LOCAL without path") << QByteArray("[Quorvane Software]\nStoreType=LOCAL\nStorePath=\n") << 1
                                            << QStringLiteral("-") << false;
        QTest::addRow("other section") << QByteArray("[Other]\nStoreType=LOCAL\nStorePath=/srv/\n") << 0
                                       << QStringLiteral("-") << false;
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, type);
        QFETCH(QString, path);
        QFETCH(bool, complete);
        QTemporaryDir dir;
        // An empty row writes nothing, so the folder has no settings file.
        if (!content.isEmpty())
            writeFile(dir.path() + QStringLiteral("/TANDORIX.INI"), content);
        IniFile ini;
        const StorageSettings s = readStorageSettings(ini, dir.path(), false);
        QCOMPARE(int(s.type), type);
        QCOMPARE(s.path, path == QLatin1String("-") ? defaultDiskRoot() : path);
        QCOMPARE(s.complete, complete);
        // The IniFile passed in is left on the settings section even when no file exists.
        QCOMPARE(ini.section(), QStringLiteral("Quorvane Software"));
    }

    // With true, settings for a COMMON folder are looked up one folder higher, in the program
    // folder.
    void recordsProgramOneFolderUpSharesTheFile()
    {
        QTemporaryDir dir;
        const QString program = dir.path();
        const QString common = program + QStringLiteral("/COMMON");
        QVERIFY(QDir(program).mkdir(QStringLiteral("COMMON")));
        writeFile(program + QStringLiteral("/tandorix.ini"), "[Quorvane Software]\nBUILDCOM=7\n");

        IniFile records;
        // Before anything is written, the existing file has no storage keys, so the settings are
        // incomplete.
        QVERIFY(!readStorageSettings(records, common, true).complete);
        const QString store = common + QStringLiteral("/");
        // The write goes to the existing lower-case tandorix.ini one folder up, and no new file
        // appears in COMMON.
        QVERIFY(writeStorageSettings(records, StoreType::Local, store));
        QVERIFY(!QFile::exists(common + QStringLiteral("/TANDORIX.INI")));

        IniFile trainer;
        const StorageSettings s = readStorageSettings(trainer, program, false);
        // Reading from the program folder with false finds what was written, and the key read
        // through kBuildRecords still gives the 7 set before the write.
        QVERIFY(s.complete);
        QCOMPARE(s.type, StoreType::Local);
        QCOMPARE(s.path, store);
        QCOMPARE(trainer.read(QString::fromLatin1(Settings::kBuildRecords)), QStringLiteral("7"));
        // No short form of a path outside Windows: the key is there, empty.
        QVERIFY(readFile(program + QStringLiteral("/tandorix.ini")).contains("\nStorePath16=\n"));
    }

    // These are the same upper-case texts that read_data accepts as types.
    void storeTypeTexts()
    {
        QCOMPARE(storeTypeText(StoreType::Floppy), QStringLiteral("FLOPPY"));
        QCOMPARE(storeTypeText(StoreType::Local), QStringLiteral("LOCAL"));
        QCOMPARE(storeTypeText(StoreType::Network), QStringLiteral("NETWORK"));
    }

    // Folders are tried in order. One with no Drillo.ini is skipped, and the first file with an
    // Audio Path wins over later ones, with error 0. No folder holding the file, or no folders at
    // all, gives an empty path.
    void audioPathFromConfigFolders()
    {
        QTemporaryDir first, second, empty;
        QVERIFY(QDir(first.path()).mkpath(QStringLiteral("Quorvane")));
        QVERIFY(QDir(second.path()).mkpath(QStringLiteral("Quorvane")));
        writeFile(first.path() + QStringLiteral("/Quorvane/Drillo.ini"), "[Drillo]\nAudio Path=/srv/audio/\n");
        writeFile(second.path() + QStringLiteral("/Quorvane/Drillo.ini"), "[Drillo]\nAudio Path=/other/\n");

        AudioPathResult r = readAudioPath({empty.path(), first.path(), second.path()});
        QCOMPARE(r.path, QStringLiteral("/srv/audio/"));
        QCOMPARE(r.error, 0);
        QVERIFY(readAudioPath({empty.path()}).path.isEmpty());
        QVERIFY(readAudioPath({}).path.isEmpty());
    }

    void systemConfigFoldersFollowTheEnvironment()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
        // Empty entries, like the trailing ones here, are dropped from the colon-separated list.
        qputenv("XDG_CONFIG_DIRS", "/a:/b::");
        QCOMPARE(systemConfigFolders(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
        // When the variable is unset, the list falls back to /etc/xdg.
        qunsetenv("XDG_CONFIG_DIRS");
        QCOMPARE(systemConfigFolders(), QStringList{QStringLiteral("/etc/xdg")});
        // The variable is restored only if it had been set; otherwise it stays unset.
        if (!saved.isNull())
            qputenv("XDG_CONFIG_DIRS", saved);
    }
};

QTEST_GUILESS_MAIN(TestStorageSettings)
#include "tst_storagesettings.moc"
