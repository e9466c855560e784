// The Windows-1252 codec, the case-insensitive name resolver and day numbers.
#include "common/ansi.h"
#include "common/daynumber.h"
#include "common/pathnames.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestAnsi : public QObject
{
    Q_OBJECT

private slots:
    // Feeding in all 256 byte values shows the codec is one-to-one. Each byte becomes exactly one
    // character, the text converts back to the same bytes, and byteOf gives each byte back from
    // its character.
    void everyByteRoundTrips()
    {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        const QString text = Ansi::toText(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(Ansi::fromText(text), all);
        for (int b = 0; b < 256; ++b)
            QCOMPARE(Ansi::byteOf(text[b]), b);
    }

    // Both directions are checked for each pair. Bytes 129 and 157 have no printable character and
    // map to the control code of the same value, which is what lets every byte round trip.
    void characters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::addRow("division sign") << 247 << 0x00F7;
        QTest::addRow("one half") << 189 << 0x00BD;
        QTest::addRow("euro") << 128 << 0x20AC;
        QTest::addRow("left double quote") << 147 << 0x201C;
        QTest::addRow("trade mark") << 153 << 0x2122;
        QTest::addRow("Y diaeresis") << 159 << 0x0178;
        QTest::addRow("no character 129") << 129 << 0x0081;
        QTest::addRow("no character 157") << 157 << 0x009D;
        QTest::addRow("nbsp") << 160 << 0x00A0;
        QTest::addRow("tab") << 9 << 0x0009;
    }
    void characters()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        const char c = static_cast<char>(byte);
        QCOMPARE(Ansi::toText(QByteArrayView(&c, 1)), QString(QChar(char16_t(unicode))));
        QCOMPARE(Ansi::fromText(QString(QChar(char16_t(unicode)))), QByteArray(1, c));
    }

    // A character with no byte in the code page is written as '?', and byteOf reports it as -1.
    // The division sign and one half still become the single bytes 0xF7 and 0xBD.
    void charactersWithoutByteBecomeQuestionMarks()
    {
        QCOMPARE(Ansi::fromText(QStringLiteral("a\u0100b\u4e2d")), QByteArray("a?b?"));
        QCOMPARE(Ansi::byteOf(QChar(0x0100)), -1);
        QCOMPARE(Ansi::fromText(QStringLiteral("3 \u00f7 \u00bd")), QByteArray("3 \xf7 \xbd"));
    }

    // An existing entry is found whatever the ASCII case of the asked name, and the name as
    // spelled on disk is returned. A name with no match comes back as asked. The folder may be
    // given with or without a trailing separator.
    void resolveIgnoresCase()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path() + QStringLiteral("/Words001.DAT"), QByteArray()));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("words")));
        const QString base = dir.path() + QLatin1Char('/');
        QCOMPARE(PathNames::resolve(dir.path(), QStringLiteral("WORDS001.dat")), base + QStringLiteral("Words001.DAT"));
        QCOMPARE(PathNames::resolve(base, QStringLiteral("KLXW.DAT")), base + QStringLiteral("KLXW.DAT"));
        // resolvePath folds each component in turn: WORDS matches the folder words, and New.dat,
        // which does not exist, is kept as given.
        QCOMPARE(PathNames::resolvePath(dir.path(), QStringLiteral("WORDS/New.dat")),
                 base + QStringLiteral("words/New.dat"));
        // Only ASCII letters fold; other letters are different names.
        QCOMPARE(PathNames::resolve(base, QStringLiteral("WORDS001.D\u00c4T")), base + QStringLiteral("WORDS001.D\u00c4T"));
    }

    // find() gives what resolve() names, with its status already read.
    void findIgnoresCase()
    {
        QTemporaryDir dir;
        const QString base = dir.path() + QLatin1Char('/');
        QVERIFY(writeFile(base + QStringLiteral("Report.000"), QByteArray(40, 'x')));
        QVERIFY(writeFile(base + QStringLiteral("KLXW.DAT"), QByteArray(3, 'x')));
        // The missing name checks that find and resolve agree even when nothing is on disk.
        for (const QString &name : {QStringLiteral("REPORT.000"), QStringLiteral("KLXW.DAT"), QStringLiteral("missing")}) {
            const PathNames::Entry found = PathNames::find(dir.path(), name);
            QCOMPARE(found.filePath(), PathNames::resolve(dir.path(), name));
            QCOMPARE(found.exists(), name != QLatin1String("missing"));
        }
        QCOMPARE(PathNames::find(base, QStringLiteral("report.000")).size(), 40);
        // A folder that does not exist yields an entry that does not exist, not a failure.
        QVERIFY(!PathNames::find(base + QStringLiteral("gone"), QStringLiteral("REPORT.000")).exists());
    }

    // A plain name is one that is non-empty after its surrounding spaces are trimmed and cannot
    // leave its folder. It has no dot or dot-dot, no separator of either kind, no drive, no
    // absolute path and no NUL character.
    void plainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::addRow("letters") << QStringLiteral("ANN") << true;
        QTest::addRow("spaces around") << QStringLiteral(" ANN ") << true;
        QTest::addRow("empty") << QString() << false;
        QTest::addRow("spaces") << QStringLiteral("   ") << false;
        QTest::addRow("dot") << QStringLiteral(".") << false;
        QTest::addRow("dot dot") << QStringLiteral("..") << false;
        QTest::addRow("slash") << QStringLiteral("A/B") << false;
        QTest::addRow("backslash") << QStringLiteral("A\\B") << false;
        QTest::addRow("drive") << QStringLiteral("C:") << false;
        QTest::addRow("absolute") << QStringLiteral("/tmp") << false;
        QTest::addRow("nul") << QStringLiteral("A") + QChar(0) << false;
    }
    void plainNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(PathNames::isPlainName(name), plain);
    }

    // Day 0 is 2000-01-01, and days before it are negative. 2000 is a leap year, so 1 March falls
    // 31 + 29 = 60 days on. of and date are checked as inverses of each other.
    void dayNumbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("day");
        QTest::addRow("epoch") << QDate(2000, 1, 1) << 0;
        QTest::addRow("leap day 2000") << QDate(2000, 3, 1) << 60;
        QTest::addRow("before epoch") << QDate(1999, 12, 31) << -1;
        QTest::addRow("2026-06-06") << QDate(2026, 6, 6) << 9653;
    }
    void dayNumbers()
    {
        QFETCH(QDate, date);
        QFETCH(int, day);
        QCOMPARE(DayNumber::of(date), day);
        QCOMPARE(DayNumber::date(day), date);
    }
};

QTEST_GUILESS_MAIN(TestAnsi)
#include "tst_ansi.moc"
