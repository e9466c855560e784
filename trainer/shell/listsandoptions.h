#pragma once
// Puts the list pages, the activity page with its option panels and steps, and the list
// audio (recordings, or speech for lists without them) into the main window: fills
// picProgram, fraProgHelp, picList and picEdit, and serves the window's calls for steps,
// list selection, option shortcuts and sign-in.
#include "speech/speechcache.h"
#include "trainer/ui/activitypage.h"
#include "trainer/engine/listaudio.h"
#include "trainer/engine/listspeaker.h"
#include "common/system/waveplayer.h"
#include "trainer/engine/runsettings.h"
#include "trainer/ui/listpages.h"
#include "trainer/shell/exercisecontroller.h"

#include <QObject>

#include <memory>
#include <optional>

namespace drill {

class ErrorSink;
class MainWindow;
class ReportAndCopy;
class SpeechEngine;

class ListsAndOptions : public QObject
{
    Q_OBJECT
public:
    ListsAndOptions(MainWindow &window, ErrorSink &errors);
    ~ListsAndOptions() override;

    ActivityPage &activityPage() { return *m_activity; }
    ListPages &listPages() { return *m_lists; }
    ListAudio &audio() { return *m_audio; }
    ListSpeaker &speaker() { return *m_speaker; }
    WavePlayer &player() { return m_player; }

    // The current list read again at the start of a run, with its recordings; nothing
    // after a failure, which has been reported.
    std::optional<RunList> readListForRun();
    // The list page's Copy button enters copy mode, and option changes ask the options gate.
    void attach(ReportAndCopy &reportAndCopy);
    // What a flash run takes from the lists and the audio.
    ExerciseController::Lists forExercises();

private:
    void connectHooks();
    void reportOutcome(const Outcome &outcome);

    MainWindow &m_window;
    ErrorSink &m_errors;
    std::unique_ptr<ListAudio> m_audio;
    // Speech for lists without recordings; the speaker's worker ends before the engine goes.
    std::unique_ptr<SpeechEngine> m_speechEngine;
    SpeechCache m_speechCache;
    std::unique_ptr<ListSpeaker> m_speaker;
    WavePlayer m_player;
    ActivityPage *m_activity = nullptr;
    ListPages *m_lists = nullptr;
};

} // namespace drill
