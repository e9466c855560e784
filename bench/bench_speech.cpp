// Speech for lists without recordings: how soon a loaded list's first item can be heard,
// and how long a whole 100-item list takes to be spoken into the scratch folder, with the
// per-user cache empty (cold) and filled (cached). The real engine and voice data; the
// cache lives in a temporary folder. Printed first: the first item of the first list in
// a fresh process, which also starts the engine and loads its voice.
//
//   build/bench/bench_speech
#include "speech/speechcache.h"
#include "speech/speechengine.h"
#include "trainer/engine/listspeaker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace drill;

namespace {

const char *const kWords[] = {
    "apple",    "banana",   "cherry",   "garden",   "window",   "yellow",   "purple",   "orange",   "silver",
    "planet",   "rocket",   "button",   "pencil",   "marble",   "candle",   "bridge",   "castle",   "dragon",
    "forest",   "island",   "jungle",   "kitten",   "ladder",   "meadow",   "needle",   "office",   "parrot",
    "quarter",  "rabbit",   "saddle",   "tunnel",   "valley",   "walnut",   "zipper",   "anchor",   "basket",
    "camera",   "dinner",   "engine",   "feather",  "guitar",   "hammer",   "insect",   "jacket",   "kettle",
    "lemon",    "mirror",   "napkin",   "oyster",   "pepper",   "quilt",    "ribbon",   "shadow",   "ticket",
    "umbrella", "velvet",   "wagon",    "yogurt",   "zebra",    "arrow",    "blanket",  "cactus",   "donkey",
    "eagle",    "funnel",   "giraffe",  "harbor",   "igloo",    "jigsaw",   "koala",    "lantern",  "muffin",
    "nickel",   "ostrich",  "pillow",   "raccoon",  "sandal",   "turtle",   "unicorn",  "violin",   "whistle",
    "anthem",   "biscuit",  "compass",  "dolphin",  "elephant", "fountain", "glacier",  "hamster",  "iceberg",
    "journal",  "kingdom",  "lobster",  "mustard",  "notebook", "octopus",  "penguin",  "question", "sparrow",
    "thunder"};
constexpr int kItems = 100;

QStringList items()
{
    QStringList list;
    for (int i = 0; i < kItems; ++i)
        list << QString::fromLatin1(kWords[i]);
    return list;
}

struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<SpeechEngine> engine = SpeechEngine::create();
    SpeechCache cache{dir.path() + QStringLiteral("/cache")};
    ListSpeaker speaker{*engine, cache};
    QString scratch = dir.path() + QStringLiteral("/DRILLOW/TEMP");

    Rig()
    {
        SpeechSettings s;
        s.speakWithoutRecordings = true;
        speaker.setSettings(s);
    }
    void emptyCache() { QDir(cache.folder()).removeRecursively(); }
    // Loading the same list twice keeps it; a stop makes the next load lay it out again.
    bool speak() { return speaker.speak(items(), 1, scratch); }
    void finish()
    {
        speaker.speech().waitUntilDone(60000);
        speaker.stop();
    }
};

void firstItem(benchmark::State &state, bool cached)
{
    Rig rig;
    rig.speak(); // the engine is started and the voice loaded
    rig.finish();
    for (auto _ : state) {
        state.PauseTiming();
        if (!cached)
            rig.emptyCache();
        state.ResumeTiming();
        if (!rig.speak())
            state.SkipWithError("the speech engine cannot start");
        state.PauseTiming();
        rig.finish();
        state.ResumeTiming();
    }
}

void wholeList(benchmark::State &state, bool cached)
{
    Rig rig;
    rig.speak();
    rig.finish();
    for (auto _ : state) {
        state.PauseTiming();
        if (!cached)
            rig.emptyCache();
        state.ResumeTiming();
        if (!rig.speak())
            state.SkipWithError("the speech engine cannot start");
        rig.speaker.speech().waitUntilDone(60000);
        state.PauseTiming();
        rig.speaker.stop();
        state.ResumeTiming();
    }
}

void BM_FirstItemReady_Cold(benchmark::State &state) { firstItem(state, false); }
void BM_FirstItemReady_Cached(benchmark::State &state) { firstItem(state, true); }
void BM_WholeListSpoken_Cold(benchmark::State &state) { wholeList(state, false); }
void BM_WholeListSpoken_Cached(benchmark::State &state) { wholeList(state, true); }

} // namespace

BENCHMARK(BM_FirstItemReady_Cold)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstItemReady_Cached)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WholeListSpoken_Cold)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WholeListSpoken_Cached)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    {
        Rig rig;
        QElapsedTimer clock;
        clock.start();
        const bool spoken = rig.speak();
        std::printf("First item of the first list in a fresh process (engine start and voice included): %.1f ms%s\n",
                    clock.nsecsElapsed() / 1e6, spoken ? "" : " (the engine cannot start)");
        rig.finish();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
