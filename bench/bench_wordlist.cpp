// Word-list speed: parsing one full list record, and listing the groups of a words
// folder of 999 group files (the trainer does this at start-up and each time the group
// drop-down opens; aim: under 50 ms).
#include "common/wordlist.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace drill;

namespace {

// Repeats the 21-character pair until the text reaches 1000 characters (48 times, 1008 characters)
// and drops the final tab. Only the first 990 characters follow the caption prefix.
QByteArray fullRecord()
{
    QString items;
    while (items.size() < 1000)
        items += QStringLiteral("Massachusetts\tBoston\t");
    items.chop(1);
    return WordList::formatRecord(QStringLiteral("~States and Capitals\t@@") + items.left(990));
}

void BM_ParseRecord(benchmark::State &state)
{
    // Built outside the timed loop, so only parsing is measured; DoNotOptimize keeps the result
    // from being dropped.
    const QByteArray record = fullRecord();
    for (auto _ : state) {
        WordList::ListRecord list = WordList::parseRecord(record);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_ParseRecord);

void BM_CaptionOfRecord(benchmark::State &state)
{
    const QByteArray record = fullRecord();
    for (auto _ : state) {
        WordList::Caption caption = WordList::captionOfRecord(record);
        benchmark::DoNotOptimize(caption);
    }
}
BENCHMARK(BM_CaptionOfRecord);

void BM_ListGroups999(benchmark::State &state)
{
    // Writing the 999 files, each a group-name record plus 10 full records, is setup outside the
    // timing; the folder is removed when the function returns.
    QTemporaryDir dir;
    for (int g = 1; g <= 999; ++g) {
        QList<QByteArray> records{WordList::groupNameRecord(QStringLiteral("Group %1").arg(g))};
        for (int n = 0; n < 10; ++n)
            records.append(fullRecord());
        if (!WordList::writeFile(dir.filePath(WordList::groupFileName(g)), records).ok) {
            state.SkipWithError("cannot write the words folder");
            return;
        }
    }
    for (auto _ : state) {
        QList<WordList::GroupEntry> groups = WordList::listGroups(dir.path());
        // Guards against timing a listing that did not find every file.
        if (groups.size() != 999)
            state.SkipWithError("wrong number of groups");
        benchmark::DoNotOptimize(groups);
    }
    state.SetLabel("999 groups of 10 lists");
}
BENCHMARK(BM_ListGroups999)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
