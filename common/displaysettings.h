#pragma once
// How large the programs' texts are, whether they use high contrast and whether the flash
// surface tells a screen reader what it shows: three keys of the shared settings file's
// section, read by all three programs at their start and chosen in Rostrix. Anything
// missing or unreadable gives the default, which is the programs' usual look.
#include "common/inifile.h"

#include <QString>

#include <array>

namespace drill {

struct DisplaySettings
{
    // The text sizes the settings offer, in per cent of the usual size.
    static constexpr std::array<int, 4> kTextScales{100, 125, 150, 200};
    static constexpr int kDefaultTextScale = 100;

    int textScale = kDefaultTextScale;
    bool highContrast = false;
    bool announceItems = false;

    // Reads the keys from `settings`, which points at the settings file and its section.
    static DisplaySettings read(const IniFile &settings);
    // A stored text size, or the default when it is not one of kTextScales.
    static int textScaleFrom(const QString &text);
    // The text size as the settings file keeps it.
    static QString textScaleText(int percent) { return QString::number(percent); }
    // Whether the usual look applies (no scaling, no high contrast).
    bool usualLook() const { return textScale == kDefaultTextScale && !highContrast; }
};

} // namespace drill
