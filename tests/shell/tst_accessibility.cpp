// The trainer for pupils who read large text, need high contrast or use a screen reader:
// every control is named, and the display settings reach the widgets but leave the flash
// surface's sizes alone.
#include "accessiblenames.h"
#include "drillofixture.h"
#include "trainer/ui/flashdisplay.h"

#include <QApplication>
#include <QStyle>

using namespace drill;

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlIsNamed()
    {
        DrilloFixture f;
        QCOMPARE(f.start(), Drillo::Started::Running);
        const QStringList unnamed = AccessibleNames::unnamedControls(&f.drillo->window());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // Large text and high contrast change the widgets; the surface keeps its sizes and
    // draws in high contrast; the flashed item is told to a screen reader.
    void displaySettingsAtStart()
    {
        const QFont usualFont = QApplication::font();
        const QPalette usualPalette = QApplication::palette();
        const QString usualStyle = QApplication::style()->name();
        DrilloFixture f;
        IniFile ini(f.programFolder() + QStringLiteral("/TANDORIX.INI"), QStringLiteral("Quorvane Software"));
        ini.write(QStringLiteral("TextScale"), QStringLiteral("150"));
        ini.write(QStringLiteral("HighContrast"), QStringLiteral("Yes"));
        ini.write(QStringLiteral("AnnounceItems"), QStringLiteral("Yes"));
        QCOMPARE(f.start(), Drillo::Started::Running);
        FlashDisplay *display = f.child<FlashDisplay>("picSurface");
        const QFont scaled = QApplication::font();
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QString style = QApplication::style()->name();
        FlashDisplay probe;
        probe.resize(800, 500);
        const int scaledWidth = probe.textWidth(QStringLiteral("thought"), 5);
        const int scaledSmallWidth = probe.textWidth(QStringLiteral("thought"), 1);
        QApplication::setFont(usualFont);
        QApplication::setStyle(usualStyle);
        QApplication::setPalette(usualPalette);

        QCOMPARE(scaled.pointSizeF(), usualFont.pointSizeF() * 1.5);
        QCOMPARE(window, QColor(Qt::black));
        QCOMPARE(style.toLower(), QStringLiteral("windows"));
        QVERIFY(display->highContrast());
        QCOMPARE(probe.textWidth(QStringLiteral("thought"), 5), scaledWidth);
        QCOMPARE(probe.textWidth(QStringLiteral("thought"), 1), scaledSmallWidth);
        display->showCentred(QStringLiteral("thought"), 108, 5);
        QVERIFY(display->accessibleDescription().contains(QStringLiteral("thought")));
    }

    void usualLookWithoutSettings()
    {
        const QFont usualFont = QApplication::font();
        const QPalette usualPalette = QApplication::palette();
        DrilloFixture f;
        QCOMPARE(f.start(), Drillo::Started::Running);
        QCOMPARE(QApplication::font(), usualFont);
        QCOMPARE(QApplication::palette(), usualPalette);
        FlashDisplay *display = f.child<FlashDisplay>("picSurface");
        QVERIFY(!display->highContrast());
        display->showCentred(QStringLiteral("thought"), 108, 5);
        QCOMPARE(display->accessibleDescription(), QString());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
