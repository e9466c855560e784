/*
 * Joins a FlashRun to the main window in two directions. Shell calls (Go, STOP, keys during a run,
 * typed answers, result keys) are forwarded to the run. The run's host requests (settings, the
 * list, sounds, errors, report records, points, run page and answer box) are served from the
 * session, the lists object and the window. After each call into the run the RunTimer is rearmed;
 * the timer is stepped by every tick of the shared TickSource. The answer box is filtered so "/"
 * can be swapped for the character the run asks for.
 */
#include "trainer/shell/exercisecontroller.h"

#include "common/report.h"
#include "trainer/engine/answercheck.h"
#include "trainer/engine/errorsink.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/engine/resulttexts.h"
#include "trainer/engine/ticksource.h"
#include "trainer/shell/mainwindow.h"
#include "trainer/shell/session.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace drill {

namespace {
// The answer box in drawing units: left, top, width, height.
constexpr double kEntryLeft = 23;
constexpr double kEntryTop = 155;
constexpr double kEntryWidth = 274;
constexpr double kEntryHeight = 10;
} // namespace

// Initialisation order follows the member order: m_random exists before m_run, which is given it,
// and m_run exists before m_timer, which is built on it.
ExerciseController::ExerciseController(MainWindow &window, Waiter &waiter, TickSource &ticks, ErrorSink &errors,
                                       Lists &lists, quint64 seed)
    : m_window(window)
    , m_session(window.session())
    , m_errors(errors)
    , m_lists(&lists)
    , m_entry(window.answerBox())
    , m_random(seed)
    , m_run(*window.display(), waiter, *this, m_random)
    , m_timer(m_run)
{
    // Each tick of the shared source steps the run timer.
    connect(&ticks, &TickSource::tick, &m_timer, &RunTimer::step);
    m_entry->installEventFilter(this);
}

bool ExerciseController::keyWaitArmed() const { return m_run.keyWaitArmed(); }

void ExerciseController::keyDuringRun(QChar key)
{
    m_run.key(key);
    m_timer.rearm();
}

bool ExerciseController::inResult() const { return m_run.resultState() != FlashRun::ResultState::None; }

void ExerciseController::resultKey(int, QChar)
{
    m_run.resultKey();
    m_timer.rearm();
}

void ExerciseController::answerEntered(const QString &answer)
{
    m_run.enterResponse(answer);
    m_timer.rearm();
}

void ExerciseController::startExercise()
{
    m_run.start();
    m_timer.rearm();
}

void ExerciseController::stopExercise()
{
    m_run.stop();
    m_timer.rearm();
}

void ExerciseController::tickingOff()
{
    m_run.abandon();
    m_timer.rearm();
}

void ExerciseController::setPointsToday(int tenths)
{
    m_run.setPointsToday(tenths);
    showPointsToday(ResultTexts::pointsToday(m_run.pointsToday()));
}

RunSettings ExerciseController::settings()
{
    // The settings are rebuilt from the session on every request, so option changes made since the
    // last run are picked up.
    return RunSettings::fromOptions(m_session.options, m_session.activityCode,
                                    m_lists->listNumber());
}

std::optional<RunList> ExerciseController::readList() { return m_lists->readAgain(); }

void ExerciseController::playSignal() { m_lists->playSignal(); }

void ExerciseController::playRecording(int soundNumber, bool wait) { m_lists->playRecording(soundNumber, wait); }

void ExerciseController::reportError(const QString &text)
{
    m_errors.report(text);
}

bool ExerciseController::appendRecord(const SessionRecord &record)
{
    // The report is opened for each record. On failure its errors are reported in order, and with
    // the program's ErrorReporter each one may end the exercise, go back to the menu or shut down,
    // as its first character says.
    const Outcome outcome = Report(m_session.studentFolder).append(record);
    if (outcome)
        return true;
    for (const ErrorText &error : outcome.errors())
        m_errors.report(error.text, error.systemError);
    return false;
}

void ExerciseController::showPointsToday(const QString &text)
{
    // The session keeps the same points the status bar shows, so a later prepareWindow can restore
    // them.
    m_session.pointsTodayTenths = m_run.pointsToday();
    m_window.setStatusPoints(text);
}

void ExerciseController::showRunPage(bool running)
{
    m_window.showRunPage(running);
}

void ExerciseController::showEntry(bool shown)
{
    if (!shown) {
        m_entry->hide();
        return;
    }
    // Drawing units become pixels. For example, if toPixels scales by 4 with no offset, the box
    // becomes 92, 620, 1096, 40; the height is raised to the box's minimum size hint so its text
    // is not clipped.
    const QRectF box = m_window.display()->toPixels(QRectF(kEntryLeft, kEntryTop, kEntryWidth, kEntryHeight));
    const int height = qMax(qRound(box.height()), m_entry->minimumSizeHint().height());
    // The length limit and echo mode are reset on every showing, so nothing set elsewhere carries
    // over.
    m_entry->setMaxLength(32767);
    m_entry->setEchoMode(QLineEdit::Normal);
    m_entry->setGeometry(qRound(box.left()), qRound(box.top()), qRound(box.width()), height);
    m_entry->clear();
    m_entry->show();
    m_entry->raise();
    // The box is put above the drawing surface and focused, so typing goes straight into it.
    m_entry->setFocus();
}

// "/" typed into the answer box becomes "÷" when the expected answer holds one.
bool ExerciseController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == QStringLiteral("/")) {
            const QChar typed = m_run.typedCharacter(u'/');
            // If the run swaps the character, the swap is inserted and the event is consumed so
            // the "/" itself never arrives; otherwise the key passes on unchanged.
            if (typed != u'/') {
                m_entry->insert(QString(typed));
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace drill
