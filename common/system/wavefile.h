#pragma once
// Reads a RIFF WAVE file into an audio format and its sample bytes, so that a sound can be
// fed to the audio output and its exact length known. Plain PCM of 8, 16, 24 and 32 bits
// and 32-bit float are read (also in the extensible header); 24-bit samples are widened
// to 32 bits, the one layout the audio output lacks. Anything else is not a sound we play.
#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

namespace drill {

struct WaveSound
{
    QAudioFormat format;
    QByteArray samples;

    // Length of the samples on the audio clock.
    qint64 durationUs() const { return format.durationForBytes(qint32(samples.size())); }
};

namespace WaveFile {

// The sound in `bytes`, or nothing when they are no playable wave file. A data chunk
// cut short (a truncated file) gives the whole frames that are there.
std::optional<WaveSound> parse(const QByteArray &bytes);

// Reads and parses the file; nothing when it is missing, unreadable or not playable.
std::optional<WaveSound> read(const QString &path);

} // namespace WaveFile

} // namespace drill
