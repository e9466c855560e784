// The main window's keyboard routing and menu, on the sign-in prompt and on the menu.
#include "drillofixture.h"
#include "partstandins.h"

#include "common/ui/helpviewer.h"
#include "trainer/shell/keycodes.h"
#include "trainer/shell/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace drill;

namespace {
// The window must be active for QTest key clicks to reach the focus widget. Returns false if it
// did not become active in time.
bool activate(Drillo &d)
{
    d.window().activateWindow();
    return QTest::qWaitForWindowActive(&d.window());
}

// A key press as the keyboard delivers it here: the key and text the system made of it,
// and, for a key of the main keyboard's digit row (`rowDigit` 0 to 9), the platform's
// code of that physical key.
std::unique_ptr<QKeyEvent> keyPress(int key, Qt::KeyboardModifiers modifiers, int rowDigit, const QString &text)
{
    // Both codes stay 0 when rowDigit is negative, which marks a key that is not on the digit row.
    quint32 scanCode = 0;
    quint32 virtualKey = 0;
    if (rowDigit >= 0) {
#if defined(Q_OS_WIN)
        // On Windows the digit row's virtual key is 0x30 plus the digit.
        virtualKey = 0x30 + rowDigit;
#else
        // Elsewhere, digits 1 to 9 get scan codes 10 to 18 and 0 gets 19, following the row's
        // physical order, where 0 comes after 9.
        scanCode = rowDigit == 0 ? 19 : 9 + rowDigit;
#endif
    }
    // No native modifiers are given, only the Qt ones.
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, key, modifiers, scanCode, virtualKey, 0, text);
}

// Shift with the digit row's `digit` on a US keyboard.
void pressShiftedDigit(QWidget *to, int digit)
{
    // Index i holds the character that Shift gives with digit i, so digit 2 gives "@" with
    // Qt::Key_At. `digit` must be in the range 0 to 9.
    static const QString shifted = QStringLiteral(")!@#$%^&*(");
    static const int keys[] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign,
                               Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                               Qt::Key_Asterisk, Qt::Key_ParenLeft};
    const auto event = keyPress(keys[digit], Qt::ShiftModifier, digit, shifted.mid(digit, 1));
    // Sent straight to the widget, so the native codes built above reach the window's routing as
    // they are.
    QApplication::sendEvent(to, event.get());
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void lettersAndDigitsTypeIntoThePasswordBox();
    void passwordBoxKeepsEightCharacters();
    void menuKeys();
    void escOnTheMenuDoesNothing();
    void reportEntrySetsTheStatusMessage();
    void runAndResultTakeKeysFirst();
    void goKeyOnTheActivityPage();
    void routingKey_data();
    void routingKey();
    void shiftedDigits();
    void f1ReportsAMissingHelpPage();
    void f1ShowsTheHelpPageWithoutABrowser();
    void exitProgram_data();
    void exitProgram();
    void companionPrograms();
    void workPanelLeft_data();
    void workPanelLeft();
};

void TestKeyboard::lettersAndDigitsTypeIntoThePasswordBox()
{
    DrilloFixture f;
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    QVERIFY(activate(d));
    auto *txt = child<QLineEdit>(d, "txt");
    QCOMPARE(QApplication::focusWidget(), txt);
    // The menu is disabled and Go, Forward and Back are not showing: G, F, B and M are typed,
    // and the option digits reach the box too.
    QTest::keyClicks(txt, QStringLiteral("gfbm27"));
    // None of the six characters is taken as a shortcut.
    QCOMPARE(txt->text(), QStringLiteral("gfbm27"));
    QCOMPARE(QApplication::focusWidget(), txt);
    // Typing alone does not sign in; Return is needed.
    QVERIFY(!d.session().signedIn);
}

void TestKeyboard::passwordBoxKeepsEightCharacters()
{
    DrilloFixture f;
    QCOMPARE(f.start(), Drillo::Started::Running);
    auto *txt = child<QLineEdit>(*f.drillo, "txt");
    QVERIFY(activate(*f.drillo));
    QTest::keyClicks(txt, QStringLiteral("ABCDEFGHIJ"));
    // The box stops at eight characters: of "ABCDEFGHIJ" only "ABCDEFGH" stays, hidden as a
    // password.
    QCOMPARE(txt->text(), QStringLiteral("ABCDEFGH"));
    QCOMPARE(txt->echoMode(), QLineEdit::Password);
}

void TestKeyboard::menuKeys()
{
    DrilloFixture f;
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    QVERIFY(activate(d));
    // The lower-case "abc" still signs in the student added as "ABC".
    QTest::keyClicks(child(d, "txt"), QStringLiteral("abc"));
    QTest::keyClick(child(d, "txt"), Qt::Key_Return);
    QVERIFY(d.session().signedIn);

    auto *menu = child<QListWidget>(d, "lstMenu");
    // After sign-in the menu has the focus.
    QCOMPARE(QApplication::focusWidget(), menu);
    QVERIFY(child(d, "VScroll1")->isVisible());
    // Enter hands the focus to the dummy and hides the scroll bar; M brings the menu back.
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child(d, "picDummy"));
    QVERIFY(!child(d, "VScroll1")->isVisible());
    QTest::keyClick(child(d, "picDummy"), Qt::Key_M);
    QCOMPARE(QApplication::focusWidget(), menu);

    // Moving the selection with the keys chooses the entry; Left and Right do nothing.
    QTest::keyClick(menu, Qt::Key_Down);
    // Down selects row 1, and choosing that entry sets activity 7.
    QCOMPARE(d.session().activityCode, 7);
    QTest::keyClick(menu, Qt::Key_Right);
    // Right leaves the row at 1.
    QCOMPARE(menu->currentRow(), 1);
    // The scroll bar moves the selection as well.
    child<QScrollBar>(d, "VScroll1")->setValue(2);
    QCOMPARE(menu->currentRow(), 2);
    // A new student's list is a Normal list: the steps cannot be used with it.
    QCOMPARE(d.session().step, 6);
}

void TestKeyboard::escOnTheMenuDoesNothing()
{
    DrilloFixture f;
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // Stands in for the window's run part and only notes whether STOP's action was called.
    struct StopSeen : RunStandIn
    {
        using RunStandIn::RunStandIn;
        void stopExercise() override { stopped = true; }
        bool stopped = false;
    } run(d.window());
    QVERIFY(activate(d));
    QTest::keyClicks(child(d, "txt"), QStringLiteral("ABC"));
    QTest::keyClick(child(d, "txt"), Qt::Key_Return);
    auto *menu = child<QListWidget>(d, "lstMenu");
    QTest::keyClick(menu, Qt::Key_Escape);
    // Without STOP showing, Esc neither stops, signs out, moves the focus nor asks anything.
    QVERIFY(!run.stopped);
    QVERIFY(d.session().signedIn);
    QCOMPARE(QApplication::focusWidget(), menu);
    QCOMPARE(f.prompter.questions(), QStringList());

    // With STOP showing, Esc presses it.
    child(d, "cmdCancel")->show();
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(run.stopped);
}

void TestKeyboard::reportEntrySetsTheStatusMessage()
{
    DrilloFixture f;
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // The status message at the moment the report is asked for.
    struct MessageSeen : ReportStandIn
    {
        using ReportStandIn::ReportStandIn;
        // Reads the status label at the moment the page is asked for, so the test sees the message
        // that was set before showReport ran.
        void showReport() override { message = window().findChild<QLabel *>(QStringLiteral("StatusBar1_Message"))->text(); }
        QString message;
    } report(d.window());
    QVERIFY(activate(d));
    QTest::keyClicks(child(d, "txt"), QStringLiteral("ABC"));
    QTest::keyClick(child(d, "txt"), Qt::Key_Return);
    // Selecting row 3 is enough to open the report; no key is needed.
    child<QListWidget>(d, "lstMenu")->setCurrentRow(3);
    QCOMPARE(report.message, QStringLiteral("Report"));
}

void TestKeyboard::runAndResultTakeKeysFirst()
{
    DrilloFixture f;
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    // A run that waits for a key, then shows its result.
    struct KeysSeen : RunStandIn
    {
        using RunStandIn::RunStandIn;
        // While this is true the run takes the keys first.
        bool keyWaitArmed() const override { return armed; }
        void keyDuringRun(QChar key) override { runKeys += key; }
        bool inResult() const override { return result; }
        void resultKey(int key, QChar) override { resultKeys.append(key); }
        bool armed = true;
        bool result = false;
        QString runKeys;
        QList<int> resultKeys;
    } run(d.window());
    QVERIFY(activate(d));
    auto *txt = child<QLineEdit>(d, "txt");
    // While a key wait is armed, "a" and "1" reach the run in upper case, and Esc is not passed on
    // as a character.
    QTest::keyClicks(txt, QStringLiteral("a1"));
    QTest::keyClick(txt, Qt::Key_Escape);
    QCOMPARE(run.runKeys, QStringLiteral("A1"));
    run.armed = false;
    run.result = true;
    // In the result state X goes to resultKey as its key code and is not typed into the box.
    QTest::keyClick(txt, Qt::Key_X);
    QCOMPARE(run.resultKeys, QList<int>{Qt::Key_X});
    QCOMPARE(txt->text(), QString());
}

void TestKeyboard::goKeyOnTheActivityPage()
{
    DrilloFixture f;
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    struct StartsSeen : RunStandIn
    {
        using RunStandIn::RunStandIn;
        void startExercise() override { ++started; }
        int started = 0;
    } run(d.window());
    struct ShortcutsSeen : PagesStandIn
    {
        using PagesStandIn::PagesStandIn;
        void cycleOption(int optionIndex) override { cycled.append(optionIndex); }
        void showListSelection() override { ++listPages; }
        QList<int> cycled;
        int listPages = 0;
    } pages(d.window());
    QVERIFY(activate(d));
    QTest::keyClicks(child(d, "txt"), QStringLiteral("ABC"));
    QTest::keyClick(child(d, "txt"), Qt::Key_Return);

    auto *menu = child<QListWidget>(d, "lstMenu");
    // With the activity page hidden, G on the menu starts nothing.
    child(d, "picProgram")->hide();
    QTest::keyClick(menu, Qt::Key_G); // no activity page: nothing
    QCOMPARE(run.started, 0);
    child(d, "picProgram")->show();
    QTest::keyClick(menu, Qt::Key_1); // seen once by the window, though the menu has the focus
    QCOMPARE(pages.listPages, 1);
    // Digits 4, 6 and 7 cycle options 3, 9 and 10.
    QTest::keyClicks(menu, QStringLiteral("467"));
    QCOMPARE(pages.cycled, (QList<int>{3, 9, 10}));
    QTest::keyClick(menu, Qt::Key_4, Qt::KeypadModifier); // the keypad's digits are no shortcuts
    QCOMPARE(pages.cycled.size(), 3);
    // Shift with G also counts as Go, and the run's start shows STOP.
    QTest::keyClick(menu, Qt::Key_G, Qt::ShiftModifier);
    QCOMPARE(run.started, 1);
    QVERIFY(child(d, "cmdCancel")->isVisible());
}

void TestKeyboard::routingKey_data()
{
    // "routed" is the key the window acts on after KeyCodes::routingKey has looked at the native
    // codes.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("rowDigit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("routed");
    // The digit row's physical key wins over the shifted character, so Shift 2 ("@") routes as 2.
    QTest::addRow("Shift 2") << int(Qt::Key_At) << int(Qt::ShiftModifier) << 2 << "@" << int(Qt::Key_2);
    QTest::addRow("Shift 0") << int(Qt::Key_ParenRight) << int(Qt::ShiftModifier) << 0 << ")" << int(Qt::Key_0);
    // A layout whose digit row types "&" unshifted still routes that key as 1.
    QTest::addRow("digit row of a layout without digits")
        << int(Qt::Key_Ampersand) << int(Qt::NoModifier) << 1 << "&" << int(Qt::Key_1);
    // With rowDigit -1 there is no native code, and each of these keys routes as itself.
    QTest::addRow("Shift G") << int(Qt::Key_G) << int(Qt::ShiftModifier) << -1 << "G" << int(Qt::Key_G);
    QTest::addRow("a key of its own for @") << int(Qt::Key_At) << int(Qt::NoModifier) << -1 << "@" << int(Qt::Key_At);
    QTest::addRow("keypad digit") << int(Qt::Key_4) << int(Qt::KeypadModifier) << -1 << "4" << int(Qt::Key_4);
}

void TestKeyboard::routingKey()
{
#if defined(Q_OS_MACOS)
    // keyPress builds digit-row codes only for Windows and for scan-code keyboards.
    QSKIP("The key codes of the digit row are built for Windows and XKB keyboards here");
#endif
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, rowDigit);
    QFETCH(QString, text);
    const auto event = keyPress(key, Qt::KeyboardModifiers(modifiers), rowDigit, text);
    QTEST(KeyCodes::routingKey(*event), "routed");
}

void TestKeyboard::shiftedDigits()
{
#if defined(Q_OS_MACOS)
    QSKIP("The key codes of the digit row are built for Windows and XKB keyboards here");
#endif
    DrilloFixture f;
    f.addStudent(QStringLiteral("ABC"), QStringLiteral("Demo Kid"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    struct CyclesSeen : PagesStandIn
    {
        using PagesStandIn::PagesStandIn;
        void cycleOption(int optionIndex) override { cycled.append(optionIndex); }
        QList<int> cycled;
    } pages(d.window());
    QVERIFY(activate(d));

    // The password box gets the character typed.
    auto *txt = child<QLineEdit>(d, "txt");
    QTest::keyClicks(txt, QStringLiteral("ab"));
    // The box gets the character "@", not the routed digit.
    pressShiftedDigit(txt, 2);
    QCOMPARE(txt->text(), QStringLiteral("ab@"));
    // Replaces "ab@" with the real password before signing in.
    txt->setText(QStringLiteral("ABC"));
    QTest::keyClick(txt, Qt::Key_Return);
    QVERIFY(d.session().signedIn);

    // On the activity page Shift with a digit is the digit's shortcut.
    QVERIFY(child(d, "picProgram")->isVisible());
    // Shift with 4 cycles option 3, the same as a plain 4 in goKeyOnTheActivityPage.
    pressShiftedDigit(QApplication::focusWidget(), 4);
    QCOMPARE(pages.cycled, QList<int>{3});
    pressShiftedDigit(QApplication::focusWidget(), 2);
    // Shift with 2 moves the focus to the first slider.
    QCOMPARE(QApplication::focusWidget(), child(d, "Slider1_1"));

    // A run waiting for a key takes the digit.
    struct WaitingRun : RunStandIn
    {
        using RunStandIn::RunStandIn;
        bool keyWaitArmed() const override { return true; }
        void keyDuringRun(QChar key) override { runKeys += key; }
        QString runKeys;
    } run(d.window());
    pressShiftedDigit(QApplication::focusWidget(), 3);
    QCOMPARE(run.runKeys, QStringLiteral("3"));
}

void TestKeyboard::f1ReportsAMissingHelpPage()
{
    DrilloFixture f;
    QCOMPARE(f.start(), Drillo::Started::Running);
    QVERIFY(activate(*f.drillo));
    QTest::keyClick(child(*f.drillo, "txt"), Qt::Key_F1);
    // No help page exists in the program folder, so F1 warns with this text and the password box
    // stays.
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning),
             QStringList{"Could not display Help: Error: File not found.  Couldn't Execute!"});
    QVERIFY(child(*f.drillo, "txt")->isVisible());
}

void TestKeyboard::f1ShowsTheHelpPageWithoutABrowser()
{
    DrilloFixture f;
    // The page's title becomes the viewer's window title.
    QVERIFY(writeFile(f.programFolder() + QStringLiteral("/DrilloIndex.htm"),
                      "<html><head><title>Drillo Help</title></head><body><h2>Quick Start</h2></body></html>"));
    QCOMPARE(f.start(), Drillo::Started::Running);
    QVERIFY(activate(*f.drillo));
    QTest::keyClick(child(*f.drillo, "txt"), Qt::Key_F1);
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList());
    // The viewer is a child of the main window and is found by its type.
    auto *viewer = f.drillo->window().findChild<HelpViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Drillo Help"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Quick Start")));
}

void TestKeyboard::exitProgram_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addRow("No") << false;
    QTest::addRow("Yes") << true;
}

void TestKeyboard::exitProgram()
{
    QFETCH(bool, answer);
    DrilloFixture f;
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;
    struct AudioSeen : PagesStandIn
    {
        using PagesStandIn::PagesStandIn;
        void clearAudio() override { cleared = true; }
        bool cleared = false;
    } pages(d.window());
    QVERIFY(d.flashFont().registered());
    // The scripted prompter answers the exit question with Yes or No.
    f.prompter.answers = {answer ? Prompts::Answer::Yes : Prompts::Answer::No};
    child<QPushButton>(d, "Command5")->click();
    QCOMPARE(f.prompter.questions(), QStringList{"Are you sure you want to exit the program?"});
    // Yes shuts down, unregisters the flash font, clears the audio and hides the window. No leaves
    // all four as they were.
    QCOMPARE(d.shutDownDone(), answer);
    QCOMPARE(d.flashFont().registered(), !answer);
    QCOMPARE(pages.cleared, answer);
    QCOMPARE(d.window().isVisible(), !answer);
}

void TestKeyboard::companionPrograms()
{
    DrilloFixture f;
    // An editor program that only ends again.
    const QString editor = f.programFolder() + QStringLiteral("/Listwright");
    // A shell script that ends at once, made executable by its owner, so it can be started.
    QVERIFY(writeFile(editor, "#!/bin/sh\nexit 0\n"));
    QFile::setPermissions(editor, QFile::permissions(editor) | QFile::ExeOwner);
    QCOMPARE(f.start(), Drillo::Started::Running);
    Drillo &d = *f.drillo;

    // The editor button shows because the program exists in the program folder. The bare fixture
    // below has no such program and hides it.
    QVERIFY(child(d, "cmdMasterEditor")->isVisible());
    child<QPushButton>(d, "cmdMasterEditor")->click();
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning), QStringList());
    // The records program is not installed here.
    child<QPushButton>(d, "cmdMakeDisk")->click();
    QCOMPARE(f.prompter.messageTexts(Prompts::Icon::Warning).size(), 1);
    // Only the start of the message is checked, since the system's reason follows it.
    QVERIFY(f.prompter.messageTexts(Prompts::Icon::Warning)
                .first()
                .startsWith(QStringLiteral("Could not start the application because: ")));

    DrilloFixture bare;
    QCOMPARE(bare.start(), Drillo::Started::Running);
    QVERIFY(!child(*bare.drillo, "cmdMasterEditor")->isVisible());
}

void TestKeyboard::workPanelLeft_data()
{
    QTest::addColumn<double>("toolbar");
    QTest::addColumn<double>("panel");
    QTest::addColumn<double>("left");
    // A 200-wide panel next to a tool bar ending at 60 is centred in the space to its right at 90.
    // A 250-wide panel, centred, would come closer than 10 units to the tool bar, so it is held at
    // 70.
    QTest::addRow("centred right of the tool bar") << 60.0 << 200.0 << 90.0;
    QTest::addRow("kept 10 units clear") << 60.0 << 250.0 << 70.0;
    QTest::addRow("no tool bar") << 0.0 << 200.0 << 60.0;
}

void TestKeyboard::workPanelLeft()
{
    QFETCH(double, toolbar);
    QFETCH(double, panel);
    QTEST(::workPanelLeft(toolbar, panel), "left");
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
