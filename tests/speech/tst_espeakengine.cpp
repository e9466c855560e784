/*
 * Runs the speech engine against the voice data installed on the system. It starts the engine once
 * for the whole case, and skips every test if the start fails. Then it synthesizes words and reads
 * the returned wave bytes field by field at fixed header offsets. It also checks that the voice
 * and the pace change the output. Both tests share one m_engine, so the voice set by one call is
 * still in place for the next.
 */
#include "speech/espeakengine.h"

#include <QtEndian>
#include <QtTest>

#include <cstdlib>

// The real engine of the installation, with the voice data of the system.
using namespace drill;

class TestEspeakEngine : public QObject
{
    Q_OBJECT

    EspeakEngine m_engine;

private slots:
    void initTestCase()
    {
        if (!m_engine.start())
            QSKIP("The speech engine cannot start here: the voice data (espeak-ng-data) is missing");
    }

    void shortWordMakesAWaveFile()
    {
        const std::optional<SpokenSound> sound = m_engine.synthesize("elephant", SpeechVoice{});
        QVERIFY(sound);
        const QByteArray wave = sound->toWave();

        QCOMPARE(wave.left(4), QByteArray("RIFF"));
        // The RIFF size field counts every byte after the first 8.
        QCOMPARE(qFromLittleEndian<quint32>(wave.constData() + 4), quint32(wave.size() - 8));
        QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(wave.constData() + 20), quint16(1)); // PCM
        QCOMPARE(qFromLittleEndian<quint16>(wave.constData() + 22), quint16(1)); // mono
        const quint32 rate = qFromLittleEndian<quint32>(wave.constData() + 24);
        QVERIFY(rate >= 8000 && rate <= 48000);
        // For 16-bit mono the byte rate is twice the sample rate, for example 44100 for 22050 Hz.
        QCOMPARE(qFromLittleEndian<quint32>(wave.constData() + 28), rate * 2);
        QCOMPARE(qFromLittleEndian<quint16>(wave.constData() + 34), quint16(16));
        QCOMPARE(wave.mid(36, 4), QByteArray("data"));
        const quint32 dataBytes = qFromLittleEndian<quint32>(wave.constData() + 40);
        // The header is exactly 44 bytes, and the samples fill the rest of the file.
        QCOMPARE(qsizetype(dataBytes), wave.size() - 44);

        // At two bytes a sample, 44100 data bytes at 22050 Hz come to 2 seconds.
        const double seconds = dataBytes / 2.0 / rate;
        QVERIFY2(seconds >= 0.2 && seconds <= 3.0, qPrintable(QString::number(seconds)));
        int loudest = 0;
        // The i + 1 < dataBytes bound stops before a trailing odd byte.
        for (quint32 i = 0; i + 1 < dataBytes; i += 2)
            loudest = qMax(loudest, std::abs(int(qFromLittleEndian<qint16>(wave.constData() + 44 + i))));
        // A peak above 3000 on the signed 16-bit scale shows that the data holds sound and not
        // near silence.
        QVERIFY2(loudest > 3000, qPrintable(QString::number(loudest)));
    }

    void voicesAndPace()
    {
        QVERIFY(m_engine.hasVoice(QStringLiteral("en-us")));
        QVERIFY(m_engine.hasVoice(QStringLiteral("fr")));
        QVERIFY(!m_engine.hasVoice(QStringLiteral("no-such-voice")));
        QVERIFY(!m_engine.hasVoice(QString()));

        // After asking for an unknown voice the engine still speaks in the one it is given.
        const auto english = m_engine.synthesize("bonjour", SpeechVoice{QStringLiteral("en-us"), 150});
        const auto french = m_engine.synthesize("bonjour", SpeechVoice{QStringLiteral("fr"), 150});
        const auto slow = m_engine.synthesize("bonjour", SpeechVoice{QStringLiteral("fr"), 90});
        QVERIFY(english && french && slow);
        // Different samples for the same text show that the voice switch took effect.
        QVERIFY(english->samples != french->samples);
        // Pace 90 against 150 must make the word more than 1.2 times as long.
        QVERIFY(slow->seconds() > french->seconds() * 1.2);
        // An unknown voice gives no sound rather than falling back to another voice, and empty
        // text gives none either.
        QVERIFY(!m_engine.synthesize("bonjour", SpeechVoice{QStringLiteral("no-such-voice"), 150}));
        QVERIFY(!m_engine.synthesize(QByteArray(), SpeechVoice{}));
    }
};

QTEST_GUILESS_MAIN(TestEspeakEngine)
#include "tst_espeakengine.moc"
