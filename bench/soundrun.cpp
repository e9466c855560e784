// Runs one flash exercise with its sounds on the real audio output, for listening checks:
// the real run, the real 50 ms tick and run timer, the real wave player, on an off-screen
// display. tools/check_sound.sh plays it into a recording sound server and checks that
// each recording was heard once and whole.
//
//   soundrun <folder> <recite|spelling> <speak 1|2> <flash> <pause> <items>
//
// <folder> holds the recordings 1.wav .. <items>.wav (any case) and BEEP.wav. Written
// Spelling is answered with Space (next word) a moment after each recording was heard.
// Each play is logged on stdout: "play <sound> <wait> <start ms> <end ms>".
#include "trainer/engine/eventloopwaiter.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/engine/flashrun.h"
#include "trainer/engine/runhost.h"
#include "trainer/engine/runorder.h"
#include "trainer/engine/runtimer.h"
#include "common/system/waveplayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

using namespace drill;

namespace {

class SoundHost : public RunHost
{
public:
    SoundHost(QString folder, const QElapsedTimer &clock) : m_folder(std::move(folder)), m_clock(clock) {}

    RunSettings settings() override { return runSettings; }
    std::optional<RunList> readList() override { return list; }
    void playSignal() override { play(-1, false); }
    void playRecording(int soundNumber, bool wait) override
    {
        play(soundNumber, wait);
        if (afterRecording)
            afterRecording();
    }
    void reportError(const QString &text) override { std::printf("error %s\n", qPrintable(text)); }
    bool appendRecord(const SessionRecord &) override { return true; }
    void showPointsToday(const QString &) override {}
    void showRunPage(bool running) override
    {
        if (!running && onEnd)
            onEnd();
    }
    void showEntry(bool) override {}

    RunSettings runSettings;
    RunList list;
    std::function<void()> onEnd;
    std::function<void()> afterRecording;

private:
    void play(int soundNumber, bool wait)
    {
        const QString path = m_folder + u'/' + (soundNumber < 0 ? QStringLiteral("BEEP") : QString::number(soundNumber + 1));
        const qint64 start = m_clock.elapsed();
        m_player.play(path, wait);
        std::printf("play %d %d %lld %lld\n", soundNumber + 1, int(wait), start, m_clock.elapsed());
        std::fflush(stdout);
    }

    QString m_folder;
    const QElapsedTimer &m_clock;
    WavePlayer m_player;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: soundrun <folder> <recite|spelling> <speak 1|2> <flash> <pause> <items>\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    SoundHost host(QString::fromLocal8Bit(argv[1]), clock);
    const bool recite = qstrcmp(argv[2], "recite") == 0;
    host.runSettings.activity = recite ? Activity::Recite : Activity::Spelling;
    host.runSettings.speak = atoi(argv[3]);
    host.runSettings.flashSpeed = atoi(argv[4]);
    host.runSettings.pauseSpeed = atoi(argv[5]);
    host.list.audio = true;
    for (int i = 0; i < atoi(argv[6]); ++i)
        host.list.items.append(QStringLiteral("word%1").arg(i + 1));

    FlashDisplay display;
    display.resize(640, 400);
    display.show();
    EventLoopWaiter waiter;
    SeededRandom random(1);
    FlashRun run(display, waiter, host, random);
    RunTimer runTimer(run);
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(RunOrder::kTickMs);
    QObject::connect(&tick, &QTimer::timeout, &runTimer, &RunTimer::step);

    // Written Spelling waits for Space after each word; Recite with a pause of 0 for any key.
    auto pressWhenWaiting = [&] {
        QTimer::singleShot(300, [&] {
            if (run.keyWaitArmed()) {
                run.key(run.keyWait() == FlashRun::KeyWait::WrittenAnswer ? FlashRun::kSpace : QChar(u'X'));
                runTimer.rearm();
            }
        });
    };
    host.afterRecording = pressWhenWaiting;

    QEventLoop loop;
    host.onEnd = [&] { loop.quit(); };
    // The result screen waits for a key; the run then ends.
    QTimer results;
    results.setInterval(200);
    QObject::connect(&results, &QTimer::timeout, [&] {
        if (run.resultState() != FlashRun::ResultState::None)
            run.resultKey();
    });
    results.start();
    tick.start();
    QTimer::singleShot(0, [&] { run.start(); });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("end %lld\n", clock.elapsed());
    return 0;
}
