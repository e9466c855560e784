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

#include "rar4writer.h"
#include "fakeengine.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace drill;

namespace {

// Separator between a list's title and its items in the records built below.
const QString kTab(QStringLiteral("\t"));

// Settings that turn on speech for lists without recordings, in the given voice code; a default
// SpeechSettings leaves it off.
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

    std::optional<QTemporaryDir> m_dir;
    // Paths in init() all end in a separator, so the helpers below append file names directly.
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
        // Each group is written to its own file, named after its group number.
        QVERIFY(WordList::writeFile(m_words + WordList::groupFileName(101), animals).ok);
        const QList<QByteArray> numbers{WordList::groupNameRecord(QStringLiteral("Numbers")),
                                        WordList::formatRecord(QStringLiteral("one\ttwo"))};
        QVERIFY(WordList::writeFile(m_words + WordList::groupFileName(102), numbers).ok);
        // Only the animals archive is written, so list 101.3, which names "gone", points to an
        // archive that does not exist.
        writeFile(m_audioFolder + QStringLiteral("animals.rar"),
                  Rar4Writer().add("1.wav", "RIFF-cow").add("2.wav", "RIFF-pig").archive());
    }

    // The TEMP folder under the work folder, where a loaded list's sound files land, whether taken
    // from an archive or spoken.
    QString scratch() const { return m_work + QStringLiteral("TEMP/"); }
    QStringList scratchFiles() const
    {
        QStringList files = QDir(scratch()).entryList(QDir::Files);
        // Sorted so that comparisons do not depend on the order in which the directory lists its
        // entries.
        files.sort();
        return files;
    }

    struct Loading
    {
        GroupCatalogue catalogue;
        OptionTable options;
        ListAudio audio;
        // Members are built in declaration order, so catalogue, audio and options exist before the
        // loader that takes them.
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
            // The list to load is chosen by writing its "group.list" number into the student's
            // preferences, where loader.load() reads it.
            prefs.write(QLatin1String(StudentFiles::kListNumberKey), QLatin1String(listNumber));
            return loader.load(current, true).ok();
        }
    };

    // A speaker over a fake engine and a cache of the test's own, used by a list loader.
    // Set the engine's faults first, then speak() with the settings to use.
    struct Speaking
    {
        FakeEngine engine;
        SpeechCache cache;
        // engine and cache are declared before the speaker so that both exist when it is built;
        // Loading comes last.
        ListSpeaker speaker{engine, cache};
        Loading l;

        QString words;

        explicit Speaking(const TestSpokenLists &t)
            : cache(t.m_dir->path() + QStringLiteral("/cache"))
            , l(t.m_words, t.m_student, t.m_audioFolder, t.m_work)
            , words(t.m_words)
        {
        }
        // Must run before the first load(), because the loader only speaks lists once it has a
        // speaker attached.
        void speak(const SpeechSettings &settings)
        {
            speaker.setSettings(settings);
            speaker.setWordsFolder(words);
            l.loader.setSpeaker(&speaker);
        }
    };

private slots:
    void init()
    {
        // emplace() destroys the previous test's temporary folder before making a new one, so
        // every test starts with empty folders and an empty speech cache.
        m_dir.emplace();
        m_words = m_dir->path() + QStringLiteral("/WORDS/");
        m_student = m_dir->path() + QStringLiteral("/ann/");
        m_audioFolder = m_dir->path() + QStringLiteral("/audio/");
        m_work = m_dir->path() + QStringLiteral("/DRILLOW/");
        for (const QString &folder : {m_words, m_student, m_audioFolder, m_work})
            QDir().mkpath(folder);
        writeGroups();
    }

    void recordingsWinOverSpeech()
    {
        Speaking s(*this);
        s.speak(speechOn());

        // Spoken first, then a list with recordings: only the recordings are left.
        QVERIFY(s.l.load("101.1"));
        // List 101.1 names no archive, so its audio here can only come from speech.
        QVERIFY(s.l.current.audio);
        QVERIFY(s.speaker.speaking());
        QVERIFY(s.l.load("101.2"));
        QVERIFY(s.l.current.audio);
        QVERIFY(!s.l.current.audioNotice);
        // Loading a list with recordings stops any speech still running, and the scratch folder
        // then holds only the archive's files.
        QVERIFY(!s.speaker.speaking());
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav"}));
        QCOMPARE(readFile(scratch() + QStringLiteral("1.wav")), QByteArray("RIFF-cow"));
        QCOMPARE(readFile(scratch() + QStringLiteral("2.wav")), QByteArray("RIFF-pig"));
        QVERIFY(!s.engine.said().join('|').contains("cow"));
    }

    void listsWithoutRecordingsAreSpoken()
    {
        Speaking s(*this);
        s.speak(speechOn());

        // No archive named: spoken, no notice; the punctuation item has no sound.
        QVERIFY(s.l.load("101.1"));
        QVERIFY(s.l.current.audio);
        QVERIFY(!s.l.current.audioNotice);
        // The first sound file already exists when load() returns; the test then waits for the
        // rest of the speech to finish.
        QVERIFY(QFile::exists(scratch() + QStringLiteral("1.wav")));
        QVERIFY(s.speaker.speech().waitUntilDone(10000));
        // Three items but only two files: the "?!" item produces no sound, and the engine never
        // receives it.
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav"}));
        QCOMPARE(s.engine.said(), QList<QByteArray>({"en-us/150/cat", "en-us/150/dog"}));

        // An archive that is missing: spoken, and the notice still says recordings exist.
        QVERIFY(s.l.load("101.3"));
        QVERIFY(s.l.current.audio);
        QVERIFY(s.l.current.audioNotice);
        QVERIFY(s.speaker.speech().waitUntilDone(10000));
        // The previous list's two files are replaced by lion and tiger, not added to, so the count
        // stays at two.
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav"}));
        QVERIFY(s.engine.said().contains("en-us/150/tiger"));

        // Nothing to say: no audio, as without speech.
        QVERIFY(s.l.load("101.4"));
        QVERIFY(!s.l.current.audio);
        QVERIFY(!s.speaker.speaking());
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
        Speaking s(*this);
        s.engine.startable = engineStarts;
        s.speak(settingOn ? speechOn() : SpeechSettings());

        QVERIFY(s.l.load("101.1"));
        QVERIFY(!s.l.current.audio);
        QVERIFY(!s.l.current.audioNotice);
        QVERIFY(s.l.load("101.3"));
        QVERIFY(!s.l.current.audio);
        // The notice depends only on an archive being named, so it is set even though nothing is
        // played.
        QVERIFY(s.l.current.audioNotice);
        QCOMPARE(s.engine.calls.load(), 0);
        QCOMPARE(scratchFiles(), QStringList());
        QCOMPARE(s.speaker.takeNotice(), QString());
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
        Speaking s(*this);
        s.speak(speechOn(settingsVoice));

        QVERIFY(s.l.load("102.1"));
        QVERIFY(s.l.current.audio);
        QCOMPARE(s.engine.said().value(0), said);
        QCOMPARE(s.speaker.takeNotice(), notice);
        // Moving to another list and back to group 102 must not repeat the notice.
        QVERIFY(s.l.load("101.1"));
        QVERIFY(s.l.load("102.1"));
        QCOMPARE(s.speaker.takeNotice(), QString());
    }

    void withoutTheDefaultVoiceListsAreSilent()
    {
        Speaking s(*this);
        // The engine offers only fr, so both the unknown zz and the en-us fallback are missing,
        // and the list stays silent without any engine call.
        s.engine.voices = {QStringLiteral("fr")};
        s.speak(speechOn(QStringLiteral("zz")));
        QVERIFY(s.l.load("101.1"));
        QVERIFY(!s.l.current.audio);
        QCOMPARE(s.engine.calls.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSpokenLists)
#include "tst_spokenlists.moc"
