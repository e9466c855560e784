/*
 * Sits between the main window and the list, activity and audio parts. It builds the list audio,
 * the speech engine and speaker, the activity page and the list pages. It serves as the callback
 * target of both pages (options saving, prompts, status text, the Go button) and as the exercise
 * controller's source of lists and sounds. Session state such as the options, step, activity code
 * and update flag is shared by reference with the pages. buildCatalogue must run once start-up has
 * fixed the folders, because construction happens earlier with the folders as they were then.
 */
#include "trainer/shell/listsandoptions.h"

#include "common/speechsettings.h"
#include "common/storagesettings.h"
#include "common/studentfolder.h"
#include "speech/speechengine.h"
#include "trainer/engine/errorsink.h"
#include "trainer/ui/flashdisplay.h"
#include "common/ui/listeditorpanel.h"
#include "common/ui/prompts.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/reportandcopy.h"
#include "trainer/shell/session.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace drill {

namespace {
// The flash measure of the editor: the plain text style, the last the flash falls back to,
// so that every item the editor accepts can be shown.
constexpr int kMeasureStyle = 1;
// Told when a save of the options wrote over a change made on another computer where the
// same student is signed in.
constexpr char kOptionsChangedElsewhere[] =
    "The options of this list were changed on another computer where you are signed in; your choices were saved over them.";
} // namespace

// The window is the parent, so Qt deletes this object with the window.
ListsAndOptions::ListsAndOptions(MainWindow &window, ErrorSink &errors, ReportAndCopy &reportAndCopy)
    : QObject(&window), m_window(window), m_errors(errors), m_reportAndCopy(reportAndCopy)
{
    Session &session = window.session();
    // These folders are the ones at construction; buildCatalogue sets them again after start-up.
    m_audio = std::make_unique<ListAudio>(session.folders.audio, session.folders.work);
    m_audio->setMessageSink([this](const QString &text, const QString &title) { m_window.prompter().warn(title, text); });
    m_speechEngine = SpeechEngine::create();
    m_speaker = std::make_unique<ListSpeaker>(*m_speechEngine, m_speechCache);

    const ActivityPage::Places places{window.activityLabel(), window.optionPanel(0), window.optionPanel(1),
                                      window.activityHelpPanel()};
    // This object is passed twice, once for each callback role the page needs; the page is its
    // child.
    m_activity = new ActivityPage(places, session.options, session.step, session.activityCode, *this, *this, this);
    m_lists = new ListPages(window.listPanel(), window.editPanel(), *m_audio, session.options, *this, this);
    m_lists->loader().setSpeaker(m_speaker.get());

    OptionPanels &panels = m_activity->panels();
    // The panels receive a pointer to the session's update flag and set it directly.
    panels.setUpdateFlag(&session.updateFlag);
    connect(&panels, &OptionPanels::listRequested, this, [this] { m_lists->showListSelection(); });
}

ListsAndOptions::~ListsAndOptions() = default;

void ListsAndOptions::reportErrors(const Outcome &outcome)
{
    // Each error is reported in turn, and each may trigger its own follow-up action.
    for (const ErrorText &e : outcome.errors())
        m_errors.report(e.text, e.systemError);
}

ActivityPage::ListFacts ListsAndOptions::currentList() const
{
    const CurrentList &c = m_lists->current();
    return ActivityPage::ListFacts{c.type, c.audio, c.caption};
}

void ListsAndOptions::prepareWindow()
{
    const Session &session = m_window.session();
    m_window.display()->repaintBackground();
    m_window.run().setPointsToday(session.pointsTodayTenths);
    m_window.setStopShown(false);
    // The list pages' edit-copy button is shown only for the Recite and Spelling activities.
    m_lists->setEditCopyShown(session.activityCode == Activity::Recite || session.activityCode == Activity::Spelling);
}

void ListsAndOptions::showPage()
{
    m_window.setActivityPageShown(true);
    m_window.listPanel()->hide();
    // A voice replaced while the list loaded is told with the page, once the window has
    // finished putting the page up (which empties the message panel).
    if (const QString notice = m_speaker->takeNotice(); !notice.isEmpty())
        QTimer::singleShot(0, this, [this, notice] { m_window.setStatusMessage(notice); });
}

QString ListsAndOptions::writeOptions()
{
    Session &session = m_window.session();
    // Without an options file nothing is saved, and the empty string means no error.
    if (!session.optionsFile)
        return QString();
    const QString error = session.optionsFile->save(session.options);
    // The overwrite notice appears only after a successful save; an error text is returned for the
    // caller to show.
    if (error.isEmpty() && session.optionsFile->lastSaveOverwroteChange())
        m_window.prompter().inform(QLatin1String(kAttention), QLatin1String(kOptionsChangedElsewhere));
    return error;
}

bool ListsAndOptions::optionChangeAllowed() { return m_reportAndCopy.optionChangeAllowed(); }

void ListsAndOptions::showSaveError(const QString &text)
{
    m_window.prompter().warn(QLatin1String(kAttention), text);
}

QString ListsAndOptions::setStatusMessage(const QString &text) { return m_window.setStatusMessage(text); }

bool ListsAndOptions::confirm(const QString &question)
{
    // The box is placed at a third of the window's size; a 1920 x 1080 window puts it at 640, 360.
    return m_window.prompter().confirm(question, QPoint(m_window.width() / 3, m_window.height() / 3));
}

void ListsAndOptions::message(ListPages::Icon icon, const QString &text)
{
    m_window.prompter().tell(QLatin1String(kAttention), text, icon);
}

// Drillo connects this signal to its shutDown.
void ListsAndOptions::fatal() { emit m_window.shutDownRequested(); }

void ListsAndOptions::hideActivityPage() { m_window.setActivityPageShown(false); }

void ListsAndOptions::showToolbar(bool shown) { m_window.setToolbarShown(shown); }

void ListsAndOptions::listChosen() { m_activity->listChosen(); }

void ListsAndOptions::listLoaded()
{
    m_activity->refreshPanels();
    m_activity->panels().showNoAudioNotice(m_lists->current().audioNotice);
}

void ListsAndOptions::setGoEnabled(bool enabled) { m_window.setGoEnabled(enabled); }

void ListsAndOptions::newListStarted()
{
    // A new list starts with the Spelling panel's Randomize on NO.
    m_window.session().options.setValue(OptionTable::SpellingRandomize, 0);
    // The panels are refreshed so the reset Randomize shows at once.
    m_activity->refreshPanels();
}

int ListsAndOptions::itemWidth(const QString &item) const { return m_window.display()->textWidth(item, kMeasureStyle); }

void ListsAndOptions::copyRequested()
{
    QList<CopyPage::Entry> entries;
    // The copy page gets the list menu's captions and numbers in menu order.
    for (const ListMenuEntry &e : m_lists->menu().entries)
        entries.append(CopyPage::Entry{e.caption, e.number});
    m_reportAndCopy.copyButton(entries);
}

void ListsAndOptions::buildCatalogue()
{
    // Start-up has fixed the folders by now.
    const ProgramFolders &folders = m_window.session().folders;
    // The constructor ran before start-up changed the folders, for example the per-user work
    // folder of a system installation, so they are applied again here.
    m_audio->setFolders(folders.audio, folders.work);
    m_speaker->setWordsFolder(folders.words);
    // Speech settings come from the program's settings file, in the same section as the title
    // lines.
    m_speaker->setSettings(SpeechSettings::read(
        IniFile(Settings::filePath(folders.program, false), QLatin1String(Settings::kSection))));
    m_lists->setWordsFolder(folders.words);
    m_lists->buildCatalogue();
}

void ListsAndOptions::startSession(const Session &s)
{
    // No options file is passed here; loadCurrentList passes the session's file and then loads the
    // remembered list.
    m_lists->startSession(s.studentFolder, s.studentName, s.studentIni, nullptr);
}

bool ListsAndOptions::loadCurrentList(const Session &s)
{
    m_lists->startSession(s.studentFolder, s.studentName, s.studentIni, s.optionsFile.get());
    return m_lists->loadRememberedList();
}

void ListsAndOptions::chooseActivity(int menuEntry) { m_activity->choose(menuEntry); }

void ListsAndOptions::arrowKey(bool next)
{
    // The arrow key does nothing unless the step arrow for that direction is on screen.
    if (!m_window.isShowing(m_activity->stepArrow(next)))
        return;
    if (next)
        m_activity->nextStep();
    else
        m_activity->previousStep();
}

void ListsAndOptions::showListSelection() { m_lists->showListSelection(); }

void ListsAndOptions::focusSlider(int reciteIndex, int spellingIndex)
{
    // The recite slider is used when option panel 0 is showing, the spelling slider otherwise;
    // focus moves only if that slider is visible.
    const int index = m_window.isShowing(m_window.optionPanel(0)) ? reciteIndex : spellingIndex;
    if (QWidget *slider = m_activity->panels().slider(index); m_window.isShowing(slider))
        slider->setFocus();
}

void ListsAndOptions::cycleOption(int optionIndex)
{
    // Key 4 cycles Randomize Flash of whichever panel is on screen.
    m_activity->panels().cycleOption(optionIndex);
    // The spelling panel's Randomize is cycled as well when the recite one is.
    if (optionIndex == OptionTable::ReciteRandomize)
        m_activity->panels().cycleOption(OptionTable::SpellingRandomize);
}

bool ListsAndOptions::editorTakesKeys() const { return m_window.isShowing(m_lists->editor()->itemBox()); }

void ListsAndOptions::clearAudio()
{
    // Speech in progress is cleaned up first; only otherwise, and only for a list with audio, is
    // the recorded audio cleaned up.
    if (m_speaker->speaking())
        m_speaker->cleanUp();
    else if (m_lists->current().audio)
        m_audio->cleanUp();
}

std::optional<RunList> ListsAndOptions::readAgain()
{
    // A failed load returns nothing; the loader has already reported it.
    if (!m_lists->loadCurrentList(true))
        return std::nullopt;
    const CurrentList &c = m_lists->current();
    return RunList{c.type, c.items, c.audio};
}

int ListsAndOptions::listNumber() const { return m_lists->current().number; }

// The signal sound is played without waiting for it to end.
void ListsAndOptions::playSignal() { m_player.play(m_audio->signalSoundPath(), false); }

void ListsAndOptions::playRecording(int itemIndex, bool wait)
{
    // A spoken item not made yet is made now, so it is never skipped.
    m_speaker->prepare(itemIndex);
    // The wait flag passes straight to the player, so a waiting call returns after the recording
    // ends.
    m_player.play(m_audio->recordingPath(itemIndex), wait);
}

} // namespace drill
