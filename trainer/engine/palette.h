#pragma once
// The trainer's 16-entry colour palette. It depends only on whether the display shows
// more than 8 bits per pixel: the background is a softer blue on such "rich colour"
// displays and pure blue otherwise.
#include <QColor>

#include <array>

namespace drill {

class Palette
{
public:
    static constexpr int kSize = 16;

    explicit Palette(bool richColour = true);

    QColor colour(int index) const;
    bool richColour() const { return m_rich; }

    // Palette index used to fill a named area with the given colour code.
    static int indexForAreaCode(int colourCode);

private:
    std::array<QColor, kSize> m_colours;
    bool m_rich;
};

} // namespace drill
