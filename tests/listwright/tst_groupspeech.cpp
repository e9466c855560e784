// The list editor's "Voice..." and "Say it".
#include "groupfixture.h"
#include "scriptedprompts.h"

#include "fakeengine.h"

#include "common/groupvoices.h"
#include "listwright/groupspeechcontrols.h"
#include "listwright/groupstore.h"
#include "listwright/masterlistwindow.h"
#include "speech/speechcache.h"
#include "speech/voicechoice.h"
#include "common/ui/listeditorpanel.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace drill;

using namespace GroupFixture;

// init resets the fake engine, prompts, cache and word files, and each test builds the window
// itself through open.
class TestGroupSpeech : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_words;
    ScriptedPrompts m_prompts;
    FakeEngine m_engine;
    // The cache lives in the test's temporary folder, so nothing cached carries over between
    // tests.
    std::unique_ptr<SpeechCache> m_cache;
    // Holds the paths given to the play callback, one per playback.
    QStringList m_played;
    std::unique_ptr<MasterListWindow> m_window;

    void open()
    {
        m_window = std::make_unique<MasterListWindow>(GroupStore(m_words), m_prompts, false);
        // The pointer is not kept; the controls are reached only through the window's buttons.
        new GroupSpeechControls(*m_window, m_prompts, m_program, m_words, m_engine, *m_cache,
                                [this](const QString &path) { m_played << path; });
        m_window->loadGroupCatalogue();
        auto *groups = m_window->findChild<QComboBox *>(QStringLiteral("cboGroup"));
        // Group 101 is selected by its item data, not by its row.
        groups->setCurrentIndex(groups->findData(101));
        QCOMPARE(m_window->selectedGroup(), 101);
    }
    void click(const char *name)
    {
        QTest::mouseClick(m_window->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    // Puts the item box's cursor on line `line` (0-based) and presses "Say it".
    void sayLine(int line)
    {
        QPlainTextEdit *items = m_window->panel()->itemBox();
        items->setTextCursor(QTextCursor(items->document()->findBlockByNumber(line)));
        click("cmdSayIt");
    }
    // Returns empty when nothing was said, so a comparison fails instead of calling last() on an
    // empty list.
    QByteArray lastSaid() const { return m_engine.said().isEmpty() ? QByteArray() : m_engine.said().last(); }

private slots:
    void init()
    {
        m_window.reset();
        m_dir = std::make_unique<QTemporaryDir>();
        m_program = m_dir->path();
        m_words = m_dir->filePath(QStringLiteral("WORDS")) + QLatin1Char('/');
        QDir().mkpath(m_words);
        m_cache = std::make_unique<SpeechCache>(m_dir->filePath(QStringLiteral("cache")));
        m_prompts = ScriptedPrompts();
        // The engine can start and offers two voices unless a test changes that.
        m_engine.startable = true;
        m_engine.voices = {QStringLiteral("en-us"), QStringLiteral("fr")};
        m_played.clear();
        writeFile(m_words + QStringLiteral("words001.dat"), file("Preprogrammed", {"~States\t@@Ohio\tColumbus"}));
        // The third item is spoken as "8 divided by 2", and "?!" contains no words to say.
        writeFile(m_words + QStringLiteral("words101.dat"), file("Spelling", {"~Pets\tcat\tdog\t8 \xF7 2\t?!"}));
    }

    void voiceOfTheSelectedGroup()
    {
        open();
        // Spaces around the answer are trimmed: " fr " is stored as "fr".
        m_prompts.texts << QStringLiteral(" fr ");
        click("cmdVoice");
        QCOMPARE(m_prompts.shown.last().title, QStringLiteral("Voice"));
        QCOMPARE(m_prompts.shown.last().defaultText, QString());
        // The voice is kept in WORDS/VOICES.INI under the key words101.
        QCOMPARE(GroupVoices(m_words).voiceOf(101), QStringLiteral("fr"));
        QVERIFY(readFile(m_words + QStringLiteral("VOICES.INI")).contains("words101=fr"));

        // A voice this computer lacks is refused; Cancel changes nothing; the stored voice
        // is offered; an empty answer takes the group's voice away.
        m_prompts.texts << QStringLiteral("zz") << std::nullopt << QString();
        click("cmdVoice");
        QCOMPARE(m_prompts.lastText(), QStringLiteral("There is no voice \"zz\" on this computer."));
        // Three prompts have been shown: the first Voice question, the second one, and the refusal
        // of "zz".
        QCOMPARE(m_prompts.shown.size(), 3);
        click("cmdVoice");
        QCOMPARE(m_prompts.shown.last().defaultText, QStringLiteral("fr"));
        QCOMPARE(GroupVoices(m_words).voiceOf(101), QStringLiteral("fr"));
        click("cmdVoice");
        QCOMPARE(GroupVoices(m_words).voiceOf(101), QString());
        QCOMPARE(GroupVoices(m_words).voiceOf(1), QString());
    }

    void sayItSpeaksTheCurrentLine()
    {
        QVERIFY(GroupVoices(m_words).setVoice(101, QStringLiteral("fr")));
        open();
        sayLine(1);
        // The fake engine records voice/rate/text; with no settings, the rate is 150.
        QCOMPARE(lastSaid(), QByteArray("fr/150/dog"));
        QCOMPARE(m_played.size(), 1);
        // The played path has no extension; the WAV file beside it starts with a RIFF header.
        QVERIFY(readFile(m_played.last() + QStringLiteral(".wav")).startsWith("RIFF"));
        sayLine(2);
        QCOMPARE(lastSaid(), QByteArray("fr/150/8 divided by 2"));
        sayLine(3); // signs only: nothing to say
        QCOMPARE(m_played.size(), 2);
        sayLine(1); // said before: from the cache
        // Two synthesis calls serve three playbacks, because the second "dog" came from the cache.
        QCOMPARE(m_engine.calls.load(), 2);
        QCOMPARE(m_played.size(), 3);
        QVERIFY(m_prompts.shown.isEmpty());
    }

    void sayItInTheSettingsVoiceOrTheDefault()
    {
        // The settings ask for voice "de" at rate 120, but the engine lacks "de" at first.
        writeFile(m_program + QStringLiteral("/TANDORIX.INI"), "[Quorvane Software]\nSpeechVoice=de\nSpeechRate=120\n");
        open();
        sayLine(0);
        QCOMPARE(lastSaid(), QByteArray("en-us/120/cat"));
        // Speech falls back to en-us, keeps the rate from the settings and shows the fallback
        // notice.
        QCOMPARE(m_prompts.lastText(), VoiceChoice::fallbackNotice(QStringLiteral("de")));
        m_engine.voices << QStringLiteral("de");
        sayLine(0);
        // Once the engine offers "de", the voice from the settings is used.
        QCOMPARE(lastSaid(), QByteArray("de/120/cat"));
    }

    void withoutSpeech()
    {
        m_engine.startable = false;
        open();
        sayLine(0);
        QCOMPARE(m_prompts.lastText(), QStringLiteral("Speech is not available on this computer."));
        QVERIFY(m_played.isEmpty());
        // The voice is kept for the computers that can speak it.
        m_prompts.texts << QStringLiteral("zz");
        click("cmdVoice");
        // With speech off, the answer is not checked against the engine's voices.
        QCOMPARE(GroupVoices(m_words).voiceOf(101), QStringLiteral("zz"));
    }
};

QTEST_MAIN(TestGroupSpeech)
#include "tst_groupspeech.moc"
