// The command line: the development word and the tags.
#include "trainer/shell/commandline.h"
#include "trainer/shell/programfolders.h"

#include <QTest>

using namespace drill;

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void readTag_data();
    void readTag();
    void developmentWord_data();
    void developmentWord();
};

// Rows for readTag: a lone tag gives "True". A paired tag gives the text between, trimmed at both
// ends but with inner spaces kept. Only the first pair counts, the tag is case-sensitive, and a
// closing tag placed before the opening one does not pair, so the value is "True".
void TestCommandLine::readTag_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::addRow("tag alone") << "<NODELAY>" << "True";
    QTest::addRow("tag among words") << "X <NODELAY> Y" << "True";
    QTest::addRow("value with spaces") << "<NODELAY>  abc d </NODELAY>" << "abc d";
    QTest::addRow("empty value") << "<NODELAY></NODELAY>" << "";
    QTest::addRow("first occurrence counts") << "<NODELAY>a</NODELAY><NODELAY>b</NODELAY>" << "a";
    QTest::addRow("absent") << "NODELAY" << "";
    QTest::addRow("other case") << "<nodelay>" << "";
    QTest::addRow("closing tag before") << "</NODELAY><NODELAY>" << "True";
}

void TestCommandLine::readTag()
{
    QFETCH(QString, line);
    QTEST(CommandLine::readTag(line, QStringLiteral("NODELAY")), "value");
}

void TestCommandLine::developmentWord_data()
{
    // The development word counts only when it is the sole argument after the program name and
    // matches exactly in upper case. The angle-bracket form is the tag instead.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("development");
    QTest::addColumn<bool>("noDelay");
    QTest::addRow("exact word") << QStringList{"Drillo", "NODELAY"} << true << false;
    QTest::addRow("tag") << QStringList{"Drillo", "<NODELAY>"} << false << true;
    QTest::addRow("lower case") << QStringList{"Drillo", "nodelay"} << false << false;
    QTest::addRow("word and more") << QStringList{"Drillo", "NODELAY", "x"} << false << false;
    QTest::addRow("nothing") << QStringList{"Drillo"} << false << false;
}

void TestCommandLine::developmentWord()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, development);
    QFETCH(bool, noDelay);
    // The arguments are joined into one command line, as both readers expect.
    const QString line = CommandLine::fromArguments(arguments);
    QCOMPARE(CommandLine::selectsDevelopmentFolders(line), development);
    QCOMPARE(!CommandLine::readTag(line, QStringLiteral("NODELAY")).isEmpty(), noDelay);

    const ProgramFolders folders = ProgramFolders::of(QStringLiteral("/opt/drill"), QString(), development);
    // The work folder lies under developmentRoot exactly when the development word was given.
    QCOMPARE(folders.work.startsWith(ProgramFolders::developmentRoot()), development);
    // The report extension is "000" in both cases.
    QCOMPARE(folders.reportExtension, QStringLiteral("000"));
}

// No QApplication is needed, since only strings and folders are tested.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
