// Where a folder installation and a system installation keep what the programs write.
#include "common/installlayout.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestInstallLayout : public QObject
{
    Q_OBJECT

private slots:
    // A marker file LAYOUT.INI whose Layout section names an absolute DataFolder makes a system
    // installation. Records then go to the records folder under it. The work folder goes under the
    // user's runtime folder, or under the cache folder when there is no runtime folder. Relative
    // user folders are not used; the .cache under the home folder is taken instead. A relative
    // DataFolder, an empty marker or no marker leaves a folder installation: records stay in the
    // given COMMON folder, and work goes to DRILLOW inside the installation.
    void places_data()
    {
        QTest::addColumn<QByteArray>("marker"); // empty: no marker file
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("cache");
        QTest::addColumn<bool>("system");
        QTest::addColumn<QString>("records"); // "@" stands for the installation folder
        QTest::addColumn<QString>("work");

        const QByteArray system("[Layout]\nDataFolder=/var/lib/drill\n");
        QTest::addRow("folder installation") << QByteArray() << QStringLiteral("/run/user/1000") << QString() << false
                                             << QStringLiteral("@/COMMON/") << QStringLiteral("@/DRILLOW/");
        QTest::addRow("system, runtime folder")
            << system << QStringLiteral("/run/user/1000") << QStringLiteral("/home/pat/.cache") << true
            << QStringLiteral("/var/lib/drill/records/") << QStringLiteral("/run/user/1000/Quorvane/Drillo/DRILLOW/");
        QTest::addRow("system, no runtime folder")
            << system << QString() << QStringLiteral("/home/pat/.cache") << true
            << QStringLiteral("/var/lib/drill/records/") << QStringLiteral("/home/pat/.cache/Quorvane/Drillo/DRILLOW/");
        QTest::addRow("system, relative folders of the user")
            << system << QStringLiteral("run") << QStringLiteral("cache") << true
            << QStringLiteral("/var/lib/drill/records/") << QStringLiteral("/home/pat/.cache/Quorvane/Drillo/DRILLOW/");
        // Section and key names match in any case, and a trailing separator on DataFolder is not
        // doubled.
        QTest::addRow("section and key in any case, final separator")
            << QByteArray("[layout]\ndatafolder=/srv/drill/\n") << QStringLiteral("/run/user/7") << QString() << true
            << QStringLiteral("/srv/drill/records/") << QStringLiteral("/run/user/7/Quorvane/Drillo/DRILLOW/");
        QTest::addRow("relative data folder: folder installation")
            << QByteArray("[Layout]\nDataFolder=var/lib/drill\n") << QStringLiteral("/run/user/1000") << QString()
            << false << QStringLiteral("@/COMMON/") << QStringLiteral("@/DRILLOW/");
        QTest::addRow("empty marker: folder installation") << QByteArray("\n") << QString() << QString() << false
                                                          << QStringLiteral("@/COMMON/") << QStringLiteral("@/DRILLOW/");
    }
    void places()
    {
        QFETCH(QByteArray, marker);
        QFETCH(QString, runtime);
        QFETCH(QString, cache);
        QFETCH(bool, system);
        QFETCH(QString, records);
        QFETCH(QString, work);
        QTemporaryDir dir;
        const QString installation = dir.path();
        if (!marker.isEmpty())
            writeFile(installation + QStringLiteral("/LAYOUT.INI"), marker);
        records.replace(QLatin1Char('@'), installation);
        work.replace(QLatin1Char('@'), installation);

        const InstallLayout layout = InstallLayout::read(installation);
        QCOMPARE(layout.isSystem(), system);
        QCOMPARE(layout.localRecords(installation + QStringLiteral("/COMMON")), records);
        // Both folders come back ending in a separator, so file names can be appended directly.
        QCOMPARE(layout.workFolder(UserFolders{runtime, cache, QStringLiteral("/home/pat")}), work);
    }

    // A user's work folder gets the installation's signal sound once; a sound already there stays.
    void preparedWorkFolderHoldsTheShippedFiles()
    {
        QTemporaryDir dir;
        const QString installation = dir.path() + QStringLiteral("/opt");
        QVERIFY(QDir().mkpath(installation + QStringLiteral("/DRILLOW/TEMP")));
        writeFile(installation + QStringLiteral("/DRILLOW/BEEP.wav"), QByteArray("RIFF-beep"));
        // The two-argument constructor sets the installation and data folders directly, without
        // reading a marker, and the runtime folder given here decides where the work folder lies.
        const InstallLayout layout(installation, dir.path() + QStringLiteral("/data"));
        const QString work = layout.workFolder(UserFolders{dir.path() + QStringLiteral("/run"), QString(), QString()});

        // The work folder does not exist yet; preparing it creates it and copies BEEP.wav from the
        // installation's DRILLOW folder.
        QVERIFY(layout.prepareWorkFolder(work));
        QCOMPARE(readFile(work + QStringLiteral("BEEP.wav")), QByteArray("RIFF-beep"));
        writeFile(work + QStringLiteral("BEEP.wav"), QByteArray("own"));
        QVERIFY(layout.prepareWorkFolder(work));
        QCOMPARE(readFile(work + QStringLiteral("BEEP.wav")), QByteArray("own"));

        // A path that runs through an ordinary file cannot be created, so preparation reports
        // failure.
        writeFile(dir.path() + QStringLiteral("/file"), QByteArray("x"));
        QVERIFY(!layout.prepareWorkFolder(dir.path() + QStringLiteral("/file/sub/")));
    }
};

QTEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_installlayout.moc"
