#include "trainer/shell/drillo.h"

#include "common/inifile.h"
#include "common/installlayout.h"
#include "common/pathnames.h"
#include "common/storagesettings.h"
#include "common/ui/appearance.h"
#include "common/ui/prompts.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/shell/commandline.h"
#include "trainer/shell/companionlauncher.h"
#include "trainer/shell/exercisecontroller.h"
#include "trainer/shell/firststart.h"
#include "trainer/shell/listsandoptions.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/reportandcopy.h"
#include "trainer/shell/singleinstance.h"
#include "trainer/shell/titlescreen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>

#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#include <timeapi.h>
#endif

namespace drill {

namespace {
// The 1 ms resolution of the system timer: only Windows needs to be asked for it.
bool raiseTimerResolution()
{
#ifdef Q_OS_WIN
    return timeBeginPeriod(1) == TIMERR_NOERROR;
#else
    return false;
#endif
}

void releaseTimerResolution()
{
#ifdef Q_OS_WIN
    timeEndPeriod(1);
#endif
}
} // namespace

void Drillo::nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
}

Drillo::Drillo(Setup setup)
    : m_setup(std::move(setup))
    , m_errors(*this)
{
    m_session.storeLimit = m_setup.storeLimit;
    m_session.storeProbe = m_setup.storeProbe;
    if (m_setup.waiter) {
        m_waiter = m_setup.waiter;
    } else {
        m_ownWaiter = std::make_unique<EventLoopWaiter>();
        m_waiter = m_ownWaiter.get();
    }
    m_ticks = std::make_unique<TickSource>(*m_waiter);
    m_window = std::make_unique<MainWindow>(m_session, *m_ticks, m_errors);
    if (m_setup.prompter)
        m_window->setPrompter(m_setup.prompter);
    m_window->setDocumentSystem(m_setup.documents);
    connect(m_window.get(), &MainWindow::shutDownRequested, this, &Drillo::shutDown);

    // The parts fill the window's panels; the window drives them.
    m_reportAndCopy = new ReportAndCopy(*m_window, *m_waiter, m_errors);
    m_lists = new ListsAndOptions(*m_window, m_errors, *m_reportAndCopy);
    // The run's random order is seeded from the clock, as every start gives a fresh order.
    m_exercises = std::make_unique<ExerciseController>(*m_window, *m_waiter, *m_ticks, m_errors, *m_lists,
                                                       quint64(QDateTime::currentMSecsSinceEpoch()));
    m_window->setParts(*m_exercises, *m_lists, *m_reportAndCopy);
}

Drillo::~Drillo()
{
    m_font.unregister();
    if (m_timerResolution)
        releaseTimerResolution();
}

void Drillo::clearSurface() { m_window->display()->repaintBackground(); }

void Drillo::tickingOff() { m_window->run().tickingOff(); }

void Drillo::showMessage(const QString &message)
{
    m_window->prompter().warn(QString::fromLatin1(kProgramTitle), message);
}

void Drillo::signInPrompt() { m_window->signInPrompt(); }

// A "%" text ends the exercise as STOP does.
void Drillo::endExercise() { m_window->run().stopExercise(); }

void Drillo::backToMenu() { m_window->backToMenu(); }

Drillo::Started Drillo::start()
{
    // 1. One running copy.
    if (m_setup.singleInstance) {
        m_instance = std::make_unique<SingleInstance>(SingleInstance::keyFor(QStringLiteral("Drillo")));
        if (!m_instance->claim())
            return Started::AnotherCopyRuns;
        connect(m_instance.get(), &SingleInstance::raiseRequested, this, [this] {
            m_window->showFullScreen();
            m_window->raise();
            m_window->activateWindow();
        });
    }

    // 2 to 5. Folders: the report extension, work and words folders, the audio folder
    // (a value of another type counts as absent), and the development tree.
    const AudioPathResult audio =
        m_setup.configFolders.isEmpty() ? readAudioPath() : readAudioPath(m_setup.configFolders);
    m_session.folders = ProgramFolders::of(m_setup.programFolder, audio.error == 0 ? audio.path : QString(),
                                           CommandLine::selectsDevelopmentFolders(m_setup.commandLine));
    // A system installation's program folder is read-only: each user works in a folder of
    // their own (the development tree stays as it is).
    if (const InstallLayout layout = InstallLayout::read(m_session.folders.program);
        layout.isSystem() && !CommandLine::selectsDevelopmentFolders(m_setup.commandLine)) {
        m_session.folders.work = layout.workFolder(UserFolders::ofEnvironment());
        layout.prepareWorkFolder(m_session.folders.work);
    }

    // 6. Storage settings; missing values keep their defaults.
    IniFile settings;
    m_session.storage = readStorageSettings(settings, m_session.folders.program, false);

    // Text size and contrast of the widgets, contrast and announcing of the surface. The
    // surface chooses its own point sizes, so a larger text size leaves it as it is.
    const DisplaySettings display = Appearance::applyFromSettingsFile(m_session.folders.program, false);
    m_window->display()->setHighContrast(display.highContrast);
    m_window->display()->setAnnounceItems(display.announceItems);

    // 7. Seed the random numbers from the time of day.
    std::srand(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay()));

    // 8 and 9. Show the window and check the screen.
    MainWindow &w = *m_window;
    QScreen *screen = QGuiApplication::primaryScreen();
    w.showFullScreenWindow();
    if (!screen || screen->geometry().width() < kMinimumScreenWidth) {
        w.prompter().inform(QString::fromLatin1(kAttention), QString::fromLatin1(kScreenTooSmall));
        w.hide();
        return Started::ScreenTooSmall;
    }

    // 10 to 12. Full screen in the 320 x 200 scale; colour depth and palette.
    m_session.richColour = screen->depth() > 8;
    w.display()->setColours(Palette(m_session.richColour));

    // 13. The welcome panel on the very first start.
    const FirstStartMarker marker(m_setup.markerFolder);
    if (!marker.present()) {
        m_session.welcomeMark = true;
        marker.record();
    }

    // 14. The editor button only when the editor is installed.
    w.setEditorAvailable(QFileInfo::exists(Companion::editorProgram(m_session.folders.program)));

    // 15 to 17. Background, status bar and answer box are laid out with the window.
    w.display()->repaintBackground();

    // 18 and 19. The flash font and the title face.
    FlashFont::substituteSystemFaces();
    if (!m_font.registerFont(m_session.folders.program)) {
        m_errors.report(QString::fromLatin1(FlashFont::kCannotCreate));
        return Started::FontFailed;
    }
    w.setWindowTitle(QString::fromLatin1(ShellTexts::kProductTitle));

    // 20. Title screen and its pause.
    w.display()->measureBaselines();
    TitleInput title;
    title.titleFace = QString::fromLatin1(Faces::kFlash);
    const QString section = QString::fromLatin1(Settings::kSection);
    IniFile ini(Settings::filePath(m_session.folders.program, false), section);
    title.buildLine = TitleScreen::buildLine(ini.read(QString::fromLatin1(Settings::kBuildTrainer)),
                                             ini.read(QString::fromLatin1(Settings::kCopyright)));
    title.siteLine = TitleScreen::siteLine(ini.read(QString::fromLatin1(Settings::kSite)),
                                           ini.read(QString::fromLatin1(Settings::kComputer)));
    TitleScreen::draw(*w.display(), title);
    if (CommandLine::readTag(m_setup.commandLine, QString::fromLatin1(CommandLine::kNoDelayTag)).isEmpty())
        m_ticks->timedWait(kTitlePauseMs);
    if (m_session.shuttingDown)
        return Started::Running;
    w.showStatusPanels(false);

    // 21. Timer resolution.
    m_timerResolution = raiseTimerResolution();

    // 22. The list catalogue.
    w.pages().buildCatalogue();

    // 23. The first sign-in prompt.
    w.signInPrompt();
    return Started::Running;
}

void Drillo::shutDown()
{
    if (m_session.shuttingDown)
        return;
    m_session.shuttingDown = true;
    if (m_timerResolution) {
        releaseTimerResolution();
        m_timerResolution = false;
    }
    m_font.unregister();
    m_window->releaseSessionMarker();
    m_window->pages().clearAudio();
    m_ticks->stop();
    m_ticks->cancelWait();
    m_window->hide();
    QCoreApplication::exit(0);
}

} // namespace drill
