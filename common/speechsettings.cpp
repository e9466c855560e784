/*
 * Turns the speech keys of the settings section into a SpeechSettings and keeps each default where
 * a key is missing or unusable; isYes ignores surrounding spaces and letter case.
 */
#include "common/speechsettings.h"

#include "common/storagesettings.h"

namespace drill {

bool SpeechSettings::isYes(const QString &text)
{
    return text.trimmed().compare(QLatin1String(kYes), Qt::CaseInsensitive) == 0;
}

SpeechSettings SpeechSettings::read(const IniFile &settings)
{
    SpeechSettings s;
    s.speakWithoutRecordings = isYes(settings.read(QLatin1String(Settings::kSpeakWithoutRecordings)));
    const QString voice = settings.read(QLatin1String(Settings::kSpeechVoice)).trimmed();
    if (!voice.isEmpty())
        s.voice = voice;
    bool ok = false;
    const int rate = settings.read(QLatin1String(Settings::kSpeechRate)).trimmed().toInt(&ok);
    // Zero, a negative number or non-numeric text keeps the default pace.
    if (ok && rate > 0)
        s.wordsPerMinute = rate;
    return s;
}

} // namespace drill
