// The sign-in prompt, the sign-in checks and the opening and end of a student's session.
#include "trainer/shell/mainwindow.h"

#include "common/daynumber.h"
#include "common/report.h"
#include "common/studentfolder.h"
#include "common/wholefile.h"
#include "common/wordlist.h"
#include "trainer/engine/errorsink.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/engine/ticksource.h"
#include "trainer/shell/companionlauncher.h"
#include "trainer/shell/prompter.h"
#include "trainer/shell/session.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace drill {

namespace {
constexpr int kGreetingWaitMs = 1000;
constexpr double kGreetingRow = 100;
constexpr double kLastSessionRow = 120;
// Said at sign-in when nothing can be written into the student folder. The student stays
// signed in ("<": the window goes on as it is) and may practise, as with saving off; a
// write-protected disk is put right and the student signs in again.
constexpr char kFolderNotWritable[] = "<The student folder cannot be written: %1. Nothing you do will be saved.";
} // namespace

QString greetingText(const QString &studentName)
{
    if (studentName == QLatin1String(ShellTexts::kNoSaveStudent))
        return QString::fromLatin1(ShellTexts::kSavingOff);
    return QString::fromLatin1(ShellTexts::kWelcome) + studentName + QLatin1Char('.');
}

void MainWindow::signIn()
{
    m_display->repaintBackground();
    m_next->hide();
    m_makeDisk->setEnabled(false);
    repaint();

    const QString password = m_txt->text().trimmed();
    if (!m_session.diskStorage() && password.isEmpty()) {
        reportError(QString::fromLatin1(ShellTexts::kNoPassword));
        return;
    }
    // A password that is not one plain folder name (separators, "..") names no student.
    const QString folder = StudentFolder::locate(m_session.storage, password);
    if (folder.isEmpty() || !StudentFolder::isStudentFolder(folder)) {
        reportError(QString::fromLatin1(m_session.diskStorage() ? ShellTexts::kNotStudentDisk
                                                                : ShellTexts::kPasswordRefused));
        return;
    }
    m_txt->hide();
    m_session.studentFolder = folder;

    const WordList::EnsureResult lists = WordList::ensureStudentListFile(folder);
    if (!lists.ok()) {
        if (lists.status == WordList::EnsureResult::Status::CreateFailed) {
            if (m_errors)
                m_errors->report(QString::fromLatin1(WordList::kProblemSavingLists), lists.errorText);
            else
                signInPrompt();
        } else {
            prompter().warn(QString::fromLatin1(kAttentionTitle), lists.message);
            signInPrompt();
        }
        return;
    }
    greetAndOpenSession();
}

void MainWindow::greetAndOpenSession()
{
    // Until a part reports its own text, failures here read "Problem reading disk.".
    const QString readingDisk = QString::fromLatin1(ShellTexts::kProblemReadingDisk);
    const Report report(m_session.studentFolder);
    const int today = DayNumber::today();
    const Report::GreetingResult greeting = report.lastSessionGreeting(today);
    if (!greeting.outcome) {
        reportOutcome(greeting.outcome);
        return;
    }
    m_session.studentName = greeting.name;
    m_display->showCentred(greeting.text, kLastSessionRow, 1);

    if (m_hooks.setOwnGroupEntry)
        m_hooks.setOwnGroupEntry(m_session);
    // Today's total is what today's records add up to, below zero included.
    const Report::PointsResult points = report.pointsToday(today);
    m_session.pointsTodayTenths = points.outcome ? points.tenths : 0;

    m_display->setColours(Palette(m_session.richColour));
    m_display->repaintBackground();
    m_display->showCentred(greetingText(m_session.studentName), kGreetingRow, 1);
    m_ticks.timedWait(kGreetingWaitMs);
    // Exit Program answered Yes during the greeting: the session is not opened.
    if (m_session.shuttingDown)
        return;

    m_session.studentIni = StudentFolder::preferences(m_session.studentFolder);
    m_session.options.setDefaults();
    m_session.optionsFile = std::make_unique<OptionsFile>(m_session.studentFolder, m_session.studentIni);
    if (const QString error = m_session.optionsFile->prepare(); !error.isEmpty()) {
        if (m_errors)
            m_errors->report(readingDisk, error);
        return;
    }
    // Told before any exercise rather than when its result cannot be saved. The student
    // whose greeting already says that saving is off is not told again.
    if (m_session.studentName != QLatin1String(ShellTexts::kNoSaveStudent)) {
        if (const FileStatus writable = WholeFile::probeFolder(m_session.studentFolder); !writable && m_errors)
            m_errors->report(QString::fromLatin1(kFolderNotWritable).arg(writable.error));
    }

    if (m_hooks.loadCurrentList)
        m_hooks.loadCurrentList(m_session);

    m_session.signedIn = true;
    setStatusStudent(m_session.studentName);
    if (m_hooks.showPointsToday)
        m_hooks.showPointsToday(m_session);
    showStatusPanels(true);
    backToMenu();

    m_menu->setCurrentRow(-1);
    m_menu->setCurrentRow(0);
}

void MainWindow::reportOutcome(const Outcome &outcome)
{
    if (!m_errors)
        return;
    for (const ErrorText &e : outcome.errors())
        m_errors->report(e.text, e.systemError);
}

void MainWindow::nextStudent()
{
    m_menu->setCurrentRow(-1);
    m_newStudent->setEnabled(false);
    signInPrompt();
}

void MainWindow::startCompanion(const QString &program)
{
    const QString failure = Companion::start(program);
    if (!failure.isEmpty())
        prompter().warn(QString::fromLatin1(kAttentionTitle), QString::fromLatin1(Companion::kStartFailed) + failure);
}

} // namespace drill
