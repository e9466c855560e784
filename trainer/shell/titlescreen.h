#pragma once
// The title screen: rows of "Vantor " in blue behind the product title with its raised
// mark, the small word and subtitle, the maker line, and the build and site lines from
// the settings file. The layout is computed as a list of placed texts, so it can be
// checked without a screen; draw() prints them on the display.
#include <QColor>
#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>

namespace drill {

class FlashDisplay;
class Palette;

namespace TitleTexts {
inline constexpr char kTitle[] = "Vantor Spellorin^";
inline constexpr char kSubtitle[] = "~and~Vavera Duzivod";
inline constexpr char kBackgroundWord[] = "Vantor ";
inline constexpr char kMaker[] = "Quorvane Software";
} // namespace TitleTexts

struct PlacedText
{
    double x = 0;
    double top = 0;
    QString text;
    QFont font;
    QColor colour;
};

// Size of a text in a font, in drawing units.
using TextMeasure = std::function<QSizeF(const QString &, const QFont &)>;

struct TitleInput
{
    QString title = QString::fromLatin1(TitleTexts::kTitle);
    QString subtitle = QString::fromLatin1(TitleTexts::kSubtitle);
    QString titleFace;
    QString buildLine; // empty: none
    QString siteLine;  // empty: none
};

namespace TitleScreen {

// "Build " + build, followed by the maker's notice when a copyright text is set.
QString buildLine(const QString &build, const QString &copyright);
// "Site " + site + "  Computer " + computer; empty when there is no site or the
// computer is "0".
QString siteLine(const QString &site, const QString &computer);

// Starting x of each background row, top to bottom, and each row's top.
struct Row
{
    double x;
    double top;
};
QList<Row> backgroundRows(double rowHeight, double bottom = 200);

// Texts of the background rows: the word repeated from each row's start to the right edge.
QList<PlacedText> background(const QFont &font, const TextMeasure &measure);

// One title line: the main text centred at `top` and its raised mark, if any.
QList<PlacedText> titleLine(const QString &text, double top, const QFont &font, const QColor &colour,
                            const TextMeasure &measure);

// Everything in front of the background.
QList<PlacedText> foreground(const TitleInput &input, const Palette &palette, const TextMeasure &measure);

// Clears the display and prints the whole screen.
void draw(FlashDisplay &display, const TitleInput &input);

} // namespace TitleScreen

} // namespace drill
