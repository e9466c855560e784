#pragma once
// The speech engine on eSpeak NG, in the program's own process: text in, 16-bit samples
// out, no sound server or network. The library keeps one state per process, so every
// engine object shares it: calls are serialized, the first start() decides the voice data
// folder, and a voice or pace is set only when it changes.
#include "speech/speechengine.h"

namespace drill {

class EspeakEngine : public SpeechEngine
{
public:
    // `dataFolder` holds the voice data; empty: where the library looks by default
    // ($ESPEAK_DATA_PATH, then its installed data).
    explicit EspeakEngine(const QString &dataFolder = QString());

    bool start() override;
    bool hasVoice(const QString &name) override;
    std::optional<SpokenSound> synthesize(const QByteArray &utf8Text, const SpeechVoice &voice) override;

    // The pace the library accepts, in words per minute.
    static constexpr int kSlowest = 80;
    static constexpr int kFastest = 450;

private:
    QString m_dataFolder;
};

} // namespace drill
