// Load current list for a list whose sound archive holds 100 recordings of about 30 KB:
// the list is read and its audio unpacked again at every start of an exercise.
#include "common/studentfolder.h"
#include "common/wordlist.h"
#include "tests/support/rar4writer.h"
#include "trainer/engine/listaudio.h"
#include "trainer/engine/optionsfile.h"
#include "trainer/engine/optiontable.h"
#include "trainer/lists/catalogue.h"
#include "trainer/lists/listloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace drill;

namespace {

constexpr int kRecordings = 100;
// 100 recordings of 30,720 bytes each come to about 3 MB.
constexpr int kRecordingSize = 30 * 1024;

struct Installation
{
    // The folder strings below are initialised after `dir` because members initialise in
    // declaration order, so `dir.path()` is already valid when they are built.
    QTemporaryDir dir;
    QString words = dir.path() + QStringLiteral("/WORDS/");
    QString audio = dir.path() + QStringLiteral("/AUDIO/");
    QString work = dir.path() + QStringLiteral("/DRILLOW/");
    QString student = dir.path() + QStringLiteral("/ann/");

    Installation()
    {
        for (const QString &folder : {words, audio, work, student})
            QDir().mkpath(folder);
        Rar4Writer rar;
        QStringList items;
        for (int i = 1; i <= kRecordings; ++i) {
            // Each wave is exactly kRecordingSize bytes, and it is filled with its own number so
            // the recordings differ.
            QByteArray wave = "RIFF" + QByteArray(kRecordingSize - 4, char(i));
            // The recordings are named 1.wav to 100.wav, matching the items "State 1" to "State
            // 100".
            rar.add(QByteArray::number(i) + ".wav", wave);
            items << QStringLiteral("State %1").arg(i);
        }
        QFile archive(audio + QStringLiteral("states.rar"));
        archive.open(QIODevice::WriteOnly);
        archive.write(rar.archive());
        archive.close();
        // Group file 1 holds a name record and one list record. The 100 items are joined by tabs
        // after the record's fixed prefix.
        WordList::writeFile(words + WordList::groupFileName(1),
                            {WordList::groupNameRecord(QStringLiteral("Preprogrammed")),
                             WordList::formatRecord(QStringLiteral("~States~states\t@@") + items.join(QLatin1Char('\t')))});
        StudentFolder::preferences(student).write(QStringLiteral("List Number"), QStringLiteral("1.1"));
    }
};

void BM_LoadCurrentListWithAudio(benchmark::State &state)
{
    // The installation, catalogue, options and loader are all set up before the loop, so only
    // `load` is timed.
    Installation inst;
    GroupCatalogue catalogue;
    catalogue.build(inst.words, QStringLiteral("Ann"));
    OptionTable options;
    options.setDefaults();
    const IniFile prefs = StudentFolder::preferences(inst.student);
    OptionsFile optionsFile(inst.student, prefs);
    optionsFile.prepare();
    ListAudio audio(inst.audio, inst.work);
    ListLoader loader(catalogue, audio, options);
    loader.setWordsFolder(inst.words);
    loader.setStudent(inst.student, prefs, &optionsFile);
    // A single CurrentList is passed to every load.
    CurrentList current;
    for (auto _ : state) {
        const Outcome outcome = loader.load(current);
        if (!outcome.ok() || !current.audio)
            state.SkipWithError("the list or its audio did not load");
        benchmark::DoNotOptimize(current.items.size());
    }
}
// Wall time is reported because unpacking the archive waits on file input and output, which CPU
// time alone would leave out.
BENCHMARK(BM_LoadCurrentListWithAudio)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
