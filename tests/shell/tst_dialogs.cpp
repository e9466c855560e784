// The confirmation and text entry dialogs, their placement and the document opener.
#include "trainer/shell/dialogs.h"
#include "trainer/shell/drillo.h"
#include "common/ui/documentopener.h"
#include "common/ui/helpviewer.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

using namespace drill;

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

// The help viewer on the screen, if any.
HelpViewer *openHelpViewer()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<HelpViewer *>(window); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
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
    void windowTitlesGetNothingAppended();
    void openDocument_data();
    void openDocument();
    void helpViewerShowsThePagesOnce();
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

void TestDialogs::windowTitlesGetNothingAppended()
{
    // A display name given to the application would be appended to every window title
    // ("Attention — Drillo"); without one the display name follows the program name.
    Drillo::nameApplication();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Drillo"));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    Drillo::nameApplication();
}

void TestDialogs::openDocument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("hasProgram");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("viewer");
    QTest::addRow("program shows the page") << "help.htm" << true << true << "" << true << false;
    QTest::addRow("no program: own viewer") << "help.htm" << false << true << "" << false << true;
    QTest::addRow("program refuses: own viewer") << "help.htm" << true << false << "" << true << true;
    QTest::addRow("no program for a document")
        << "notes.pdf" << false << true << "No program on this computer can show the page." << false << false;
    QTest::addRow("missing file") << "missing.htm" << true << true << "Error: File not found.  Couldn't Execute!"
                                  << false << false;
    QTest::addRow("missing folder") << "nofolder/help.htm" << true << true
                                    << "Error: Path not found. Couldn't Execute!" << false << false;
}

void TestDialogs::openDocument()
{
    QFETCH(QString, file);
    QFETCH(bool, hasProgram);
    QFETCH(bool, accepts);
    QTemporaryDir dir;
    for (const char *name : {"help.htm", "notes.pdf"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>Help</p>");
    }

    QList<QUrl> handed;
    DocumentOpener::System system;
    system.hasProgramFor = [&](const QString &) { return hasProgram; };
    system.open = [&](const QUrl &url) {
        handed.append(url);
        return accepts;
    };
    const QString path = dir.filePath(file);
    QTEST(DocumentOpener(system).open(path), "text");
    QTEST(handed == QList<QUrl>{QUrl::fromLocalFile(path)}, "handedOver");
    QTEST(openHelpViewer() != nullptr, "viewer");
    delete openHelpViewer();
}

void TestDialogs::helpViewerShowsThePagesOnce()
{
    QTemporaryDir dir;
    QFile index(dir.filePath(QStringLiteral("Index.htm")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // Help pages are Windows-1252: byte 247 is the division sign.
    index.write("<html><head><meta charset=\"windows-1252\"><title>Drillo Help</title></head>"
                "<body><p>12 \xf7 4</p><a href=\"more.htm\">More</a></body></html>");
    index.close();
    QFile more(dir.filePath(QStringLiteral("more.htm")));
    QVERIFY(more.open(QIODevice::WriteOnly));
    more.write("<html><head><title>More</title></head><body>Second page</body></html>");
    more.close();

    DocumentOpener::System none;
    none.hasProgramFor = [](const QString &) { return false; };
    QWidget owner;
    const DocumentOpener opener(none, &owner);
    QCOMPARE(opener.open(index.fileName()), QString());
    HelpViewer *viewer = openHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Drillo Help"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("12 \u00f7 4")));
    QCOMPARE(viewer->parentWidget(), &owner);

    // The link leads to the next page in the same window; asking again reuses it.
    viewer->browser()->setSource(QUrl(QStringLiteral("more.htm")));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("More"));
    QCOMPARE(opener.open(index.fileName()), QString());
    QCOMPARE(openHelpViewer(), viewer);
    QCOMPARE(owner.findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Drillo Help"));
    viewer->close();
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
