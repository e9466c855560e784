// The build stamp of the help index page.
#include "common/inifile.h"
#include "trainer/shell/buildstamp.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {
// Opens TANDORIX.INI in the given temporary folder, which is the folder BuildStamp::run is given.
IniFile settings(const QTemporaryDir &dir)
{
    return IniFile(dir.filePath(QStringLiteral("TANDORIX.INI")), QStringLiteral("Quorvane Software"));
}
} // namespace

class TestBuildStamp : public QObject
{
    Q_OBJECT
private slots:
    void stampText_data();
    void stampText();
    void stampsThePage_data();
    void stampsThePage();
    void alreadyStampedIsLeftAlone();
    void unwritablePageIsRetriedLater();
};

// The stamp is always five characters: "1.2" is padded to "1.2  ", "1.23456" is cut to "1.234",
// and an empty build becomes five spaces.
void TestBuildStamp::stampText_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("stamp");
    QTest::addRow("three characters") << "1.2" << "1.2  ";
    QTest::addRow("seven characters") << "1.23456" << "1.234";
    QTest::addRow("empty") << "" << "     ";
}

void TestBuildStamp::stampText()
{
    QFETCH(QString, build);
    QTEST(BuildStamp::stampText(build), "stamp");
}

void TestBuildStamp::stampsThePage_data()
{
    QTest::addColumn<bool>("pageExists");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("expected");
    // Every "XXXXX" is replaced, while lower-case "xxxxx" is left alone.
    QTest::addRow("placeholders replaced") << true << QByteArray("<p>Build XXXXX, again XXXXX; xxxxx</p>")
                                           << QByteArray("<p>Build 1.2  , again 1.2  ; xxxxx</p>");
    // Bytes outside a placeholder, including the non-ASCII 0xF7, must come out unchanged.
    QTest::addRow("page without placeholder") << true << QByteArray("<p>nothing \xF7</p>")
                                              << QByteArray("<p>nothing \xF7</p>");
    // A missing page still counts as Stamped, and an empty file is created.
    QTest::addRow("missing page created empty") << false << QByteArray() << QByteArray();
}

void TestBuildStamp::stampsThePage()
{
    QFETCH(bool, pageExists);
    QFETCH(QByteArray, page);
    QTemporaryDir dir;
    IniFile ini = settings(dir);
    // The build text that fills the stamp is read from this key.
    ini.write(QStringLiteral("BUILD000B"), QStringLiteral("1.2"));
    const QString path = dir.filePath(QStringLiteral("DrilloIndex.htm"));
    if (pageExists)
        QVERIFY(writeFile(path, page));

    QCOMPARE(BuildStamp::run(dir.path()), BuildStamp::Result::Stamped);
    QVERIFY(QFile::exists(path));
    QTEST(readFile(path), "expected");
    // A successful stamp sets KWVERFLAG to "Y", the flag alreadyStampedIsLeftAlone shows stops a
    // second run.
    QCOMPARE(ini.read(QStringLiteral("KWVERFLAG")), QStringLiteral("Y"));
}

void TestBuildStamp::alreadyStampedIsLeftAlone()
{
    QTemporaryDir dir;
    IniFile ini = settings(dir);
    ini.write(QStringLiteral("KWVERFLAG"), QStringLiteral("Y"));
    const QString path = dir.filePath(QStringLiteral("DrilloIndex.htm"));
    QVERIFY(writeFile(path, "XXXXX"));
    // With the flag already set, run neither reads nor changes the page, though it still holds a
    // placeholder.
    QCOMPARE(BuildStamp::run(dir.path()), BuildStamp::Result::AlreadyDone);
    QCOMPARE(readFile(path), QByteArray("XXXXX"));
}

void TestBuildStamp::unwritablePageIsRetriedLater()
{
    QTemporaryDir dir;
    IniFile ini = settings(dir);
    ini.write(QStringLiteral("BUILD000B"), QStringLiteral("7"));
    // The page is a folder here: it can be neither read nor written, as on a locked-down
    // installation, and the stamp must simply give up for now.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DrilloIndex.htm")));
    QCOMPARE(BuildStamp::run(dir.path()), BuildStamp::Result::Failed);
    // On failure the flag stays unset, so a later run tries again.
    QCOMPARE(ini.read(QStringLiteral("KWVERFLAG")), QString());
}

// No QApplication is created, since the stamp needs no widgets.
QTEST_APPLESS_MAIN(TestBuildStamp)
#include "tst_buildstamp.moc"
