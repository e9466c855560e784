// The document opener and the help viewer it falls back on.
#include "common/ui/documentopener.h"
#include "common/ui/helpviewer.h"
#include "testfiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace drill;

namespace {
// The help viewer on the screen, if any.
HelpViewer *openHelpViewer()
{
    // Returns the first visible HelpViewer among the top-level windows; a hidden one counts as
    // none.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<HelpViewer *>(window); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}
} // namespace

class TestDocumentOpener : public QObject
{
    Q_OBJECT
private slots:
    void openDocument_data();
    void openDocument();
    void helpViewerShowsThePagesOnce();
};

// Rows set whether the fake system has a program for the file and whether it accepts it. They then
// expect the text open() returns (empty for success), whether the file's URL was handed to the
// system, and whether the own help viewer appeared.
void TestDocumentOpener::openDocument_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("hasProgram");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("viewer");
    QTest::addRow("program shows the page") << "help.htm" << true << true << "" << true << false;
    QTest::addRow("no program: own viewer") << "help.htm" << false << true << "" << false << true;
    // A refusing program still receives the URL before the help page falls back to the viewer.
    QTest::addRow("program refuses: own viewer") << "help.htm" << true << false << "" << true << true;
    // The viewer is a fallback only for the help page: for the PDF, open() reports instead that no
    // program can show it.
    QTest::addRow("no program for a document")
        << "notes.pdf" << false << true << "No program on this computer can show the page." << false << false;
    // For a missing file or folder, open() returns an error text and hands nothing over.
    QTest::addRow("missing file") << "missing.htm" << true << true << "Error: File not found.  Couldn't Execute!"
                                  << false << false;
    QTest::addRow("missing folder") << "nofolder/help.htm" << true << true
                                    << "Error: Path not found. Couldn't Execute!" << false << false;
}

void TestDocumentOpener::openDocument()
{
    QFETCH(QString, file);
    QFETCH(bool, hasProgram);
    QFETCH(bool, accepts);
    QTemporaryDir dir;
    // Both files exist, so only the missing rows lack one; nofolder is never created.
    for (const char *name : {"help.htm", "notes.pdf"})
        QVERIFY(writeFile(dir.filePath(QLatin1String(name)), "<p>Help</p>"));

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
    // Removes the viewer so the next data row starts with none; deleting nullptr does nothing.
    delete openHelpViewer();
}

void TestDocumentOpener::helpViewerShowsThePagesOnce()
{
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("Index.htm"));
    // Help pages are Windows-1252: byte 247 is the division sign.
    QVERIFY(writeFile(index, "<html><head><meta charset=\"windows-1252\"><title>Drillo Help</title></head>"
                             "<body><p>12 \xf7 4</p><a href=\"more.htm\">More</a></body></html>"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("more.htm")),
                      "<html><head><title>More</title></head><body>Second page</body></html>"));

    // Only hasProgramFor is set, and with it false the help page goes straight to the viewer.
    DocumentOpener::System none;
    none.hasProgramFor = [](const QString &) { return false; };
    QWidget owner;
    const DocumentOpener opener(none, &owner);
    QCOMPARE(opener.open(index), QString());
    HelpViewer *viewer = openHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Drillo Help"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("12 \u00f7 4")));
    // The viewer is a child of the widget given to the opener.
    QCOMPARE(viewer->parentWidget(), &owner);

    // The link leads to the next page in the same window; asking again reuses it.
    viewer->browser()->setSource(QUrl(QStringLiteral("more.htm")));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("More"));
    QCOMPARE(opener.open(index), QString());
    QCOMPARE(openHelpViewer(), viewer);
    // Opening again reuses the one viewer and brings back the index page.
    QCOMPARE(owner.findChildren<HelpViewer *>().size(), 1);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Drillo Help"));
    viewer->close();
}

QTEST_MAIN(TestDocumentOpener)
#include "tst_documentopener.moc"
