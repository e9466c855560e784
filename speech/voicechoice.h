#pragma once
// The voice a list is said in: the voice of its group when the group has its own
// ("VOICES.INI" in the words folder), else the voice of the settings file, at the settings
// file's pace. A voice the engine lacks gives way to the default voice, once; when the
// engine lacks that too, there is no voice.
#include "common/speechsettings.h"
#include "speech/speechengine.h"

#include <QString>

#include <functional>
#include <optional>

namespace drill {

namespace VoiceChoice {

struct Result
{
    std::optional<SpeechVoice> voice; // nothing: the list cannot be said
    QString unavailable;              // the voice that was wanted and replaced, if any
};

// `hasVoice` tells whether the engine has a voice of that name.
Result forGroup(const std::function<bool(const QString &)> &hasVoice, const SpeechSettings &settings,
                const QString &wordsFolder, int group);

// The line that tells the teacher a voice was replaced by the default voice.
QString fallbackNotice(const QString &voice);

} // namespace VoiceChoice

} // namespace drill
