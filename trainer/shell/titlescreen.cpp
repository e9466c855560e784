/*
 * Lays out the title screen as a list of placed texts on a surface 320 units wide, then prints
 * them. background() fills rows with the repeated word; foreground() adds the title and subtitle
 * lines with their raised marks, the maker line and the optional build and site lines. Every width
 * and height comes from the TextMeasure passed in, so the layout can be computed with any measure.
 * draw() builds that measure from the display itself and prints the background first, so the
 * foreground lands on top.
 */
#include "trainer/shell/titlescreen.h"

#include "trainer/ui/flashdisplay.h"
#include "trainer/engine/palette.h"
#include "trainer/engine/textstyle.h"

#include <cmath>

namespace drill {

namespace TitleScreen {

namespace {
constexpr double kWidth = 320;
constexpr double kTitleCentre = 35;
constexpr double kTitleWithoutSubtitle = 45;
constexpr double kBuildRow = 145;
constexpr double kSiteRow = 160;
constexpr int kTitleSize = 60;
constexpr int kSmallWordSize = 24;
constexpr int kLineSize = 18;

QFont fontOf(const QString &face, int points, bool bold)
{
    QFont f(face);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

QString trimmedRight(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The left edge is 160 minus half the width, rounded; for example, a width of 101 gives 160 −
// round(50.5) = 160 − 51 = 109.
double centredX(const QString &text, const QFont &font, const TextMeasure &measure)
{
    return kWidth / 2 - std::round(measure(text, font).width() / 2);
}
} // namespace

QString buildLine(const QString &build, const QString &copyright)
{
    QString line = QStringLiteral("Build ") + build;
    if (!copyright.isEmpty())
        line += QStringLiteral("   Copyright ") + copyright;
    return line;
}

QString siteLine(const QString &site, const QString &computer)
{
    // A computer of "0" hides the line, just as an empty site does.
    if (site.isEmpty() || computer == QLatin1String("0"))
        return QString();
    return QStringLiteral("Site ") + site + QStringLiteral("  Computer ") + computer;
}

QList<Row> backgroundRows(double rowHeight, double bottom)
{
    QList<Row> rows;
    int offset = 0;
    // Rows start every 1.5 row heights until bottom; a zero or negative height yields no rows
    // instead of looping forever.
    for (double top = 0; top < bottom && rowHeight > 0; top += 1.5 * rowHeight) {
        rows.append({double(offset), top});
        offset += 5;
        // The offsets run 0, −20, −15, −10, −5, 0, −20 and so on: after adding 5, any positive
        // value resets to −20, so each row's pattern is shifted from the one above.
        if (offset > 0)
            offset = -20;
    }
    return rows;
}

QList<PlacedText> background(const QFont &font, const TextMeasure &measure)
{
    const QString word = QString::fromLatin1(TitleTexts::kBackgroundWord);
    const double wordWidth = measure(word, font).width();
    const QColor blue(0, 0, 255);
    QList<PlacedText> texts;
    // With a zero width the fill loop below would never advance, so no background is drawn.
    if (wordWidth <= 0)
        return texts;
    // The row height is the height of a sample word in the same font.
    for (const Row &row : backgroundRows(measure(QStringLiteral("Vantor"), font).height())) {
        QString line;
        // Each row starts at its own x, which is zero or negative, and repeats the word until the
        // line passes the right edge at 320.
        for (double x = row.x; x < kWidth; x += wordWidth)
            line += word;
        texts.append({row.x, row.top, line, font, blue});
    }
    return texts;
}

QList<PlacedText> titleLine(const QString &text, double top, const QFont &font, const QColor &colour,
                            const TextMeasure &measure)
{
    const QChar registered(0x00AE);
    QString main = text;
    QString before;
    QString mark;
    // A registered sign splits the text: what follows it is joined to what precedes it by two
    // spaces, and the sign is raised after the part before it. A caret instead cuts off everything
    // after it and raises " tm"; for example, "Vantor Spellorin^" prints "Vantor Spellorin" with "
    // tm" raised at its end.
    if (const qsizetype at = text.indexOf(registered); at >= 0) {
        before = text.left(at);
        const QString after = text.mid(at + 1);
        main = after.isEmpty() ? before : before + QStringLiteral("  ") + after;
        mark = QString(registered);
    } else if (const qsizetype caret = text.indexOf(QLatin1Char('^')); caret >= 0) {
        before = text.left(caret);
        main = before;
        mark = QStringLiteral(" tm");
    }
    main = trimmedRight(main);
    const double x = centredX(main, font, measure);
    QList<PlacedText> texts{{x, top, main, font, colour}};
    if (!mark.isEmpty()) {
        // After printing, the pen stands one line lower; moving up by the height of "1"
        // puts the smaller mark level with the top of the line.
        const double lineBelow = top + measure(main, font).height();
        QFont small = font;
        // Title fonts above 47 points get an 18-point mark; smaller ones get a 12-point mark.
        small.setPointSize(font.pointSize() > 47 ? 18 : 12);
        texts.append({x + measure(before, font).width(), lineBelow - measure(QStringLiteral("1"), font).height(),
                      mark, small, colour});
    }
    return texts;
}

QList<PlacedText> foreground(const TitleInput &input, const Palette &palette, const TextMeasure &measure)
{
    QList<PlacedText> texts;
    const QColor titleColour = palette.colour(1);
    const QFont titleFont = fontOf(input.titleFace, kTitleSize, true);
    // u is half the height of "I" in the title font, but never below 15, and it spaces the title
    // lines; for example, a height of 70 gives u = 35.
    const double u = std::max(15.0, std::round(measure(QStringLiteral("I"), titleFont).height() / 2));

    double nextLine;
    QString subtitle = input.subtitle;
    if (!subtitle.isEmpty()) {
        // A leading tilde marks a small word that runs up to the next tilde and is printed small
        // between the title lines, while the rest becomes the subtitle. For example, "~and~Vavera
        // Duzivod" gives "and" and "Vavera Duzivod". Without a closing tilde, the whole remainder
        // is the small word and the subtitle is empty.
        if (subtitle.startsWith(QLatin1Char('~'))) {
            const qsizetype close = subtitle.indexOf(QLatin1Char('~'), 1);
            const QString small = close > 0 ? subtitle.mid(1, close - 1) : subtitle.mid(1);
            subtitle = close > 0 ? subtitle.mid(close + 1) : QString();
            const QFont smallFont = fontOf(input.titleFace, kSmallWordSize, true);
            const double top =
                0.3 * u + kTitleCentre + std::round(measure(QStringLiteral("d"), smallFont).height() / 2);
            texts.append({centredX(small, smallFont, measure), top, small, smallFont, titleColour});
        }
        // With a subtitle, the title sits u above row 35, the subtitle u below it, and the maker
        // line at 35 + 3u; without one, the single title is at row 45 and the maker line at 45 +
        // 2u.
        texts += titleLine(input.title, kTitleCentre - u, titleFont, titleColour, measure);
        texts += titleLine(subtitle, kTitleCentre + u, titleFont, titleColour, measure);
        nextLine = 3 * u + kTitleCentre;
    } else {
        texts += titleLine(input.title, kTitleWithoutSubtitle, titleFont, titleColour, measure);
        nextLine = 2 * u + kTitleWithoutSubtitle;
    }

    const QString sans = QString::fromLatin1(Faces::kSans);
    const QFont makerFont = fontOf(sans, kTitleSize >= 25 ? 24 : kLineSize, false);
    const QString maker = QString::fromLatin1(TitleTexts::kMaker);
    texts.append({centredX(maker, makerFont, measure), nextLine, maker, makerFont, palette.colour(3)});

    const QFont lineFont = fontOf(sans, kLineSize, false);
    if (!input.buildLine.isEmpty())
        texts.append({centredX(input.buildLine, lineFont, measure), kBuildRow, input.buildLine, lineFont,
                      palette.colour(1)});
    if (!input.siteLine.isEmpty())
        texts.append({centredX(input.siteLine, lineFont, measure), kSiteRow, input.siteLine, lineFont,
                      palette.colour(1)});
    return texts;
}

void draw(FlashDisplay &display, const TitleInput &input)
{
    display.repaintBackground();
    display.selectStyle(4);
    // The measure borrows the display's pen font and restores it afterwards, so measuring leaves
    // the display's font as it was.
    const TextMeasure measure = [&display](const QString &text, const QFont &font) {
        const QFont before = display.penFont();
        display.setPenFont(font);
        const QSizeF size = display.textSize(text);
        display.setPenFont(before);
        return size;
    };
    // The background uses whatever pen font style 4 has just selected.
    QList<PlacedText> texts = background(display.penFont(), measure);
    texts += foreground(input, display.colours(), measure);
    for (const PlacedText &t : texts) {
        display.setPenFont(t.font);
        display.setPenColour(t.colour);
        display.printAt(t.x, t.top, t.text);
    }
}

} // namespace TitleScreen

} // namespace drill
