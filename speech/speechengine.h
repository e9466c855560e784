#pragma once
// What the program asks of a speech synthesizer: to get ready, whether it has a voice, and
// the samples of a short text spoken in a voice at a pace. The engine behind it (eSpeak NG
// today) is chosen in one place, so another can be added without touching its users.
// Implementations may be called from several threads and serialize the calls themselves.
#include "common/speechsettings.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace drill {

// A voice and its pace: a voice name the engine knows ("en-us", "fr") and words per minute.
struct SpeechVoice
{
    QString name = QLatin1String(SpeechSettings::kDefaultVoice);
    int wordsPerMinute = SpeechSettings::kDefaultRate;

    bool operator==(const SpeechVoice &) const = default;
};

// Mono 16-bit samples (little-endian) at a sample rate, as a wave file's data chunk holds them.
struct SpokenSound
{
    int sampleRate = 0;
    QByteArray samples;

    double seconds() const { return sampleRate > 0 ? samples.size() / 2.0 / sampleRate : 0.0; }
    // The RIFF WAVE file of the sound: a 44-byte PCM header and the samples.
    QByteArray toWave() const;
};

class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;

    // Gets the engine ready; false when it cannot speak at all (library or voice data
    // missing). Calling it again after a success costs nothing.
    virtual bool start() = 0;
    // Whether the engine has the voice of this name.
    virtual bool hasVoice(const QString &name) = 0;
    // The samples of `utf8Text` said in `voice`; nothing when the engine could not say it.
    virtual std::optional<SpokenSound> synthesize(const QByteArray &utf8Text, const SpeechVoice &voice) = 0;

    // The engine the programs speak with.
    static std::unique_ptr<SpeechEngine> create();
};

} // namespace drill
