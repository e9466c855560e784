// Lists without recordings spoken by the computer: what loading a list does with its
// recordings and with speech, and in which voice.
#include "common/groupvoices.h"
#include "common/studentfolder.h"
#include "common/wordlist.h"
#include "speech/speechcache.h"
#include "speech/voicechoice.h"
#include "trainer/engine/listaudio.h"
#include "trainer/engine/listspeaker.h"
#include "trainer/engine/optiontable.h"
#include "trainer/lists/catalogue.h"
#include "trainer/lists/listloader.h"

#include "../engine/rar4writer.h"
#include "../speech/fakeengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kTab(QStringLiteral("\t"));

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

SpeechSettings speechOn(const QString &voice = QStringLiteral("en-us"))
{
    SpeechSettings s;
    s.speakWithoutRecordings = true;
    s.voice = voice;
    return s;
}

} // namespace

class TestSpokenLists : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_words;
    QString m_student;
    QString m_audioFolder;
    QString m_work;

    // Group 101 "Animals": 1 no archive, 2 archive "animals" (present), 3 archive "gone"
    // (missing), 4 nothing to say. Group 102 "Numbers": one list.
    void writeGroups()
    {
        const QList<QByteArray> animals{
            WordList::groupNameRecord(QStringLiteral("Animals")),
            WordList::formatRecord(QStringLiteral("~Pets") + kTab + QStringLiteral("cat\tdog\t?!")),
            WordList::formatRecord(QStringLiteral("~Farm~animals") + kTab + QStringLiteral("cow\tpig")),
            WordList::formatRecord(QStringLiteral("~Wild~gone") + kTab + QStringLiteral("lion\ttiger")),
            WordList::formatRecord(QStringLiteral("~Signs") + kTab + QStringLiteral("?!\t...")),
        };
        QVERIFY(WordList::writeFile(m_words + WordList::groupFileName(101), animals).ok);
        const QList<QByteArray> numbers{WordList::groupNameRecord(QStringLiteral("Numbers")),
                                        WordList::formatRecord(QStringLiteral("one\ttwo"))};
        QVERIFY(WordList::writeFile(m_words + WordList::groupFileName(102), numbers).ok);
        writeFile(m_audioFolder + QStringLiteral("animals.rar"),
                  Rar4Writer().add("1.wav", "RIFF-cow").add("2.wav", "RIFF-pig").archive());
    }

    QString scratch() const { return m_work + QStringLiteral("TEMP/"); }
    QStringList scratchFiles() const
    {
        QStringList files = QDir(scratch()).entryList(QDir::Files);
        files.sort();
        return files;
    }

    struct Loading
    {
        GroupCatalogue catalogue;
        OptionTable options;
        ListAudio audio;
        ListLoader loader{catalogue, audio, options};
        CurrentList current;
        IniFile prefs;

        Loading(const QString &words, const QString &student, const QString &audioFolder, const QString &work)
            : audio(audioFolder, work), prefs(StudentFolder::preferences(student))
        {
            catalogue.build(words, QStringLiteral("Ann"));
            loader.setWordsFolder(words);
            loader.setStudent(student, prefs, nullptr);
        }
        bool load(const char *listNumber)
        {
            prefs.write(QLatin1String(StudentFiles::kListNumberKey), QLatin1String(listNumber));
            return loader.load(current, true).ok();
        }
    };

private slots:
    void init()
    {
        m_dir.~QTemporaryDir();
        new (&m_dir) QTemporaryDir();
        m_words = m_dir.path() + QStringLiteral("/WORDS/");
        m_student = m_dir.path() + QStringLiteral("/ann/");
        m_audioFolder = m_dir.path() + QStringLiteral("/audio/");
        m_work = m_dir.path() + QStringLiteral("/DRILLOW/");
        for (const QString &folder : {m_words, m_student, m_audioFolder, m_work})
            QDir().mkpath(folder);
        writeGroups();
    }

    void recordingsWinOverSpeech()
    {
        FakeEngine engine;
        SpeechCache cache(m_dir.path() + QStringLiteral("/cache"));
        ListSpeaker speaker(engine, cache);
        speaker.setSettings(speechOn());
        speaker.setWordsFolder(m_words);
        Loading l(m_words, m_student, m_audioFolder, m_work);
        l.loader.setSpeaker(&speaker);

        // Spoken first, then a list with recordings: only the recordings are left.
        QVERIFY(l.load("101.1"));
        QVERIFY(l.current.audio);
        QVERIFY(speaker.speaking());
        QVERIFY(l.load("101.2"));
        QVERIFY(l.current.audio);
        QVERIFY(!l.current.audioNotice);
        QVERIFY(!speaker.speaking());
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav"}));
        QCOMPARE(readFile(scratch() + QStringLiteral("1.wav")), QByteArray("RIFF-cow"));
        QCOMPARE(readFile(scratch() + QStringLiteral("2.wav")), QByteArray("RIFF-pig"));
        QVERIFY(!engine.said().join('|').contains("cow"));
    }

    void listsWithoutRecordingsAreSpoken()
    {
        FakeEngine engine;
        SpeechCache cache(m_dir.path() + QStringLiteral("/cache"));
        ListSpeaker speaker(engine, cache);
        speaker.setSettings(speechOn());
        speaker.setWordsFolder(m_words);
        Loading l(m_words, m_student, m_audioFolder, m_work);
        l.loader.setSpeaker(&speaker);

        // No archive named: spoken, no notice; the punctuation item has no sound.
        QVERIFY(l.load("101.1"));
        QVERIFY(l.current.audio);
        QVERIFY(!l.current.audioNotice);
        QVERIFY(QFile::exists(scratch() + QStringLiteral("1.wav")));
        QVERIFY(speaker.speech().waitUntilDone(10000));
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav"}));
        QCOMPARE(engine.said(), QList<QByteArray>({"en-us/150/cat", "en-us/150/dog"}));

        // An archive that is missing: spoken, and the notice still says recordings exist.
        QVERIFY(l.load("101.3"));
        QVERIFY(l.current.audio);
        QVERIFY(l.current.audioNotice);
        QVERIFY(speaker.speech().waitUntilDone(10000));
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav"}));
        QVERIFY(engine.said().contains("en-us/150/tiger"));

        // Nothing to say: no audio, as without speech.
        QVERIFY(l.load("101.4"));
        QVERIFY(!l.current.audio);
        QVERIFY(!speaker.speaking());
    }

    void settingOffOrEngineDownLeavesListsSilent_data()
    {
        QTest::addColumn<bool>("settingOn");
        QTest::addColumn<bool>("engineStarts");
        QTest::addRow("setting absent") << false << true;
        QTest::addRow("engine cannot start") << true << false;
    }
    void settingOffOrEngineDownLeavesListsSilent()
    {
        QFETCH(bool, settingOn);
        QFETCH(bool, engineStarts);
        FakeEngine engine;
        engine.startable = engineStarts;
        SpeechCache cache(m_dir.path() + QStringLiteral("/cache"));
        ListSpeaker speaker(engine, cache);
        speaker.setSettings(settingOn ? speechOn() : SpeechSettings());
        Loading l(m_words, m_student, m_audioFolder, m_work);
        l.loader.setSpeaker(&speaker);

        QVERIFY(l.load("101.1"));
        QVERIFY(!l.current.audio);
        QVERIFY(!l.current.audioNotice);
        QVERIFY(l.load("101.3"));
        QVERIFY(!l.current.audio);
        QVERIFY(l.current.audioNotice);
        QCOMPARE(engine.calls.load(), 0);
        QCOMPARE(scratchFiles(), QStringList());
        QCOMPARE(speaker.takeNotice(), QString());
    }

    void voiceOfTheList_data()
    {
        QTest::addColumn<QString>("groupVoice");    // VOICES.INI of group 102
        QTest::addColumn<QString>("settingsVoice"); // SpeechVoice
        QTest::addColumn<QByteArray>("said");       // the engine's first call
        QTest::addColumn<QString>("notice");        // the status bar line, told once
        QTest::addRow("the settings' voice") << QString() << QStringLiteral("fr") << QByteArray("fr/150/one") << QString();
        QTest::addRow("the group's own") << QStringLiteral("fr") << QStringLiteral("en-us")
                                         << QByteArray("fr/150/one") << QString();
        QTest::addRow("unknown group voice") << QStringLiteral("zz") << QStringLiteral("fr")
                                             << QByteArray("en-us/150/one") << VoiceChoice::fallbackNotice(QStringLiteral("zz"));
        QTest::addRow("unknown settings voice") << QString() << QStringLiteral("de") << QByteArray("en-us/150/one")
                                                << VoiceChoice::fallbackNotice(QStringLiteral("de"));
    }
    void voiceOfTheList()
    {
        QFETCH(QString, groupVoice);
        QFETCH(QString, settingsVoice);
        QFETCH(QByteArray, said);
        QFETCH(QString, notice);
        if (!groupVoice.isEmpty())
            QVERIFY(GroupVoices(m_words).setVoice(102, groupVoice));
        FakeEngine engine;
        SpeechCache cache(m_dir.path() + QStringLiteral("/cache"));
        ListSpeaker speaker(engine, cache);
        speaker.setSettings(speechOn(settingsVoice));
        speaker.setWordsFolder(m_words);
        Loading l(m_words, m_student, m_audioFolder, m_work);
        l.loader.setSpeaker(&speaker);

        QVERIFY(l.load("102.1"));
        QVERIFY(l.current.audio);
        QCOMPARE(engine.said().value(0), said);
        QCOMPARE(speaker.takeNotice(), notice);
        QVERIFY(l.load("101.1"));
        QVERIFY(l.load("102.1"));
        QCOMPARE(speaker.takeNotice(), QString());
    }

    void withoutTheDefaultVoiceListsAreSilent()
    {
        FakeEngine engine;
        engine.voices = {QStringLiteral("fr")};
        SpeechCache cache(m_dir.path() + QStringLiteral("/cache"));
        ListSpeaker speaker(engine, cache);
        speaker.setSettings(speechOn(QStringLiteral("zz")));
        Loading l(m_words, m_student, m_audioFolder, m_work);
        l.loader.setSpeaker(&speaker);
        QVERIFY(l.load("101.1"));
        QVERIFY(!l.current.audio);
        QCOMPARE(engine.calls.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSpokenLists)
#include "tst_spokenlists.moc"
