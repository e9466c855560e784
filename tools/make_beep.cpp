// Writes the trainer's signal sound: a short 880 Hz tone as a PCM WAV file (22050 Hz,
// 16-bit, mono) with soft edges so that it does not click.
//
// Usage: make_beep <output.wav>
#include "common/wavedata.h"
#include "common/wholefile.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <numbers>

using namespace drill;

namespace {

constexpr int kSampleRate = 22050;
constexpr double kSeconds = 0.15;
constexpr double kFrequency = 880.0;
constexpr double kAmplitude = 0.5;
constexpr double kEdgeSeconds = 0.005;

void appendLe16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

QByteArray samples()
{
    // 22050 × 0.15 = 3307.5, truncated to 3307 samples; the edge is 22050 × 0.005 = 110.25, so 110
    // samples.
    const int count = int(kSampleRate * kSeconds);
    const int edge = int(kSampleRate * kEdgeSeconds);
    QByteArray pcm;
    pcm.reserve(count * 2);
    for (int i = 0; i < count; ++i) {
        double gain = kAmplitude;
        // Gain climbs linearly from 0 to 0.5 over the first 110 samples and falls back toward zero
        // over the last ones.
        if (i < edge)
            gain *= double(i) / edge;
        else if (count - i < edge)
            gain *= double(count - i) / edge;
        const double v = gain * std::sin(2.0 * std::numbers::pi * kFrequency * i / kSampleRate);
        // Scaled to 16-bit signed with a peak of about 16384, then passed as its unsigned bit
        // pattern for the little-endian write.
        appendLe16(pcm, quint16(qint16(std::lround(v * 32767.0))));
    }
    return pcm;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_beep <output.wav>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // The samples go to WaveData::monoPcm16 with the rate; on failure, the system error is printed
    // and the exit code is 1.
    const Outcome written = WholeFile::replace(path, WaveData::monoPcm16(samples(), kSampleRate));
    if (!written) {
        std::fprintf(stderr, "make_beep: %s\n", qPrintable(written.systemError()));
        return 1;
    }
    return 0;
}
