// Opening "Report!" on a report of years of daily use: 20,000 session records read,
// turned into rows and shown with the daily totals.
#include "common/studentfolder.h"
#include "trainer/ui/reportpage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace drill;

namespace {

QByteArray record(int day, int n)
{
    const unsigned char bytes[18] = {
        static_cast<unsigned char>(day & 0xff), static_cast<unsigned char>(day >> 8), 0, 0,
        static_cast<unsigned char>(n % 2 ? 6 : 7), static_cast<unsigned char>(30 + n % 50),
        static_cast<unsigned char>(n % 20), 20, static_cast<unsigned char>(n % 3 * 10),
        static_cast<unsigned char>(n % 600), 0, 6, 5, 255, 2, 246, 245, 241};
    return QByteArray(reinterpret_cast<const char *>(bytes), 18);
}

void openReport(benchmark::State &state)
{
    // Both files are closed when this block ends, so their bytes are written before `showReport`
    // reads them.
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        QFile id(folder + QStringLiteral("REPORT"));
        id.open(QIODevice::WriteOnly);
        id.write(StudentFolder::identificationRecord(QStringLiteral("Pat Smith"), QDate(2026, 3, 9)));
        // The header is padded to 18 bytes, matching the record size.
        QByteArray report = QByteArray("Pat Smith").leftJustified(18, ' ');
        const int records = int(state.range(0));
        for (int n = 0; n < records; ++n)
            report += record(5000 + n / 4, n);
        QFile file(folder + QStringLiteral("REPORT.000"));
        file.open(QIODevice::WriteOnly);
        file.write(report);
    }
    QWidget panel;
    panel.resize(900, 600);
    ReportPage page(&panel);
    for (auto _ : state) {
        // The panel is hidden before each showing. `repaint` and `processEvents` then run any
        // drawing and posted events inside the timed iteration.
        panel.hide();
        const bool ok = page.showReport(folder).ok();
        panel.repaint();
        QCoreApplication::processEvents();
        if (!ok)
            state.SkipWithError("report not shown");
    }
}
// The argument 20,000 reaches the benchmark as `state.range(0)`, which sets the number of records.
BENCHMARK(openReport)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is chosen only when none is set, so the benchmark runs without a
    // display while still honouring a platform given by the caller.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
