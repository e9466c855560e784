// Leftovers of interrupted whole-file writes in a student folder: a known file's name with
// a six-character suffix goes once it is more than five minutes old; fresh ones, other
// names and folders stay.
#include "common/writeleftovers.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestWriteLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void remove_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSecs");
        QTest::addColumn<bool>("removed");
        // An hour, well past the five-minute limit, for the rows that test only the name rules.
        const int old = 60 * 60;
        QTest::addRow("list file") << "KLXW.DAT.a1B2c3" << old << true;
        QTest::addRow("options, other case") << "KWOPTS.DAT.Zz09aA" << old << true;
        QTest::addRow("preferences") << "Student.ini.QwErTy" << old << true;
        QTest::addRow("report, lower case") << "report.000.abc123" << old << true;
        QTest::addRow("identification") << "REPORT.XyZ789" << old << true;
        QTest::addRow("session marker") << ".session.k3Lm9P" << old << true;
        // 301 seconds is removed but exactly 300 is kept: the age must be more than five minutes.
        QTest::addRow("just over five minutes") << "KLXW.DAT.a1B2c3" << 301 << true;
        QTest::addRow("five minutes") << "KLXW.DAT.a1B2c3" << 300 << false;
        QTest::addRow("a write going on") << "REPORT.000.abc123" << 10 << false;
        // The suffix must be exactly six letters or digits.
        QTest::addRow("five characters") << "KLXW.DAT.a1B2c" << old << false;
        QTest::addRow("seven characters") << "KLXW.DAT.a1B2c3d" << old << false;
        QTest::addRow("not a letter or digit") << "KLXW.DAT.a1B-c3" << old << false;
        QTest::addRow("the file itself") << "KLXW.DAT" << old << false;
        // Report leftovers match only REPORT.000 in any letter case; REPORT.001 stays.
        QTest::addRow("another report") << "REPORT.001.abc123" << old << false;
        QTest::addRow("another file") << "notes.txt.abc123" << old << false;
        QTest::addRow("the writability check") << ".write-check-abc123" << old << false;
        // A trailing slash makes the row create a folder with a file inside, and the folder must
        // stay.
        QTest::addRow("a folder of that name") << "KLXW.DAT.a1B2c3/" << old << false;
    }

    void remove()
    {
        QFETCH(QString, name);
        QFETCH(int, ageSecs);
        QFETCH(bool, removed);
        // A fixed time is passed in, so ages do not depend on the clock.
        const QDateTime now(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);
        QTemporaryDir dir;
        const QDateTime changed = now.addSecs(-ageSecs);
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(dir.filePath(name + QStringLiteral("inside"))));
        else
            QVERIFY(writeFile(dir.filePath(name), "half a file", changed));
        // The real list file, just as old, is written in every row and must never be removed.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("KLXW.DAT")), "lists", changed));
        // Expected contents: everything there before, less the leftover when it should go.
        QMap<QString, QByteArray> expected = snapshot(dir.path());
        if (removed)
            expected.remove(name);

        // remove returns the names of the files it deleted.
        QCOMPARE(WriteLeftovers::remove(dir.path(), now), removed ? QStringList{name} : QStringList());
        QCOMPARE(snapshot(dir.path()), expected);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestWriteLeftovers)
#include "tst_writeleftovers.moc"
