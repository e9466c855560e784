// The sign-in of the main window: the prompt, the session opener's steps shown in turn, and
// the end of a student's session.
#include "trainer/shell/mainwindow.h"

#include "common/daynumber.h"
#include "common/ui/prompts.h"
#include "trainer/engine/errorsink.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/engine/ticksource.h"
#include "trainer/shell/companionlauncher.h"
#include "trainer/shell/session.h"
#include "trainer/shell/sessionopener.h"

#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace drill {

namespace {
constexpr int kGreetingWaitMs = 1000;
constexpr qint64 kTellLookingAfterMs = 300;
constexpr double kGreetingRow = 100;
constexpr double kLastSessionRow = 120;
} // namespace

void MainWindow::signIn()
{
    // A second Enter while the store path is asked starts no second sign-in.
    if (m_checkingStore)
        return;
    m_display->repaintBackground();
    m_next->hide();
    m_makeDisk->setEnabled(false);
    repaint();

    // The store path is asked on a worker thread; meanwhile the window keeps running.
    // A share that is slow to answer is said to be looked for, so the pupil sees that
    // something is going on.
    m_checkingStore = true;
    const qint64 asked = m_ticks.waiter().now();
    bool told = false;
    const Reachability::Waiting waiting{[this] { return m_ticks.waiter().now(); },
                                        [this, asked, &told](int ms) {
                                            if (!told && m_ticks.waiter().now() - asked >= kTellLookingAfterMs) {
                                                m_display->showCentred(QString::fromLatin1(SessionTexts::kLookingForStore),
                                                                       kGreetingRow, 1);
                                                told = true;
                                            }
                                            m_ticks.timedWait(ms);
                                            return !m_session.shuttingDown;
                                        }};
    const SessionOpener::Found found = SessionOpener(m_session).findStudent(m_txt->text().trimmed(), waiting);
    m_checkingStore = false;
    // The program was closed while the store path was asked.
    if (m_session.shuttingDown)
        return;
    if (told)
        m_display->repaintBackground();
    if (!found.folder.isEmpty())
        m_txt->hide();
    if (!found.errors.ok()) {
        reportOutcome(found.errors);
        return;
    }
    if (!found.notice.isEmpty()) {
        prompter().warn(QString::fromLatin1(kAttention), found.notice);
        signInPrompt();
        return;
    }
    greetAndOpenSession();
}

void MainWindow::greetAndOpenSession()
{
    SessionOpener opener(m_session);
    const SessionOpener::Greeting greeting = opener.readReport(DayNumber::today());
    if (!greeting.ok()) {
        reportOutcome(greeting.errors);
        return;
    }
    // Signed in on another computer (or in another program here) and still there: the
    // student decides whether to go on; No goes back to the prompt.
    if (const QString question = opener.signedInElsewhere(QDateTime::currentDateTimeUtc()); !question.isEmpty()) {
        const bool goOn = prompter().confirm(question, QPoint(width() / 3, height() / 3));
        if (m_session.shuttingDown)
            return;
        if (!goOn) {
            signInPrompt();
            return;
        }
    }
    m_display->showCentred(greeting.lastSession, kLastSessionRow, 1);

    m_pages->startSession(m_session);

    m_display->setColours(Palette(m_session.richColour));
    m_display->repaintBackground();
    m_display->showCentred(greetingText(m_session.studentName), kGreetingRow, 1);
    m_ticks.timedWait(kGreetingWaitMs);
    // Exit Program answered Yes during the greeting: the session is not opened.
    if (m_session.shuttingDown)
        return;

    const SessionOpener::Prepared prepared = opener.prepareFiles();
    reportOutcome(prepared.errors);
    if (!prepared.opened)
        return;

    m_pages->loadCurrentList(m_session);

    m_session.signedIn = true;
    setStatusStudent(m_session.studentName);
    m_run->setPointsToday(m_session.pointsTodayTenths);
    showStatusPanels(true);
    backToMenu();

    m_menu->setCurrentRow(-1);
    m_menu->setCurrentRow(0);
}

void MainWindow::reportOutcome(const Outcome &outcome)
{
    for (const ErrorText &e : outcome.errors())
        m_errors.report(e.text, e.systemError);
}

void MainWindow::releaseSessionMarker()
{
    SessionOpener(m_session).releaseMarker();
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
        prompter().warn(QString::fromLatin1(kAttention), QString::fromLatin1(Companion::kStartFailed) + failure);
}

} // namespace drill
