#pragma once
// The trainer's drawing surface as the exercise logic sees it: 320 x 200 units, numbered
// text styles (size codes), a 16-colour palette and named areas. What is drawn stays until
// it is cleared. The main window's display widget implements it; tests record the calls.
#include <QString>

namespace drill {

class Surface
{
public:
    virtual ~Surface() = default;

    // Width of the text in drawing units in the style of `code`, rounded to a whole unit.
    virtual int textWidth(const QString &text, int code) = 0;
    // Prints the text with its baseline at `row`, starting at x.
    virtual void drawText(double x, double row, const QString &text, int code) = 0;
    // Prints the text centred on the surface (shifted by the side tool bar when shown).
    virtual void showCentred(const QString &text, double row, int code) = 0;
    // Fills one named area (0 to 7) with the palette colour of a colour code.
    virtual void clearArea(int colourCode, int area) = 0;
    // Fills the rectangle from (left, top) to (right, bottom) with palette colour `colour`
    // (the item-number box, the verdict line, the result panel).
    virtual void fillRect(double left, double top, double right, double bottom, int colour) = 0;
    // Fills the whole surface with the background colour.
    virtual void repaintBackground() = 0;
    // Clears the exercise field and draws the red frame around the flash area.
    virtual void drawExerciseFrame() = 0;
    // Tells a screen reader a text that has just been drawn (a run's result); drawing
    // surfaces without one ignore it.
    virtual void announce(const QString &text) { (void)text; }
};

} // namespace drill
