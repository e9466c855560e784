#pragma once
// Speaks the lists that have no recordings, when the settings file asks for it: the sounds
// of a list's items are made in the scratch folder as the numbered wave files the player
// already plays, so a run plays them as it plays recordings. The voice is chosen as
// speech/voicechoice.h says; a voice replaced by the default one gives a line for the
// status bar; an engine that cannot start leaves every list silent, as without the setting.
#include "common/speechsettings.h"
#include "speech/listspeech.h"
#include "speech/soundmaker.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace drill {

class SpeechCache;
class SpeechEngine;

class ListSpeaker
{
public:
    ListSpeaker(SpeechEngine &engine, const SpeechCache &cache);

    void setSettings(const SpeechSettings &settings) { m_settings = settings; }
    const SpeechSettings &settings() const { return m_settings; }
    void setWordsFolder(const QString &folder) { m_wordsFolder = folder; }

    // The settings file asks for lists without recordings to be spoken.
    bool enabled() const { return m_settings.speakWithoutRecordings; }

    // Makes the sounds of the items of a list of `group` in `scratchFolder`: true when the
    // items will be heard (the first one is in place already); false when nothing can be
    // said (no engine, no voice, or no item with words).
    bool speak(const QStringList &items, int group, const QString &scratchFolder);
    // The scratch folder holds sounds made here.
    bool speaking() const { return m_speech.active(); }
    // Recordings take the scratch folder, or the list has nothing to say: stop making sounds.
    void stop() { m_speech.stop(); }
    // Before item k is played: its sound is in place, or it has none.
    void prepare(int itemIndex) { m_speech.ensure(itemIndex); }
    // At shut-down: the sounds made here leave the scratch folder.
    void cleanUp() { m_speech.cleanUp(); }

    // A line for the status bar when a voice had to be replaced, told once per voice;
    // empty otherwise. Taking it clears it.
    QString takeNotice();

    ListSpeech &speech() { return m_speech; }

private:
    std::optional<SpeechVoice> voiceFor(int group);
    bool hasVoice(const QString &name);

    SpeechEngine &m_engine;
    SoundMaker m_maker;
    ListSpeech m_speech;
    SpeechSettings m_settings;
    QString m_wordsFolder;
    std::optional<bool> m_started;
    QMap<QString, bool> m_voices;
    QStringList m_told;
    QString m_notice;
};

} // namespace drill
