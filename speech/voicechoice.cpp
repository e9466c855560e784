/*
 * Picks a group's voice, else the settings voice, and falls back once to the default voice when
 * the engine lacks it, reporting which voice was replaced.
 */
#include "speech/voicechoice.h"

#include "common/groupvoices.h"

namespace drill {

namespace VoiceChoice {

Result forGroup(const std::function<bool(const QString &)> &hasVoice, const SpeechSettings &settings,
                const QString &wordsFolder, int group)
{
    QString wanted = GroupVoices(wordsFolder).voiceOf(group);
    if (wanted.isEmpty())
        wanted = settings.voice;
    if (hasVoice(wanted))
        return {SpeechVoice{wanted, settings.wordsPerMinute}, QString()};
    const QString fallback = QLatin1String(SpeechSettings::kDefaultVoice);
    // No second try when the wanted voice already is the default; either way no voice results,
    // with nothing named as replaced.
    if (wanted == fallback || !hasVoice(fallback))
        return {std::nullopt, QString()};
    return {SpeechVoice{fallback, settings.wordsPerMinute}, wanted};
}

QString fallbackNotice(const QString &voice)
{
    // Short enough for the status bar's message panel.
    return QStringLiteral("No voice \"") + voice + QStringLiteral("\": using ")
           + QLatin1String(SpeechSettings::kDefaultVoice);
}

} // namespace VoiceChoice

} // namespace drill
