// The settings file component: case-insensitive names, exact values, the rest of the
// file kept, missing and unreadable files.
#include "common/inifile.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    // The section and the key are found whatever their case, and a write under yet another case
    // replaces the existing value.
    void namesMatchWithoutCase()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/TANDORIX.INI");
        writeFile(path, "[Quorvane Software]\r\nStoreType=LOCAL\r\n");
        IniFile ini(path, QStringLiteral("QUORVANE software"));
        ini.setKey(QStringLiteral("storetype"));
        QCOMPARE(ini.value(), QStringLiteral("LOCAL"));
        QVERIFY(ini.write(QStringLiteral("STORETYPE"), QStringLiteral("NETWORK")));
        QCOMPARE(IniFile(path, QStringLiteral("Quorvane Software")).read(QStringLiteral("StoreType")),
                 QStringLiteral("NETWORK"));
        // The one key keeps its first spelling; no second key appears.
        QCOMPARE(readFile(path).count("toreType"), 1);
    }

    // Values are stored and read back untouched. Spaces and tabs are not trimmed, quotes are not
    // removed, and '=', ';' and '#' are not special inside a value, even at its start.
    void valuesReadBackExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addRow("path") << QStringLiteral("C:\\Program Files\\Drill\\");
        QTest::addRow("empty") << QString();
        QTest::addRow("leading and trailing spaces") << QStringLiteral("  two spaces  ");
        QTest::addRow("trailing tab") << QStringLiteral("x\t");
        QTest::addRow("quoted") << QStringLiteral("\"quoted\"");
        QTest::addRow("one quote") << QStringLiteral("\"");
        QTest::addRow("equals and semicolon") << QStringLiteral("a=b; c # d");
        QTest::addRow("code page") << QStringLiteral("3 \u00f7 \u00bd \u20ac");
        QTest::addRow("comment-like") << QStringLiteral("; not a comment");
    }
    void valuesReadBackExactly()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/a.ini");
        IniFile ini(path, QStringLiteral("S"));
        QVERIFY(ini.write(QStringLiteral("K"), value));
        QCOMPARE(ini.read(QStringLiteral("K")), value);
        // It survives a rewrite caused by another key.
        QVERIFY(ini.write(QStringLiteral("Other"), QStringLiteral("1")));
        QCOMPARE(ini.read(QStringLiteral("K")), value);
    }

    // Values are written as Windows-1252 bytes with LF line ends, and a missing file gets its
    // section header before the key.
    void codePageBytesOnDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/a.ini");
        QVERIFY(IniFile(path, QStringLiteral("S")).write(QStringLiteral("K"), QStringLiteral("\u00f7\u00bd")));
        QCOMPARE(readFile(path), QByteArray("[S]\nK=\xf7\xbd\n"));
    }

    // A value holding CR or LF is refused, and the file stays byte for byte as it was, so a value
    // cannot add lines of its own.
    void lineBreaksAreRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/a.ini");
        IniFile ini(path, QStringLiteral("S"));
        QVERIFY(ini.write(QStringLiteral("K"), QStringLiteral("v")));
        const QByteArray before = readFile(path);
        QVERIFY(!ini.write(QStringLiteral("K"), QStringLiteral("a\nEvil=1")));
        QVERIFY(!ini.write(QStringLiteral("K"), QStringLiteral("a\rb")));
        QCOMPARE(readFile(path), before);
    }

    // Writing and removing keys leaves the leading comment line, the other section and the other
    // keys of the same section in place. A key not yet present is added to its section.
    void restOfTheFileIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/TANDORIX.INI");
        writeFile(path, "; installed by setup\n[Quorvane Software]\nBUILD000B=1.0.7\nSITE=Elm School\n"
                        "\n[Other]\nKey=keep me\n");
        IniFile ini(path, QStringLiteral("Quorvane Software"));
        QVERIFY(ini.write(QStringLiteral("StoreType"), QStringLiteral("LOCAL")));
        QVERIFY(ini.write(QStringLiteral("SITE"), QStringLiteral("Oak School")));
        const QByteArray after = readFile(path);
        QVERIFY(after.contains("; installed by setup"));
        QCOMPARE(IniFile(path, QStringLiteral("Other")).read(QStringLiteral("Key")), QStringLiteral("keep me"));
        QCOMPARE(ini.read(QStringLiteral("BUILD000B")), QStringLiteral("1.0.7"));
        QCOMPARE(ini.read(QStringLiteral("SITE")), QStringLiteral("Oak School"));
        QCOMPARE(ini.read(QStringLiteral("StoreType")), QStringLiteral("LOCAL"));
        // remove deletes only the named key, and read then gives an empty string for it.
        QVERIFY(ini.remove(QStringLiteral("SITE")));
        QVERIFY(ini.read(QStringLiteral("SITE")).isEmpty());
        QCOMPARE(ini.read(QStringLiteral("BUILD000B")), QStringLiteral("1.0.7"));
    }

    // Reading a missing file gives an empty value and does not create the file, and removing a key
    // from it reports success. The first write creates the file. A write fails when the folder
    // does not exist or the path is empty.
    void missingFileReadsEmptyAndIsCreated()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/new.ini");
        IniFile ini(path, QStringLiteral("Vantor Software"));
        QVERIFY(ini.read(QStringLiteral("List Number")).isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(ini.remove(QStringLiteral("List Number")));
        QVERIFY(ini.write(QStringLiteral("List Number"), QStringLiteral("0.3")));
        QCOMPARE(readFile(path), QByteArray("[Vantor Software]\nList Number=0.3\n"));
        QVERIFY(!IniFile(dir.path() + QStringLiteral("/no/such/dir.ini"), QStringLiteral("S"))
                     .write(QStringLiteral("K"), QStringLiteral("v")));
        QVERIFY(!IniFile(QString(), QStringLiteral("S")).write(QStringLiteral("K"), QStringLiteral("v")));
    }

    // A NUL byte ends the value, and the last line needs no line break. High bytes go through the
    // code page, so 0x81 and 0xFF become U+0081 and U+00FF. A UTF-8 signature before the first
    // section is skipped. An unclosed section header leaves the key outside any section, and a
    // file of nothing but 0xFF bytes yields no value.
    void oddBytesAreRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addRow("nul bytes") << QByteArray("[S]\nK=a\0b\n", 10) << QStringLiteral("a");
        QTest::addRow("no final newline") << QByteArray("[S]\nK=v") << QStringLiteral("v");
        QTest::addRow("high bytes") << QByteArray("[S]\nK=\x81\xff\n") << QStringLiteral("\u0081\u00ff");
        QTest::addRow("utf-8 signature") << QByteArray("\xef\xbb\xbf[S]\nK=v\n") << QStringLiteral("v");
        QTest::addRow("unclosed section") << QByteArray("[S\nK=v\n") << QString();
        QTest::addRow("0xff only") << QByteArray(100, '\xff') << QString();
    }
    void oddBytesAreRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/odd.ini");
        writeFile(path, bytes);
        QCOMPARE(IniFile(path, QStringLiteral("S")).read(QStringLiteral("K")), value);
    }

    // A file that exists but cannot be read reads as empty. A write to it fails and does not
    // replace it with a new file holding only the new key. Read permission is restored before the
    // content is checked.
    void unreadableFileIsNeverReplaced()
    {
        // With rights that can write to the root folder, permissions would not block the read, so
        // the test cannot hold and is skipped.
        if (QFileInfo(QStringLiteral("/")).isWritable())
            QSKIP("running with rights that ignore file permissions");
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/locked.ini");
        writeFile(path, "[S]\nK=v\n");
        QFile::setPermissions(path, QFile::WriteOwner);
        IniFile ini(path, QStringLiteral("S"));
        QVERIFY(ini.read(QStringLiteral("K")).isEmpty());
        QVERIFY(!ini.write(QStringLiteral("K"), QStringLiteral("w")));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(readFile(path), QByteArray("[S]\nK=v\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
