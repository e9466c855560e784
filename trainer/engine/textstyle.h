#pragma once
// The numbered text styles (size codes) of the drawing surface, the named areas that get
// cleared, and the rule that picks the largest style an item fits in.
#include <QRectF>
#include <QString>

#include <functional>

namespace drill {

namespace Faces {
// Faces as the styles name them; the program maps them onto installed fonts at start-up.
inline constexpr char kSans[] = "MS Sans Serif";
inline constexpr char kSign[] = "Arial";
// The program's own flash font, also used for titles.
inline constexpr char kFlash[] = "Quorvane000";
} // namespace Faces

struct TextStyle
{
    QString face;
    int points = 18;
    bool bold = false;
    int colourIndex = 0;
};

namespace TextStyles {

// The style of a size code. On a large screen (window at least 600 pixels high) the
// point sizes 12, 18, 36 and 48 grow to 14, 24, 48 and 72.
TextStyle forCode(int code, bool largeScreen);

// Point size after the large-screen rule.
int largeScreenPoints(int points);

// The code whose measured baseline offset a code uses, and the correction added to it
// (codes 10 to 13 sit 2 units higher than code 1). Returns -1 for codes measured when drawn.
struct BaselineSource
{
    int code;
    int adjust;
};
BaselineSource baselineSource(int code);

// Codes measured once at start-up.
inline constexpr int kMeasuredCodes[] = {1, 4, 5, 25, 35, 55};

// Baseline offset from the height of the text "1": 0.8 x height, rounded half to even.
int baselineFromHeight(double heightOfOne);

// Named areas 0 to 7 as rectangles in drawing units.
QRectF area(int index);

} // namespace TextStyles

// The text to flash for an item and the size code it fits in.
struct FittedItem
{
    QString text;
    int code;
};

inline constexpr char kTooLongText[] = "<<< Too long to display >>>";
inline constexpr int kFitWidth = 275;

// The first of the codes 5, 15, 4, 1 in which the item is at most 275 units wide; an item
// too wide even in code 1 is replaced by "<<< Too long to display >>>" in code 1.
FittedItem fitItem(const QString &text, const std::function<int(const QString &, int)> &textWidth);

} // namespace drill
