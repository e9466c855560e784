// The title screen's layout, measured with a fixed-width stand-in font.
#include "trainer/engine/palette.h"
#include "trainer/shell/titlescreen.h"

#include <QTest>

using namespace drill;

namespace {
// Every character is (points / 6) units wide and the line is (points / 3) units high.
QSizeF measure(const QString &text, const QFont &font)
{
    // For example, at 60 points a character is 10 units wide and 20 high, and at 24 points it is 4
    // wide and 8 high.
    return QSizeF(text.size() * font.pointSize() / 6.0, font.pointSize() / 3.0);
}
} // namespace

class TestTitleScreen : public QObject
{
    Q_OBJECT
private slots:
    void backgroundRowOffsets();
    void backgroundRowsReachTheRightEdge();
    void titleLine_data();
    void titleLine();
    void buildAndSiteLines_data();
    void buildAndSiteLines();
    void subtitleLayout();
};

void TestTitleScreen::backgroundRowOffsets()
{
    const QList<TitleScreen::Row> rows = TitleScreen::backgroundRows(10);
    QList<double> starts;
    for (const auto &r : rows)
        starts.append(r.x);
    // The starts step by 5 from -20 up to 0 and then wrap, so row 6 repeats the offset of row 1.
    QCOMPARE(starts.mid(0, 7), (QList<double>{0, -20, -15, -10, -5, 0, -20}));
    QCOMPARE(rows[1].top, 15.0);
    // Together these mean the last row begins above 200 and would reach 200 if it were 15 tall, so
    // the rows neither stop short nor add a row wholly below.
    QVERIFY(rows.last().top < 200);
    QVERIFY(rows.last().top + 15 >= 200);
}

void TestTitleScreen::backgroundRowsReachTheRightEdge()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // That is 7 characters at 4 units each.
    font.setPointSize(24); // "Vantor " is 28 units wide
    const QList<PlacedText> rows = TitleScreen::background(font, measure);
    QVERIFY(!rows.isEmpty());
    for (const PlacedText &row : rows) {
        // Each row ends at or past the right edge of 320, but by less than one 28-unit repeat of
        // the word.
        QVERIFY(row.x + measure(row.text, font).width() >= 320);
        QVERIFY(row.x + measure(row.text, font).width() - 28 < 320);
        QCOMPARE(row.colour, QColor(0, 0, 255));
    }
}

void TestTitleScreen::titleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<double>("markX"); // relative to the line's start
    // The main text has 16 characters of 10 units, so the mark starts right where it ends.
    QTest::addRow("caret gives tm") << QString("Vantor Spellorin^") << "Vantor Spellorin" << " tm" << 160.0;
    QTest::addRow("text after caret dropped") << QString("Drill^xyz") << "Drill" << " tm" << 50.0;
    // The sign becomes two spaces in the main text, and the mark sits after the 5 characters of
    // "Alpha", at 50.
    QTest::addRow("registered between words") << QString("Alpha\u00AEBeta") << "Alpha  Beta" << "\u00AE" << 50.0;
    QTest::addRow("registered at the end") << QString("Alpha\u00AE") << "Alpha" << "\u00AE" << 50.0;
    // With no mark the call returns a single text, checked by the early return below.
    QTest::addRow("plain, trailing spaces cut") << QString("Plain  ") << "Plain" << "" << 0.0;
}

void TestTitleScreen::titleLine()
{
    QFETCH(QString, text);
    QFETCH(QString, main);
    QFETCH(QString, mark);
    QFETCH(double, markX);
    QFont font(QStringLiteral("Quorvane000"));
    font.setPointSize(60); // 10 units a character, 20 high
    const QList<PlacedText> texts = TitleScreen::titleLine(text, 30, font, QColor(Qt::yellow), measure);
    QCOMPARE(texts.first().text, main);
    // The main text is centred on 160 at 5 units per character, which is half of its 10-unit
    // width; for example, "Drill" starts at 160 - 25 = 135.
    QCOMPARE(texts.first().x, 160 - main.size() * 5.0);
    QCOMPARE(texts.first().top, 30.0);
    if (mark.isEmpty()) {
        QCOMPARE(texts.size(), 1);
        return;
    }
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[1].text, mark);
    QCOMPARE(texts[1].x, texts.first().x + markX);
    QCOMPARE(texts[1].top, 30.0);
    // The mark is drawn at 18 points, 0.3 of the main 60.
    QCOMPARE(texts[1].font.pointSize(), 18);
}

void TestTitleScreen::buildAndSiteLines_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("line");
    QTest::addRow("site and computer") << "Oak" << "3" << "Site Oak  Computer 3";
    QTest::addRow("computer empty") << "Oak" << "" << "Site Oak  Computer ";
    // A computer of "0" or an empty site gives an empty line, while an empty computer still gives
    // the full wording.
    QTest::addRow("computer 0") << "Oak" << "0" << "";
    QTest::addRow("no site") << "" << "3" << "";
}

void TestTitleScreen::buildAndSiteLines()
{
    QFETCH(QString, site);
    QFETCH(QString, computer);
    QTEST(TitleScreen::siteLine(site, computer), "line");
    QVERIFY(TitleScreen::buildLine(QStringLiteral("1.0.1"), QString()) == QStringLiteral("Build 1.0.1"));
    // With a second argument, only the start of the line is fixed.
    QVERIFY(TitleScreen::buildLine(QStringLiteral("1.0.1"), QStringLiteral("2026")).startsWith(QStringLiteral("Build 1.0.1 ")));
}

void TestTitleScreen::subtitleLayout()
{
    TitleInput input;
    input.titleFace = QStringLiteral("Quorvane000");
    input.buildLine = QStringLiteral("Build 1");
    // Only the face and the build line are set, and every other field keeps its default.
    const QList<PlacedText> texts = TitleScreen::foreground(input, Palette(true), measure);
    // u = half the height of "I" at 60 points (20 / 2 = 10), at least 15.
    const auto find = [&](const QString &t) {
        for (const PlacedText &p : texts)
            if (p.text == t)
                return p;
        // A text that is not found gives a default PlacedText, so the compare fails on its top
        // rather than crashing.
        return PlacedText{};
    };
    // Since 10 is below the minimum, u is 15, and the three tops 20, 50 and 80 step by 30, which
    // is 2u.
    QCOMPARE(find(QStringLiteral("Vantor Spellorin")).top, 20.0);
    QCOMPARE(find(QStringLiteral("Vavera Duzivod")).top, 50.0);
    // The small word: 0.3 u + 35 + half the height of "d" at 24 points (8 / 2).
    QCOMPARE(find(QStringLiteral("and")).top, 0.3 * 15 + 35 + 4);
    QCOMPARE(find(QStringLiteral("Quorvane Software")).top, 80.0);
    QCOMPARE(find(QStringLiteral("Build 1")).top, 145.0);
    // With Palette(true) the build line is drawn in yellow.
    QCOMPARE(find(QStringLiteral("Build 1")).colour, QColor(255, 255, 0));
}

QTEST_MAIN(TestTitleScreen)
#include "tst_titlescreen.moc"
