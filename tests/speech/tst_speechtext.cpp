/*
 * Table-driven test in which each row parses a tab-separated record with WordList::parseRecord,
 * takes one item, and compares SpeechText::utf8ForItem with the expected bytes. The rows cover
 * spoken wording for the division, times and equals signs, and items that give nothing to say.
 * They also cover records marked with "~", "@@@" or "@@", and conversion from code page 1252 to
 * UTF-8.
 */
#include "common/wordlist.h"
#include "speech/speechtext.h"

#include <QtTest>

// What is said for each item of a list, read from its record bytes as the trainer reads
// them (code page 1252: byte 247 is "÷", 215 "×", 233 "é").
using namespace drill;

class TestSpeechText : public QObject
{
    Q_OBJECT

private slots:
    void itemText_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("said");

        // The "~" field is not counted as an item, so item 1 is "butterfly".
        QTest::addRow("plain word") << QByteArray("~Animals\telephant\tbutterfly") << 1 << QByteArray("butterfly");
        QTest::addRow("division sign") << QByteArray("12 \xF7 4\t3") << 0 << QByteArray("12 divided by 4");
        QTest::addRow("times sign") << QByteArray("8\xD7" "6") << 0 << QByteArray("8 times 6");
        QTest::addRow("equals sign") << QByteArray("3 + 4 = 7") << 0 << QByteArray("3 + 4 equals 7");
        QTest::addRow("whole fact") << QByteArray("8 \xD7 6=48") << 0 << QByteArray("8 times 6 equals 48");
        // An empty expected value means nothing is said.
        QTest::addRow("punctuation only") << QByteArray("cat\t?!\tdog") << 1 << QByteArray();
        QTest::addRow("dashes only") << QByteArray("--\t...") << 1 << QByteArray();
        // The "@@@" field is not an item either, so item 0 is the question.
        QTest::addRow("Q & A question") << QByteArray("@@@\t7 \xD7 6\t42") << 0 << QByteArray("7 times 6");
        QTest::addRow("Q & A answer") << QByteArray("@@@\t7 \xD7 6\t42") << 1 << QByteArray("42");
        // The "@@" prefix is not spoken.
        QTest::addRow("Paired first side") << QByteArray("~States\t@@Ohio\tColumbus") << 0 << QByteArray("Ohio");
        QTest::addRow("Paired second side") << QByteArray("~States\t@@Ohio\tColumbus") << 1 << QByteArray("Columbus");
        // Byte 0xEF is "ï" in code page 1252, and it becomes the two UTF-8 bytes C3 AF.
        QTest::addRow("code page to UTF-8") << QByteArray("caf\xE9\tna\xEFve") << 1 << QByteArray("na\xC3\xAFve");
    }

    void itemText()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, item);
        QFETCH(QByteArray, said);
        const WordList::ListRecord list = WordList::parseRecord(record);
        // value() gives a default item when the index is out of range.
        QCOMPARE(SpeechText::utf8ForItem(list.items.value(item)), said);
    }
};

QTEST_GUILESS_MAIN(TestSpeechText)
#include "tst_speechtext.moc"
