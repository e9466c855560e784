// The trainer's start-up as a user sees it, with "<NODELAY>": from the moment the process is
// started until its main window is mapped, until the sign-in prompt is on the screen, and
// the peak memory of the process. Each run starts a fresh process (this program in its
// child role) under the display given by DISPLAY, so it needs a real X server (Xvfb).
#include "trainer/ui/flashdisplay.h"
#include "trainer/shell/drillo.h"
#include "trainer/shell/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <ctime>

using namespace drill;

namespace {

// Nanoseconds on CLOCK_MONOTONIC, which is one clock for the whole machine, so the parent's start
// time and the times the child prints can be subtracted from each other.
qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Takes the number after "VmHWM:" up to the first space, in the kB unit the line states: "VmHWM:\t
// 51234 kB" gives "51234 kB" after trimming, then 51234. Gives -1 when the file cannot be opened
// or has no such line.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Child role: one start of the trainer in a throw-away installation; prints the
// monotonic times of the events and the peak memory.
class StartWatcher : public QObject
{
public:
    // Keeps only the first exposure of the main window and the first paint of "picSurface" once
    // promptReady is set. It returns false so every event still reaches its target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && mapped == 0) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed())
                mapped = monotonicNs();
        }
        if (event->type() == QEvent::Paint && promptReady && painted == 0
            && watched->objectName() == QLatin1String("picSurface")) {
            painted = monotonicNs();
            // Queued, so the quit runs after this paint has finished and the event loop picks it
            // up.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
    // A value of 0 means the event has not been seen yet.
    qint64 mapped = 0;
    qint64 painted = 0;
    bool promptReady = false;
};

// Builds the trainer in the given folder, hooks the watcher onto the window and the display, then
// runs the event loop until the first prompt paint quits it.
int runChild(int argc, char **argv, const QString &programFolder)
{
    QApplication app(argc, argv);
    Drillo::Setup setup;
    setup.programFolder = programFolder;
    setup.commandLine = QStringLiteral("<NODELAY>");
    setup.markerFolder = programFolder;
    setup.singleInstance = false;
    Drillo drillo(setup);
    StartWatcher watcher;
    // winId() creates the native window, so windowHandle() is no longer null when the filter is
    // installed on it.
    drillo.window().winId();
    drillo.window().windowHandle()->installEventFilter(&watcher);
    drillo.window().display()->installEventFilter(&watcher);
    // Exit code 1 makes the parent skip the benchmark.
    if (drillo.start() != Drillo::Started::Running)
        return 1;
    const qint64 ready = monotonicNs();
    watcher.promptReady = true;
    // Forces a paint after promptReady is set, so the painted time is taken even if nothing else
    // repaints the display.
    drillo.window().display()->update();
    app.exec();
    QTextStream(stdout) << "ready " << ready << "\nmapped " << watcher.mapped << "\nprompt "
                        << std::max(watcher.painted, watcher.mapped) << "\nvmhwm " << peakMemoryKb() << "\n";
    return 0;
}

// Returns the first of the two font paths that exists, or an empty path, in which case the copy in
// startUp has no source.
QString fontFile()
{
    for (const char *path : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
        if (QFile::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    return QString();
}

// Path of this executable, set in main and started again in the child role.
QString g_self;

void startUp(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display (DISPLAY), e.g. Xvfb");
        return;
    }
    // One folder serves all iterations and is removed when startUp returns. It holds a font copy,
    // a settings file whose store path is the folder itself, and an empty "welcome-shown" file.
    QTemporaryDir dir;
    QFile::copy(fontFile(), dir.filePath(QStringLiteral("RUREDAV.TTF")));
    QFile ini(dir.filePath(QStringLiteral("TANDORIX.INI")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[Quorvane Software]\nStoreType=LOCAL\nStorePath=" + dir.path().toUtf8() + "/\n");
    ini.close();
    QFile(dir.filePath(QStringLiteral("welcome-shown"))).open(QIODevice::WriteOnly);

    double mappedMs = 0, promptMs = 0, peakKb = 0;
    int runs = 0;
    for (auto _ : state) {
        QProcess child;
        // Taken before QProcess::start, so the process launch counts in the times.
        const qint64 started = monotonicNs();
        child.start(g_self, {QStringLiteral("--child"), dir.path()});
        // A 30 s timeout or a non-zero exit ends the whole benchmark, not just this run.
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the trainer did not start");
            return;
        }
        QMap<QByteArray, qint64> values;
        // Only lines of two space-separated parts count: "mapped 1350000000" sets
        // values["mapped"]. A missing key reads as 0.
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2)
                values[parts[0]] = parts[1].toLongLong();
        }
        // Nanoseconds to milliseconds: a start of 1000000000 and a mapped time of 1350000000 give
        // 350 ms.
        const double mapped = (values.value("mapped") - started) / 1e6;
        const double prompt = (values.value("prompt") - started) / 1e6;
        // SetIterationTime takes seconds, so 350 ms becomes 0.35.
        state.SetIterationTime(mapped / 1000);
        mappedMs += mapped;
        promptMs += prompt;
        peakKb = std::max<double>(peakKb, values.value("vmhwm"));
        ++runs;
    }
    // runs is 10 here, since any failed iteration returns early.
    state.counters["mapped_ms"] = mappedMs / runs;
    state.counters["prompt_ms"] = promptMs / runs;
    state.counters["peak_MB"] = peakKb / 1024;
}
BENCHMARK(startUp)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The child is given argc 1, so QApplication sees only the program name.
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(1, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    // applicationFilePath needs the QCoreApplication built on the line above.
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
