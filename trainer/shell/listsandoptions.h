#pragma once
// Puts the list pages, the activity page with its option panels and steps, and the list
// audio (recordings, or speech for lists without them) into the main window: fills
// picProgram, fraProgHelp, picList and picEdit; serves the window as its ShellPages (steps,
// list selection, option shortcuts, sign-in) and the runs with their lists and sounds.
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

class ListsAndOptions : public QObject,
                        public ShellPages,
                        public ExerciseController::Lists,
                        private ActivityPage::Host,
                        private OptionPanels::Host,
                        private ListPages::Host
{
    Q_OBJECT
public:
    // The list page's Copy button enters copy mode of `reportAndCopy`, and option changes
    // ask its options gate.
    ListsAndOptions(MainWindow &window, ErrorSink &errors, ReportAndCopy &reportAndCopy);
    ~ListsAndOptions() override;

    ActivityPage &activityPage() { return *m_activity; }
    ListPages &listPages() { return *m_lists; }
    ListAudio &audio() { return *m_audio; }
    ListSpeaker &speaker() { return *m_speaker; }
    WavePlayer &player() { return m_player; }

    // ShellPages
    void buildCatalogue() override;
    void startSession(const Session &session) override;
    bool loadCurrentList(const Session &session) override;
    void chooseActivity(int menuEntry) override;
    void arrowKey(bool next) override;
    void showListSelection() override;
    void focusSlider(int reciteIndex, int spellingIndex) override;
    void cycleOption(int optionIndex) override;
    bool editorTakesKeys() const override;
    void clearAudio() override;

    // ExerciseController::Lists: the current list read again at the start of a run, with
    // its recordings (nothing after a failure, which has been reported), and its sounds.
    std::optional<RunList> readAgain() override;
    int listNumber() const override;
    void playSignal() override;
    void playRecording(int itemIndex, bool wait) override;

private:
    // ActivityPage::Host
    ActivityPage::ListFacts currentList() const override;
    void prepareWindow() override;
    void showPage() override;

    // OptionPanels::Host
    QString writeOptions() override;
    bool optionChangeAllowed() override;
    void showSaveError(const QString &text) override;

    // ListPages::Host
    QString setStatusMessage(const QString &text) override;
    void reportErrors(const Outcome &outcome) override;
    bool confirm(const QString &question) override;
    void message(ListPages::Icon icon, const QString &text) override;
    void fatal() override;
    void hideActivityPage() override;
    void showToolbar(bool shown) override;
    void listChosen() override;
    void listLoaded() override;
    void setGoEnabled(bool enabled) override;
    void newListStarted() override;
    int itemWidth(const QString &item) const override;
    void copyRequested() override;

    MainWindow &m_window;
    ErrorSink &m_errors;
    ReportAndCopy &m_reportAndCopy;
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
