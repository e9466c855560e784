/*
 * Tests StepTexts::page, which chooses the program name, help text and button states for a step
 * page, and StepMachine, which walks a paired list through steps 1 to 5. Calls follow the order a
 * user takes: choose picks from the menu, listChosen reports the list type, and enter applies the
 * current step to an OptionTable, overwriting values such as ReciteRandomize, TypeAnswers and
 * SpellingPauseSpeed. next and previous move between steps and stop at steps 1 and 5. A normal
 * ('N') list cannot use the steps, so the machine reports kNotUsable and keeps its last activity.
 */
#include "trainer/engine/optiontable.h"
#include "trainer/engine/steps.h"

#include <QtTest>

using namespace drill;

class TestSteps : public QObject
{
    Q_OBJECT

private slots:
    void pageTexts_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("activity");
        QTest::addColumn<QChar>("type");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("speak");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("help");
        QTest::addColumn<bool>("note");

        // Step 0 is the activity's own page: activity 6 or 7 picks the program name and help, and
        // only the recite page shows the note here.
        QTest::addRow("recite, paired list") << 0 << 6 << QChar(u'P') << false << 1 << "Viduzaduzodo Zidore"
            << "Viduzaduzodo Zidore helps you to check your reading ability or memorize items. See Manual for further details."
            << true;
        QTest::addRow("spelling, normal list") << 0 << 7 << QChar(u'N') << true << 1 << "Dozavozeveza Zivediri"
            << "Dozavozeveza Zivediri helps you to master a spelling or vocabulary list, or to learn any facts. See Manual for further details."
            << false;
        QTest::addRow("step 1") << 1 << 6 << QChar(u'P') << false << 1 << "Viduzaduzodo Zidore"
            << "Vavera Duzivod Step 1 : Say each item as it is flashed. Keep increasing the speed of the Flash and Pause items as quickly as possible."
            << false;
        QTest::addRow("step 2 without audio") << 2 << 7 << QChar(u'P') << false << 2 << "Dozavozeveza Zivediri"
            << "Vavera Duzivod Step 2 : Type (or write) each item as it is flashed, also saying it. Keep increasing the flash since the faster the flash, the greater the impact."
            << false;
        // With audio and speak 1, step 2 adds "and spoken"; without audio the text leaves it out.
        QTest::addRow("step 2 speak yes") << 2 << 7 << QChar(u'P') << true << 1 << "Dozavozeveza Zivediri"
            << "Vavera Duzivod Step 2 : Type (or write) each item as it is flashed and spoken, also saying it. Keep increasing the flash since the faster the flash, the greater the impact."
            << false;
        QTest::addRow("step 3") << 3 << 6 << QChar(u'Q') << true << 2 << "Viduzaduzodo Zidore"
            << "Vavera Duzivod Step 3 : Say each item as it is flashed. All items are randomized." << false;
        QTest::addRow("step 4 without audio") << 4 << 7 << QChar(u'P') << false << 2 << "Dozavozeveza Zivediri"
            << "Vavera Duzivod Step 4 : Keep increasing the flash speed. Remember to say the items as you type them. All items are randomized. When you think you are ready, do the Test. Otherwise, repeat Steps 1-4."
            << false;
        // With audio and speak 2, step 4 drops the opening sentence about flash speed.
        QTest::addRow("step 4 speak only") << 4 << 7 << QChar(u'P') << true << 2 << "Dozavozeveza Zivediri"
            << "Vavera Duzivod Step 4 : Remember to say the items as you type them. All items are randomized. When you think you are ready, do the Test. Otherwise, repeat Steps 1-4."
            << false;
        QTest::addRow("test speak only") << 5 << 7 << QChar(u'P') << true << 2 << "Dozavozeveza Zivediri"
            << "Vavera Duzivod Step 5  ( Test ) : Now only type the item which is associated with the item spoken. For example, if Arizona is flashed, type the paired item (or answer) Phoenix.  All items are randomized."
            << false;
        // Step 6 with activity 0 and a normal list gives an empty program name and the
        // cannot-be-used text.
        QTest::addRow("normal list") << 6 << 0 << QChar(u'N') << false << 1 << ""
            << "Vavera Duzivod cannot be used with the selected Word List. Only lists containing paired items may be used with Vavera Duzivod."
            << false;
    }
    void pageTexts()
    {
        QFETCH(int, step);
        QFETCH(int, activity);
        QFETCH(QChar, type);
        QFETCH(bool, audio);
        QFETCH(int, speak);
        QFETCH(QString, program);
        QFETCH(QString, help);
        QFETCH(bool, note);
        const StepPage page = StepTexts::page(step, activity, type, audio, speak);
        QCOMPARE(page.program, program);
        QCOMPARE(page.help, help);
        QCOMPARE(page.noteShown, note);
        // Next appears on steps 1 to 4 and Previous on 2 to 5; on step 4 the Next button leads to
        // the Test.
        QCOMPARE(page.nextShown, step >= 1 && step <= 4);
        QCOMPARE(page.previousShown, step >= 2 && step <= 5);
        QCOMPARE(page.nextCaption, step == 4 ? QStringLiteral("Click for Test") : QStringLiteral("Click for Next Step"));
    }

    void normalListThenPairedList()
    {
        StepMachine steps;
        OptionTable options;
        options.setDefaults();
        // Choosing 2 from the menu starts the steps.
        steps.choose(2);
        steps.enter(u'N', options);
        QCOMPARE(steps.step(), StepMachine::kNotUsable);
        QCOMPARE(steps.activity(), 0); // nothing chosen before: no activity
        QVERIFY(!steps.hasNext() && !steps.hasPrevious());

        options.setValue(OptionTable::ReciteRandomize, 1);
        steps.listChosen(u'P');
        steps.enter(u'P', options);
        QCOMPARE(steps.step(), 1);
        QCOMPARE(steps.activity(), 6);
        // Entering step 1 with a paired list moves to activity 6 and resets ReciteRandomize to 0,
        // overwriting the 1 set above.
        QCOMPARE(options.value(OptionTable::ReciteRandomize), 0);

        steps.listChosen(u'N');
        steps.enter(u'N', options);
        QCOMPARE(steps.step(), StepMachine::kNotUsable);
        // Going back to a normal list stops the steps again but keeps activity 6.
        QCOMPARE(steps.activity(), 6); // keeps the activity of the previous step
    }

    void walkingTheSteps()
    {
        StepMachine steps;
        OptionTable options;
        options.setDefaults();
        steps.choose(2);
        steps.enter(u'Q', options);
        // Previous does nothing on step 1.
        steps.previous(); // the first step has no previous one
        QCOMPARE(steps.step(), 1);
        // Each next is followed by enter, so each step's options are written; three moves go from
        // step 1 to 4.
        for (int i = 0; i < 3; ++i) {
            steps.next();
            steps.enter(u'Q', options);
        }
        QCOMPARE(steps.step(), 4);
        QCOMPARE(options.value(OptionTable::SpellingRandomize), 1);
        QCOMPARE(options.value(OptionTable::TypeAnswers), 1);
        // The Test step moves to activity 7 and sets TypeAnswers to 2 and SpellingPauseSpeed to 1.
        steps.next();
        steps.enter(u'Q', options);
        QCOMPARE(steps.step(), 5);
        QCOMPARE(steps.activity(), 7);
        QCOMPARE(options.value(OptionTable::TypeAnswers), 2);
        QCOMPARE(options.value(OptionTable::SpellingPauseSpeed), 1);
        QVERIFY(!steps.hasNext());
        // Next does nothing on step 5, while Previous still goes back to 4.
        steps.next();
        QCOMPARE(steps.step(), 5);
        steps.previous();
        QCOMPARE(steps.step(), 4);

        steps.choose(0); // Recite from the menu leaves the steps
        QCOMPARE(steps.step(), 0);
        QCOMPARE(steps.activity(), 6);
    }
};

QTEST_GUILESS_MAIN(TestSteps)
#include "tst_steps.moc"
