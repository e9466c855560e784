// Comma-separated values: quoting on writing, the tolerant reader and its errors, and
// awkward fields that survive a whole document written and read again.
#include "common/csv.h"

#include <QTest>

using namespace drill;

using Rows = QList<QStringList>;

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    // Csv::field quotes a value only when it holds the comma, a quote, CR or LF, starts or ends
    // with a space, or starts with a byte-order mark. Quotes inside are doubled, so say "hi" is
    // written as say ""hi"" inside quotes. Empty and non-ASCII text are left bare.
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addRow("plain") << QStringLiteral("Ann Lee") << QStringLiteral("Ann Lee");
        QTest::addRow("comma") << QStringLiteral("Lee, Ann") << QStringLiteral("\"Lee, Ann\"");
        QTest::addRow("quote") << QStringLiteral("say \"hi\"") << QStringLiteral("\"say \"\"hi\"\"\"");
        QTest::addRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
        QTest::addRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
        QTest::addRow("leading space") << QStringLiteral(" 7") << QStringLiteral("\" 7\"");
        QTest::addRow("trailing space") << QStringLiteral("7 ") << QStringLiteral("\"7 \"");
        QTest::addRow("empty") << QString() << QString();
        QTest::addRow("non-ASCII") << QStringLiteral("\u00f7\u00bd\u00e9") << QStringLiteral("\u00f7\u00bd\u00e9");
        QTest::addRow("byte-order mark first") << QStringLiteral("\ufeffx") << QStringLiteral("\"\ufeffx\"");
    }
    void field()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(Csv::field(text), written);
    }

    // Only the chosen delimiter triggers quoting, so with a tab a comma needs none. Each line ends
    // in CR LF, the default delimiter is the comma, and an empty last field leaves a trailing
    // delimiter.
    void delimiterDecidesQuoting()
    {
        QCOMPARE(Csv::line({QStringLiteral("a,b"), QStringLiteral("c\td")}, u'\t'), QStringLiteral("a,b\t\"c\td\"\r\n"));
        QCOMPARE(Csv::line({QStringLiteral("a,b"), QString()}), QStringLiteral("\"a,b\",\r\n"));
    }

    // The rows mix the awkward cases with ragged row lengths, including a row of one empty field
    // that must survive as a blank line.
    void documentRoundTrips()
    {
        const Rows rows = {
            {QStringLiteral("Name"), QStringLiteral("Score"), QStringLiteral("Note")},
            {QStringLiteral("Lee, Ann"), QStringLiteral(" 3 \u00f7 \u00bd "), QStringLiteral("said \"fine\"\r\nthen left")},
            {QStringLiteral("<O'Neil & Sons>"), QString(), QStringLiteral("line\nfeed and lone\rreturn")},
            {QStringLiteral("\ufeffmark"), QStringLiteral("\u00e9\u4e2d"), QStringLiteral(",")},
            {QString()},
            {QStringLiteral("last"), QStringLiteral("\"")},
        };
        // document returns UTF-8 bytes that begin with the three-byte mark EF BB BF and end in CR
        // LF; the mark is cut off before parsing.
        const QByteArray bytes = Csv::document(rows);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        const Csv::Table table = Csv::parse(QString::fromUtf8(bytes.sliced(3)));
        QCOMPARE(table.error, QString());
        QCOMPARE(table.rows, rows);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("delimiter");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("errorLine");
        const QChar comma = u',';
        QTest::addRow("quoted line break")
            << QStringLiteral("\"a\r\nb\",c\r\nd,e\r\n") << comma
            << Rows{{QStringLiteral("a\r\nb"), QStringLiteral("c")}, {QStringLiteral("d"), QStringLiteral("e")}} << 0;
        QTest::addRow("doubled quote")
            << QStringLiteral("\"x \"\"y\"\"\",\"\"\"\"") << comma
            << Rows{{QStringLiteral("x \"y\""), QStringLiteral("\"")}} << 0;
        // CR LF, LF and a lone CR each end a row. A final line break adds no empty row, while a
        // blank line inside the text gives a row of one empty field.
        QTest::addRow("CR LF, LF and CR")
            << QStringLiteral("a\r\nb\nc\rd") << comma
            << Rows{{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}, {QStringLiteral("d")}} << 0;
        QTest::addRow("byte-order mark")
            << QStringLiteral("\ufeffName,Age\n") << comma << Rows{{QStringLiteral("Name"), QStringLiteral("Age")}} << 0;
        QTest::addRow("empty fields")
            << QStringLiteral(",,\n,\n") << comma
            << Rows{{QString(), QString(), QString()}, {QString(), QString()}} << 0;
        QTest::addRow("blank line inside, ragged rows")
            << QStringLiteral("a,b\n\nc\n") << comma
            << Rows{{QStringLiteral("a"), QStringLiteral("b")}, {QString()}, {QStringLiteral("c")}} << 0;
        QTest::addRow("tab delimiter")
            << QStringLiteral("a,b\t\"c\td\"\t\n") << QChar(u'\t')
            << Rows{{QStringLiteral("a,b"), QStringLiteral("c\td"), QString()}} << 0;
        // A quote is special only at the start of a field; anywhere else it is kept as text.
        QTest::addRow("quote inside an unquoted field")
            << QStringLiteral("5\" disk,x") << comma << Rows{{QStringLiteral("5\" disk"), QStringLiteral("x")}} << 0;
        QTest::addRow("empty text") << QString() << comma << Rows{} << 0;
        QTest::addRow("unclosed quote")
            << QStringLiteral("a\nb,\"c\nd\ne,f\n") << comma << Rows{} << 2;
        QTest::addRow("junk after closing quote")
            << QStringLiteral("a\n\"b\nc\"x,d\n") << comma << Rows{} << 3;
        // Even a space between the closing quote and the delimiter is an error.
        QTest::addRow("space after closing quote")
            << QStringLiteral("\"b\" ,d") << comma << Rows{} << 1;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QChar, delimiter);
        QFETCH(Rows, rows);
        QFETCH(int, errorLine);
        const Csv::Table table = Csv::parse(text, delimiter);
        QCOMPARE(table.rows, rows);
        QCOMPARE(table.errorLine, errorLine);
        // The message is empty exactly when there is no error line; otherwise it starts with "Line
        // N: ".
        QCOMPARE(table.error.isEmpty(), errorLine == 0);
        if (errorLine > 0)
            QVERIFY2(table.error.startsWith(QStringLiteral("Line %1: ").arg(errorLine)), qPrintable(table.error));
    }

    void unclosedQuoteIsNamed()
    {
        QCOMPARE(Csv::parse(QStringLiteral("x\n\"open")).error, QStringLiteral("Line 2: a quoted field is not closed"));
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
