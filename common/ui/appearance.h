#pragma once
// Applies the display settings to the whole program at its start: the widgets' text size
// (the application font, so custom-drawn surfaces that choose their own point sizes keep
// them) and a high-contrast palette. The usual look leaves the application untouched.
#include "common/displaysettings.h"

#include <QFont>
#include <QPalette>

namespace drill {

namespace Appearance {

// The font `base` enlarged to `percent` of its size (point or pixel size, whichever it has).
QFont scaledFont(const QFont &base, int percent);

// Black background, white text, yellow selection and links; greyed text stays readable.
QPalette highContrastPalette();

// Sets the application font and palette from `settings` (nothing when they give the usual
// look); high contrast also picks Qt's Windows style, whose outlines follow the palette. Call once, before the first window shows.
void apply(const DisplaySettings &settings);

// Reads the settings file of a program folder (one folder up for Rostrix), applies it and
// returns what it read.
DisplaySettings applyFromSettingsFile(const QString &programFolder, bool oneFolderUp);

} // namespace Appearance

} // namespace drill
