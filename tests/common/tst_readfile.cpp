// Reading a student file with few calls: whole files of every length around the read
// size, reads past the end, a folder in a file's place, a missing file, and opening by a
// name in another letter case.
#include "common/readfile.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestReadFile : public QObject
{
    Q_OBJECT

private slots:
    void readAll_data()
    {
        QTest::addColumn<int>("length");
        QTest::addRow("empty") << 0;
        QTest::addRow("a preferences file") << 34;
        QTest::addRow("one read exactly") << 64 * 1024;
        QTest::addRow("one read and a byte") << 64 * 1024 + 1;
        QTest::addRow("several reads") << 200 * 1024 + 7;
    }

    void readAll()
    {
        QFETCH(int, length);
        QTemporaryDir dir;
        QByteArray bytes(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            bytes[i] = char(i * 7 + i / 251); // no repeating block that a short read could hide
        const QString path = dir.filePath(QStringLiteral("KLXW.DAT"));
        QVERIFY(writeFile(path, bytes));

        QString error = QStringLiteral("unset");
        bool missing = true;
        QCOMPARE(ReadFile::readWhole(path, &error, &missing), bytes);
        QCOMPARE(error, QString());
        QVERIFY(!missing);

        ReadFile file(path);
        QVERIFY(file.open());
        QCOMPARE(file.size(), qint64(length));
        QCOMPARE(file.readAt(length / 2, 18), bytes.mid(length / 2, 18));
        // Past the end: nothing, and no failure.
        QCOMPARE(file.readAt(length + 10, 18), QByteArray());
        QCOMPARE(file.errorString(), QString());
    }

    void failures()
    {
        QTemporaryDir dir;
        bool missing = false;
        QString error;
        QCOMPARE(ReadFile::readWhole(dir.filePath(QStringLiteral("gone")), &error, &missing), QByteArray());
        QVERIFY(missing);
        QVERIFY(!error.isEmpty());

        // A folder where a file should be opens on this system, but is no file to read.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("REPORT.000")));
        ReadFile folder(dir.filePath(QStringLiteral("REPORT.000")));
        if (folder.open()) {
            QCOMPARE(folder.size(), qint64(-1));
            QVERIFY(!folder.errorString().isEmpty());
            QCOMPARE(folder.readAll(), QByteArray());
            QVERIFY(!folder.errorString().isEmpty());
        }
        QVERIFY(!folder.missing());
        QCOMPARE(ReadFile::readWhole(dir.filePath(QStringLiteral("REPORT.000")), &error, &missing), QByteArray());
        QVERIFY(!missing);
        QVERIFY(!error.isEmpty());
    }

    void openIn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::addRow("same spelling") << "REPORT.000" << "REPORT.000" << true;
        QTest::addRow("other letter case") << "Report.000" << "REPORT.000" << true;
        QTest::addRow("another file") << "REPORT.001" << "REPORT.000" << false;
    }

    void openIn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(stored), "Demo Kid"));
        ReadFile file;
        QCOMPARE(file.openIn(dir.path(), asked), found);
        QCOMPARE(file.missing(), !found);
        QCOMPARE(QFileInfo(file.path()).fileName(), found ? stored : asked);
        QCOMPARE(file.readAll(), found ? QByteArray("Demo Kid") : QByteArray());
    }
};

QTEST_APPLESS_MAIN(TestReadFile)
#include "tst_readfile.moc"
