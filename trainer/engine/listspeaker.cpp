/*
 * Decides whether a list without recordings gets spoken sounds and passes them to ListSpeech.
 * speak() starts the engine on first use, picks a voice through VoiceChoice with engine answers
 * cached per name, keeps a one-time notice for a replaced voice, and loads the items' UTF-8 texts.
 * When no voice or no words are available, it stops the speech instead.
 */
#include "trainer/engine/listspeaker.h"

#include "speech/speechengine.h"
#include "speech/speechtext.h"
#include "speech/voicechoice.h"

#include <utility>

namespace drill {

ListSpeaker::ListSpeaker(SpeechEngine &engine, const SpeechCache &cache)
    : m_engine(engine), m_maker(engine, cache), m_speech(m_maker)
{
}

QString ListSpeaker::takeNotice()
{
    // Hands over the notice and leaves it empty, so each notice reaches the status bar once.
    return std::exchange(m_notice, QString());
}

bool ListSpeaker::hasVoice(const QString &name)
{
    // The engine is asked about each voice name once; true and false answers are both cached.
    const auto known = m_voices.constFind(name);
    if (known != m_voices.cend())
        return *known;
    const bool has = m_engine.hasVoice(name);
    m_voices.insert(name, has);
    return has;
}

std::optional<SpeechVoice> ListSpeaker::voiceFor(int group)
{
    const VoiceChoice::Result choice =
        VoiceChoice::forGroup([this](const QString &name) { return hasVoice(name); }, m_settings, m_wordsFolder, group);
    // m_told remembers every replaced voice, so a second list in the same group sets no new
    // notice.
    if (!choice.unavailable.isEmpty() && !m_told.contains(choice.unavailable)) {
        m_told.append(choice.unavailable);
        m_notice = VoiceChoice::fallbackNotice(choice.unavailable);
    }
    return choice.voice;
}

bool ListSpeaker::speak(const QStringList &items, int group, const QString &scratchFolder)
{
    if (!enabled())
        return false;
    // Only the first call starts the engine; a failed start is kept and never retried, so every
    // later list gets no voice.
    if (!m_started)
        m_started = m_engine.start();
    const std::optional<SpeechVoice> voice = *m_started ? voiceFor(group) : std::nullopt;
    // stop() here ends sound-making for an earlier list, so it is not heard with this one.
    if (!voice) {
        m_speech.stop();
        return false;
    }
    QList<QByteArray> texts;
    texts.reserve(items.size());
    bool anything = false;
    for (const QString &item : items) {
        texts.append(SpeechText::utf8ForItem(item));
        anything = anything || !texts.last().isEmpty();
    }
    // A list with nothing to say (empty, or signs only) has no audio, as without speech.
    if (!anything) {
        m_speech.stop();
        return false;
    }
    m_speech.load(scratchFolder, texts, *voice);
    return true;
}

} // namespace drill
