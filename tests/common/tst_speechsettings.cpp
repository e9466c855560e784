// The speech keys of the shared settings file, and the voices of groups kept beside the
// group files.
#include "common/groupvoices.h"
#include "common/inifile.h"
#include "common/speechsettings.h"
#include "common/storagesettings.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestSpeechSettings : public QObject
{
    Q_OBJECT

private slots:
    // Key names match without case, and Yes matches without case or surrounding spaces. Any other
    // value, or none, means false. Voice defaults to en-us, also when empty. Rate defaults to 150
    // when it is absent, not a number or negative.
    void read_data()
    {
        QTest::addColumn<QByteArray>("keys"); // lines of the section "Quorvane Software"
        QTest::addColumn<bool>("speak");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<int>("rate");
        QTest::addRow("absent") << QByteArray("StoreType=LOCAL\n") << false << QStringLiteral("en-us") << 150;
        QTest::addRow("Yes") << QByteArray("SpeakWithoutRecordings=Yes\n") << true << QStringLiteral("en-us") << 150;
        QTest::addRow("yes, any case") << QByteArray("speakwithoutrecordings= YES \n") << true << QStringLiteral("en-us")
                                       << 150;
        QTest::addRow("No") << QByteArray("SpeakWithoutRecordings=No\n") << false << QStringLiteral("en-us") << 150;
        QTest::addRow("empty") << QByteArray("SpeakWithoutRecordings=\n") << false << QStringLiteral("en-us") << 150;
        QTest::addRow("voice and rate") << QByteArray("SpeakWithoutRecordings=Yes\nSpeechVoice=fr\nSpeechRate=120\n")
                                        << true << QStringLiteral("fr") << 120;
        QTest::addRow("unreadable rate") << QByteArray("SpeechVoice=\nSpeechRate=fast\n") << false
                                         << QStringLiteral("en-us") << 150;
        QTest::addRow("negative rate") << QByteArray("SpeechRate=-20\n") << false << QStringLiteral("en-us") << 150;
    }
    void read()
    {
        QFETCH(QByteArray, keys);
        QFETCH(bool, speak);
        QFETCH(QString, voice);
        QFETCH(int, rate);
        QTemporaryDir dir;
        // The section header written here must be the section named by Settings::kSection, or the
        // keys are not read.
        writeFile(dir.path() + QStringLiteral("/TANDORIX.INI"), "[Quorvane Software]\n" + keys);
        const IniFile ini(Settings::filePath(dir.path(), false), QLatin1String(Settings::kSection));
        const SpeechSettings s = SpeechSettings::read(ini);
        QCOMPARE(s.speakWithoutRecordings, speak);
        QCOMPARE(s.voice, voice);
        QCOMPARE(s.wordsPerMinute, rate);
    }

    // With no settings file at all, speaking without recordings stays off.
    void noSettingsFileMeansNo()
    {
        QTemporaryDir dir;
        const SpeechSettings s =
            SpeechSettings::read(IniFile(dir.path() + QStringLiteral("/TANDORIX.INI"), QLatin1String(Settings::kSection)));
        QVERIFY(!s.speakWithoutRecordings);
    }

    // Voices are kept in VOICES.INI inside the words folder, under keys such as words101.
    void groupVoices()
    {
        QTemporaryDir dir;
        const QString words = dir.path() + QStringLiteral("/WORDS");
        QVERIFY(QDir().mkpath(words));
        GroupVoices voices(words);
        QCOMPARE(voices.voiceOf(101), QString()); // no file yet

        // A voice given with surrounding spaces is stored trimmed, as fr.
        QVERIFY(voices.setVoice(101, QStringLiteral(" fr ")));
        QVERIFY(voices.setVoice(1, QStringLiteral("en-gb")));
        QCOMPARE(readFile(words + QStringLiteral("/VOICES.INI")).contains("words101=fr"), true);
        QCOMPARE(voices.voiceOf(101), QStringLiteral("fr"));
        QCOMPARE(voices.voiceOf(1), QStringLiteral("en-gb"));
        QCOMPARE(voices.voiceOf(102), QString());
        // Group 0 has no voice, and setVoice refuses it.
        QCOMPARE(voices.voiceOf(0), QString());
        QVERIFY(!voices.setVoice(0, QStringLiteral("fr")));

        // An empty voice removes group 101's entry and leaves group 1's in place.
        QVERIFY(voices.setVoice(101, QString()));
        QCOMPARE(voices.voiceOf(101), QString());
        QCOMPARE(voices.voiceOf(1), QStringLiteral("en-gb"));

        // A file written elsewhere, in other letter cases, is found and read the same.
        QVERIFY(QFile::remove(words + QStringLiteral("/VOICES.INI")));
        // An upper-case key with leading zeros, WORDS007, is read as group 7.
        writeFile(words + QStringLiteral("/voices.ini"), "[VOICES]\nWORDS007=de\n");
        QCOMPARE(GroupVoices(words).voiceOf(7), QStringLiteral("de"));
    }
};

QTEST_GUILESS_MAIN(TestSpeechSettings)
#include "tst_speechsettings.moc"
