// Wave files read for playing: the formats recordings come in, odd chunk layouts, damaged
// files, and recordings found whatever the case of their names.
#include "common/wavedata.h"
#include "common/system/wavefile.h"
#include "common/system/waveplayer.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace drill;

namespace {

// Gives the two bytes of `v` with the least significant byte first, the order every number in a
// RIFF header uses; le16(22050), that is 0x5622, gives the bytes 22 56.
QByteArray le16(quint16 v)
{
    QByteArray b(2, Qt::Uninitialized);
    qToLittleEndian(v, b.data());
    return b;
}

// Gives the four bytes of `v` with the least significant byte first; le32(1000), that is 0x3E8,
// gives e8 03 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, Qt::Uninitialized);
    qToLittleEndian(v, b.data());
    return b;
}

// Builds a chunk from its four-byte id, the body's length and the body. A body of odd length gets
// one zero pad byte that the length does not count, so chunk("LIST", "INFOabc") takes 4 + 4 + 7 +
// 1 = 16 bytes and the next chunk starts on an even offset.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray c = id + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

// Builds the 16-byte format body. The frame size and the bytes per second come from the other
// fields: 2 channels of 16 bits at 8000 Hz give frames of 4 bytes and 32000 bytes per second. For
// 12 bits the integer division truncates the frame size, and 4-bit mono gives a frame size of
// zero.
QByteArray fmtBody(quint16 tag, int channels, int rate, int bits)
{
    const int align = channels * bits / 8;
    return le16(tag) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * align))
        + le16(quint16(align)) + le16(quint16(bits));
}

// The extensible header: the plain header, 22 more bytes, the sub-format's tag first.
QByteArray extensibleBody(quint16 subTag, int channels, int rate, int bits)
{
    // The outer tag is always 0xFFFE. A length field of 22 follows, then valid bits equal to
    // `bits`, a channel mask of zero, `subTag` and 14 fixed bytes.
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(quint16(bits)) + le32(0)
        + le16(subTag) + QByteArray::fromHex("000000001000800000aa00389b71");
}

// The RIFF length counts the "WAVE" tag and the chunks but not the first eight bytes, hence 4 +
// chunks.size().
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

// Each case builds its file in memory with the helpers above and hands the bytes to
// WaveFile::parse. Only the last two cases go through the disk or WaveData.
class TestWaveFile : public QObject
{
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void notPlayable_data();
    void notPlayable();
    void truncatedDataKeepsWholeFrames();
    void twentyFourBitsWidened();
    void recordingFoundWhateverItsCase();
    void madeSoundsReadBack();
};

void TestWaveFile::formats_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("sampleBytes");
    QTest::addColumn<qint64>("durationUs");
    // One second of 16-bit mono at 22050 Hz: 2 × 22050 = 44100 bytes, which is why the expected
    // duration is 1000000 µs.
    const QByteArray second16(2 * 22050, '\x01');
    QTest::addRow("16-bit mono") << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", second16))
                                 << int(QAudioFormat::Int16) << 1 << 22050 << int(second16.size()) << qint64(1000000);
    // 800 bytes in 2-byte stereo frames make 400 frames, and 400 frames at 8000 Hz last 50 ms, or
    // 50000 µs.
    QTest::addRow("8-bit stereo") << riff(chunk("fmt ", fmtBody(1, 2, 8000, 8)) + chunk("data", QByteArray(800, '\x80')))
                                  << int(QAudioFormat::UInt8) << 2 << 8000 << 800 << qint64(50000);
    // Tag 3 with 32 bits: 441 four-byte frames at 44100 Hz last 10000 µs.
    QTest::addRow("float") << riff(chunk("fmt ", fmtBody(3, 1, 44100, 32)) + chunk("data", QByteArray(4 * 441, 0)))
                           << int(QAudioFormat::Float) << 1 << 44100 << 4 * 441 << qint64(10000);
    // Sub-format tag 1 inside the extensible header is expected to read as Int16. 480 frames of 4
    // bytes at 48000 Hz last 10 ms.
    QTest::addRow("extensible 16-bit") << riff(chunk("fmt ", extensibleBody(1, 2, 48000, 16)) + chunk("data", QByteArray(4 * 480, 0)))
                                       << int(QAudioFormat::Int16) << 2 << 48000 << 4 * 480 << qint64(10000);
    // Chunks before the samples, one of odd length with its pad byte.
    QTest::addRow("list and odd chunk first")
        << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("LIST", "INFOabc") + chunk("fact", le32(1)) + chunk("data", second16))
        << int(QAudioFormat::Int16) << 1 << 22050 << int(second16.size()) << qint64(1000000);
}

void TestWaveFile::formats()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sampleFormat);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, sampleBytes);
    QFETCH(qint64, durationUs);
    const auto sound = WaveFile::parse(bytes);
    QVERIFY(sound);
    QCOMPARE(int(sound->format.sampleFormat()), sampleFormat);
    QCOMPARE(sound->format.channelCount(), channels);
    QCOMPARE(sound->format.sampleRate(), rate);
    QCOMPARE(sound->samples.size(), sampleBytes);
    QCOMPARE(sound->durationUs(), durationUs);
}

void TestWaveFile::notPlayable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The same 100-byte data chunk serves every row below, so each row differs from a playable
    // file only in the part it names.
    const QByteArray data = chunk("data", QByteArray(100, 0));
    QTest::addRow("empty") << QByteArray();
    // The size field holds four characters in place of a number. The rows differ from a playable
    // file only in "RIFX" for "RIFF" or "AVI " for "WAVE".
    QTest::addRow("not riff") << QByteArray("RIFX0000WAVE") + chunk("fmt ", fmtBody(1, 1, 8000, 16)) + data;
    QTest::addRow("not wave") << QByteArray("RIFF0000AVI ") + chunk("fmt ", fmtBody(1, 1, 8000, 16)) + data;
    QTest::addRow("data before format") << riff(data + chunk("fmt ", fmtBody(1, 1, 8000, 16)));
    QTest::addRow("no data") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)));
    // Format tag 2, whose 4-bit samples give a frame size of zero, is expected to be refused.
    QTest::addRow("adpcm") << riff(chunk("fmt ", fmtBody(2, 1, 8000, 4)) + data);
    QTest::addRow("12-bit") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 12)) + data);
    // Zero channels also make the frame size zero.
    QTest::addRow("no channels") << riff(chunk("fmt ", fmtBody(1, 0, 8000, 16)) + data);
    // The format chunk holds only the first 12 of its 16 bytes, and its length says 12.
    QTest::addRow("short format") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16).left(12)) + data);
    // The chunk length promises 16 bytes but the file ends after 6 of them, with no data chunk at
    // all.
    QTest::addRow("format cut off") << riff(QByteArray("fmt ") + le32(16) + fmtBody(1, 1, 8000, 16).left(6));
}

void TestWaveFile::notPlayable()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!WaveFile::parse(bytes));
}

// The RIFF length covers only the format chunk, yet the data after it is still expected to be
// read. 16-bit stereo frames are 4 bytes, so 103 bytes give 25 whole frames of 100 bytes and the
// last 3 bytes are dropped.
void TestWaveFile::truncatedDataKeepsWholeFrames()
{
    // The header promises 1000 bytes of 16-bit stereo; 103 are there: 25 whole frames.
    const QByteArray bytes = riff(chunk("fmt ", fmtBody(1, 2, 8000, 16))) + "data" + le32(1000) + QByteArray(103, 7);
    const auto sound = WaveFile::parse(bytes);
    QVERIFY(sound);
    QCOMPARE(sound->samples.size(), 100);
}

// Two mono samples of three bytes each become four bytes each, with a zero byte put below each
// sample as its lowest byte. Two frames at 8000 Hz last 250 µs.
void TestWaveFile::twentyFourBitsWidened()
{
    const QByteArray bytes = riff(chunk("fmt ", fmtBody(1, 1, 8000, 24)) + chunk("data", QByteArray::fromHex("010203fffefd")));
    const auto sound = WaveFile::parse(bytes);
    QVERIFY(sound);
    QCOMPARE(sound->format.sampleFormat(), QAudioFormat::Int32);
    QCOMPARE(sound->samples, QByteArray::fromHex("00010203" "00fffefd"));
    QCOMPARE(sound->durationUs(), qint64(250));
}

// The files are empty because only their names matter here. Each one is asked for without an
// extension and must come back with the extension spelled as it is on disk.
void TestWaveFile::recordingFoundWhateverItsCase()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.path();
    for (const char *name : {"1.WAV", "2.Wav", "3.wav"})
        QVERIFY(writeFile(folder + u'/' + QLatin1String(name), QByteArray()));
    QCOMPARE(WavePlayer::waveFile(folder + QStringLiteral("/1")), folder + QStringLiteral("/1.WAV"));
    QCOMPARE(WavePlayer::waveFile(folder + QStringLiteral("/2")), folder + QStringLiteral("/2.Wav"));
    QCOMPARE(WavePlayer::waveFile(folder + QStringLiteral("/3")), folder + QStringLiteral("/3.wav"));
}

// The wave files the programs make (signal sound, spoken items) read back as they were made;
// half a sample at the end is left out.
void TestWaveFile::madeSoundsReadBack()
{
    // Three whole 16-bit samples followed by a lone seventh byte 'x'.
    const QByteArray samples = QByteArray::fromHex("0100ff7f0080") + 'x';
    const auto sound = WaveFile::parse(WaveData::monoPcm16(samples, 22050));
    QVERIFY(sound);
    QCOMPARE(sound->format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(sound->format.channelCount(), 1);
    QCOMPARE(sound->format.sampleRate(), 22050);
    QCOMPARE(sound->samples, samples.left(6));
    // The made file is the 44-byte header and the six whole-sample bytes, so the odd byte never
    // reaches the file.
    QCOMPARE(WaveData::monoPcm16(samples, 22050).size(), 44 + 6);
}

QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
