/*
 * Tests ResultTexts, which builds the score lines shown after a run, and RunSettings, which takes
 * an activity's settings from an OptionTable and reduces them to a seven-entry summary. The rows
 * fix the exact wording, including half points and negative scores, and the summary codes for
 * recite and spelling settings.
 */
#include "trainer/engine/optiontable.h"
#include "trainer/engine/resulttexts.h"
#include "trainer/engine/runsettings.h"

#include <QTest>

using namespace drill;

using Summary = std::array<quint8, 7>;
// Registering the array type lets it be a test-data column and be read with QFETCH.
Q_DECLARE_METATYPE(Summary)

class TestResultTexts : public QObject
{
    Q_OBJECT

private slots:
    void pointsToday_data();
    void pointsToday();
    void lines();
    void summary_data();
    void summary();
    void settingsFromOptions();
};

void TestResultTexts::pointsToday_data()
{
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("text");
    // Scores are given in tenths and shown to the half point below them: 9 shows as ½, 15 as 1½,
    // 125 as 12½, and -3 as 0.
    const QString half(QChar(0x00BD));
    // Zero and positive scores begin with a space where negative ones have a minus; "point" is
    // singular only for ½ and 1.
    QTest::addRow("0") << 0 << " 0 points today";
    QTest::addRow("5") << 5 << QString(half + QStringLiteral(" point today"));
    QTest::addRow("9") << 9 << QString(half + QStringLiteral(" point today"));
    QTest::addRow("10") << 10 << " 1 point today";
    QTest::addRow("15") << 15 << QString(QStringLiteral(" 1") + half + QStringLiteral(" points today"));
    QTest::addRow("20") << 20 << " 2 points today";
    QTest::addRow("125") << 125 << QString(QStringLiteral(" 12") + half + QStringLiteral(" points today"));
    QTest::addRow("-3") << -3 << " 0 points today";
    QTest::addRow("-5") << -5 << QString(QStringLiteral("-") + half + QStringLiteral(" point today"));
    QTest::addRow("-10") << -10 << "-1 point today";
    QTest::addRow("-15") << -15 << QString(QStringLiteral("-1") + half + QStringLiteral(" points today"));
}

void TestResultTexts::pointsToday()
{
    QFETCH(int, tenths);
    QFETCH(QString, text);
    QCOMPARE(ResultTexts::pointsToday(tenths), text);
}

void TestResultTexts::lines()
{
    QCOMPARE(ResultTexts::correctLine(8), QStringLiteral("You have 8 correct."));
    QCOMPARE(ResultTexts::missedOnReviewLine(1), QStringLiteral("Keep trying! You missed 1 during review."));
    // 14 gives 2 points and 4 gives none.
    QCOMPARE(ResultTexts::pointsFor(14), 2);
    QCOMPARE(ResultTexts::pointsFor(4), 0);
}

void TestResultTexts::summary_data()
{
    QTest::addColumn<RunSettings>("settings");
    QTest::addColumn<Summary>("codes");
    RunSettings recite;
    recite.activity = Activity::Recite;
    recite.flashSpeed = 10;
    recite.pauseSpeed = 0;
    recite.randomize = true;
    recite.repeat = 0;
    recite.speak = 2;
    // The first two entries are flashSpeed and pauseSpeed as given; the others are codes that
    // change with the activity, repeat, typeAnswers and speak, as the rows below show.
    QTest::addRow("recite") << recite << Summary{10, 0, 255, 254, 245, 241, 241};
    RunSettings spelling;
    spelling.activity = Activity::Spelling;
    spelling.flashSpeed = 6;
    spelling.pauseSpeed = 5;
    spelling.randomize = false;
    spelling.repeat = 2;
    spelling.typeAnswers = 2;
    spelling.speak = 0;
    QTest::addRow("spelling test") << spelling << Summary{6, 5, 254, 2, 246, 254, 241};
    spelling.typeAnswers = 1;
    spelling.speak = 1;
    // Changing only typeAnswers and speak changes only the fifth and sixth entries.
    QTest::addRow("spelling typed") << spelling << Summary{6, 5, 254, 2, 255, 255, 241};
    spelling.typeAnswers = 0;
    QTest::addRow("spelling written") << spelling << Summary{6, 5, 254, 2, 254, 255, 241};
}

void TestResultTexts::summary()
{
    QFETCH(RunSettings, settings);
    QFETCH(Summary, codes);
    QCOMPARE(settings.summary(), codes);
}

void TestResultTexts::settingsFromOptions()
{
    OptionTable table;
    table.setDefaults();
    table.setValue(OptionTable::TypeAnswers, 2);
    table.setValue(OptionTable::SpellingRepeat, 3);
    table.setValue(OptionTable::ReciteSpeak, 2);
    // Spelling takes its own option values: its speak is 1 even though ReciteSpeak is set to 2.
    const RunSettings spelling = RunSettings::fromOptions(table, Activity::Spelling, 4);
    QCOMPARE(spelling.flashSpeed, 6);
    QCOMPARE(spelling.pauseSpeed, 5);
    QCOMPARE(spelling.randomize, true);
    QCOMPARE(spelling.repeat, 3);
    QCOMPARE(spelling.typeAnswers, 2);
    QCOMPARE(spelling.speak, 1);
    QCOMPARE(spelling.listNumber, 4);
    QVERIFY(spelling.testMode());
    const RunSettings recite = RunSettings::fromOptions(table, Activity::Recite, 4);
    // The same table gives Recite no typed answers and ReciteSpeak's value, so the recite settings
    // do not take spelling's TypeAnswers.
    QCOMPARE(recite.randomize, false);
    QCOMPARE(recite.typeAnswers, 0);
    QCOMPARE(recite.speak, 2);
    QVERIFY(!recite.typed());
}

QTEST_APPLESS_MAIN(TestResultTexts)
#include "tst_resulttexts.moc"
