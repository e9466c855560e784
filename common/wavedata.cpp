#include "common/wavedata.h"

#include <QtEndian>

namespace drill {

namespace {

void putLe32(QByteArray &bytes, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    bytes.append(b, 4);
}

void putLe16(QByteArray &bytes, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    bytes.append(b, 2);
}

} // namespace

namespace WaveData {

QByteArray monoPcm16(const QByteArray &samples, int sampleRate)
{
    constexpr quint16 kChannels = 1;
    constexpr quint16 kBits = 16;
    const quint32 dataBytes = quint32(samples.size() & ~qsizetype(1));
    QByteArray wave;
    wave.reserve(44 + qsizetype(dataBytes));
    wave.append("RIFF", 4);
    putLe32(wave, 36 + dataBytes);
    wave.append("WAVEfmt ", 8);
    putLe32(wave, 16);
    putLe16(wave, 1); // PCM
    putLe16(wave, kChannels);
    putLe32(wave, quint32(sampleRate));
    putLe32(wave, quint32(sampleRate) * kChannels * kBits / 8);
    putLe16(wave, kChannels * kBits / 8);
    putLe16(wave, kBits);
    wave.append("data", 4);
    putLe32(wave, dataBytes);
    wave.append(samples.constData(), dataBytes);
    return wave;
}

} // namespace WaveData

} // namespace drill
