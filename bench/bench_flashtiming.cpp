// How long each flashed item is really on screen. A Recite run over 100 items flashes on
// the real display widget, which notes when the frame holding an item and the frame that
// cleared it were painted; the run is driven as in the program (the 50 ms tick and the
// run timer). Reported: median and 99th percentile of (on-screen time - intended time),
// the same figures for a plain 50 ms sleep measured on a thread during the same run (the
// machine's floor), and the process's CPU use. Needs a display: run it under Xvfb.
//
// The third argument adds speech for a list without recordings, with Speak YES: 0 none;
// 1 the list is spoken from the moment Go is pressed, its cache empty, as the trainer does
// (the first item at once, the rest on the worker, each item made ready before it is
// "played"); 2 as 1, with further lists synthesized on a second low-priority worker for the
// whole run, so synthesis goes on under every flash.
//
//   Xvfb :14 -screen 0 1024x768x24 &  DISPLAY=:14 build/bench/bench_flashtiming
//
// FLASH_BENCH_ITEMS sets the list length (default 100); FLASH_BENCH_DUMP lists every item
// (shown, cleared, error in ms) on stderr.
#include "trainer/engine/eventloopwaiter.h"
#include "trainer/ui/flashdisplay.h"
#include "speech/listspeech.h"
#include "speech/soundmaker.h"
#include "speech/speechcache.h"
#include "speech/speechengine.h"
#include "speech/threadpriority.h"
#include "trainer/engine/flashrun.h"
#include "trainer/engine/listspeaker.h"
#include "trainer/engine/runhost.h"
#include "trainer/engine/runorder.h"
#include "trainer/engine/runtimer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace drill;

namespace {

// The display widget, noting when a frame with a new item or with the item cleared was
// painted.
class TimedDisplay : public FlashDisplay
{
public:
    explicit TimedDisplay(const QElapsedTimer &clock) : m_clock(clock) {}

    void showCentred(const QString &text, double row, int code) override
    {
        FlashDisplay::showCentred(text, row, code);
        if (row == 108)
            m_pending = Pending::Shown;
    }
    void clearArea(int colourCode, int area) override
    {
        FlashDisplay::clearArea(colourCode, area);
        if (area == 4)
            m_pending = Pending::Cleared;
    }

    std::vector<double> shownAt;
    std::vector<double> clearedAt;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        FlashDisplay::paintEvent(event);
        const double ms = m_clock.nsecsElapsed() / 1e6;
        if (m_pending == Pending::Shown)
            shownAt.push_back(ms);
        else if (m_pending == Pending::Cleared)
            clearedAt.push_back(ms);
        m_pending = Pending::None;
    }

private:
    enum class Pending { None, Shown, Cleared };
    const QElapsedTimer &m_clock;
    Pending m_pending = Pending::None;
};

class BenchHost : public RunHost
{
public:
    RunSettings settings() override { return runSettings; }
    std::optional<RunList> readList() override { return list; }
    void playSignal() override {}
    void playRecording(int soundNumber, bool) override
    {
        if (speaker)
            speaker->prepare(soundNumber);
    }
    void reportError(const QString &) override {}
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
    ListSpeaker *speaker = nullptr;
};

// Speech for the run: the trainer's speaker with its own empty cache and scratch folder,
// and for mode 2 a thread that keeps synthesizing other lists at low priority.
struct Speech
{
    QTemporaryDir dir;
    std::unique_ptr<SpeechEngine> engine = SpeechEngine::create();
    SpeechCache cache{dir.path() + QStringLiteral("/cache")};
    ListSpeaker speaker{*engine, cache};
    std::atomic<bool> done{false};
    std::thread background;
    std::atomic<int> backgroundLists{0};

    explicit Speech(int mode)
    {
        SpeechSettings s;
        s.speakWithoutRecordings = true;
        speaker.setSettings(s);
        if (mode < 2)
            return;
        background = std::thread([this] {
            ThreadPriority::lowerCurrentThread();
            SpeechCache other(dir.path() + QStringLiteral("/other"));
            SoundMaker maker(*engine, other);
            ListSpeech speech(maker);
            for (int round = 0; !done; ++round) {
                QList<QByteArray> texts;
                for (int i = 0; i < 100; ++i)
                    texts.append(QByteArrayLiteral("round ") + QByteArray::number(round) + " word " + QByteArray::number(i));
                speech.load(dir.path() + QStringLiteral("/other-scratch"), texts, SpeechVoice{});
                while (!done && !speech.waitUntilDone(100)) {
                }
                ++backgroundLists;
            }
        });
    }
    ~Speech()
    {
        done = true;
        if (background.joinable())
            background.join();
    }
};

struct Figures
{
    double median = 0;
    double p99 = 0;
};

Figures figuresOf(std::vector<double> values)
{
    Figures f;
    if (values.empty())
        return f;
    std::sort(values.begin(), values.end());
    f.median = values[values.size() / 2];
    f.p99 = values[std::min(values.size() - 1, size_t(values.size() * 0.99))];
    return f;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int itemCount()
{
    const int n = qEnvironmentVariableIntValue("FLASH_BENCH_ITEMS");
    return n > 0 ? n : 100;
}

void flashOnScreen(benchmark::State &state)
{
    const int flash = int(state.range(0));
    const int pause = int(state.range(1));
    const int speechMode = int(state.range(2));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TimedDisplay display(clock);
        display.resize(1024, 768);
        display.show();
        display.repaintBackground();

        EventLoopWaiter waiter;
        BenchHost host;
        host.runSettings.activity = Activity::Recite;
        host.runSettings.flashSpeed = flash;
        host.runSettings.pauseSpeed = pause;
        for (int i = 0; i < itemCount(); ++i)
            host.list.items.append(QStringLiteral("word%1").arg(i));
        std::unique_ptr<Speech> speech;
        if (speechMode > 0) {
            speech = std::make_unique<Speech>(speechMode);
            host.speaker = &speech->speaker;
            host.runSettings.speak = 1;
            host.list.audio = true;
        }
        SeededRandom random(1);
        FlashRun run(display, waiter, host, random);
        RunTimer runTimer(run);
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(RunOrder::kTickMs);
        QObject::connect(&tick, &QTimer::timeout, &runTimer, &RunTimer::step);

        // The floor: a plain 50 ms sleep, over and over, while the run goes on.
        std::atomic<bool> done{false};
        std::vector<double> sleepLateness;
        std::thread sleeper([&] {
            while (!done) {
                const auto before = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
                sleepLateness.push_back(took.count() - 50.0);
            }
        });

        QEventLoop loop;
        host.onEnd = [&] { loop.quit(); };
        const double cpuBefore = cpuSeconds();
        const qint64 wallBefore = clock.elapsed();
        tick.start();
        QTimer::singleShot(0, [&] {
            // The list is loaded, and Go pressed at once.
            if (speech)
                speech->speaker.speak(host.list.items, 1, speech->dir.path() + QStringLiteral("/TEMP"));
            run.start();
        });
        loop.exec();
        const double cpu = cpuSeconds() - cpuBefore;
        const double wall = (clock.elapsed() - wallBefore) / 1000.0;
        tick.stop();
        done = true;
        sleeper.join();

        const double intended = RunOrder::flashTicks(flash) * RunOrder::kTickMs;
        std::vector<double> error;
        const size_t items = std::min(display.shownAt.size(), display.clearedAt.size());
        for (size_t i = 0; i < items; ++i)
            error.push_back(display.clearedAt[i] - display.shownAt[i] - intended);
        if (qEnvironmentVariableIsSet("FLASH_BENCH_DUMP")) {
            for (size_t i = 0; i < items; ++i)
                std::fprintf(stderr, "%zu %.3f %.3f %.3f\n", i, display.shownAt[i], display.clearedAt[i], error[i]);
        }
        const Figures onScreen = figuresOf(error);
        const Figures floor = figuresOf(sleepLateness);
        state.counters["items"] = double(items);
        state.counters["median_ms"] = onScreen.median;
        state.counters["p99_ms"] = onScreen.p99;
        state.counters["floor_median_ms"] = floor.median;
        state.counters["floor_p99_ms"] = floor.p99;
        state.counters["cpu_pct"] = 100.0 * cpu / wall;
        const int background = speech ? speech->backgroundLists.load() : 0;
        speech.reset();
        std::printf("Flash %d / Pause %d, speech %d, %zu items: on screen - intended: median %.2f ms, p99 %.2f ms; "
                    "50 ms sleep lateness: median %.2f ms, p99 %.2f ms; CPU %.2f %% of one core; "
                    "lists synthesized meanwhile %d\n",
                    flash, pause, speechMode, items, onScreen.median, onScreen.p99, floor.median, floor.p99,
                    100.0 * cpu / wall, background);
    }
}

} // namespace

BENCHMARK(flashOnScreen)
    ->Args({10, 10, 0})
    ->Args({10, 10, 1})
    ->Args({10, 10, 2})
    ->Args({7, 5, 0})
    ->Args({7, 5, 1})
    ->Args({7, 5, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
