// The drawing plan of a flash run: each operation draws exactly these calls, at these
// places and in these styles, on the surface.
#include "runfakes.h"

#include "trainer/engine/runscreen.h"

#include <QTest>

using namespace drill;

using Strings = QStringList;
using Draw = std::function<void(RunScreen &)>;
// Registering the function type lets each row carry the drawing operation as data.
Q_DECLARE_METATYPE(Draw)

namespace {

// One recorded call in the words of the table below.
QString describe(const RecordingSurface::Call &c)
{
    // Each call kind has its own string form; kinds with no fields, such as "frame" and
    // "background", print only their name.
    if (c.what == u"centred")
        return QStringLiteral("centred \"%1\" row %2 code %3").arg(c.text).arg(c.row).arg(c.code);
    if (c.what == u"text")
        return QStringLiteral("text \"%1\" at %2,%3 code %4").arg(c.text).arg(c.x).arg(c.row).arg(c.code);
    if (c.what == u"fill")
        return QStringLiteral("fill %1 colour %2").arg(c.text).arg(c.code);
    if (c.what == u"area")
        return QStringLiteral("area %1 code %2").arg(c.text).arg(c.code);
    return c.what;
}

} // namespace

class TestRunScreen : public QObject
{
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void fitUsesTheSurfaceWidths_data();
    void fitUsesTheSurfaceWidths();
};

void TestRunScreen::operations_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<Strings>("calls");

    const QString a = QStringLiteral("first");
    const QString b = QStringLiteral("second");
    const QString c = QStringLiteral("third");
    QTest::addRow("frame") << Draw([](RunScreen &s) { s.drawFrame(); }) << Strings{"frame"};
    QTest::addRow("clear all") << Draw([](RunScreen &s) { s.clearAll(); }) << Strings{"background"};
    // The item's text and code are drawn centred on row 108, unchanged.
    QTest::addRow("item") << Draw([](RunScreen &s) { s.showItem({QStringLiteral("cat"), 15}); })
                          << Strings{"centred \"cat\" row 108 code 15"};
    QTest::addRow("clear item") << Draw([](RunScreen &s) { s.clearItem(); }) << Strings{"area 4 code 0"};
    // With no label, the place box and the strip at 140,30 are both blanked before the number is
    // written.
    QTest::addRow("place") << Draw([](RunScreen &s) { s.showPlace(12, QString()); })
                           << Strings{"fill 155,142,174,152 colour 0", "fill 140,30,180,39 colour 0",
                                      "text \"12\" at 155,150 code 3"};
    QTest::addRow("place on a review")
        << Draw([](RunScreen &s) { s.showPlace(2, QStringLiteral("REVIEW")); })
        << Strings{"fill 155,142,174,152 colour 0", "text \"2\" at 155,150 code 3", "centred \"REVIEW\" row 40 code 1"};
    QTest::addRow("key help") << Draw([=](RunScreen &s) { s.showKeyHelp(a, b); })
                              << Strings{"centred \"first\" row 170 code 3", "centred \"second\" row 180 code 3"};
    QTest::addRow("ask for a key") << Draw([=](RunScreen &s) { s.askForKey(a); })
                                   << Strings{"area 5 code 0", "centred \"first\" row 190 code 3"};
    QTest::addRow("clear prompt line") << Draw([](RunScreen &s) { s.clearPromptLine(); }) << Strings{"area 5 code 0"};
    QTest::addRow("answer line") << Draw([=](RunScreen &s) { s.showAnswerLine(a); })
                                 << Strings{"centred \"first\" row 180 code 3"};
    // A choice uses the same row as an answer line but with code 13 instead of 3.
    QTest::addRow("answer choice") << Draw([=](RunScreen &s) { s.showAnswerChoice(a); })
                                   << Strings{"centred \"first\" row 180 code 13"};
    QTest::addRow("clear verdict") << Draw([](RunScreen &s) { s.clearVerdict(); })
                                   << Strings{"fill 40,171,279,183 colour 0"};
    QTest::addRow("clear answer row") << Draw([](RunScreen &s) { s.clearAnswerRow(); })
                                      << Strings{"fill 10,171,311,183 colour 0"};
    QTest::addRow("clear field") << Draw([](RunScreen &s) { s.clearField(); }) << Strings{"fill 4,16,315,195 colour 0"};
    QTest::addRow("pass result") << Draw([=](RunScreen &s) { s.showPassResult(a, b, c); })
                                 << Strings{"fill 25,70,294,129 colour 2", "centred \"first\" row 83 code 1",
                                            "centred \"third\" row 117 code 1", "centred \"second\" row 100 code 1"};
    QTest::addRow("review result") << Draw([=](RunScreen &s) { s.showReviewResult(a, b); })
                                   << Strings{"centred \"first\" row 90 code 1", "centred \"second\" row 117 code 1"};
}

void TestRunScreen::operations()
{
    QFETCH(Draw, draw);
    QFETCH(Strings, calls);
    VirtualWaiter clock;
    // The recording surface needs a clock, even though nothing here waits.
    RecordingSurface surface(clock);
    RunScreen screen(surface);
    draw(screen);
    Strings drawn;
    for (const RecordingSurface::Call &call : surface.calls)
        drawn.append(describe(call));
    // The whole list is compared, so both the order of the calls and any extra call make the test
    // fail.
    QCOMPARE(drawn, calls);
}

// The recording surface gives 20 units a character in code 5, 15 in code 15, 10 in code 4
// and 6 in code 1; an item may be 275 units wide.
void TestRunScreen::fitUsesTheSurfaceWidths_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // 13 characters at 20 units take 260, which is within 275, so the flash size stays; 14 would
    // take 280, so code 15 is used at 210.
    QTest::addRow("flash size") << QString(13, u'x') << QString(13, u'x') << 5;
    QTest::addRow("smaller flash size") << QString(14, u'x') << QString(14, u'x') << 15;
    // 46 characters take 276 units even in code 1, one over 275, so the notice is shown instead.
    QTest::addRow("too long") << QString(46, u'x') << QStringLiteral("<<< Too long to display >>>") << 1;
}

void TestRunScreen::fitUsesTheSurfaceWidths()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(int, code);
    VirtualWaiter clock;
    RecordingSurface surface(clock);
    RunScreen screen(surface);
    const FittedItem fitted = screen.fit(item);
    QCOMPARE(fitted.text, text);
    QCOMPARE(fitted.code, code);
    // Fitting only measures, so it must not draw anything.
    QVERIFY(surface.calls.isEmpty());
}

QTEST_APPLESS_MAIN(TestRunScreen)
#include "tst_runscreen.moc"
