/*
 * Applies display settings to the whole application. It scales the application font by a
 * percentage and, for high contrast, switches to the classic Windows style and a black, white and
 * yellow palette. applyFromSettingsFile reads the settings from the settings file's section,
 * applies them and returns what it read. Because apply scales the current application font, a
 * second call compounds the scaling: 120% twice gives 144%.
 */
#include "common/ui/appearance.h"

#include "common/inifile.h"
#include "common/storagesettings.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

namespace drill {

namespace Appearance {

QFont scaledFont(const QFont &base, int percent)
{
    QFont f = base;
    const double factor = percent / 100.0;
    // Point sizes scale fractionally. Pixel sizes are rounded, so 13 px at 150% gives 19.5 and
    // then 20. A font with neither size set is returned unchanged.
    if (base.pointSizeF() > 0)
        f.setPointSizeF(base.pointSizeF() * factor);
    else if (base.pixelSize() > 0)
        f.setPixelSize(static_cast<int>(std::lround(base.pixelSize() * factor)));
    return f;
}

QPalette highContrastPalette()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor yellow(255, 255, 0);
    const QColor grey(170, 170, 170);
    QPalette p(white, black);
    // Every colour role is set in all three groups. The disabled group gets grey text and
    // highlight so disabled controls still look different from active ones.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? grey : white;
        p.setColor(group, QPalette::Window, black);
        p.setColor(group, QPalette::Base, black);
        p.setColor(group, QPalette::AlternateBase, QColor(40, 40, 40));
        p.setColor(group, QPalette::Button, black);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, yellow);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::Highlight, disabled ? grey : yellow);
        p.setColor(group, QPalette::HighlightedText, black);
        p.setColor(group, QPalette::Link, yellow);
        p.setColor(group, QPalette::LinkVisited, yellow);
        p.setColor(group, QPalette::ToolTipBase, black);
        p.setColor(group, QPalette::ToolTipText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, grey);
        p.setColor(group, QPalette::Mid, grey);
        p.setColor(group, QPalette::Dark, white);
        p.setColor(group, QPalette::Shadow, white);
    }
    return p;
}

void apply(const DisplaySettings &settings)
{
    // At the default scale the platform font is left untouched rather than rebuilt.
    if (settings.textScale != DisplaySettings::kDefaultTextScale)
        QApplication::setFont(scaledFont(QApplication::font(), settings.textScale));
    if (settings.highContrast) {
        // The usual Fusion style draws the outlines of radio buttons, sliders, buttons and
        // fields in a shade of the window colour, which vanishes on black; the classic
        // Windows style draws them from the palette's Light, Dark and Shadow roles, which the
        // high-contrast palette makes white.
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(style);
        QApplication::setPalette(highContrastPalette());
    }
}

DisplaySettings applyFromSettingsFile(const QString &programFolder, bool oneFolderUp)
{
    const DisplaySettings settings = DisplaySettings::read(
        IniFile(Settings::filePath(programFolder, oneFolderUp), QLatin1String(Settings::kSection)));
    apply(settings);
    return settings;
}

} // namespace Appearance

} // namespace drill
