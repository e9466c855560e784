// The text size, contrast and announcing keys of the shared settings file.
#include "common/displaysettings.h"
#include "common/inifile.h"
#include "common/storagesettings.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestDisplaySettings : public QObject
{
    Q_OBJECT

private slots:
    // Names are matched without case, and values are trimmed. Only 125, 150 or 200 as a bare
    // number change TextScale; anything else, including 175, 50 and "150%", falls back to 100.
    // HighContrast and AnnounceItems are on only for "Yes" in any case; "1", "true", "No" and
    // empty all leave them off.
    void read_data()
    {
        QTest::addColumn<QByteArray>("keys"); // lines of the section "Quorvane Software"
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("contrast");
        QTest::addColumn<bool>("announce");
        QTest::addRow("absent") << QByteArray("StoreType=LOCAL\n") << 100 << false << false;
        QTest::addRow("125") << QByteArray("TextScale=125\n") << 125 << false << false;
        QTest::addRow("150, spaces") << QByteArray("textscale= 150 \n") << 150 << false << false;
        QTest::addRow("200") << QByteArray("TextScale=200\n") << 200 << false << false;
        QTest::addRow("not offered") << QByteArray("TextScale=175\n") << 100 << false << false;
        QTest::addRow("below") << QByteArray("TextScale=50\n") << 100 << false << false;
        QTest::addRow("percent sign") << QByteArray("TextScale=150%\n") << 100 << false << false;
        QTest::addRow("empty") << QByteArray("TextScale=\nHighContrast=\nAnnounceItems=\n") << 100 << false << false;
        QTest::addRow("switches on") << QByteArray("HighContrast=Yes\nAnnounceItems=yes\n") << 100 << true << true;
        QTest::addRow("switches off") << QByteArray("HighContrast=No\nAnnounceItems=No\n") << 100 << false << false;
        QTest::addRow("other words") << QByteArray("HighContrast=1\nAnnounceItems=true\n") << 100 << false << false;
    }
    void read()
    {
        QFETCH(QByteArray, keys);
        QFETCH(int, scale);
        QFETCH(bool, contrast);
        QFETCH(bool, announce);
        QTemporaryDir dir;
        // The file is written under the name Settings::filePath gives for this folder, inside the
        // section named by Settings::kSection.
        writeFile(dir.path() + QStringLiteral("/TANDORIX.INI"), "[Quorvane Software]\n" + keys);
        const DisplaySettings s =
            DisplaySettings::read(IniFile(Settings::filePath(dir.path(), false), QLatin1String(Settings::kSection)));
        QCOMPARE(s.textScale, scale);
        QCOMPARE(s.highContrast, contrast);
        QCOMPARE(s.announceItems, announce);
        // usualLook depends only on the text size and contrast; announcing does not change it.
        QCOMPARE(s.usualLook(), scale == 100 && !contrast);
    }

    // With no settings file at all, every setting takes its default.
    void noSettingsFileIsTheUsualLook()
    {
        QTemporaryDir dir;
        const DisplaySettings s =
            DisplaySettings::read(IniFile(dir.path() + QStringLiteral("/TANDORIX.INI"), QLatin1String(Settings::kSection)));
        QVERIFY(s.usualLook());
        QVERIFY(!s.announceItems);
    }
};

QTEST_GUILESS_MAIN(TestDisplaySettings)
#include "tst_displaysettings.moc"
