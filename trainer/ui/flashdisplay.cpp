/*
 * Implements the Surface drawing calls on a widget. Everything is painted into an RGB32 back
 * buffer as large as the widget and addressed in 320 x 200 units; paintEvent only copies the dirty
 * rectangle out of it. Drawing calls first run fitBuffer(), which rescales the old picture after a
 * resize and drops the cached baselines. selectStyle() turns a style code into the current font
 * and colour that printAt() uses. Beside the pixels it keeps a list of drawn texts with their unit
 * rectangles: text adds to the list, fills remove what they cover, and while announcing is on the
 * joined list becomes the widget's accessible description.
 */
#include "trainer/ui/flashdisplay.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace drill {

namespace {
// The back buffer is measured at 96 dots per inch, so point sizes give the same pixel
// sizes on every platform and in headless tests.
constexpr int kDotsPerMeter = 3780;
// U+00F7, the division sign, which drawText() prints in a separate face.
constexpr QChar kDivisionSign = QChar(0x00F7);
// The exercise field a run clears at its start, and the red frame around the flash area.
constexpr QRectF kExerciseField(QPointF(5, 16), QPointF(314, 195));
constexpr QRectF kFlashFrame(QPointF(20, 65), QPointF(299, 134));
// Palette index of the frame's pen. High contrast uses white instead.
constexpr int kFrameColour = 2;
// High contrast: yellow text stays yellow, any other text is white, every fill is black.
const QColor kContrastYellow(255, 255, 0);
const QColor kContrastText(255, 255, 255);
const QColor kContrastFill(0, 0, 0);

// Builds a back buffer of the given size, stamped at 96 dpi and filled with one colour.
QImage makeBuffer(QSize size, const QColor &fill)
{
    // A zero-sized widget still gets a 1 x 1 image, so the unit scales stay above zero and the
    // painter has a valid device.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(fill);
    return image;
}
} // namespace

FlashDisplay::FlashDisplay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Flash surface"));
    // The buffer starts in palette colour 0, and style 1 is selected so that a current font and
    // colour exist before any drawing.
    m_buffer = makeBuffer(size(), m_palette.colour(0));
    selectStyle(1);
}

double FlashDisplay::pixelsPerUnitX() const
{
    fitBuffer();
    // For example, a widget 800 pixels wide gives 800 / 320 = 2.5 pixels per unit.
    return m_buffer.width() / kUnitsWide;
}

double FlashDisplay::pixelsPerUnitY() const
{
    fitBuffer();
    return m_buffer.height() / kUnitsHigh;
}

double FlashDisplay::unitsPerPixelX() const { return 1.0 / pixelsPerUnitX(); }

QRectF FlashDisplay::toPixels(const QRectF &u) const
{
    // Each edge is scaled on its own axis, so a widget that is not 8:5 stretches units unevenly.
    return QRectF(u.x() * pixelsPerUnitX(), u.y() * pixelsPerUnitY(), u.width() * pixelsPerUnitX(),
                  u.height() * pixelsPerUnitY());
}

void FlashDisplay::setColours(const Palette &palette)
{
    m_palette = palette;
}

void FlashDisplay::setHighContrast(bool on)
{
    m_highContrast = on;
}

void FlashDisplay::setAnnounceItems(bool on)
{
    m_announceItems = on;
    // Turning it on publishes the current texts at once; turning it off empties the description.
    describe(on ? shownTexts().join(QLatin1Char('\n')) : QString());
}

QColor FlashDisplay::shownTextColour(const QColor &colour) const
{
    if (!m_highContrast)
        return colour;
    // Only exact yellow is kept; any other colour, even one close to yellow, becomes white.
    return colour == kContrastYellow ? kContrastYellow : kContrastText;
}

QColor FlashDisplay::shownFillColour(const QColor &colour) const
{
    return m_highContrast ? kContrastFill : colour;
}

QStringList FlashDisplay::shownTexts() const
{
    QList<ShownText> sorted = m_shown;
    // Reading order is by top edge, then by left edge. stable_sort keeps drawing order for texts
    // that start at the same point.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ShownText &a, const ShownText &b) {
        return a.units.top() < b.units.top() || (a.units.top() == b.units.top() && a.units.left() < b.units.left());
    });
    QStringList texts;
    for (const ShownText &t : sorted)
        texts << t.text;
    return texts;
}

void FlashDisplay::noteText(const QRectF &units, const QString &text)
{
    // Blank text is neither recorded nor removes the texts it overlaps.
    if (text.trimmed().isEmpty())
        return;
    // A text drawn over another in the same place replaces it.
    m_shown.removeIf([&units](const ShownText &t) { return t.units.intersects(units); });
    m_shown.append({units, text});
    if (m_announceItems)
        describe(shownTexts().join(QLatin1Char('\n')));
}

void FlashDisplay::forgetTexts(const QRectF &units)
{
    // The count before is kept so that a fill which removes nothing sends no new description.
    const qsizetype before = m_shown.size();
    // A text goes when the fill covers its middle.
    m_shown.removeIf([&units](const ShownText &t) { return units.contains(t.units.center()); });
    if (m_announceItems && m_shown.size() != before)
        describe(shownTexts().join(QLatin1Char('\n')));
}

void FlashDisplay::describe(const QString &description)
{
    // An unchanged description sends no accessibility event, so the same text is not announced
    // twice.
    if (accessibleDescription() == description)
        return;
    setAccessibleDescription(description);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void FlashDisplay::announce(const QString &text)
{
    // Results are no secret: they are told whether or not flashed items are.
    if (!m_announceItems)
        describe(text);
}

void FlashDisplay::setLargeScreen(bool large)
{
    // -1 means follow the window; 0 or 1 fixes the choice. Baselines are dropped because they
    // depend on the point sizes.
    m_forcedLarge = large ? 1 : 0;
    m_baselines.clear();
}

bool FlashDisplay::largeScreen() const
{
    if (m_forcedLarge >= 0)
        return m_forcedLarge == 1;
    // For example, a 600-pixel-high window uses the large sizes and a 599-pixel one does not.
    return window()->height() >= kLargeScreenPixels;
}

QFont FlashDisplay::fontFor(const TextStyle &style) const
{
    QFont f(style.face);
    f.setPointSize(style.points);
    f.setBold(style.bold);
    return f;
}

void FlashDisplay::selectStyle(int code)
{
    const TextStyle style = TextStyles::forCode(code, largeScreen());
    m_font = fontFor(style);
    // The colour goes through the high-contrast mapping at the moment the style is selected.
    m_colour = shownTextColour(m_palette.colour(style.colourIndex));
}

void FlashDisplay::setPenFont(const QFont &font) { m_font = font; }
void FlashDisplay::setPenColour(const QColor &colour) { m_colour = shownTextColour(colour); }

QSizeF FlashDisplay::textSize(const QString &text) const
{
    fitBuffer();
    const QFontMetricsF fm(m_font, &m_buffer);
    // Measured against the 96 dpi buffer in pixels, then divided back into units.
    return QSizeF(fm.horizontalAdvance(text) / pixelsPerUnitX(), fm.height() / pixelsPerUnitY());
}

void FlashDisplay::measureBaselines()
{
    m_baselines.clear();
    // Each style is selected in turn, so the last measured style is left as the current pen.
    for (int code : TextStyles::kMeasuredCodes) {
        selectStyle(code);
        m_baselines[code] = TextStyles::baselineFromHeight(textSize(QStringLiteral("1")).height());
    }
}

int FlashDisplay::baselineOffset(int code)
{
    fitBuffer();
    const TextStyles::BaselineSource source = TextStyles::baselineSource(code);
    // A negative source code means the style keeps no fixed baseline.
    if (source.code < 0) {
        // Measured in the style current at the moment of drawing.
        return TextStyles::baselineFromHeight(textSize(QStringLiteral("1")).height());
    }
    // The map is filled lazily. It is filled again after a resize or a large-screen change,
    // because both clear it.
    if (m_baselines.empty())
        measureBaselines();
    return m_baselines[source.code] + source.adjust;
}

int FlashDisplay::textWidth(const QString &text, int code)
{
    selectStyle(code);
    return static_cast<int>(std::lround(textSize(text).width()));
}

double FlashDisplay::printAt(double x, double top, const QString &text)
{
    fitBuffer();
    const QFontMetricsF fm(m_font, &m_buffer);
    const QPointF origin(x * pixelsPerUnitX(), top * pixelsPerUnitY());
    {
        QPainter p(&m_buffer);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(m_font);
        p.setPen(m_colour);
        // QPainter::drawText places text by its baseline, so the ascent is added to put the top of
        // the text at `top`.
        p.drawText(origin + QPointF(0, fm.ascent()), text);
    }
    const double advance = fm.horizontalAdvance(text);
    // The repainted width adds the font's widest character to the advance, so glyph parts reaching
    // past their advance are also shown.
    changed(QRectF(origin, QSizeF(advance + fm.maxWidth(), fm.height())));
    // Inside drawText() the whole string has already been noted once, so the single characters it
    // prints here are not noted again.
    if (!m_inDrawText)
        noteText(QRectF(x, top, advance / pixelsPerUnitX(), fm.height() / pixelsPerUnitY()), text);
    // The result is in units, ready to be passed back as the next x.
    return x + advance / pixelsPerUnitX();
}

void FlashDisplay::drawText(double x, double row, const QString &text, int code)
{
    selectStyle(code);
    const int offset = baselineOffset(code);
    // For example, row 100 with an offset of 12 puts the top of the text at 88.
    const double top = row - offset;
    noteText(QRectF(QPointF(x, top), textSize(text)), text);
    // The flag goes back to its old value on every return from this function, including the early
    // one below.
    const QScopedValueRollback<bool> inDrawText(m_inDrawText, true);
    if (!text.contains(kDivisionSign)) {
        printAt(x, top, text);
        return;
    }
    // The flash font has no division sign: it is printed in the sign face, a little
    // lower than the top of the other characters, each character continuing the line.
    const QFont styleFont = m_font;
    QFont signFont = styleFont;
    signFont.setFamily(QString::fromLatin1(Faces::kSign));
    double pos = x;
    for (const QChar c : text) {
        if (c == kDivisionSign) {
            setPenFont(signFont);
            // With an offset of 12 the sign's top is at row − 10.8, which is 1.2 units below the
            // top of the other characters.
            pos = printAt(pos, row - 0.9 * offset, QString(c));
            // The style font is restored, so the characters after the sign print in the flash face
            // again.
            setPenFont(styleFont);
        } else {
            pos = printAt(pos, top, QString(c));
        }
    }
}

// Text is centred on unit 160, half of 320. For example, a width of 40 starts at x = 140.
void FlashDisplay::showCentred(const QString &text, double row, int code)
{
    // With the side bar showing, the text moves right by the bar's whole width.
    double x = 160 - textWidth(text, code) / 2;
    // The bar's pixel width becomes units; for example, 100 pixels at 2.5 pixels per unit moves
    // the text 40 units right.
    if (m_sideBar && m_sideBar->isVisible())
        x += m_sideBar->width() / pixelsPerUnitX();
    drawText(x, row, text, code);
}

void FlashDisplay::fillUnits(const QRectF &rect, const QColor &colour)
{
    fitBuffer();
    // One pixel is added on the right and bottom, so the fill reaches the far edge that right and
    // bottom name.
    const QRectF px = toPixels(rect).adjusted(0, 0, 1, 1);
    {
        QPainter p(&m_buffer);
        p.fillRect(px, shownFillColour(colour));
    }
    changed(px);
    // Texts whose middles lie inside the filled rectangle leave the announced list.
    forgetTexts(rect);
}

void FlashDisplay::clearArea(int colourCode, int area)
{
    // The area code selects a rectangle from the text styles, and the colour code is mapped to a
    // palette index first.
    fillUnits(TextStyles::area(area), m_palette.colour(Palette::indexForAreaCode(colourCode)));
}

void FlashDisplay::fillRect(double left, double top, double right, double bottom, int colour)
{
    fillUnits(QRectF(QPointF(left, top), QPointF(right, bottom)), m_palette.colour(colour));
}

void FlashDisplay::repaintBackground()
{
    fitBuffer();
    // The buffer covers the whole widget, so it carries the background colour; the
    // panels on the surface keep their own colours.
    m_buffer.fill(background());
    // The whole widget is repainted and every noted text is forgotten.
    update();
    forgetTexts(QRectF(0, 0, kUnitsWide, kUnitsHigh));
}

void FlashDisplay::drawExerciseFrame()
{
    fitBuffer();
    // The exercise field is cleared to palette colour 0 first, and the frame is drawn over it.
    fillUnits(kExerciseField, m_palette.colour(0));
    const QRectF frame = toPixels(kFlashFrame);
    {
        QPainter p(&m_buffer);
        p.setPen(QPen(m_highContrast ? kContrastText : m_palette.colour(kFrameColour), 1));
        p.drawRect(frame.toRect());
    }
    // The region is grown by a pixel around the frame so the outline's pen is repainted in full.
    changed(frame.adjusted(-1, -1, 2, 2));
}

void FlashDisplay::changed(const QRectF &pixels)
{
    update(pixels.toAlignedRect());
}

void FlashDisplay::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_buffer, event->rect());
}

void FlashDisplay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitBuffer();
}

void FlashDisplay::fitBuffer() const
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    // When the size matches there is nothing to do, which keeps the many calls from drawing
    // functions cheap.
    if (wanted == m_buffer.size())
        return;
    // What was drawn stays, scaled to the new size, until it is cleared.
    QImage resized = makeBuffer(wanted, background());
    {
        QPainter p(&resized);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(resized.rect(), m_buffer);
    }
    m_buffer = resized;
    // Baselines were measured in pixels of the old size, so they are measured again on next use.
    m_baselines.clear();
}

} // namespace drill
