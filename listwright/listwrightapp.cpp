/*
 * Runs the editor's start-up sequence. start() builds the drive window, stops when the primary
 * screen is smaller than 800x600, and connects the drive window's choose, cancel and help signals.
 * Choosing a place for the lists calls openMainWindow, which builds the main window over a
 * GroupStore for the words folder and the chosen distribution folder, adds the speech controls,
 * loads the group catalogue and then hides the drive window. Every way out is reported through
 * finished(code), which the caller turns into the program's exit code, and showHelp serves both
 * windows.
 */
#include "listwright/listwrightapp.h"

#include "common/pathnames.h"
#include "listwright/distributiondrive.h"
#include "listwright/drivewindow.h"
#include "listwright/groupspeechcontrols.h"
#include "listwright/groupstore.h"
#include "listwright/masterlistwindow.h"
#include "listwright/programtexts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace drill {

namespace {

constexpr char kConstructionWord[] = "FABRICATE";
constexpr char kScreenTooSmall[] =
    "You must have a screen resolution of 800x600 or greater to run this application.";
constexpr char kHelpFailed[] = "Could not display Help: ";
constexpr int kHideDriveWindowMs = 100;

} // namespace

bool ListwrightApp::isConstructionMode(const QStringList &arguments)
{
    // Drops the program name and joins the rest with spaces, so {"app", "FABRICATE"} matches,
    // while {"app", "FABRICATE", "x"} gives "FABRICATE x" and does not; the comparison is
    // case-sensitive.
    return arguments.mid(1).join(QLatin1Char(' ')) == QLatin1String(kConstructionWord);
}

ListwrightApp::ListwrightApp(const QString &programFolder, bool constructionMode, const DriveProvider &drives,
                             Prompts &prompts, DocumentOpener::System documents)
    : m_programFolder(programFolder)
    , m_words(PathNames::withSeparator(
          PathNames::resolve(programFolder, QString::fromLatin1(DistributionDrive::kWordsFolder))))
    , m_construction(constructionMode)
    , m_drives(drives)
    , m_prompts(prompts)
    , m_documents(std::move(documents))
{
}

ListwrightApp::~ListwrightApp() = default;

bool ListwrightApp::start()
{
    // The drive window is built before the screen check, so on a screen that is too small it
    // exists but is never shown, and start returns false so the caller can end.
    m_drive = std::make_unique<DriveWindow>(m_drives, m_prompts, m_programFolder, m_words, m_construction);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, the default QSize is invalid (-1 by -1), so the check below fails
    // and the program stops as if the screen were too small.
    const QSize size = screen ? screen->size() : QSize();
    if (size.width() < 800 || size.height() < 600) {
        m_prompts.tell(QString::fromLatin1(kAttention), QString::fromLatin1(kScreenTooSmall), Prompts::Icon::Critical);
        return false;
    }
    connect(m_drive.get(), &DriveWindow::listsChosen, this, &ListwrightApp::openMainWindow);
    connect(m_drive.get(), &DriveWindow::cancelled, this, [this] { emit finished(0); });
    connect(m_drive.get(), &DriveWindow::helpRequested, this, &ListwrightApp::showHelp);
    m_drive->show();
    return true;
}

void ListwrightApp::openMainWindow(const QString &distributionFolder)
{
    m_main = std::make_unique<MasterListWindow>(GroupStore(m_words, distributionFolder), m_prompts,
                                                m_construction);
    // A fatal load error in the main window ends the run with exit code 1; quitting ends it with
    // 0.
    connect(m_main.get(), &MasterListWindow::fatalError, this, [this] { emit finished(1); });
    connect(m_main.get(), &MasterListWindow::helpRequested, this, &ListwrightApp::showHelp);
    connect(m_main.get(), &MasterListWindow::quitRequested, this, [this] { emit finished(0); });
    GroupSpeechControls::attach(*m_main, m_prompts, m_programFolder, m_words);
    m_main->loadGroupCatalogue();
    m_main->EDIT_ENABLE(false);
    m_main->show();
    // Hides the drive window kHideDriveWindowMs after the main window is shown, from the event
    // loop; the timer is tied to the drive window, so it is dropped if that window is destroyed
    // first.
    QTimer::singleShot(kHideDriveWindowMs, m_drive.get(), &QWidget::hide);
}

void ListwrightApp::showHelp()
{
    const QString page = PathNames::resolve(m_programFolder, QString::fromLatin1(ProgramTexts::kHelpPage));
    // Help messages are owned by the main window once it exists, and by the drive window before
    // that.
    QWidget *owner = m_main ? static_cast<QWidget *>(m_main.get()) : m_drive.get();
    const QString error = DocumentOpener(m_documents, owner).open(page);
    // An empty error means the page was opened; otherwise the reason is appended to the warning.
    if (!error.isEmpty())
        m_prompts.tell(QString::fromLatin1(kAttention), QString::fromLatin1(kHelpFailed) + error,
                       Prompts::Icon::Warning);
}

} // namespace drill
