/*
 * Test doubles for driving a FlashRun without a screen, a timer or a disk. RecordingSurface logs
 * each drawing call with the time of the shared VirtualWaiter. FakeHost answers the run's
 * questions from fields the test sets and keeps what the run hands back. RunRig builds the run on
 * these doubles and a seeded random source, then moves it forward by advancing the waiter before
 * each tick, so every call made during a tick carries that tick's time.
 */
#pragma once
// Test doubles for a flash run: a virtual clock, a surface that records what is drawn
// and when, and a host that records what the run hands over.
#include "common/report.h"
#include "trainer/engine/flashrun.h"
#include "trainer/engine/runhost.h"
#include "trainer/engine/runorder.h"
#include "trainer/engine/surface.h"
#include "trainer/engine/virtualwaiter.h"
#include "trainer/engine/waiter.h"

#include <QList>
#include <QTest>
#include <QStringList>

#include <functional>

using namespace drill;

class RecordingSurface : public Surface
{
public:
    struct Call
    {
        // Time of the waiter's clock when the call was made.
        qint64 at;
        QString what; // "centred", "text", "area", "fill", "background", "frame"
        QString text;
        // For "area" this holds the area number and for "fill" the top edge, so timesOf can match
        // either kind by row; "background" and "frame" log 0.
        double row;
        // For "area" and "fill" this is the colour, not a font code.
        int code;
        double x = 0; // where drawText starts
    };

    explicit RecordingSurface(const Waiter &clock) : m_clock(clock) {}

    // Wide enough that short items fit the flash font and long ones fall back.
    int textWidth(const QString &text, int code) override
    {
        // Width per character by code: 20 for code 5, 15 for 15, 10 for 4, 6 for any other. For
        // example, "hello" at code 5 measures 5 × 20 = 100.
        const int perChar = code == 5 ? 20 : code == 15 ? 15 : code == 4 ? 10 : 6;
        return int(text.size()) * perChar;
    }
    void drawText(double x, double row, const QString &text, int code) override
    {
        log(QStringLiteral("text"), text, row, code, x);
    }
    void showCentred(const QString &text, double row, int code) override { log(QStringLiteral("centred"), text, row, code); }
    void clearArea(int colourCode, int area) override { log(QStringLiteral("area"), QString::number(area), area, colourCode); }
    void fillRect(double left, double top, double right, double bottom, int colour) override
    {
        log(QStringLiteral("fill"), QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom), top, colour);
    }
    void repaintBackground() override { log(QStringLiteral("background"), QString(), 0, 0); }
    void drawExerciseFrame() override { log(QStringLiteral("frame"), QString(), 0, 0); }

    // Texts shown centred at a row, in order.
    QStringList centredAt(double row) const
    {
        QStringList texts;
        for (const Call &c : calls) {
            if (c.what == u"centred" && c.row == row)
                texts.append(c.text);
        }
        return texts;
    }
    // Row 108 is where these doubles expect flashed items to be centred.
    QStringList flashed() const { return centredAt(108); }
    bool shows(const QString &text) const
    {
        for (const Call &c : calls) {
            if (c.what == u"centred" && c.text == text)
                return true;
        }
        return false;
    }
    // Moments an item was drawn and the flash area cleared, in order.
    QList<qint64> flashTimes() const { return timesOf(QStringLiteral("centred"), 108); }
    // clearArea logs the area number as the row, so this finds the clears of area 4.
    QList<qint64> clearTimes() const { return timesOf(QStringLiteral("area"), 4); }

    QList<Call> calls;

private:
    void log(const QString &what, const QString &text, double row, int code, double x = 0)
    {
        calls.append(Call{m_clock.now(), what, text, row, code, x});
    }
    QList<qint64> timesOf(const QString &what, double row) const
    {
        QList<qint64> times;
        for (const Call &c : calls) {
            if (c.what == what && c.row == row)
                times.append(c.at);
        }
        return times;
    }
    // Held by reference, so the waiter must outlive the surface. RunRig meets this by declaring
    // its waiter first.
    const Waiter &m_clock;
};

class FakeHost : public RunHost
{
public:
    RunSettings settings() override { return runSettings; }
    std::optional<RunList> readList() override
    {
        ++listReads;
        if (!listReadable)
            return std::nullopt;
        return list;
    }
    void playSignal() override { ++signalsPlayed; }
    void playRecording(int soundNumber, bool wait) override
    {
        recordings.append(soundNumber);
        recordingWaits.append(wait);
        if (duringPlay)
            duringPlay(soundNumber, wait);
    }
    void reportError(const QString &text) override
    {
        errors.append(text);
        // An error whose text starts with '%' stops the run, but only once RunRig has set `run`.
        if (text.startsWith(u'%') && run)
            run->stop();
    }
    bool appendRecord(const SessionRecord &record) override
    {
        // A failed write logs two error lines and keeps no record, which lets a test check what
        // the run does when the report cannot be written.
        if (!recordWritable) {
            errors.append(QStringLiteral(" Error Writing Report"));
            errors.append(QStringLiteral("#Perhaps Disk is Write Protected"));
            return false;
        }
        records.append(record);
        return true;
    }
    void showPointsToday(const QString &text) override { pointsText = text; }
    void showRunPage(bool running) override { runPage = running; }
    void showEntry(bool shown) override
    {
        entryShown = shown;
        // entryOpened counts each time the entry is shown; hiding it leaves the count unchanged.
        if (shown)
            ++entryOpened;
    }

    RunSettings runSettings;
    RunList list;
    bool listReadable = true;
    bool recordWritable = true;
    FlashRun *run = nullptr;

    int listReads = 0;
    int signalsPlayed = 0;
    QList<int> recordings;
    QList<bool> recordingWaits;
    // Runs inside each play, standing in for the events that arrive while a sound plays.
    std::function<void(int soundNumber, bool wait)> duringPlay;
    QStringList errors;
    QList<SessionRecord> records;
    QString pointsText;
    bool runPage = false;
    bool entryShown = false;
    int entryOpened = 0;
};

// A run with its doubles, and the driving a test needs.
struct RunRig
{
    RunRig(quint64 seed = 1)
        : surface(waiter)
        , random(seed)
        , run(surface, waiter, host, random)
    {
        // reportError needs this pointer to stop the run; it cannot be set in the initializer list
        // because the run is built after the host.
        host.run = &run;
    }

    static QStringList words(int count)
    {
        QStringList items;
        for (int i = 0; i < count; ++i)
            items.append(QStringLiteral("w%1").arg(i));
        return items;
    }

    void recite(int flash, int pause, const QStringList &items, QChar type = u'N')
    {
        host.runSettings.activity = Activity::Recite;
        host.runSettings.flashSpeed = flash;
        host.runSettings.pauseSpeed = pause;
        host.list.items = items;
        host.list.type = type;
    }
    void spelling(int flash, int pause, int typeAnswers, const QStringList &items, QChar type = u'N')
    {
        host.runSettings.activity = Activity::Spelling;
        host.runSettings.flashSpeed = flash;
        host.runSettings.pauseSpeed = pause;
        host.runSettings.typeAnswers = typeAnswers;
        host.list.items = items;
        host.list.type = type;
    }

    // One 50 ms tick of the program's timer.
    void tick()
    {
        // The clock moves first so that drawing done inside run.tick() is stamped with the new
        // time.
        waiter.advance(RunOrder::kTickMs);
        run.tick();
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }
    // Ticks until the run needs something from the student or has ended.
    void tickUntilWaiting(int limit = 100000)
    {
        for (int i = 0; i < limit; ++i) {
            // Returns as soon as the run has ended, is waiting for a key, or expects a typed
            // response. Without the limit, a run that never waits would tick forever.
            if (!run.isRunning() || run.keyWaitArmed() || run.responseExpected())
                return;
            tick();
        }
        QFAIL("the run never waited");
    }
    // Answers each typed item with `answer(expected)` until the run ends.
    void answerAll(const std::function<QString(const QString &)> &answer)
    {
        for (;;) {
            tickUntilWaiting();
            if (!run.isRunning())
                return;
            // A typed item gets the answer computed from the expected one. Any other wait gets the
            // key 'X', which moves the run on.
            if (run.responseExpected())
                run.enterResponse(answer(run.expectedAnswer()));
            else
                run.key(u'X');
        }
    }

    // Members are built in the order declared here. Waiter, surface, host and random must all
    // exist before `run`, which takes references to them.
    VirtualWaiter waiter;
    RecordingSurface surface;
    FakeHost host;
    SeededRandom random;
    FlashRun run;
};
