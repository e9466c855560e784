// The drawing surface on screen: what is drawn stays, text lands where its baseline says,
// centred text moves right with a visible tool bar.
#include "trainer/engine/runscreen.h"
#include "trainer/ui/flashdisplay.h"

#include <QTest>

using namespace drill;

namespace {
// Columns of the image that hold a pixel of the colour, as a span in units.
QPair<double, double> columnsOf(const FlashDisplay &d, const QColor &colour)
{
    const QImage img = d.snapshot();
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) == colour) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first / d.pixelsPerUnitX(), last / d.pixelsPerUnitX()};
}

// Where anything but the background colour was drawn.
QImage inkOf(const QImage &img, const QColor &background)
{
    QImage ink(img.size(), QImage::Format_Mono);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink.setPixel(x, y, img.pixelColor(x, y) != background ? 1 : 0);
    return ink;
}

// The screens of a run drawn as a run draws them (the result panel aside, a plain fill).
void drawRun(FlashDisplay &display)
{
    RunScreen screen(display);
    screen.drawFrame();
    screen.showPlace(3, QStringLiteral("REVIEW"));
    screen.showItem(screen.fit(QStringLiteral("thought")));
    screen.showKeyHelp(QStringLiteral("Type the item."), QStringLiteral("Press Enter when done."));
    screen.askForKey(QStringLiteral("Press the Space Bar for the next item."));
    screen.showItem(screen.fit(QStringLiteral("12 \u00F7 4 = 3")));
    screen.showAnswerChoice(QStringLiteral("Press R to retry or S to see the answer."));
}

bool rowsContain(const FlashDisplay &d, const QColor &colour, double topUnits, double bottomUnits)
{
    const QImage img = d.snapshot();
    for (int y = int(topUnits * d.pixelsPerUnitY()); y < int(bottomUnits * d.pixelsPerUnitY()); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour)
                return true;
    return false;
}
} // namespace

class TestFlashDisplay : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void drawingStaysUntilCleared();
    void textSitsOnItsBaseline();
    void centredTextFollowsTheToolbar();
    void exerciseFrame();
    void highContrastKeepsEveryShape();
    void announcing_data();
    void announcing();

private:
    QWidget *m_window = nullptr;
    FlashDisplay *m_display = nullptr;
};

void TestFlashDisplay::init()
{
    m_window = new QWidget;
    m_window->resize(800, 500);
    m_display = new FlashDisplay(m_window);
    m_display->setGeometry(0, 0, 800, 500);
    m_display->setColours(Palette(true));
    m_display->repaintBackground();
}

void TestFlashDisplay::cleanup()
{
    delete m_window;
}

void TestFlashDisplay::drawingStaysUntilCleared()
{
    const QColor yellow(255, 255, 0);
    m_display->showCentred(QStringLiteral("cat"), 108, 1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Painting only copies the buffer: the text is on the screen and stays in the buffer.
    QVERIFY(m_display->grab().toImage().convertToFormat(QImage::Format_RGB32) == m_display->snapshot());
    QVERIFY(rowsContain(*m_display, yellow, 0, 200));
    m_display->clearArea(0, 4);
    QVERIFY(!rowsContain(*m_display, yellow, 0, 200));
}

void TestFlashDisplay::textSitsOnItsBaseline()
{
    const QColor yellow(255, 255, 0);
    const int offset = m_display->baselineOffset(1);
    QVERIFY(offset > 0);
    m_display->drawText(100, 100, QStringLiteral("HHH"), 1);
    // Nothing above the text's top, and the capitals reach down to about the baseline.
    QVERIFY(!rowsContain(*m_display, yellow, 0, 100 - offset - 0.5));
    QVERIFY(rowsContain(*m_display, yellow, 100 - offset, 100));
    QVERIFY(!rowsContain(*m_display, yellow, 101.5, 200));
}

void TestFlashDisplay::centredTextFollowsTheToolbar()
{
    const QColor yellow(255, 255, 0);
    QWidget toolbar(m_window);
    toolbar.setGeometry(0, 0, 100, 500); // 40 units
    m_display->setSideBar(&toolbar);
    m_window->show();

    toolbar.hide();
    m_display->showCentred(QStringLiteral("MMMM"), 100, 1);
    const auto plain = columnsOf(*m_display, yellow);
    QVERIFY(qAbs((plain.first + plain.second) / 2 - 160) < 2);

    m_display->repaintBackground();
    toolbar.show();
    m_display->showCentred(QStringLiteral("MMMM"), 100, 1);
    const auto shifted = columnsOf(*m_display, yellow);
    // The 40-unit bar moves the text right by its whole width.
    QVERIFY(qAbs(shifted.first - plain.first - 40) < 1);
}

void TestFlashDisplay::exerciseFrame()
{
    m_display->drawExerciseFrame();
    const QImage img = m_display->snapshot();
    const QColor red(255, 0, 0);
    // The outline runs along row 65 from x = 20 to 299; inside it stays background.
    const int y = qRound(65 * m_display->pixelsPerUnitY());
    QCOMPARE(img.pixelColor(qRound(150 * m_display->pixelsPerUnitX()), y), red);
    QCOMPARE(img.pixelColor(qRound(150 * m_display->pixelsPerUnitX()), qRound(100 * m_display->pixelsPerUnitY())),
             QColor(0, 0, 200));
}

// High contrast changes colours only: every text, the frame and the place number stand
// exactly where and as large as they do in the usual colours, and only black, white and
// yellow (with their blends on black) are drawn.
void TestFlashDisplay::highContrastKeepsEveryShape()
{
    FlashDisplay contrast(m_window);
    contrast.setGeometry(m_display->geometry());
    contrast.setHighContrast(true);
    contrast.setColours(Palette(true));
    contrast.repaintBackground();
    drawRun(*m_display);
    drawRun(contrast);

    const QImage usual = m_display->snapshot();
    const QImage high = contrast.snapshot();
    QCOMPARE(high.size(), usual.size());
    const QImage usualInk = inkOf(usual, QColor(0, 0, 200));
    QVERIFY(usualInk != inkOf(usual, QColor(0, 0, 0))); // something was drawn
    QVERIFY(inkOf(high, QColor(0, 0, 0)) == usualInk);
    for (int y = 0; y < high.height(); ++y)
        for (int x = 0; x < high.width(); ++x) {
            const QColor c = high.pixelColor(x, y);
            QVERIFY2(c.red() == c.green() && (c.blue() == c.red() || c.blue() == 0),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(c.name())));
        }
    // A fill in any palette colour is black.
    contrast.fillRect(25, 70, 294, 129, 2);
    QCOMPARE(contrast.snapshot().pixelColor(qRound(100 * contrast.pixelsPerUnitX()),
                                            qRound(100 * contrast.pixelsPerUnitY())),
             QColor(0, 0, 0));
}

// A screen reader is told the texts on the surface only when announcing is on; a run's
// result is told either way.
void TestFlashDisplay::announcing_data()
{
    QTest::addColumn<bool>("on");
    QTest::addRow("off") << false;
    QTest::addRow("on") << true;
}

void TestFlashDisplay::announcing()
{
    QFETCH(bool, on);
    m_display->setAnnounceItems(on);
    RunScreen screen(*m_display);
    screen.drawFrame();
    screen.showPlace(2, QString());
    screen.showItem(screen.fit(QStringLiteral("thought")));
    QCOMPARE(m_display->shownTexts(), (QStringList{QStringLiteral("thought"), QStringLiteral("2")}));
    QCOMPARE(m_display->accessibleDescription(), on ? QStringLiteral("thought\n2") : QString());
    screen.clearItem();
    QCOMPARE(m_display->shownTexts(), QStringList{QStringLiteral("2")});
    QCOMPARE(m_display->accessibleDescription(), on ? QStringLiteral("2") : QString());
    QCOMPARE(m_display->accessibleName(), QStringLiteral("Flash surface"));

    screen.clearField();
    screen.showPassResult(QStringLiteral("All correct!"), QStringLiteral("10 of 10"), QStringLiteral("Press Enter."));
    QCOMPARE(m_display->accessibleDescription(), QStringLiteral("All correct!\n10 of 10\nPress Enter."));
    screen.clearAll();
    QVERIFY(m_display->shownTexts().isEmpty());
}

QTEST_MAIN(TestFlashDisplay)
#include "tst_flashdisplay.moc"
