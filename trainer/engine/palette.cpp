/*
 * Sets all sixteen entries to black, then overrides entries 0 to 6, 14 and 15. colour() falls back
 * to entry 0 for an index outside 0..15, and indexForAreaCode maps area colour codes to entries.
 */
#include "trainer/engine/palette.h"

namespace drill {

Palette::Palette(bool richColour)
    : m_rich(richColour)
{
    m_colours.fill(QColor(0, 0, 0));
    // Entry 0, the background, is the only entry that depends on richColour.
    m_colours[0] = richColour ? QColor(0, 0, 200) : QColor(0, 0, 255);
    m_colours[1] = QColor(255, 255, 0);
    m_colours[2] = QColor(255, 0, 0);
    m_colours[3] = QColor(0, 255, 0);
    m_colours[4] = QColor(128, 128, 255);
    m_colours[5] = QColor(128, 0, 128);
    m_colours[6] = QColor(0, 0, 0);
    m_colours[14] = QColor(0, 0, 255);
    m_colours[15] = QColor(255, 255, 255);
}

QColor Palette::colour(int index) const
{
    if (index < 0 || index >= kSize)
        return m_colours[0];
    return m_colours[static_cast<size_t>(index)];
}

int Palette::indexForAreaCode(int colourCode)
{
    switch (colourCode) {
    case 1:
        return 6;
    case 2:
        return 2;
    case 3:
    case 4:
        return 3;
    case 6:
        return 1;
    default:
        return 0;
    }
}

} // namespace drill
