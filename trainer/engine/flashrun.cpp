/*
 * Runs one Recite or Spelling exercise as a state machine driven from outside. start() reads the
 * settings and the list, builds the item order and arms the first step. After that each tick()
 * calls dispatch() once the countdown in m_dueAt has passed, and dispatch() moves through ShowItem
 * or Flash, the after-flash states, and AfterPause or NextFlash. Keys arrive through key(), and
 * typed answers through enterResponse(). Each step that waits first takes a fresh m_step value;
 * stop(), abandon() and later steps raise it, so an older step finds out after its wait that it
 * was overtaken. After the last pass, finish() appends a session record through the host, and a
 * scored run with misses sets m_review so the next start() walks only the missed items.
 */
#include "trainer/engine/flashrun.h"

#include "common/daynumber.h"
#include "common/report.h"
#include "trainer/engine/answercheck.h"
#include "trainer/engine/resulttexts.h"
#include "trainer/engine/runhost.h"
#include "trainer/engine/runorder.h"
#include "trainer/engine/waiter.h"

namespace drill {

namespace {

// The leading "%" makes the error sink end the exercise once the text has been read.
constexpr char kNoWords[] = "%No words in list!";
constexpr char kInternalError1[] = "%Internal Error #1";
constexpr char kRepeatWord[] = "You may press Enter to repeat the word.";
constexpr char kNextWord[] = "Press the space bar for the next word.";
constexpr char kReview[] = "REVIEW";
constexpr char kPressAnyKeyToContinue[] = "Press any key to continue.";
constexpr char kEnterResponse[] = "Enter response.";
constexpr char kTypeDivision[] = "To type \u00F7 press the / key.";
constexpr char kCorrect[] = "CORRECT!";
constexpr char kSpaces[] = "Spaces must be typed correctly.";
constexpr char kTryAgain[] = "Try again.";
constexpr char kRetryOrNext[] = "Press A to try again or press the space bar for next word.";

// The length to which cutCountdown shortens an armed countdown after an answer is settled, counted
// in RunOrder ticks.
constexpr int kRetryTicks = 20;

// The miss map holds one of these characters per item, or per pair in TEST mode, so its length is
// always m_n.
constexpr QChar kMissed = u'*';
constexpr QChar kNotMissed = u' ';

} // namespace

FlashRun::FlashRun(Surface &surface, Waiter &waiter, RunHost &host, RandomSource &random)
    : m_screen(surface)
    , m_waiter(waiter)
    , m_host(host)
    , m_random(random)
{
}

// ---- Start and stop ---------------------------------------------------------------

void FlashRun::start()
{
    // A start while running is ignored; resultKey can restart only because finish() has already
    // cleared m_running.
    if (m_running)
        return;
    m_settings = m_host.settings();
    const Activity::Code activity = m_settings.activity;
    if (activity != Activity::Recite && activity != Activity::Spelling)
        return;

    const quint64 step = ++m_step;
    m_resultState = ResultState::None;
    m_startMs = m_waiter.now();
    m_running = true;
    m_ticking = false;
    m_keyWait = KeyWait::None;
    m_entryMode = false;
    m_host.showRunPage(true);

    m_flashTicks = RunOrder::flashTicks(m_settings.flashSpeed);
    m_pauseTicks = RunOrder::pauseTicks(activity, m_settings.pauseSpeed);
    m_typed = m_settings.typed();
    m_scored = m_typed;
    m_testMode = m_settings.testMode();
    // Repeat is clamped to 0..9, and one is added for the first pass: repeat 2 gives 3 passes,
    // repeat 15 gives 10.
    m_passesLeft = qBound(0, m_settings.repeat, 9) + 1;
    m_state = activity == Activity::Recite ? Flash : ShowItem;

    std::optional<RunList> list = m_host.readList();
    // readList can run events or report an error, so a stop in the meantime leaves this older
    // start without changing anything.
    if (!stillCurrent(step))
        return;
    if (!list) {
        // The list's own reader has reported the failure and moved the window on.
        abandon();
        return;
    }
    m_list = *list;
    m_screen.drawFrame();

    m_n = RunOrder::itemsPerPass(int(m_list.items.size()), m_testMode);
    if (m_n == 0) {
        m_host.reportError(QString::fromLatin1(kNoWords));
        if (stillCurrent(step))
            abandon();
        return;
    }
    // A review keeps the order of the last pass unless the list changed size meanwhile.
    const int orderSize = m_testMode ? 2 * m_n : m_n;
    if (m_settings.randomize && (!m_review || m_order.size() != orderSize))
        buildOrder();
    // Pads with unmissed marks, or cuts, so the miss map has exactly m_n entries when the list
    // changed size since the last pass.
    if (m_review && m_missMap.size() != m_n)
        m_missMap = m_missMap.leftJustified(m_n, kNotMissed, true);
    m_summary = m_settings.summary();

    if (!timedWait(1000, step))
        return;
    m_lastAnswerRight = true;
    resetPass();
    m_ticking = true;
    // No due time means the very next tick dispatches the first step.
    setCountdown(0);
}

void FlashRun::stop()
{
    ++m_step;
    m_running = false;
    m_ticking = false;
    m_keyWait = KeyWait::None;
    m_entryMode = false;
    m_resultState = ResultState::None;
    // Ends the innermost nested wait at once, so a step waiting in timedWait returns and finds its
    // step out of date.
    m_waiter.cancel();
    m_screen.clearAll();
    m_host.showEntry(false);
    m_host.showRunPage(false);
    m_review = false;
    m_typed = false;
}

// Ends the run's state without touching the window, after the error reporter has
// already moved it elsewhere.
void FlashRun::abandon()
{
    ++m_step;
    m_running = false;
    m_ticking = false;
    m_keyWait = KeyWait::None;
    m_entryMode = false;
    m_resultState = ResultState::None;
    m_review = false;
}

void FlashRun::resetPass()
{
    // A normal pass starts at place 0 with an empty miss map; for example 10 items and 3 passes
    // count 30 flashes in total.
    if (!m_review) {
        m_position = 0;
        m_missMap = QString(m_n, kNotMissed);
        m_correct = 0;
        m_totalFlashes = m_n * m_passesLeft;
    } else {
        // A review starts at the first missed unit (indexOf gives -1 when none is missed, hence
        // the qMax) and always has exactly one pass.
        m_position = qMax(0, int(m_missMap.indexOf(kMissed)));
        m_passesLeft = 1;
    }
    m_attempts = 0;
}

void FlashRun::buildOrder()
{
    m_order = RunOrder::build(m_list.type, m_testMode ? 2 * m_n : m_n, m_random);
}

// ---- The tick and the dispatcher ----------------------------------------------------

void FlashRun::tick()
{
    // Ticks are ignored while a timed wait or a waiting sound runs its nested loop, so no step
    // starts inside another.
    if (m_tickSuspend || !m_ticking || !m_running)
        return;
    // An empty m_dueAt means due now; it is cleared before dispatching, so a state that arms no
    // countdown is dispatched on the next tick.
    if (m_dueAt && m_waiter.now() < *m_dueAt)
        return;
    m_dueAt.reset();
    dispatch();
}

qint64 FlashRun::msUntilDue() const
{
    // -1 tells the caller that no timer is needed: the run is idle, suspended, or due at once.
    if (!m_running || !m_ticking || m_tickSuspend || !m_dueAt)
        return -1;
    return qMax<qint64>(0, *m_dueAt - m_waiter.now());
}

qint64 FlashRun::dueAt() const
{
    return msUntilDue() < 0 ? -1 : *m_dueAt;
}

void FlashRun::setCountdown(int ticks)
{
    // Zero or fewer ticks means due at once rather than due now.
    if (ticks <= 0)
        m_dueAt.reset();
    else
        m_dueAt = m_waiter.now() + qint64(ticks) * RunOrder::kTickMs;
}

void FlashRun::cutCountdown(int ticks)
{
    // Only shortens a countdown that is already armed; with none armed the next tick proceeds
    // immediately anyway.
    if (m_dueAt)
        m_dueAt = qMin(*m_dueAt, m_waiter.now() + qint64(ticks) * RunOrder::kTickMs);
}

void FlashRun::dispatch()
{
    switch (m_state) {
    case ShowItem:
        showItem();
        break;
    case AfterPause:
        // A wrong last answer shows the same item again without advancing; advance() returning
        // false means the run ended or failed.
        if (m_lastAnswerRight && !advance())
            break;
        showItem();
        break;
    case Flash:
        flash();
        break;
    case NextFlash:
        // The state is set before advance() so that the next tick flashes the new place; if
        // advance() finishes the run, m_running stops further ticks.
        m_state = Flash;
        advance();
        break;
    case AfterFlashSpelling:
        afterFlashSpelling();
        break;
    case AfterFlashRecite:
        afterFlashRecite();
        break;
    default:
        break;
    }
}

bool FlashRun::timedWait(int ms, quint64 step)
{
    // Held for the whole nested loop so that tick() does nothing until the wait returns.
    m_tickSuspend = true;
    m_waiter.wait(ms);
    m_tickSuspend = false;
    return stillCurrent(step);
}

// A waiting play keeps events running until the sound has been heard; the tick and the
// due timer are held meanwhile, as in a timed wait, so that no step starts the same sound
// again or moves on under it.
bool FlashRun::playRecording(bool wait, quint64 step)
{
    m_tickSuspend = true;
    m_host.playRecording(m_soundNumber, wait);
    m_tickSuspend = false;
    return stillCurrent(step);
}

// ---- Items ----------------------------------------------------------------------------

void FlashRun::chooseItem()
{
    int shown = m_position;
    int expected = m_position;
    // In TEST mode place p shows entry 2p and expects entry 2p+1: place 3 shows item 6 and expects
    // item 7.
    if (m_testMode) {
        shown = 2 * m_position;
        expected = shown + 1;
    }
    // A review walks the miss map, which names items (pairs in TEST mode), not places.
    if (m_settings.randomize && !m_review) {
        // value(i, i) falls back to the unshuffled index when the order is shorter than needed.
        shown = m_order.value(shown, shown);
        expected = m_order.value(expected, expected);
    }
    const QStringList &items = m_list.items;
    // The recording played is the one of the shown item's index.
    m_soundNumber = shown;
    m_expected = items.value(expected);
    m_shown = m_screen.fit(items.value(shown));
}

// The miss map marks the item (in TEST mode the pair) shown at the current place, so that
// a run whose passes each have their own order reviews the items that were missed.
int FlashRun::missedUnit() const
{
    // Places and units agree unless the order is shuffled. In TEST mode a shuffled entry 8 at
    // place p marks pair 4; qBound keeps the index inside the map.
    if (!m_settings.randomize || m_review)
        return m_position;
    if (m_testMode)
        return qBound(0, m_order.value(2 * m_position, 2 * m_position) / 2, m_n - 1);
    return qBound(0, m_order.value(m_position, m_position), m_n - 1);
}

void FlashRun::armWrittenWait()
{
    m_keyWait = KeyWait::WrittenAnswer;
}

void FlashRun::pressAnyKey()
{
    // Ticking stays off until key() receives the Continue key.
    m_ticking = false;
    m_screen.askForKey(QString::fromLatin1(kPressAnyKeyToContinue));
    m_keyWait = KeyWait::Continue;
}

void FlashRun::showItem()
{
    const quint64 step = ++m_step;
    m_host.playSignal();
    // Written answers: Enter shows the item again, the space bar moves on, and any other key arms
    // the wait again.
    if (!m_typed) {
        armWrittenWait();
        m_screen.showKeyHelp(QString::fromLatin1(kRepeatWord), QString::fromLatin1(kNextWord));
    }
    m_screen.showPlace(m_position + 1, m_review ? QString::fromLatin1(kReview) : QString());
    chooseItem();

    if (!timedWait(500, step))
        return;
    m_state = AfterFlashSpelling;
    // With spoken-only items on an audio list, the item is never drawn; after one tick
    // afterFlashSpelling plays its recording.
    if (m_settings.speak == 2 && m_list.audio) {
        setCountdown(1);
        m_ticking = true;
        return;
    }
    showForFlashTime();
}

void FlashRun::afterFlashSpelling()
{
    m_screen.clearItem();
    const quint64 step = m_step;
    // Typed runs play without waiting so that the entry box opens at once; written runs wait until
    // the sound has been heard.
    if (m_list.audio && m_settings.speak > 0 && !playRecording(!m_typed, step))
        return;
    m_state = AfterPause;
    if (m_typed) {
        m_ticking = false;
        openEntry();
        return;
    }
    setCountdown(m_pauseTicks);
    // The m_running test keeps a run that ended meanwhile from arming a key wait.
    if (m_pauseTicks == 0 && m_running) {
        m_ticking = false;
        // With no pause the run waits for the written-answer keys; a flash that waited
        // for a key has used up that wait, so it is armed again here.
        armWrittenWait();
    }
}

// Draws the chosen item and counts its flash time; a flash time of 0 waits for a key.
void FlashRun::showForFlashTime()
{
    m_screen.showItem(m_shown);
    setCountdown(m_flashTicks);
    if (m_flashTicks == 0)
        pressAnyKey();
    else
        m_ticking = true;
}

void FlashRun::flash()
{
    chooseItem();
    m_state = AfterFlashRecite;
    // In Recite with spoken-only items, nothing is drawn, and the next tick goes straight to
    // afterFlashRecite to play the sound.
    if (m_list.audio && m_settings.speak == 2) {
        setCountdown(0);
        m_ticking = true;
        return;
    }
    showForFlashTime();
}

void FlashRun::afterFlashRecite()
{
    m_screen.clearItem();
    const quint64 step = m_step;
    if (m_list.audio && m_settings.speak > 0 && !playRecording(true, step))
        return;
    m_state = NextFlash;
    setCountdown(m_pauseTicks);
    // With no pause the run holds until a key; that key clears the countdown, so the following
    // tick reaches NextFlash.
    if (m_pauseTicks == 0 && m_running)
        pressAnyKey();
}

// ---- Advance and the end of a run ------------------------------------------------------

bool FlashRun::advance()
{
    // m_position == m_n is allowed here, since a review can reach it without a further item to
    // score.
    if (m_position < 0 || m_position > m_n) {
        m_host.reportError(QString::fromLatin1(kInternalError1));
        if (m_running)
            abandon();
        return false;
    }
    if (m_position < m_n) {
        // Any wrong try marks the unit as missed for the review; only a first-try answer counts as
        // correct.
        if (m_attempts > 0)
            m_missMap[missedUnit()] = kMissed;
        else
            ++m_correct;
    }
    if (!m_review) {
        ++m_position;
    } else {
        // A first-try right answer in a review clears its miss mark, and the loop then skips ahead
        // to the next unit still marked.
        if (m_attempts == 0 && m_position < m_n)
            m_missMap[m_position] = kNotMissed;
        do
            ++m_position;
        while (m_position < m_n && m_missMap.at(m_position) != kMissed);
    }
    m_attempts = 0;
    if (m_position < m_n)
        return true;

    --m_passesLeft;
    if (m_passesLeft > 0) {
        m_position = 0;
        // Each normal pass with randomize gets a fresh order; a review keeps walking the miss map.
        if (!m_review && m_settings.randomize)
            buildOrder();
        return true;
    }
    finish();
    return false;
}

void FlashRun::finish()
{
    m_ticking = false;
    m_running = false;
    m_keyWait = KeyWait::None;
    const quint64 step = ++m_step;
    m_tickSuspend = true;
    m_waiter.wait(1000);
    m_tickSuspend = false;
    // stop() raises m_step during the wait, so the stale step leaves without a record or points.
    if (step != m_step)
        return; // stopped during the wait: no record, no points
    if (!showResults()) {
        abandon();
        return;
    }
    // Unscored runs show no result screen, so they stop right after their record is appended.
    if (!m_scored) {
        stop();
        return;
    }
    // A scored first pass with misses turns the next start(), made by resultKey, into a review.
    if (!m_review && m_missMap.contains(kMissed))
        m_review = true;
}

bool FlashRun::showResults()
{
    const int stillMissed = int(m_missMap.count(kMissed));
    m_resultState = !m_scored ? ResultState::None : m_review ? ResultState::Ends : ResultState::OffersReview;
    m_screen.clearField();
    // A review records -1 seconds. A first pass records whole seconds since start(), including the
    // reading of the list and the waits: 64.9 s gives 64.
    const int seconds = m_review ? -1 : int((m_waiter.now() - m_startMs) / 1000);

    if (m_resultState != ResultState::None) {
        const QString pressAnyKey = QString::fromLatin1(ResultTexts::kPressAnyKey);
        if (!m_review) {
            // A first pass without a miss has nothing to review: its result ends the run.
            if (stillMissed == 0)
                m_resultState = ResultState::Ends;
            m_screen.showPassResult(QString::fromLatin1(stillMissed > 0 ? ResultTexts::kTryForMastery
                                                                        : ResultTexts::kExcellent),
                                    ResultTexts::correctLine(m_correct),
                                    stillMissed > 0 ? QString::fromLatin1(ResultTexts::kPressToReview) : pressAnyKey);
        } else {
            m_screen.showReviewResult(stillMissed > 0 ? ResultTexts::missedOnReviewLine(stillMissed)
                                                      : QString::fromLatin1(ResultTexts::kAllCorrectOnReview),
                                      pressAnyKey);
        }
    }

    RunResult run;
    run.activity = m_settings.activity;
    run.listNumber = m_settings.listNumber;
    run.correct = m_correct;
    run.flashed = m_totalFlashes;
    run.scored = m_scored;
    run.review = m_review;
    run.itemsLeftWrong = stillMissed > 0;
    // Only a scored first pass earns points; reviews and unscored runs record 0.
    run.points = m_scored && !m_review ? ResultTexts::pointsFor(m_correct) : 0;
    run.options = m_summary;
    const SessionRecord record = sessionRecordOf(run, DayNumber::today(), seconds);
    // Today's total grows by what the report keeps, so it agrees with the next sign-in.
    setPointsToday(m_pointsToday + recordPoints(record));
    if (!m_host.appendRecord(record))
        return false;
    m_host.showPointsToday(ResultTexts::pointsToday(m_pointsToday));
    return true;
}

void FlashRun::setPointsToday(int tenths)
{
    // Clamped to the 16-bit signed range of the record's fields.
    m_pointsToday = qBound(-32768, tenths, 32767);
}

void FlashRun::resultKey()
{
    const ResultState was = m_resultState;
    m_resultState = ResultState::None;
    if (was == ResultState::OffersReview)
        start();
    else if (was == ResultState::Ends)
        stop();
}

// ---- Keys -------------------------------------------------------------------------------

void FlashRun::key(QChar key)
{
    if (!m_running)
        return;
    const KeyWait wait = m_keyWait;
    // The wait is consumed before the key is handled, so a branch that wants another key has to
    // arm it again.
    m_keyWait = KeyWait::None;
    switch (wait) {
    case KeyWait::None:
        break;
    case KeyWait::Continue:
        m_ticking = true;
        setCountdown(0);
        m_screen.clearPromptLine();
        break;
    case KeyWait::WrittenAnswer:
        if (key == kEnter) {
            // Enter shows the same item again without scoring it; the space bar scores it and
            // moves to the next item, unless the run has ended.
            showItem();
        } else if (key == kSpace) {
            if (advance())
                showItem();
        } else {
            armWrittenWait();
        }
        break;
    case KeyWait::Retry:
        m_host.showEntry(false);
        m_screen.clearAnswerRow();
        m_ticking = true;
        cutCountdown(kRetryTicks);
        // A key that is not 'A' leaves m_lastAnswerRight set, so AfterPause advances and the item,
        // already tried twice, is marked missed; 'A' keeps it false and the item is shown again.
        if (key != u'A')
            m_lastAnswerRight = true;
        break;
    }
}

// ---- Typed answers ----------------------------------------------------------------------

void FlashRun::openEntry()
{
    m_entryMode = true;
    m_host.showEntry(true);
    if (m_testMode)
        m_screen.showAnswerLine(QString::fromLatin1(kEnterResponse));
    if (m_expected.contains(AnswerCheck::kDivisionSign))
        m_screen.showAnswerLine(QString::fromUtf8(kTypeDivision));
}

QChar FlashRun::typedCharacter(QChar typed) const
{
    // Only Spelling turns "/" into the division sign; Recite passes every key through unchanged.
    if (!m_running || m_settings.activity != Activity::Spelling)
        return typed;
    return AnswerCheck::typedCharacter(typed, m_expected);
}

void FlashRun::enterResponse(const QString &response)
{
    if (!responseExpected())
        return;
    m_entryMode = false;
    // A new step, so that a stop during the 2 s or 1 s verdict waits leaves this call without
    // changing anything further.
    const quint64 step = ++m_step;
    const AnswerCheck::Verdict verdict = AnswerCheck::check(response, m_expected);
    m_lastAnswerRight = verdict.right;
    m_screen.clearVerdict();

    // A second wrong answer offers a choice and waits for its key instead of a time.
    bool choice = false;
    if (!verdict.right) {
        if (verdict.onlySpacesDiffer) {
            m_screen.clearAnswerRow();
            m_screen.showAnswerLine(QString::fromLatin1(kSpaces));
            if (!timedWait(2000, step))
                return;
            m_screen.clearAnswerRow();
        }
        // m_attempts counts the wrong answers to this item; the second and every later wrong
        // answer offer the choice instead of another try.
        choice = m_attempts > 0;
        ++m_attempts;
    }
    if (choice)
        m_screen.showAnswerChoice(QString::fromLatin1(kRetryOrNext));
    else
        m_screen.showAnswerLine(QString::fromLatin1(verdict.right ? kCorrect : kTryAgain));
    // The choice waits for its key, so only a plain verdict is held on screen for a second.
    if (!choice && !timedWait(1000, step))
        return;

    if (!verdict.right && m_attempts >= 2) {
        m_keyWait = KeyWait::Retry;
        return;
    }
    m_host.showEntry(false);
    m_screen.clearVerdict();
    // After a first wrong answer the entry box opens again for one more try at the same item.
    if (!verdict.right) {
        openEntry();
        return;
    }
    // AfterPause with m_lastAnswerRight set advances on the next tick; typed runs arm no
    // countdown, so that tick comes at once.
    m_ticking = true;
    cutCountdown(kRetryTicks);
}

} // namespace drill
