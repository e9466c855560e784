/*
 * Reads the display choices from the shared settings section into a DisplaySettings, mapping
 * anything unexpected to the default.
 */
#include "common/displaysettings.h"

#include "common/speechsettings.h"
#include "common/storagesettings.h"

#include <algorithm>

namespace drill {

int DisplaySettings::textScaleFrom(const QString &text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    // " 125 " gives 125; "130" or a non-number gives 100.
    if (ok && std::find(kTextScales.begin(), kTextScales.end(), percent) != kTextScales.end())
        return percent;
    return kDefaultTextScale;
}

DisplaySettings DisplaySettings::read(const IniFile &settings)
{
    DisplaySettings s;
    s.textScale = textScaleFrom(settings.read(QLatin1String(Settings::kTextScale)));
    // All three flags go through SpeechSettings::isYes, so they accept the same spellings.
    s.highContrast = SpeechSettings::isYes(settings.read(QLatin1String(Settings::kHighContrast)));
    s.announceItems = SpeechSettings::isYes(settings.read(QLatin1String(Settings::kAnnounceItems)));
    return s;
}

} // namespace drill
