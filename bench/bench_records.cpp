// Report file costs: today's points on reports of growing size (the walk covers only
// today's records, so the time must stay flat) and appending one session record.
#include "common/report.h"
#include "common/studentfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace drill;

namespace {

constexpr int kToday = 9000;
constexpr int kTodaysRecords = 10;

// A student folder whose report holds `records` session records, the last ten of today.
QString makeReport(const QTemporaryDir &dir, qint64 records)
{
    const QString folder = dir.path() + QStringLiteral("/");
    StudentFolder::writeIdentification(folder, QStringLiteral("Bench Student"), QDate(2026, 6, 6));
    QByteArray bytes = QByteArray("Bench Student     ");
    bytes.reserve((records + 1) * SessionRecord::kSize);
    SessionRecord r;
    r.activity = 7;
    r.list = 31;
    r.scoreCount = 10;
    r.scoreTotal = 10;
    r.pointTenths = 20;
    r.seconds = 60;
    for (qint64 n = 0; n < records; ++n) {
        r.day = static_cast<qint16>(n >= records - kTodaysRecords ? kToday : kToday - 1 - (records - n) / 20);
        bytes += r.toBytes();
    }
    QFile file(folder + QStringLiteral("REPORT.000"));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return folder;
}

void BM_PointsToday(benchmark::State &state)
{
    QTemporaryDir dir;
    const Report report(makeReport(dir, state.range(0)));
    for (auto _ : state) {
        const auto points = report.pointsToday(kToday);
        if (points.tenths != 20 * kTodaysRecords)
            state.SkipWithError("wrong sum");
        benchmark::DoNotOptimize(points.tenths);
    }
}
BENCHMARK(BM_PointsToday)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_AppendSessionRecord(benchmark::State &state)
{
    QTemporaryDir dir;
    const Report report(makeReport(dir, state.range(0)));
    SessionRecord r;
    r.day = kToday;
    r.activity = 6;
    r.list = 32;
    r.scoreTotal = -3;
    r.seconds = 45;
    r.options = {6, 5, 254, 254, 255, 241, 241};
    for (auto _ : state) {
        if (!report.append(r).ok())
            state.SkipWithError("append failed");
    }
}
BENCHMARK(BM_AppendSessionRecord)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
