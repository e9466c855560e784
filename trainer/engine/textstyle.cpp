#include "trainer/engine/textstyle.h"

#include <cmath>

namespace drill {

namespace TextStyles {

int largeScreenPoints(int points)
{
    // Any other size, such as 24 or 28, is kept as it is.
    switch (points) {
    case 12:
        return 14;
    case 18:
        return 24;
    case 36:
        return 48;
    case 48:
        return 72;
    default:
        return points;
    }
}

TextStyle forCode(int code, bool largeScreen)
{
    const QString sans = QString::fromLatin1(Faces::kSans);
    const QString flash = QString::fromLatin1(Faces::kFlash);
    TextStyle s;
    // Codes without a case below keep this fallback: codes above 9 get sans 12 bold in colour 0,
    // all others, 8 and negative codes included, sans 18 plain in colour 0.
    if (code > 9) {
        s = {sans, 12, true, 0};
    } else {
        s = {sans, 18, false, 0};
    }
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
        s = {sans, 18, false, code};
        break;
    case 4:
        s = {sans, 24, true, 1};
        break;
    case 5:
        s = {flash, 48, true, 1};
        break;
    case 6:
        s = {sans, 18, false, 14};
        break;
    case 7:
        s = {flash, 48, false, 7};
        break;
    case 9:
        s = {flash, 18, false, 2};
        break;
    case 10:
    case 11:
    case 12:
    case 13:
        // The colour index is the code minus 10, so code 13 draws in colour 3.
        s = {sans, 12, true, code - 10};
        break;
    case 15:
        s = {flash, 36, true, 1};
        break;
    case 19:
        s = {flash, 18, true, 3};
        break;
    case 25:
        s = {flash, 28, false, 1};
        break;
    case 29:
        s = {flash, 18, true, 1};
        break;
    case 35:
        s = {flash, 24, false, 1};
        break;
    case 45:
        s = {flash, 24, false, 3};
        break;
    case 55:
        s = {flash, 18, false, 1};
        break;
    default:
        break;
    }
    // The large-screen rule comes after the lookup, so fallbacks grow as well; code 5 becomes the
    // flash face at 72 points.
    if (largeScreen)
        s.points = largeScreenPoints(s.points);
    return s;
}

BaselineSource baselineSource(int code)
{
    // Codes without a case, such as 8 or 15, get -1 and are measured when drawn.
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 9:
    case 19:
    case 29:
        return {1, 0};
    case 4:
        return {4, 0};
    case 5:
    case 7:
        return {5, 0};
    case 10:
    case 11:
    case 12:
    case 13:
        return {1, -2};
    case 25:
        return {25, 0};
    case 35:
    case 45:
        return {35, 0};
    case 55:
        return {55, 0};
    default:
        return {-1, 0};
    }
}

// A height of 15 gives 12; a height of 13.125 gives exactly 10.5, which rounds to 10.
int baselineFromHeight(double heightOfOne)
{
    // 4 x h / 5 keeps exact halves exact, so they round to the even neighbour.
    return static_cast<int>(std::nearbyint(4.0 * heightOfOne / 5.0));
}

QRectF area(int index)
{
    // Any index outside 1..7, 0 included, gives the whole surface from (0, 0) to (319, 200).
    switch (index) {
    case 1:
        return QRectF(QPointF(5, 25), QPointF(310, 200));
    case 2:
        return QRectF(QPointF(20, 18), QPointF(315, 32));
    case 3:
        return QRectF(QPointF(2, 14), QPointF(318, 200));
    case 4:
        return QRectF(QPointF(22, 75), QPointF(297, 120));
    case 5:
        return QRectF(QPointF(5, 180), QPointF(310, 195));
    case 6:
        return QRectF(QPointF(5, 25), QPointF(310, 180));
    case 7:
        return QRectF(QPointF(2, 15), QPointF(318, 200));
    default:
        return QRectF(QPointF(0, 0), QPointF(319, 200));
    }
}

} // namespace TextStyles

FittedItem fitItem(const QString &text, const std::function<int(const QString &, int)> &textWidth)
{
    // Codes are tried from the largest style down, and a width of exactly 275 still fits.
    for (int code : {5, 15, 4, 1})
        if (textWidth(text, code) <= kFitWidth)
            return {text, code};
    return {QString::fromLatin1(kTooLongText), 1};
}

} // namespace drill
