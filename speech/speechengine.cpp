/*
 * Builds wave files from sounds and fixes eSpeak NG as the engine that create() hands out.
 */
#include "speech/speechengine.h"

#include "speech/espeakengine.h"

#include "common/wavedata.h"

namespace drill {

QByteArray SpokenSound::toWave() const
{
    return WaveData::monoPcm16(samples, sampleRate);
}

std::unique_ptr<SpeechEngine> SpeechEngine::create()
{
    return std::make_unique<EspeakEngine>();
}

} // namespace drill
