#pragma once
// The trainer's drawing surface on screen: a widget that keeps what is drawn in a back
// buffer measured in 320 x 200 units, so a drawing stays until it is cleared. Painting
// only copies the buffer. Besides the numbered text styles it offers a free pen (any
// font and colour, text placed by its top) for the title screen. In high contrast it
// draws the same shapes in the same places, black behind white and yellow text; for a
// screen reader it can name the texts it shows.
#include "trainer/engine/palette.h"
#include "trainer/engine/surface.h"
#include "trainer/engine/textstyle.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <map>

namespace drill {

class FlashDisplay : public QWidget, public Surface
{
    Q_OBJECT
public:
    static constexpr double kUnitsWide = 320.0;
    static constexpr double kUnitsHigh = 200.0;
    // Windows at least this many pixels high use the large-screen point sizes.
    static constexpr int kLargeScreenPixels = 600;

    explicit FlashDisplay(QWidget *parent = nullptr);

    // Surface
    int textWidth(const QString &text, int code) override;
    void drawText(double x, double row, const QString &text, int code) override;
    void showCentred(const QString &text, double row, int code) override;
    void clearArea(int colourCode, int area) override;
    void fillRect(double left, double top, double right, double bottom, int colour) override;
    void repaintBackground() override;
    void drawExerciseFrame() override;
    void announce(const QString &text) override;

    // Builds the palette for the display's colour depth and clears to its background.
    void setColours(const Palette &palette);
    const Palette &colours() const { return m_palette; }

    // Black background, white text (yellow text stays yellow) in place of the palette's
    // colours; sizes and places do not change. Call before drawing.
    void setHighContrast(bool on);
    bool highContrast() const { return m_highContrast; }
    // Whether the accessible description follows the texts on the surface (the flashed
    // item among them). Off, it only carries what announce() was given.
    void setAnnounceItems(bool on);
    // The texts on the surface now, top to bottom, as drawn since the areas under them
    // were last cleared.
    QStringList shownTexts() const;

    // Whether the large-screen sizes apply; follows the window height unless fixed here.
    void setLargeScreen(bool large);
    bool largeScreen() const;

    // The side tool bar: while it is visible, centred text moves right by its width.
    void setSideBar(QWidget *bar) { m_sideBar = bar; }

    // Measures the baseline offsets of the styles that keep a fixed one.
    void measureBaselines();
    int baselineOffset(int code);

    // Selects a text style as the current pen.
    void selectStyle(int code);
    // The free pen: any font and colour; text is placed by its top left corner.
    void setPenFont(const QFont &font);
    void setPenColour(const QColor &colour);
    QFont penFont() const { return m_font; }
    // Size of the text in the pen's font, in drawing units.
    QSizeF textSize(const QString &text) const;
    // Prints the text with its top left corner at (x, top) in units; returns the x where
    // the next character would continue.
    double printAt(double x, double top, const QString &text);
    // Fills a rectangle given in units.
    void fillUnits(const QRectF &rect, const QColor &colour);

    // A copy of what is on the surface, for tests and screenshots.
    QImage snapshot() const
    {
        fitBuffer();
        return m_buffer;
    }
    // Converts units to pixels of the back buffer.
    QRectF toPixels(const QRectF &units) const;
    double unitsPerPixelX() const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    QSize sizeHint() const override { return QSize(800, 500); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFont fontFor(const TextStyle &style) const;
    // Makes the back buffer as large as the widget.
    void fitBuffer() const;
    void changed(const QRectF &pixels);
    // The colours actually used for text and for fills.
    QColor shownTextColour(const QColor &colour) const;
    QColor shownFillColour(const QColor &colour) const;
    QColor background() const { return shownFillColour(m_palette.colour(0)); }
    // Notes a text drawn over `units`, or forgets the texts a fill covers.
    void noteText(const QRectF &units, const QString &text);
    void forgetTexts(const QRectF &units);
    void describe(const QString &description);

    struct ShownText
    {
        QRectF units;
        QString text;
    };

    mutable QImage m_buffer;
    Palette m_palette;
    QFont m_font;
    QColor m_colour;
    int m_forcedLarge = -1;
    mutable std::map<int, int> m_baselines;
    QPointer<QWidget> m_sideBar;
    bool m_highContrast = false;
    bool m_announceItems = false;
    bool m_inDrawText = false;
    QList<ShownText> m_shown;
};

} // namespace drill
