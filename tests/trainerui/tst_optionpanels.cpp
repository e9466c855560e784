/*
 * Tests the two option panels that show and change an OptionTable. A Page lays out both panels and
 * a Go button in one window and plays the host: it counts calls to writeOptions and opens or
 * closes the gate that optionChangeAllowed reports. A test sets table values, calls refresh with
 * the run settings, and then checks the value labels, which buttons are visible, enabled or
 * checked, and the table values that refresh has adjusted. Clicks, slider moves and focus changes
 * show how edits reach the table and when saving happens.
 */
#include "trainer/ui/optionpanels.h"
#include "trainer/engine/optiontable.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

// The two panels in one window, as on the activity page, plus a button outside them; the
// page stands in for the program, counting saves and opening or closing the options gate.
using namespace drill;

// Declared after the frames and the table it takes, since members are built in declaration order.
struct Page : OptionPanels::Host
{
    QWidget window;
    QFrame *recite = new QFrame(&window);
    QFrame *spelling = new QFrame(&window);
    QPushButton *go = new QPushButton(QStringLiteral("Go"), &window);
    OptionTable table;
    OptionPanels panels{recite, spelling, table, *this};
    int saves = 0;
    bool gateOpen = true;

    Page()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(recite);
        layout->addWidget(spelling);
        layout->addWidget(go);
        // Defaults are set after the panels exist; nothing is shown until a test calls refresh.
        table.setDefaults();
    }
    QString label(int option) const { return panels.valueLabel(option)->text(); }

    // Counts the saves and returns an empty text; showSaveError ignores whatever it is given.
    QString writeOptions() override
    {
        ++saves;
        return QString();
    }
    bool optionChangeAllowed() override { return gateOpen; }
    void showSaveError(const QString &) override {}
};

class TestOptionPanels : public QObject
{
    Q_OBJECT

private slots:
    void valueLabels_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Options 5, 6, 8 and 10 are raw table indices; the last four rows store values outside
        // the range of their option.
        QTest::addRow("speed 0") << 5 << 0 << "WAIT";
        QTest::addRow("speed 7") << 6 << 7 << "7";
        QTest::addRow("repeat 0") << 8 << 0 << "NO";
        QTest::addRow("repeat 1") << 8 << 1 << "ONCE";
        QTest::addRow("repeat 2") << 8 << 2 << "TWICE";
        QTest::addRow("repeat 3") << 8 << 3 << "3 TIMES";
        QTest::addRow("repeat 12 is clamped") << 8 << 12 << "NO";
        QTest::addRow("speed 11 is clamped") << 5 << 11 << "WAIT";
        QTest::addRow("speak only") << 10 << 2 << "ONLY";
        QTest::addRow("speak 5 becomes no") << 10 << 5 << "NO";
    }
    void valueLabels()
    {
        QFETCH(int, option);
        QFETCH(int, value);
        QFETCH(QString, text);
        Page page;
        page.table.setValue(option, value);
        page.panels.refresh({7, 0, QLatin1Char('P'), true, QStringLiteral("3. Cities")});
        QCOMPARE(page.label(option), text);
        // An out-of-range value is both shown as the zero label and written back to the table as
        // 0.
        if (text == QLatin1String("NO") || text == QLatin1String("WAIT"))
            QCOMPARE(page.table.value(option), 0);
        QCOMPARE(page.spelling->findChild<QLabel *>(QStringLiteral("lblListName_0"))->text(), QStringLiteral("3. Cities"));
    }

    void panelRules()
    {
        Page page;
        page.table.setValue(OptionTable::TypeAnswers, 2);
        // On an 'N' list a TypeAnswers value of 2 is lowered to 1, and button 6, the choice for 2,
        // is disabled.
        page.panels.refresh({7, 4, QLatin1Char('N'), false, QString()});
        QVERIFY(!page.recite->isVisibleTo(&page.window));
        QVERIFY(page.spelling->isVisibleTo(&page.window));
        QVERIFY(!page.panels.button(6)->isEnabled());
        QCOMPARE(page.table.value(OptionTable::TypeAnswers), 1);
        QCOMPARE(page.label(OptionTable::TypeAnswers), QStringLiteral("YES"));
        QVERIFY(page.panels.button(5)->isChecked());
        QVERIFY(!page.panels.button(7)->isEnabled()); // no audio: no Speak
        QVERIFY(!page.panels.button(0)->isEnabled()); // step 4 keeps randomizing on

        // A 'P' list with the flag set enables the buttons that were disabled above.
        page.panels.refresh({6, 0, QLatin1Char('P'), true, QString()});
        QVERIFY(page.panels.button(10)->isEnabled());
        QVERIFY(page.panels.button(2)->isEnabled());
    }

    void buttonsAndSlidersChangeTheTable()
    {
        Page page;
        page.panels.refresh({7, 0, QLatin1Char('P'), true, QString()});
        QSignalSpy speak(&page.panels, &OptionPanels::spellingSpeakChanged);
        // Button 9 sets SpellingSpeak to 2 and emits spellingSpeakChanged exactly once.
        page.panels.button(9)->click();
        QCOMPARE(page.table.value(OptionTable::SpellingSpeak), 2);
        QCOMPARE(page.label(OptionTable::SpellingSpeak), QStringLiteral("ONLY"));
        QCOMPARE(speak.count(), 1);
        page.panels.slider(OptionTable::SpellingRepeat)->setValue(2);
        QCOMPARE(page.table.value(OptionTable::SpellingRepeat), 2);
        QCOMPARE(page.label(OptionTable::SpellingRepeat), QStringLiteral("TWICE"));

        // A closed gate keeps every option as it was.
        page.gateOpen = false;
        page.panels.button(5)->click();
        page.panels.slider(OptionTable::SpellingRepeat)->setValue(5);
        // TypeAnswers stays 0 and its button 4 stays checked, so the refused click is undone on
        // screen as well.
        QCOMPARE(page.table.value(OptionTable::TypeAnswers), 0);
        QCOMPARE(page.table.value(OptionTable::SpellingRepeat), 2);
        QVERIFY(page.panels.button(4)->isChecked());
        QCOMPARE(page.panels.slider(OptionTable::SpellingRepeat)->value(), 2);
    }

    void savedOnlyWhenFocusLeavesTheOptions()
    {
        Page page;
        page.panels.refresh({7, 0, QLatin1Char('P'), true, QString()});
        page.window.show();
        // Focus only moves inside an active window, so the test waits for activation before
        // setting focus.
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        page.panels.slider(OptionTable::SpellingFlashSpeed)->setFocus();
        page.panels.button(1)->setFocus();
        page.panels.slider(OptionTable::SpellingRepeat)->setFocus();
        // Moving focus between the option controls does not save.
        QCOMPARE(page.saves, 0);
        page.go->setFocus();
        // Focus leaving for Go, outside both panels, triggers exactly one save.
        QCOMPARE(page.saves, 1);
    }

    void cyclingSkipsDisabledButtons()
    {
        Page page;
        page.panels.refresh({7, 0, QLatin1Char('N'), false, QString()});
        page.window.show();
        QCOMPARE(page.table.value(OptionTable::TypeAnswers), 0);
        // Cycling goes from 0 to 1 and then wraps back to 0, because 2 is disabled.
        page.panels.cycleOption(OptionTable::TypeAnswers);
        QCOMPARE(page.table.value(OptionTable::TypeAnswers), 1);
        page.panels.cycleOption(OptionTable::TypeAnswers); // TEST is disabled on a Normal list
        QCOMPARE(page.table.value(OptionTable::TypeAnswers), 0);
        page.panels.cycleOption(OptionTable::ReciteRandomize); // its panel is hidden
        QCOMPARE(page.table.value(OptionTable::ReciteRandomize), 0);
        page.panels.cycleOption(OptionTable::SpellingSpeak); // no audio: all disabled
        QCOMPARE(page.table.value(OptionTable::SpellingSpeak), 1);
    }
};

QTEST_MAIN(TestOptionPanels)
#include "tst_optionpanels.moc"
