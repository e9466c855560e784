#pragma once
// Makes the sound of one spoken text as a wave file at a chosen place: from the cache when
// it was made before, otherwise by the engine, keeping the new sound in the cache. The
// file appears at its place whole, under a temporary name first, so a player never reads
// part of it.
#include "speech/speechcache.h"
#include "speech/speechengine.h"

#include <QByteArray>
#include <QString>

namespace drill {

class SoundMaker
{
public:
    SoundMaker(SpeechEngine &engine, const SpeechCache &cache);

    // Puts the sound of `utf8Text` said in `voice` at `destination`; false when there is
    // nothing to say or the engine could not say it (the place is then left empty).
    bool place(const QByteArray &utf8Text, const SpeechVoice &voice, const QString &destination);

    // Holds the cache within its bound.
    void trimCache() const { m_cache.trim(); }

    SpeechEngine &engine() { return m_engine; }

private:
    SpeechEngine &m_engine;
    const SpeechCache &m_cache;
};

} // namespace drill
