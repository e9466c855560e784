// The shared Yes/No and password dialogs and the rule that places a dialog.
#include "common/ui/dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace drill;

namespace {
// Runs `act` on the modal dialog once it is showing.
void whenShown(std::function<void(QWidget *)> act)
{
    // The zero-delay timer fires only once an event loop runs, which in these tests happens while
    // ask() keeps the dialog up, so this must be called before ask(). A failing QVERIFY inside
    // records the failure and returns from this lambda only.
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(dialog);
    });
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void confirmKeys_data();
    void confirmKeys();
    void confirmClosedByFrameIsNo();
    void confirmGivesTheKeysBack();
    void inputUpperCasesAndLimits();
    void inputCtrlCCancels();
    void passwordPrompt();
    void placeDialog_data();
    void placeDialog();
};

// Each row gives the keys typed in order and what ask() must return. In the last row, Q and A
// leave the dialog open and only the final Y answers.
void TestDialogs::confirmKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("answer");
    QTest::addRow("y") << QList<int>{Qt::Key_Y} << true;
    QTest::addRow("n") << QList<int>{Qt::Key_N} << false;
    QTest::addRow("Esc") << QList<int>{Qt::Key_Escape} << false;
    QTest::addRow("other letters ignored, then y") << QList<int>{Qt::Key_Q, Qt::Key_A, Qt::Key_Y} << true;
}

void TestDialogs::confirmKeys()
{
    QFETCH(QList<int>, keys);
    YesNoDialog dialog;
    // Counts the delivered keys so the later comparison proves the lambda ran through every key
    // instead of stopping at a failed check.
    int typed = 0;
    whenShown([&](QWidget *d) {
        QVERIFY(d == &dialog);
        for (int key : keys) {
            QVERIFY(dialog.isVisible()); // an ignored key leaves the dialog open
            // Keys go to whichever child holds focus, falling back to the dialog itself when none
            // does.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key(key));
            ++typed;
        }
    });
    QTEST(dialog.ask(QStringLiteral("Are you sure?"), QPoint(10, 10)), "answer");
    QCOMPARE(typed, keys.size());
    // ask() also puts its message into the label named lblMessage.
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("lblMessage"))->property("text").toString(),
             QStringLiteral("Are you sure?"));
}

// The same dialog answers twice: first a Y, then a close through the window frame, which must give
// false rather than the earlier true.
void TestDialogs::confirmClosedByFrameIsNo()
{
    YesNoDialog dialog;
    whenShown([](QWidget *d) { QTest::keyClick(d, Qt::Key_Y); });
    QVERIFY(dialog.ask(QStringLiteral("First?"), QPoint()));
    whenShown([](QWidget *d) { d->close(); });
    QVERIFY(!dialog.ask(QStringLiteral("Second?"), QPoint()));
}

void TestDialogs::confirmGivesTheKeysBack()
{
    QWidget owner;
    owner.show();
    owner.activateWindow();
    // The owner has to be the active window before the dialog opens, or the check that activation
    // returns to it would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    YesNoDialog dialog(&owner);
    for (int round = 0; round < 2; ++round) {
        whenShown([](QWidget *d) { QTest::keyClick(d, Qt::Key_Y); });
        QVERIFY(dialog.ask(QStringLiteral("Sure?"), QPoint()));
        // Activation moves asynchronously, so QTRY_COMPARE polls; the second round shows the
        // second ask() also hands the keys back.
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    }
}

void TestDialogs::inputUpperCasesAndLimits()
{
    PasswordDialog dialog;
    whenShown([](QWidget *d) {
        auto *text = d->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QTest::keyClicks(text, QStringLiteral("abc"));
        QCOMPARE(text->text(), QStringLiteral("ABC"));
        // Thirteen more letters stop at twelve in all.
        QTest::keyClicks(text, QStringLiteral("defghijklmnop"));
        QCOMPARE(text->text(), QStringLiteral("ABCDEFGHIJKL"));
        // Nine backspaces from twelve leave three, so the answer is ABC.
        QTest::keyClicks(text, QStringLiteral("\b\b\b\b\b\b\b\b\b"));
        // Space presses only a focused button, so focus moves to Command1 first.
        d->findChild<QWidget *>(QStringLiteral("Command1"))->setFocus();
        QTest::keyClick(d->findChild<QWidget *>(QStringLiteral("Command1")), Qt::Key_Space);
    });
    const std::optional<QString> answer = dialog.ask(QStringLiteral("Teacher"), QStringLiteral("Password"), QString());
    QCOMPARE(answer, std::optional<QString>(QStringLiteral("ABC")));
    // Confirming through Command1 sets tag() to OK, where Ctrl+C in the next test sets CANCEL.
    QCOMPARE(dialog.tag(), QStringLiteral("OK"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Teacher"));
}

void TestDialogs::inputCtrlCCancels()
{
    PasswordDialog dialog;
    whenShown([](QWidget *d) {
        auto *text = d->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    });
    const std::optional<QString> answer =
        dialog.ask(QStringLiteral("T"), QStringLiteral("Password"), QStringLiteral("x"));
    QCOMPARE(answer, std::nullopt);
    QCOMPARE(dialog.tag(), QStringLiteral("CANCEL"));
}

// The settings password prompt masks and upper-cases what is typed, holds 12 characters,
// and Ctrl+C cancels; the answer has no surrounding spaces.
void TestDialogs::passwordPrompt()
{
    // prepare() and show() open the dialog without blocking, so the test types directly and reads
    // answer() afterwards.
    PasswordDialog dialog;
    dialog.prepare(QStringLiteral("Password"), QStringLiteral("Enter the security password to access Settings."),
                   QString());
    dialog.show();
    auto *text = dialog.findChild<QLineEdit *>(QStringLiteral("Text1"));
    QTest::keyClicks(text, QStringLiteral(" birch"));
    QCOMPARE(text->text(), QStringLiteral(" BIRCH"));
    QCOMPARE(text->echoMode(), QLineEdit::Password);
    QVERIFY(!text->displayText().contains(QStringLiteral("BIRCH"), Qt::CaseInsensitive));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    // The box keeps the leading space, but the answer is trimmed.
    QCOMPARE(dialog.answer(), std::optional<QString>(QStringLiteral("BIRCH")));

    // Preparing again reuses the same Text1 line edit, and the box must start empty: a leftover "
    // BIRCH" of six characters would let in only six of the sixteen letters.
    dialog.prepare(QStringLiteral("Password"), QString(), QString());
    dialog.show();
    QTest::keyClicks(text, QStringLiteral("abcdefghijklmnop"));
    QCOMPARE(text->text(), QStringLiteral("ABCDEFGHIJKL"));
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C hides the dialog and resets answer() to none, replacing the earlier BIRCH.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.answer(), std::nullopt);
}

void TestDialogs::placeDialog_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("corner");
    // The dialog is centred across the screen: (800 - 200) / 2 = 300 in both rows. The 550-high
    // dialog gets y 0.
    QTest::addRow("ordinary") << QSize(800, 600) << QSize(200, 100) << QPoint(300, 205);
    QTest::addRow("tall dialog at the top") << QSize(800, 600) << QSize(200, 550) << QPoint(300, 0);
}

void TestDialogs::placeDialog()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, dialog);
    // The global qualifier reaches the free placeDialog function; unqualified, the name would find
    // this slot.
    QTEST(::placeDialog(screen, dialog), "corner");
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
