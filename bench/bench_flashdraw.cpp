// Drawing and presenting one flashed item on a 1920 x 1080 window: the flash area is
// cleared, the item fitted to its size and drawn centred, and the window repainted at once.
#include "trainer/engine/runscreen.h"
#include "trainer/ui/flashdisplay.h"
#include "trainer/shell/flashfont.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace drill;

namespace {

void drawFlash(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile::copy(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
                dir.filePath(QStringLiteral("RUREDAV.TTF")));
    FlashFont font;
    FlashFont::substituteSystemFaces();
    font.registerFont(dir.path());

    FlashDisplay display;
    display.setGeometry(0, 0, 1920, 1080);
    display.setLargeScreen(true);
    display.show();
    display.repaintBackground();
    display.measureBaselines();
    const QStringList items{QStringLiteral("necessary"), QStringLiteral("8 \u00F7 2"),
                            QStringLiteral("the capital of Montana")};
    // Drawn as a run draws it.
    RunScreen screen(display);
    int n = 0;
    for (auto _ : state) {
        const QString item = items[n++ % items.size()];
        screen.clearItem();
        screen.showItem(screen.fit(item));
        display.repaint();
    }
}
BENCHMARK(drawFlash)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
