#include "common/system/wavefile.h"

#include <QFile>

namespace drill {

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
// Longest file read: far beyond any recording of a word, small enough to hold in memory.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Little-endian numbers from the bytes at `at`, which the caller has checked lie inside.
// Assembled byte by byte: the compiler cannot prove the bounds of an unaligned load from
// a byte array's data and warns about one.
quint16 le16(const QByteArray &b, qsizetype at)
{
    return quint16(uchar(b.at(at)) | uchar(b.at(at + 1)) << 8);
}

quint32 le32(const QByteArray &b, qsizetype at)
{
    return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

std::optional<QAudioFormat::SampleFormat> sampleFormat(quint16 tag, int bits)
{
    if (tag == kFormatPcm) {
        switch (bits) {
        case 8:
            return QAudioFormat::UInt8;
        case 16:
            return QAudioFormat::Int16;
        case 24:
        case 32:
            return QAudioFormat::Int32;
        default:
            return std::nullopt;
        }
    }
    if (tag == kFormatFloat && bits == 32)
        return QAudioFormat::Float;
    return std::nullopt;
}

// 24-bit little-endian samples as the upper three bytes of 32-bit ones.
QByteArray widen24(const QByteArray &samples)
{
    const qsizetype count = samples.size() / 3;
    QByteArray out(count * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        out[4 * i] = 0;
        out[4 * i + 1] = samples[3 * i];
        out[4 * i + 2] = samples[3 * i + 1];
        out[4 * i + 3] = samples[3 * i + 2];
    }
    return out;
}

} // namespace

namespace WaveFile {

std::optional<WaveSound> parse(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<QAudioFormat> format;
    int bits = 0;
    int blockAlign = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size())
                return std::nullopt;
            quint16 tag = le16(bytes, body);
            const int channels = le16(bytes, body + 2);
            const int rate = int(le32(bytes, body + 4));
            blockAlign = le16(bytes, body + 12);
            bits = le16(bytes, body + 14);
            // The extensible header names the real format in the first two bytes of its
            // sub-format identifier.
            if (tag == kFormatExtensible) {
                if (size < 40 || body + 26 > bytes.size())
                    return std::nullopt;
                tag = le16(bytes, body + 24);
            }
            const auto sample = sampleFormat(tag, bits);
            if (!sample || channels < 1 || rate < 1 || blockAlign != channels * bits / 8)
                return std::nullopt;
            QAudioFormat f;
            f.setSampleFormat(*sample);
            f.setChannelCount(channels);
            f.setSampleRate(rate);
            format = f;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            const qsizetype available = qMin<qsizetype>(size, bytes.size() - body);
            QByteArray samples = bytes.mid(body, available - available % blockAlign);
            if (bits == 24)
                samples = widen24(samples);
            return WaveSound{*format, samples};
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<WaveSound> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return std::nullopt;
    return parse(file.readAll());
}

} // namespace WaveFile

} // namespace drill
