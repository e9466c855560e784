// The 50 ms tick over 20 seconds, next to a plain 50 ms sleep of the operating system
// measured in the same run: median and 99th percentile of (interval - 50 ms). Our machines
// are virtual and wake programs late now and then, so only the comparison with the
// sleep's figures says something about the tick.
#include "trainer/engine/eventloopwaiter.h"
#include "trainer/engine/ticksource.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <thread>
#include <vector>

using namespace drill;

namespace {

constexpr int kSeconds = 20;
constexpr int kIntervals = kSeconds * 1000 / TickSource::kIntervalMs;

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

std::vector<double> tickLateness()
{
    EventLoopWaiter waiter;
    TickSource ticks(waiter);
    QElapsedTimer clock;
    std::vector<double> late;
    qint64 last = -1;
    QEventLoop loop;
    QObject::connect(&ticks, &TickSource::tick, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            late.push_back((now - last) / 1e6 - TickSource::kIntervalMs);
        last = now;
        if (int(late.size()) >= kIntervals)
            loop.quit();
    });
    clock.start();
    ticks.start();
    loop.exec();
    return late;
}

std::vector<double> sleepLateness()
{
    QElapsedTimer clock;
    std::vector<double> late;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    for (int i = 0; i < kIntervals; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(TickSource::kIntervalMs));
        const qint64 now = clock.nsecsElapsed();
        late.push_back((now - last) / 1e6 - TickSource::kIntervalMs);
        last = now;
    }
    return late;
}

void tickAgainstSleep(benchmark::State &state)
{
    for (auto _ : state) {
        const std::vector<double> tick = tickLateness();
        const std::vector<double> sleep = sleepLateness();
        state.counters["tick_median_ms"] = percentile(tick, 0.5);
        state.counters["tick_p99_ms"] = percentile(tick, 0.99);
        state.counters["sleep_median_ms"] = percentile(sleep, 0.5);
        state.counters["sleep_p99_ms"] = percentile(sleep, 0.99);
    }
}
BENCHMARK(tickAgainstSleep)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
