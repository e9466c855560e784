/*
 * Turns a text and voice into a wave file at a destination: it tries the cache first, then the
 * engine, and keeps a new sound in the cache before linking or copying it out. It writes the file
 * directly only when the cache cannot keep it.
 */
#include "speech/soundmaker.h"

#include "speech/soundfile.h"

namespace drill {

SoundMaker::SoundMaker(SpeechEngine &engine, const SpeechCache &cache) : m_engine(engine), m_cache(cache) {}

bool SoundMaker::place(const QByteArray &utf8Text, const SpeechVoice &voice, const QString &destination)
{
    if (utf8Text.isEmpty())
        return false;
    // A cached file that cannot be placed falls through to synthesis rather than failing.
    if (const QString kept = m_cache.find(utf8Text, voice); !kept.isEmpty() && SoundFile::placeCopy(kept, destination))
        return true;
    const std::optional<SpokenSound> sound = m_engine.synthesize(utf8Text, voice);
    if (!sound)
        return false;
    const QByteArray wave = sound->toWave();
    if (const QString kept = m_cache.store(utf8Text, voice, wave); !kept.isEmpty() && SoundFile::placeCopy(kept, destination))
        return true;
    // No cache to keep it in: the sound goes straight to its place.
    return SoundFile::writeWhole(destination, wave);
}

} // namespace drill
