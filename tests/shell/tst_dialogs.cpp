// The confirmation and text entry dialogs, their placement and the document opener.
#include "trainer/shell/dialogs.h"
#include "trainer/shell/documentopener.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Runs `act` on the modal dialog once it is showing.
void whenShown(std::function<void(QWidget *)> act)
{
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
    void placeDialog_data();
    void placeDialog();
    void openDocument();
};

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
    AreYouSureDialog dialog;
    int typed = 0;
    whenShown([&](QWidget *d) {
        QVERIFY(d == &dialog);
        for (int key : keys) {
            QVERIFY(dialog.isVisible()); // an ignored key leaves the dialog open
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key(key));
            ++typed;
        }
    });
    QTEST(dialog.AreYouSure(QStringLiteral("Are you sure?"), QPoint(10, 10)), "answer");
    QCOMPARE(typed, keys.size());
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("lblMessage"))->property("text").toString(),
             QStringLiteral("Are you sure?"));
}

void TestDialogs::confirmClosedByFrameIsNo()
{
    AreYouSureDialog dialog;
    whenShown([](QWidget *d) { QTest::keyClick(d, Qt::Key_Y); });
    QVERIFY(dialog.AreYouSure(QStringLiteral("First?"), QPoint()));
    whenShown([](QWidget *d) { d->close(); });
    QVERIFY(!dialog.AreYouSure(QStringLiteral("Second?"), QPoint()));
}

void TestDialogs::confirmGivesTheKeysBack()
{
    QWidget owner;
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    AreYouSureDialog dialog(&owner);
    for (int round = 0; round < 2; ++round) {
        whenShown([](QWidget *d) { QTest::keyClick(d, Qt::Key_Y); });
        QVERIFY(dialog.AreYouSure(QStringLiteral("Sure?"), QPoint()));
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
    }
}

void TestDialogs::inputUpperCasesAndLimits()
{
    InputDialog dialog;
    whenShown([](QWidget *d) {
        auto *text = d->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QTest::keyClicks(text, QStringLiteral("abc"));
        QCOMPARE(text->text(), QStringLiteral("ABC"));
        QTest::keyClicks(text, QStringLiteral("defghijklmnop"));
        QCOMPARE(text->text(), QStringLiteral("ABCDEFGHIJKL"));
        QTest::keyClicks(text, QStringLiteral("\b\b\b\b\b\b\b\b\b"));
        d->findChild<QWidget *>(QStringLiteral("Command1"))->setFocus();
        QTest::keyClick(d->findChild<QWidget *>(QStringLiteral("Command1")), Qt::Key_Space);
    });
    const InputDialog::Answer answer = dialog.askForText(QStringLiteral("Password"), QStringLiteral("Teacher"), QString());
    QVERIFY(answer.accepted);
    QCOMPARE(answer.text, QStringLiteral("ABC"));
    QCOMPARE(dialog.tag(), QStringLiteral("OK"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Teacher"));
}

void TestDialogs::inputCtrlCCancels()
{
    InputDialog dialog;
    whenShown([](QWidget *d) {
        auto *text = d->findChild<QLineEdit *>(QStringLiteral("Text1"));
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    });
    const InputDialog::Answer answer = dialog.askForText(QStringLiteral("Password"), QStringLiteral("T"), QStringLiteral("x"));
    QVERIFY(!answer.accepted);
    QCOMPARE(dialog.tag(), QStringLiteral("CANCEL"));
}

void TestDialogs::placeDialog_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("corner");
    QTest::addRow("ordinary") << QSize(800, 600) << QSize(200, 100) << QPoint(300, 205);
    QTest::addRow("tall dialog at the top") << QSize(800, 600) << QSize(200, 550) << QPoint(300, 0);
}

void TestDialogs::placeDialog()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, dialog);
    QTEST(::placeDialog(screen, dialog), "corner");
}

void TestDialogs::openDocument()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("help.htm"));
    QFile f(page);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    QList<QUrl> opened;
    bool accept = true;
    const DocumentOpener opener([&](const QUrl &url) {
        opened.append(url);
        return accept;
    });
    QCOMPARE(opener.open(page), QString());
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    QCOMPARE(opener.open(dir.filePath(QStringLiteral("missing.htm"))),
             QStringLiteral("Error: File not found.  Couldn't Execute!"));
    QCOMPARE(opener.open(dir.filePath(QStringLiteral("nofolder/help.htm"))),
             QStringLiteral("Error: Path not found. Couldn't Execute!"));
    accept = false;
    QCOMPARE(opener.open(page), QStringLiteral("Error: Out of Memory/Resources. Couldn't Execute!"));
    QCOMPARE(opened.size(), 2);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
