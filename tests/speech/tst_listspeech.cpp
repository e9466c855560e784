/*
 * Tests making sounds for single texts and for whole lists, with FakeEngine counting and recording
 * its calls. SoundMaker writes the wave for one text and voice to a path, and goes through
 * SpeechCache so a repeat skips the engine. ListSpeech lays out a list's sounds in a scratch
 * folder, named by 1-based position. The first sound is there when load returns, and the rest come
 * from a worker that the engine's hold and release can stall. init rebuilds the temporary folder,
 * so each test starts empty.
 */
#include "speech/listspeech.h"
#include "speech/soundmaker.h"
#include "speech/speechcache.h"

#include "fakeengine.h"
#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace drill;

namespace {

// For example, words(3) gives "w0", "w1" and "w2".
QList<QByteArray> words(int n)
{
    QList<QByteArray> texts;
    for (int i = 0; i < n; ++i)
        texts.append("w" + QByteArray::number(i));
    return texts;
}

} // namespace

class TestListSpeech : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_cacheFolder;
    QString m_scratch;

    QStringList scratchFiles() const
    {
        // Hidden files are included so that leftover dot-files would show up in the comparisons.
        QStringList files = QDir(m_scratch).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }

private slots:
    void init()
    {
        // The member is destroyed and rebuilt in place, which removes the old folder and gives
        // each test a new empty one.
        m_dir.~QTemporaryDir();
        new (&m_dir) QTemporaryDir();
        m_cacheFolder = m_dir.path() + QStringLiteral("/cache");
        // The scratch folder is not made here, so tests that do not create it rely on load to
        // create it.
        m_scratch = m_dir.path() + QStringLiteral("/DRILLOW/TEMP");
    }

    void cacheHitGivesSameBytesWithoutTheEngine()
    {
        FakeEngine engine;
        SpeechCache cache(m_cacheFolder);
        SoundMaker maker(engine, cache);
        const QString a = m_dir.path() + QStringLiteral("/a.wav");
        const QString b = m_dir.path() + QStringLiteral("/b.wav");
        QVERIFY(maker.place("elephant", SpeechVoice{}, a));
        // The second placing is served from the cache, so the engine count stays at 1 and the
        // bytes match.
        QCOMPARE(engine.calls.load(), 1);
        QVERIFY(maker.place("elephant", SpeechVoice{}, b));
        QCOMPARE(engine.calls.load(), 1);
        QCOMPARE(readFile(b), readFile(a));
        QVERIFY(readFile(a).startsWith("RIFF"));

        // Another voice or pace is another sound.
        QVERIFY(maker.place("elephant", SpeechVoice{QStringLiteral("fr"), 150}, b));
        QVERIFY(maker.place("elephant", SpeechVoice{QStringLiteral("en-us"), 120}, b));
        // Two more calls are made, because both the voice and the pace are part of what identifies
        // a cached sound.
        QCOMPARE(engine.calls.load(), 3);
        QVERIFY(readFile(b) != readFile(a));
    }

    void damagedCacheFileIsMadeAgain()
    {
        FakeEngine engine;
        SpeechCache cache(m_cacheFolder);
        SoundMaker maker(engine, cache);
        const QString out = m_dir.path() + QStringLiteral("/out.wav");
        QVERIFY(maker.place("tiger", SpeechVoice{}, out));
        const QByteArray whole = readFile(out);
        const QString kept = cache.pathFor("tiger", SpeechVoice{});
        // Cutting the cached file to half its size damages it, and find then reports nothing.
        QVERIFY(QFile::resize(kept, whole.size() / 2));

        QVERIFY(cache.find("tiger", SpeechVoice{}).isEmpty());
        QVERIFY(maker.place("tiger", SpeechVoice{}, out));
        QCOMPARE(engine.calls.load(), 2);
        // Making the sound again also restores the cache file to the full bytes.
        QCOMPARE(readFile(kept), whole);
        QCOMPARE(readFile(out), whole);
    }

    void withoutACacheTheSoundStillComes()
    {
        FakeEngine engine;
        const QString blocker = m_dir.path() + QStringLiteral("/file");
        QVERIFY(writeFile(blocker, QByteArray()));
        // A folder below a plain file cannot be created, so this cache can never store anything.
        SpeechCache cache(blocker + QStringLiteral("/speech")); // below a file: never made
        SoundMaker maker(engine, cache);
        const QString out = m_dir.path() + QStringLiteral("/out.wav");
        QVERIFY(maker.place("lion", SpeechVoice{}, out));
        QVERIFY(readFile(out).startsWith("RIFF"));
        // Empty text fails, and no output file is left behind.
        QVERIFY(!maker.place(QByteArray(), SpeechVoice{}, out + QStringLiteral("2")));
        QVERIFY(!QFile::exists(out + QStringLiteral("2")));
    }

    void cacheKeepsWithinItsBoundOldestOutFirst()
    {
        QDir().mkpath(m_cacheFolder);
        const QDateTime now = QDateTime::currentDateTime();
        // File i is written 100 - i seconds ago, except file 1, which is 10 seconds old. Five
        // files of 1000 bytes come to 5000, over the 3000 bound, so the oldest two, 0 (-100) and 2
        // (-98), must go.
        for (int i = 0; i < 5; ++i)
            QVERIFY(writeFile(m_cacheFolder + QStringLiteral("/%1.wav").arg(i), QByteArray(1000, 'x'),
                              now.addSecs(-100 + (i == 1 ? 90 : i))));
        // A temporary file of a program that ended while writing goes once it is an hour old.
        for (const char *part : {"5.wav.AbCdEf.part", "6.wav.GhIjKl.part"})
            QVERIFY(writeFile(m_cacheFolder + QLatin1Char('/') + QLatin1String(part), QByteArray(),
                              now.addSecs(part[0] == '5' ? -7200 : -60)));
        // Part file 5 is two hours old and goes, while part file 6 is one minute old and stays.
        SpeechCache(m_cacheFolder, 3000).trim();
        QStringList left = QDir(m_cacheFolder).entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, QStringList({"1.wav", "3.wav", "4.wav", "6.wav.GhIjKl.part"}));
    }

    void firstItemIsReadyWhenLoadReturns()
    {
        FakeEngine engine;
        SpeechCache cache(m_cacheFolder);
        SoundMaker maker(engine, cache);
        ListSpeech speech(maker);
        QDir().mkpath(m_scratch);
        // A file left over from another list must be cleared by load.
        QVERIFY(writeFile(m_scratch + QStringLiteral("/9.wav"), QByteArray()));

        QList<QByteArray> texts = words(6);
        // Item 2 gets no file (3.wav) and is reported as Silent.
        texts[2].clear(); // punctuation only: nothing said
        engine.hold();
        speech.load(m_scratch, texts, SpeechVoice{});
        QVERIFY(speech.active());
        QCOMPARE(speech.sound(0), ListSpeech::Sound::Ready);
        // The held engine stops the worker, so only the first item's 1.wav exists when load
        // returns, and 9.wav is gone.
        QCOMPARE(scratchFiles(), QStringList({"1.wav"}));
        QCOMPARE(speech.sound(2), ListSpeech::Sound::Silent);

        engine.release();
        QVERIFY(speech.waitUntilDone(10000));
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav", "4.wav", "5.wav", "6.wav"}));
        // Six words less the empty one make five engine calls.
        QCOMPARE(engine.calls.load(), 5);
        QCOMPARE(readFile(speech.pathOf(4)).size(), readFile(speech.pathOf(0)).size());
    }

    void itemAskedForEarlyIsMadeAtOnce()
    {
        FakeEngine engine;
        SpeechCache cache(m_cacheFolder);
        SoundMaker maker(engine, cache);
        ListSpeech speech(maker);
        engine.hold();
        speech.load(m_scratch, words(20), SpeechVoice{});
        engine.waitForHeldCall(); // the worker is stuck on the second item

        // ensure makes item 15 itself while the worker is still stuck, which is why 16.wav exists
        // but item 5 is still Pending.
        speech.ensure(15);
        QCOMPARE(speech.sound(15), ListSpeech::Sound::Ready);
        QVERIFY(QFile::exists(m_scratch + QStringLiteral("/16.wav")));
        QCOMPARE(speech.sound(5), ListSpeech::Sound::Pending);

        engine.release();
        QVERIFY(speech.waitUntilDone(10000));
        // The key is voice/pace/text with the default en-us at 150, and w15 is said only once, so
        // the worker does not make it again.
        QCOMPARE(engine.said().count("en-us/150/w15"), 1);
        QCOMPARE(engine.calls.load(), 20);
        QCOMPARE(scratchFiles().size(), 20);
    }

    void itemThatCannotBeSaidIsSilentOthersSpeak()
    {
        FakeEngine engine;
        // The failing word w3 is item 3, so its file 4.wav never appears.
        engine.failing = {"w3"};
        SpeechCache cache(m_cacheFolder);
        SoundMaker maker(engine, cache);
        ListSpeech speech(maker);
        speech.load(m_scratch, words(5), SpeechVoice{});
        speech.ensure(3); // returns: it is silent, not waited for forever
        QVERIFY(speech.waitUntilDone(10000));
        QCOMPARE(speech.sound(3), ListSpeech::Sound::Silent);
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav", "3.wav", "5.wav"}));
    }

    void sameListKeepsItsSoundsOtherListReplacesThem()
    {
        FakeEngine engine;
        SpeechCache cache(m_cacheFolder);
        SoundMaker maker(engine, cache);
        ListSpeech speech(maker);
        speech.load(m_scratch, words(5), SpeechVoice{});
        QVERIFY(speech.waitUntilDone(10000));
        const QByteArray third = readFile(speech.pathOf(2));

        // Read again at the start of a run: nothing is made or moved.
        const QDateTime placed = QFileInfo(speech.pathOf(2)).lastModified();
        // Reloading the same list makes no engine calls and leaves the file's modification time as
        // it was.
        speech.load(m_scratch, words(5), SpeechVoice{});
        QVERIFY(speech.waitUntilDone(10000));
        QCOMPARE(engine.calls.load(), 5);
        QCOMPARE(QFileInfo(speech.pathOf(2)).lastModified(), placed);

        // A sound gone from the folder: the list is laid out again, from the cache.
        QVERIFY(QFile::remove(speech.pathOf(2)));
        speech.load(m_scratch, words(5), SpeechVoice{});
        QVERIFY(speech.waitUntilDone(10000));
        QCOMPARE(readFile(speech.pathOf(2)), third);
        QCOMPARE(engine.calls.load(), 5);

        // Another list: the old sounds go.
        speech.load(m_scratch, {"cat", "dog"}, SpeechVoice{});
        QVERIFY(speech.waitUntilDone(10000));
        // Files 3.wav to 5.wav from the five-item list are removed.
        QCOMPARE(scratchFiles(), QStringList({"1.wav", "2.wav"}));
        QVERIFY(readFile(speech.pathOf(1)) != third);

        // stop ends the work but leaves the placed files in the folder.
        speech.stop();
        QVERIFY(!speech.active());
        QCOMPARE(scratchFiles().size(), 2);
        speech.ensure(0); // nothing to do once stopped
        speech.load(m_scratch, {"cat"}, SpeechVoice{});
        // cleanUp empties the scratch folder, even right after a load.
        speech.cleanUp();
        QCOMPARE(scratchFiles(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestListSpeech)
#include "tst_listspeech.moc"
