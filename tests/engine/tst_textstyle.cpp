// Text styles, the fitting of flashed items and the palette.
#include "trainer/engine/palette.h"
#include "trainer/engine/textstyle.h"

#include <QTest>

using namespace drill;

// Each slot checks one piece of text layout on its own: the style chosen for a flashed item, the
// per-code text styles, the baseline offset and the palette.
class TestTextStyle : public QObject
{
    Q_OBJECT
private slots:
    void fitItem_data();
    void fitItem();
    void styles_data();
    void styles();
    void baselineRounding_data();
    void baselineRounding();
    void baselineSources();
    void paletteDependsOnColourDepth();
};

// Each row gives the item's width at each of the four codes, and 275 is the widest that fits, so
// the first code measuring at most 275 wins. In the second row code 5 measures 276, one too wide,
// so code 15 at 275 is chosen. When even code 1 measures 276, the text is replaced and code 1 is
// kept.
void TestTextStyle::fitItem_data()
{
    QTest::addColumn<QList<int>>("widths"); // width of the item in codes 5, 15, 4, 1
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("tooLong");
    QTest::addRow("fits the flash size") << QList<int>{275, 200, 150, 100} << 5 << false;
    QTest::addRow("falls back to 36 points") << QList<int>{276, 275, 150, 100} << 15 << false;
    QTest::addRow("falls back to bold sans") << QList<int>{400, 300, 275, 100} << 4 << false;
    QTest::addRow("falls back to 18 points") << QList<int>{500, 400, 300, 275} << 1 << false;
    QTest::addRow("too long everywhere") << QList<int>{500, 400, 300, 276} << 1 << true;
}

void TestTextStyle::fitItem()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, code);
    QFETCH(bool, tooLong);
    QList<int> asked;
    const auto width = [&](const QString &, int c) {
        asked.append(c);
        // Every code other than 5, 15 and 4 reads the last width, so an unexpected code is caught
        // only by the order check below, not by the width it gets.
        const int slot = c == 5 ? 0 : c == 15 ? 1 : c == 4 ? 2 : 3;
        return widths[slot];
    };
    const FittedItem fitted = ::fitItem(QStringLiteral("8 \u00F7 2"), width);
    QCOMPARE(fitted.code, code);
    QCOMPARE(fitted.text, tooLong ? QStringLiteral("<<< Too long to display >>>") : QStringLiteral("8 \u00F7 2"));
    // The sizes are tried largest first and no further than needed.
    const QList<int> order{5, 15, 4, 1};
    // The calls must form a prefix of 5, 15, 4, 1: the first row may ask only about code 5, while
    // the too-long row asks about all four.
    QCOMPARE(asked, order.mid(0, asked.size()));
}

void TestTextStyle::styles_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("colour");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QString flash = QStringLiteral("Quorvane000");
    // Only some codes grow when large: code 1 goes from 18 to 24 points and code 12 from 12 to 14,
    // while codes 4 and 25 keep their size.
    QTest::addRow("1 small") << 1 << false << sans << 18 << false << 1;
    QTest::addRow("1 large") << 1 << true << sans << 24 << false << 1;
    QTest::addRow("4 stays 24") << 4 << true << sans << 24 << true << 1;
    QTest::addRow("5 large") << 5 << true << flash << 72 << true << 1;
    QTest::addRow("7 colour 7") << 7 << false << flash << 48 << false << 7;
    QTest::addRow("12 bold 12") << 12 << false << sans << 12 << true << 2;
    QTest::addRow("12 large") << 12 << true << sans << 14 << true << 2;
    QTest::addRow("15 large") << 15 << true << flash << 48 << true << 1;
    QTest::addRow("25 stays 28") << 25 << true << flash << 28 << false << 1;
    // Codes without a style of their own get colour index 0 and split at 9: code 8 gets 18 points
    // plain, and code 20 gets 12 points bold.
    QTest::addRow("other small code") << 8 << false << sans << 18 << false << 0;
    QTest::addRow("other code above 9") << 20 << false << sans << 12 << true << 0;
}

void TestTextStyle::styles()
{
    QFETCH(int, code);
    QFETCH(bool, large);
    const TextStyle s = TextStyles::forCode(code, large);
    QTEST(s.face, "face");
    QTEST(s.points, "points");
    QTEST(s.bold, "bold");
    QTEST(s.colourIndex, "colour");
}

// The offset is 0.8 times the height, rounded so that exact halves go to the even integer.
void TestTextStyle::baselineRounding_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("offset");
    QTest::addRow("rounds down") << 10.0 << 8;
    QTest::addRow("half to even, down") << 12.5 << 10;   // 0.8 x 12.5 = 10
    QTest::addRow("half to even, up") << 9.375 << 8;     // 7.5 -> 8
    QTest::addRow("half to even, stays") << 8.125 << 6;  // 6.5 -> 6
}

void TestTextStyle::baselineRounding()
{
    QFETCH(double, height);
    QTEST(TextStyles::baselineFromHeight(height), "offset");
}

void TestTextStyle::baselineSources()
{
    // A code may borrow another code's baseline and shift it: code 11 uses code 1's baseline moved
    // by -2, and code 8 has no source, reported as code -1.
    QCOMPARE(TextStyles::baselineSource(3).code, 1);
    QCOMPARE(TextStyles::baselineSource(7).code, 5);
    QCOMPARE(TextStyles::baselineSource(45).code, 35);
    QCOMPARE(TextStyles::baselineSource(11).code, 1);
    QCOMPARE(TextStyles::baselineSource(11).adjust, -2);
    QCOMPARE(TextStyles::baselineSource(8).code, -1);
}

void TestTextStyle::paletteDependsOnColourDepth()
{
    // The flag given at construction changes the colours: index 0 is blue 200 with true and blue
    // 255 with false.
    QCOMPARE(Palette(true).colour(0), QColor(0, 0, 200));
    QCOMPARE(Palette(false).colour(0), QColor(0, 0, 255));
    QCOMPARE(Palette(true).colour(10), QColor(0, 0, 0));
    // Area codes are turned into palette indexes first: area 1 maps to index 6, area 9 to index 0,
    // and area 6 lands on a yellow entry.
    QCOMPARE(Palette(true).colour(Palette::indexForAreaCode(6)), QColor(255, 255, 0));
    QCOMPARE(Palette::indexForAreaCode(1), 6);
    QCOMPARE(Palette::indexForAreaCode(9), 0);
}

QTEST_APPLESS_MAIN(TestTextStyle)
#include "tst_textstyle.moc"
