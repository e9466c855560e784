/*
 * Adds "Say it" and "Voice..." buttons to the master list window's panel. "Voice..." writes the
 * chosen voice through GroupVoices into the words folder. "Say it" picks a voice through
 * VoiceChoice from the settings file and the selected group, has SoundMaker write a wave file into
 * a temporary folder, and hands that file to the Player. attach builds the engine, cache and
 * player in an Owned block that the controls keep, while the constructor only takes references to
 * them. As a QObject child of the window, the controls are deleted with it.
 */
#include "listwright/groupspeechcontrols.h"

#include "common/groupvoices.h"
#include "common/speechsettings.h"
#include "common/storagesettings.h"
#include "common/system/waveplayer.h"
#include "common/ui/listeditorpanel.h"
#include "common/ui/prompts.h"
#include "listwright/masterlistwindow.h"
#include "speech/soundmaker.h"
#include "speech/speechcache.h"
#include "speech/speechengine.h"
#include "speech/speechtext.h"
#include "speech/voicechoice.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>

namespace drill {

namespace {

// Every "Say it" writes this same base name in the temporary folder, so each click replaces the
// last sound.
constexpr char kSpokenFile[] = "item";

} // namespace

// What attach() makes for the program, kept as long as the controls.
struct GroupSpeechControls::Owned
{
    std::unique_ptr<SpeechEngine> engine = SpeechEngine::create();
    SpeechCache cache;
    WavePlayer player;
};

GroupSpeechControls::GroupSpeechControls(MasterListWindow &window, Prompts &prompts, const QString &programFolder,
                                         const QString &wordsFolder, SpeechEngine &engine, const SpeechCache &cache,
                                         Player play)
    : QObject(&window)
    , m_window(window)
    , m_prompts(prompts)
    , m_programFolder(programFolder)
    , m_wordsFolder(wordsFolder)
    , m_engine(engine)
    , m_maker(std::make_unique<SoundMaker>(engine, cache))
    , m_play(std::move(play))
{
    auto *say = new QPushButton(QStringLiteral("Say it"), &window);
    say->setObjectName(QStringLiteral("cmdSayIt"));
    say->setToolTip(QStringLiteral("Hear the item on the current line spoken."));
    // Without focus, a click on the button leaves the cursor in the item box, and sayIt reads that
    // cursor's line.
    say->setFocusPolicy(Qt::NoFocus); // the cursor stays on its line in the item box
    auto *voice = new QPushButton(QStringLiteral("Voice..."), &window);
    voice->setObjectName(QStringLiteral("cmdVoice"));
    voice->setToolTip(QStringLiteral("Choose the voice that speaks the lists of the selected group."));
    window.panel()->extrasLayout()->addWidget(say);
    window.panel()->extrasLayout()->addWidget(voice);
    connect(say, &QPushButton::clicked, this, &GroupSpeechControls::sayIt);
    connect(voice, &QPushButton::clicked, this, &GroupSpeechControls::chooseVoice);
}

GroupSpeechControls::~GroupSpeechControls() = default;

GroupSpeechControls *GroupSpeechControls::attach(MasterListWindow &window, Prompts &prompts,
                                                 const QString &programFolder, const QString &wordsFolder)
{
    // The lambda holds a reference to the heap Owned block, whose address does not change when the
    // pointer moves into m_owned.
    auto owned = std::make_unique<Owned>();
    Owned &o = *owned;
    auto *controls = new GroupSpeechControls(window, prompts, programFolder, wordsFolder, *o.engine, o.cache,
                                             [&o](const QString &path) { o.player.play(path, false); });
    controls->m_owned = std::move(owned);
    return controls;
}

void GroupSpeechControls::chooseVoice()
{
    const int group = m_window.selectedGroup();
    // A group of 0 or below means none is selected, and nothing is asked.
    if (group <= 0)
        return;
    GroupVoices voices(m_wordsFolder);
    // The group's current voice is offered as the default text, ready to edit.
    const std::optional<QString> answer = m_prompts.askText(QLatin1String(kVoiceTitle), QLatin1String(kVoicePrompt),
                                                            voices.voiceOf(group), Prompts::Entry::Plain);
    if (!answer)
        return;
    const QString name = answer->trimmed();
    // A voice this computer lacks is refused; where speech cannot start at all, it is kept
    // for the computers that have it.
    if (!name.isEmpty() && m_engine.start() && !m_engine.hasVoice(name)) {
        m_prompts.tell(QLatin1String(kVoiceTitle), QString::fromLatin1(kNoSuchVoice).arg(name), Prompts::Icon::Warning);
        return;
    }
    // A failed write is reported together with the system's error text.
    if (const Outcome written = voices.setVoice(group, name); !written)
        m_prompts.tell(QLatin1String(kVoiceTitle), QLatin1String(kVoiceNotWritten) + written.systemError(),
                       Prompts::Icon::Warning);
}

void GroupSpeechControls::sayIt()
{
    // The text of the block under the cursor is the current line, even when a selection spans
    // several lines.
    const QString item = m_window.panel()->itemBox()->textCursor().block().text();
    const QByteArray text = SpeechText::utf8ForItem(item);
    // A line that yields no speech text does nothing.
    if (text.isEmpty())
        return;
    const IniFile settings(Settings::filePath(m_programFolder, false), QLatin1String(Settings::kSection));
    const VoiceChoice::Result choice =
        m_engine.start() ? VoiceChoice::forGroup([this](const QString &name) { return m_engine.hasVoice(name); },
                                                 SpeechSettings::read(settings), m_wordsFolder, m_window.selectedGroup())
                         : VoiceChoice::Result{};
    if (!choice.voice) {
        m_prompts.tell(QLatin1String(kVoiceTitle), QLatin1String(kNoSpeech), Prompts::Icon::Warning);
        return;
    }
    // A wanted voice was missing and another was used; the teacher is told, and the item is still
    // spoken.
    if (!choice.unavailable.isEmpty())
        m_prompts.tell(QLatin1String(kVoiceTitle), VoiceChoice::fallbackNotice(choice.unavailable),
                       Prompts::Icon::Information);
    // The temporary folder is made on first use and kept for the life of the controls;
    // QTemporaryDir removes it by default when it is destroyed.
    if (!m_sounds)
        m_sounds = std::make_unique<QTemporaryDir>();
    const QString sound = m_sounds->filePath(QLatin1String(kSpokenFile));
    // Nothing plays if the folder could not be made or the wave file was not written. The Player
    // gets the path without ".wav".
    if (m_sounds->isValid() && m_maker->place(text, *choice.voice, sound + QStringLiteral(".wav")))
        m_play(sound);
}

} // namespace drill
