#pragma once
// The master list editor's speech: "Voice..." gives the selected group a voice of its own
// (kept in "VOICES.INI" beside the group files, where the trainer reads it), and "Say it"
// speaks the item on the current line of the item box in the voice the trainer would use
// for that group. The two buttons sit in the editing panel's bottom row.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;
class QTemporaryDir;

namespace drill {

class Prompts;
class MasterListWindow;
class SoundMaker;
class SpeechCache;
class SpeechEngine;

class GroupSpeechControls : public QObject
{
    Q_OBJECT
public:
    static constexpr char kVoiceTitle[] = "Voice";
    static constexpr char kVoicePrompt[] =
        "Enter the voice for the lists of this group (for example en-us, fr or de). "
        "Leave it empty to use the voice of the settings file.";
    static constexpr char kNoSuchVoice[] = "There is no voice \"%1\" on this computer.";
    static constexpr char kVoiceNotWritten[] = "The voice could not be written: ";
    static constexpr char kNoSpeech[] = "Speech is not available on this computer.";

    // Plays a wave file given without ".wav", without waiting.
    using Player = std::function<void(const QString &path)>;

    // `programFolder` holds the settings file (voice and pace), `wordsFolder` the group files.
    GroupSpeechControls(MasterListWindow &window, Prompts &prompts, const QString &programFolder,
                        const QString &wordsFolder, SpeechEngine &engine, const SpeechCache &cache, Player play);
    ~GroupSpeechControls() override;

    // The program's own: its speech engine, the user's cache of spoken sounds and the wave
    // player; owned by the window.
    static GroupSpeechControls *attach(MasterListWindow &window, Prompts &prompts, const QString &programFolder,
                                       const QString &wordsFolder);

    // "Voice...": asks for the selected group's voice and keeps it.
    void chooseVoice();
    // "Say it": speaks the item on the item box's current line.
    void sayIt();

private:
    struct Owned;

    MasterListWindow &m_window;
    Prompts &m_prompts;
    QString m_programFolder;
    QString m_wordsFolder;
    SpeechEngine &m_engine;
    std::unique_ptr<SoundMaker> m_maker;
    Player m_play;
    std::unique_ptr<QTemporaryDir> m_sounds;
    std::unique_ptr<Owned> m_owned;
};

} // namespace drill
