// Word lists in and out: KVTML lessons, text and spreadsheet files in both code pages,
// the files that cannot be read, how a source becomes records (refused items, splitting),
// and lists exported as CSV and KVTML that read back as the same records.
#include "common/csv.h"
#include "common/listinterchange.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;
using namespace ListInterchange;

using WordList::ListType;

// Registers these types with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// them in data rows. The optional QChar distinguishes "detect the delimiter" (empty) from "no
// delimiter" (holding a null QChar).
Q_DECLARE_METATYPE(std::optional<QChar>)
Q_DECLARE_METATYPE(drill::ListInterchange::Format)
Q_DECLARE_METATYPE(drill::ListInterchange::SourceList)

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A KVTML 2.0 document written the long way, as another program would: entries with
// one or two translations, lessons given as their XML.
class KvtmlFixture
{
public:
    // Sets how many identifier elements bytes() writes. Entries are not changed, so a count above
    // two declares languages that no entry translates. Returns *this, like every setter here, so
    // calls chain.
    KvtmlFixture &languages(int count)
    {
        m_languages = count;
        return *this;
    }
    // Translation 0 always holds the question. Translation 1 is written only for a non-empty
    // answer, so entry(id, q) makes a one-translation entry. Both texts are HTML-escaped, so the
    // "&" in the test's fourth entry stays well-formed XML.
    KvtmlFixture &entry(int id, const QString &question, const QString &answer = {})
    {
        m_entries += QStringLiteral("<entry id=\"%1\"><translation id=\"0\"><text>%2</text></translation>")
                         .arg(id)
                         .arg(question.toHtmlEscaped());
        // The comment element comes before text. A reader that took the first child of the
        // translation would get "c" instead of the answer.
        if (!answer.isEmpty())
            m_entries += QStringLiteral("<translation id=\"1\"><comment>c</comment><text>%1</text></translation>")
                             .arg(answer.toHtmlEscaped());
        m_entries += QStringLiteral("</entry>\n");
        return *this;
    }
    // Replaces rather than appends. Callers pass every top-level container at once, joined with +.
    KvtmlFixture &lessons(const QString &xml)
    {
        m_lessons = xml;
        return *this;
    }
    // The title is always "Vocabulary", which is why the KVTML tests expect that title and that
    // name for the list of entries outside any lesson.
    QByteArray bytes() const
    {
        QString ids;
        for (int i = 0; i < m_languages; ++i)
            ids += QStringLiteral("<identifier id=\"%1\"><name>L%1</name><locale>x%1</locale></identifier>").arg(i);
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
                                     "<information><generator>fixture</generator><title>Vocabulary</title></information>\n"
                                     "<identifiers>%1</identifiers>\n<entries>\n%2</entries>\n")
                          .arg(ids, m_entries);
        // With no lessons set, the lessons element is left out entirely, and the reader makes one
        // list from all entries.
        if (!m_lessons.isEmpty())
            xml += QStringLiteral("<lessons>%1</lessons>\n").arg(m_lessons);
        xml += QStringLiteral("</kvtml>\n");
        return xml.toUtf8();
    }

private:
    // Two languages by default, matching the question and answer that entry() writes.
    int m_languages = 2;
    QString m_entries;
    QString m_lessons;
};

// <container> with a name, entries and inner containers.
QString lesson(const QString &name, const QList<int> &entries, const QString &inner = {})
{
    // The inner containers are appended after this lesson's own entry references. A lesson with an
    // empty entry list holds only children, like "Outer" in the nested test.
    QString xml = QStringLiteral("<container><name>%1</name><inpractice>true</inpractice>").arg(name);
    for (const int id : entries)
        xml += QStringLiteral("<entry id=\"%1\"/>").arg(id);
    return xml + inner + QStringLiteral("</container>");
}

// A source in short: "Title: a=b, c" per list.
QStringList describe(const Source &source)
{
    // Each row's cells are joined with '=', so a pair reads "cat=Katze" and a one-cell row shows
    // its text alone; the rows are then joined with ", ". An empty-title list shows as ": ...".
    QStringList lists;
    for (const SourceList &list : source.lists) {
        QStringList rows;
        for (const QStringList &row : list.rows)
            rows << row.join(u'=');
        lists << list.title + QStringLiteral(": ") + rows.join(QStringLiteral(", "));
    }
    return lists;
}

// A plan in short: "Title [type] a, b" per list.
QStringList describe(const Plan &plan)
{
    // For example, a Q-and-A list titled Sums with items 1+1 and 2 gives "Sums [Q] 1+1, 2"; an
    // untitled list starts with a space.
    QStringList lists;
    for (const PlannedList &list : plan.lists)
        lists << QStringLiteral("%1 [%2] %3").arg(list.title, WordList::typeLetter(list.type), list.items.join(QStringLiteral(", ")));
    return lists;
}

// The type is left at SourceList's default, so the plan chooses it, unless the caller sets it
// afterwards as in the "stated type wins" row.
SourceList sourceList(const QString &title, const QList<QStringList> &rows)
{
    SourceList list;
    list.title = title;
    list.rows = rows;
    return list;
}

// Every record is a whole record that reads back as the list planned.
void verifyRecords(const Plan &plan)
{
    // Each record must be exactly kRecordLength bytes, hold at most kMaxItems items, and parse
    // back to the same title, type and items. So no planned list can be truncated or padded into
    // different content.
    for (const PlannedList &list : plan.lists) {
        QCOMPARE(int(list.record.size()), WordList::kRecordLength);
        QVERIFY(list.items.size() <= kMaxItems);
        const WordList::ListRecord read = WordList::parseRecord(list.record);
        QCOMPARE(read.title, list.title);
        QCOMPARE(read.type, list.type);
        QCOMPARE(read.items, list.items);
    }
}

// The editor's items text has one item per line, separated by CRLF.
WordList::ListDraft draft(const QString &title, ListType type, const QStringList &items)
{
    WordList::ListDraft d;
    d.title = title;
    d.type = type;
    d.itemsText = items.join(QStringLiteral("\r\n"));
    return d;
}

} // namespace

class TestListInterchange : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the KVTML bytes, the lists expected in describe() form, the column count the
    // reader reports, and the problems it lists.
    void kvtmlLists_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("problems");

        // The fourth question holds "&" and non-ASCII letters, checking both XML escaping and
        // UTF-8 decoding. The rows below copy this fixture, so four itself never gets lessons.
        KvtmlFixture four;
        four.entry(0, QStringLiteral("cat"), QStringLiteral("Katze"))
            .entry(1, QStringLiteral("dog"), QStringLiteral("Hund"))
            .entry(2, QStringLiteral("bread"), QStringLiteral("Brot"))
            .entry(3, S("cr\u00e8me & \u00f7"), QStringLiteral("Sahne"));

        // KvtmlFixture(four) copies the fixture, so setting lessons here leaves four unchanged for
        // the "no lessons" row.
        QTest::addRow("lessons") << KvtmlFixture(four)
                                        .lessons(lesson(QStringLiteral("Animals"), {0, 1})
                                                 + lesson(QStringLiteral("Food"), {2, 3}))
                                        .bytes()
                                 << QStringList{QStringLiteral("Animals: cat=Katze, dog=Hund"),
                                                S("Food: bread=Brot, cr\u00e8me & \u00f7=Sahne")}
                                 << 2 << QStringList();
        // An outer lesson comes before its inner ones; one without entries of its own
        // adds no list.
        QTest::addRow("nested lessons")
            << KvtmlFixture(four)
                   .lessons(lesson(QStringLiteral("Outer"), {},
                                   lesson(QStringLiteral("Inner"), {1}) + lesson(QStringLiteral("Deep"), {2},
                                                                                 lesson(QStringLiteral("Deeper"), {3})))
                            + lesson(QStringLiteral("Last"), {0}))
                   .bytes()
            << QStringList{QStringLiteral("Outer / Inner: dog=Hund"), QStringLiteral("Outer / Deep: bread=Brot"),
                           S("Outer / Deep / Deeper: cr\u00e8me & \u00f7=Sahne"), QStringLiteral("Last: cat=Katze")}
            << 2 << QStringList();
        // With no lessons element, every entry goes into one list titled by the document's title.
        QTest::addRow("no lessons") << four.bytes()
                                    << QStringList{S("Vocabulary: cat=Katze, dog=Hund, bread=Brot, cr\u00e8me & \u00f7=Sahne")}
                                    << 2 << QStringList();
        // Entries 2 and 3 belong to no lesson. They form a "Vocabulary" list placed after the
        // lesson lists, and a problem counts them.
        QTest::addRow("entries outside the lessons")
            << KvtmlFixture(four).lessons(lesson(QStringLiteral("Animals"), {0, 1})).bytes()
            << QStringList{QStringLiteral("Animals: cat=Katze, dog=Hund"), S("Vocabulary: bread=Brot, cr\u00e8me & \u00f7=Sahne")}
            << 2 << QStringList{QStringLiteral("2 entries are in no lesson; they make the list \"Vocabulary\".")};
        // Entry 12 does not exist. It is reported and skipped, while entries 0 and 1 keep their
        // order in the Animals list.
        QTest::addRow("missing entry id")
            << KvtmlFixture(four).lessons(lesson(QStringLiteral("Animals"), {0, 12, 1}) + lesson(QStringLiteral("Food"), {2, 3})).bytes()
            << QStringList{QStringLiteral("Animals: cat=Katze, dog=Hund"), S("Food: bread=Brot, cr\u00e8me & \u00f7=Sahne")}
            << 2 << QStringList{QStringLiteral("Lesson 'Animals' names entry 12, which the file does not have.")};
        // With one language the source reports one column, and each row is a single cell, so
        // describe() shows no '='.
        QTest::addRow("one translation") << KvtmlFixture()
                                                .languages(1)
                                                .entry(0, QStringLiteral("one"))
                                                .entry(1, QStringLiteral("two"))
                                                .bytes()
                                         << QStringList{QStringLiteral("Vocabulary: one, two")} << 1 << QStringList();
        // Three identifiers are declared but only the first two are read. The lists stay
        // two-column, and a problem reports it.
        QTest::addRow("three languages")
            << KvtmlFixture(four).languages(3).lessons(lesson(QStringLiteral("Animals"), {0, 1, 2, 3})).bytes()
            << QStringList{S("Animals: cat=Katze, dog=Hund, bread=Brot, cr\u00e8me & \u00f7=Sahne")} << 2
            << QStringList{QStringLiteral("Only the first two languages are imported.")};
    }
    // The file name is "words.kvtml" but the expected title is "Vocabulary", so for KVTML the
    // title comes from the document's title element.
    void kvtmlLists()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lists);
        QFETCH(int, columns);
        QFETCH(QStringList, problems);
        const Source source = readBytes(bytes, QStringLiteral("words.kvtml"));
        QCOMPARE(source.error, QString());
        QCOMPARE(source.format, Format::Kvtml);
        QCOMPARE(source.title, QStringLiteral("Vocabulary"));
        QCOMPARE(describe(source), lists);
        QCOMPARE(source.columns, columns);
        QCOMPARE(source.problems, problems);
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("error");
        // The entries element is never closed, so the XML reader fails at the closing kvtml tag on
        // the fourth line. "*" in the expected message stands for the reader's own wording.
        QTest::addRow("not XML") << QByteArray("<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entries>\n</kvtml>\n")
                                 << QStringLiteral("a.kvtml") << QStringLiteral("The file is not valid XML: * (line 4)");
        // The ".kvtml" name makes the reader parse as XML even though the bytes are a CSV line, so
        // the XML error wins over reading it as text.
        QTest::addRow("named KVTML, holds text") << QByteArray("cat,Katze\n") << QStringLiteral("a.kvtml")
                                                 << QStringLiteral("The file is not valid XML: * (line 1)");
        QTest::addRow("XML, not KVTML") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                                        << QStringLiteral("a.xml")
                                        << QStringLiteral("The file is XML but not a KVTML vocabulary file.");
        QTest::addRow("KVTML 1.0") << QByteArray("<?xml version=\"1.0\"?><kvtml version=\"1.0\"><e><o>x</o></e></kvtml>")
                                   << QStringLiteral("a.kvtml")
                                   << QStringLiteral("KVTML version 1.0 is not supported; only 2.0 is.");
        // Bytes that include NULs are refused even though the name ends in ".csv".
        QTest::addRow("binary") << QByteArray("PK\x03\x04\0\0\x14\0", 8) << QStringLiteral("a.csv")
                                << QStringLiteral("This is not a text or KVTML file.");
        QTest::addRow("control characters") << QByteArray("\x01\x02\x03\x04\x05\x06x\n") << QStringLiteral("a.txt")
                                            << QStringLiteral("This is not a text or KVTML file.");
        // Empty input gets its own message, distinct from input that holds only blank lines.
        QTest::addRow("empty") << QByteArray() << QStringLiteral("a.csv") << QStringLiteral("The file is empty.");
        // Only whitespace and line breaks: the file is readable but yields no items.
        QTest::addRow("blank lines only") << QByteArray("\r\n  \r\n") << QStringLiteral("a.txt")
                                          << QStringLiteral("The file holds no items to import.");
        QTest::addRow("unclosed quote") << QByteArray("cat,Katze\n\"dog,Hund\n") << QStringLiteral("a.csv")
                                        << QStringLiteral("The file cannot be read: Line 2: a quoted field is not closed.");
    }
    // For patterns with a "*", the error must start with the text before it and end with the text
    // after it. It must also be longer than the pattern, which (the "*" counted once) means the
    // reader inserted at least two characters. Otherwise the message must match exactly.
    void unreadable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QString, error);
        const Source source = readBytes(bytes, fileName);
        // "*" stands for the XML reader's own words.
        const qsizetype star = error.indexOf(u'*');
        if (star < 0)
            QCOMPARE(source.error, error);
        else
            QVERIFY2(source.error.startsWith(error.left(star)) && source.error.endsWith(error.mid(star + 1))
                         && source.error.size() > error.size(),
                     qPrintable(source.error));
        // A failed read yields no lists, and plan() carries the same error through and reports not
        // ok.
        QVERIFY(source.lists.isEmpty());
        const Plan p = plan(source);
        QCOMPARE(p.error, source.error);
        QVERIFY(!p.ok());
    }

    // resize() to one byte past kMaxFileBytes makes a large file without writing its content. The
    // expected message ties kMaxFileBytes to the "50 MB" wording, and the title is still taken
    // from the file name when the read is refused.
    void fileOverTheLimitIsNotRead()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("huge.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kMaxFileBytes + 1)); // sparse: all NUL bytes, never read
        file.close();
        const Source source = readFile(file.fileName());
        QCOMPARE(source.error, QStringLiteral("The file is larger than 50 MB."));
        QCOMPARE(source.title, QStringLiteral("huge"));
    }

    // The title is the file's base name with its space kept and the extension dropped.
    void readFileTakesTitleFromName()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Farm animals.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cow\npig\n");
        file.close();
        const Source source = readFile(file.fileName());
        QCOMPARE(source.error, QString());
        QCOMPARE(describe(source), QStringList{QStringLiteral("Farm animals: cow, pig")});
        // Only the fixed 27-character prefix is compared, since the rest of a failed-open message
        // is supplied by the system.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("missing.csv"))).error.left(27),
                 QStringLiteral("The file cannot be opened: "));
    }

    // The file is named "list.csv", so every expected list is titled "list".
    void codePages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QStringList>("lists");
        // The byte-order mark is dropped and does not reach the first item. Commas split the rows,
        // and utf8 is reported true.
        QTest::addRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF" "3 \xC3\xB7 3,1\r\n\xC2\xBD,half\r\n") << true
                                                    << QStringList{S("list: 3 \u00f7 3=1, \u00bd=half")};
        QTest::addRow("UTF-8") << QByteArray("na\xC3\xAFve\n\xE2\x82\xAC\n") << true
                               << QStringList{S("list: na\u00efve, \u20ac")};
        // These bytes are not valid UTF-8, so the reader falls back to Windows-1252 and reports
        // utf8 false. The expected text shows each high byte mapped by that code page, and the
        // semicolon is the delimiter.
        QTest::addRow("Windows-1252") << QByteArray("3 \xF7 3;1\n\xBD;half\n\x80;euro\n") << false
                                      << QStringList{S("list: 3 \u00f7 3=1, \u00bd=half, \u20ac=euro")};
    }
    void codePages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QStringList, lists);
        const Source source = readBytes(bytes, QStringLiteral("list.csv"));
        QCOMPARE(source.error, QString());
        QCOMPARE(source.utf8, utf8);
        QCOMPARE(describe(source), lists);
    }

    // The "t.csv" name titles every list "t".
    void delimiters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QChar>>("given");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QChar>("delimiter");
        QTest::addColumn<QStringList>("lists");
        // An empty optional asks the reader to detect the delimiter.
        const std::optional<QChar> detect;
        QTest::addRow("comma") << QByteArray("cat,Katze\ndog,Hund\n") << detect << Format::Csv << QChar(u',')
                               << QStringList{QStringLiteral("t: cat=Katze, dog=Hund")};
        // Commas inside quotes do not count toward detection, so the semicolon is chosen and the
        // quoted commas stay inside items.
        QTest::addRow("semicolon, commas quoted")
            << QByteArray("\"cat, tabby\";Katze\n\"dog, big\";Hund\nfox;\"Fuchs, rot\"\n") << detect << Format::Csv
            << QChar(u';') << QStringList{QStringLiteral("t: cat, tabby=Katze, dog, big=Hund, fox=Fuchs, rot")};
        // Each line holds one comma and one semicolon, and the semicolon is expected, so "1,5"
        // stays one item.
        QTest::addRow("semicolon, decimal commas") << QByteArray("1,5;one and a half\n2,5;two and a half\n") << detect
                                                   << Format::Csv << QChar(u';')
                                                   << QStringList{QStringLiteral("t: 1,5=one and a half, 2,5=two and a half")};
        // A tab separates the cells and the format is Tsv. The commas in the answers are not
        // treated as delimiters.
        QTest::addRow("tab") << QByteArray("cat\tKatze, f.\ndog\tHund, m.\n") << detect << Format::Tsv << QChar(u'\t')
                             << QStringList{QStringLiteral("t: cat=Katze, f., dog=Hund, m.")};
        // Only one line has a comma, and nothing is split: the format is Text and "red, green"
        // stays one item.
        QTest::addRow("none") << QByteArray("cat\nred, green\ndog\n") << detect << Format::Text << QChar()
                              << QStringList{QStringLiteral("t: cat, red, green, dog")};
        // A given comma overrides detection, so the semicolons remain inside the questions.
        QTest::addRow("given") << QByteArray("a;b,c\nd;e,f\n") << std::optional<QChar>(u',') << Format::Csv
                               << QChar(u',') << QStringList{QStringLiteral("t: a;b=c, d;e=f")};
        // An optional holding a null QChar means "no delimiter": each line is one item even though
        // every line has a comma.
        QTest::addRow("given none") << QByteArray("a,b\nc,d\n") << std::optional<QChar>(QChar()) << Format::Text
                                    << QChar() << QStringList{QStringLiteral("t: a,b, c,d")};
    }
    void delimiters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QChar>, given);
        QFETCH(Format, format);
        QFETCH(QChar, delimiter);
        QFETCH(QStringList, lists);
        ReadOptions options;
        options.delimiter = given;
        const Source source = readBytes(bytes, QStringLiteral("t.csv"), options);
        QCOMPARE(source.error, QString());
        QCOMPARE(source.format, format);
        QCOMPARE(source.delimiter, delimiter);
        QCOMPARE(describe(source), lists);
    }

    // Heading rows, ragged rows and blank rows of spreadsheets; line numbers count the
    // lines of a quoted field that holds line breaks.
    void spreadsheetRows_data()
    {
        // headerRow asks the reader to drop the first non-blank row as a heading.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("headerRow");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("problems");
        // The leading blank line is skipped, so "Word,Meaning" is the heading row that is dropped.
        QTest::addRow("heading") << QByteArray("\nWord,Meaning\ncat,Katze\n") << true
                                 << QStringList{QStringLiteral("t: cat=Katze")} << QStringList();
        QTest::addRow("heading of a text file") << QByteArray("Words\ncat\n") << true
                                                << QStringList{QStringLiteral("t: cat")} << QStringList();
        QTest::addRow("ragged") << QByteArray("cat,Katze,f,pl\n\"dog\nbig\",Hund\n\n,Maus\nfox\nowl,,x\nbee,Biene,,\n") << false
                                << QStringList{QStringLiteral("t: cat=Katze, dog\nbig=Hund, bee=Biene")}
                                << QStringList{QStringLiteral("Line 1 has 4 columns; only the first two are used."),
                                               QStringLiteral("Line 6 has no answer; skipped."),
                                               QStringLiteral("Line 7 has no answer; skipped."),
                                               QStringLiteral("Line 5 has no question; skipped.")};
        QByteArray many("a,b\n");
        for (int i = 0; i < 23; ++i)
            many += "x,\n";
        QStringList manyProblems;
        for (int line = 2; line < 22; ++line)
            manyProblems << QStringLiteral("Line %1 has no answer; skipped.").arg(line);
        manyProblems << QStringLiteral("... and 3 more rows like it.");
        QTest::addRow("many like it") << many << false << QStringList{QStringLiteral("t: a=b")} << manyProblems;
    }
    void spreadsheetRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, headerRow);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, problems);
        // Only headerRow is set, so the delimiter is still detected.
        ReadOptions options;
        options.headerRow = headerRow;
        const Source source = readBytes(bytes, QStringLiteral("t.csv"), options);
        QCOMPARE(source.error, QString());
        QCOMPARE(describe(source), lists);
        QCOMPARE(source.problems, problems);
    }

    // Cleaning and refusing items: line breaks and TABs in a quoted field become spaces,
    // a character the code page cannot store refuses its item (and a pair whole), the
    // rest is imported.
    void planItems_data()
    {
        // Each row gives the bytes, whether pairs become a Q-and-A list, the planned lists, the
        // problems and the count of refused items.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("questionAndAnswer");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<int>("refused");
        // The quoted CRLF becomes one space ("big dog"). Surrounding spaces are trimmed, and the
        // tab becomes a space, leaving two spaces in "ant  bee". The blank line is dropped and not
        // counted, so the refused item is numbered 4. Only the arrow is named as unstorable, so
        // the accented letter is storable.
        QTest::addRow("normal") << QByteArray("cat\n\"big\r\ndog\"\n  \n\" ant \tbee \"\nna\xC3\xAFve\xE2\x86\x92\nowl\n") << false
                                << QStringList{QStringLiteral("Animals [N] cat, big dog, ant  bee, owl")}
                                << QStringList{S("\"Animals\": item 4 \"na\u00efve\u2192\" has characters the lists cannot store (\u2192).")}
                                << 1;
        // Items are numbered counting questions and answers separately. Both halves of the second
        // pair are refused, each problem names its unstorable characters in order, and the pair is
        // dropped whole, giving a refused count of 2. The line break in "Fuchs\nrot" becomes a
        // space.
        QTest::addRow("paired") << QByteArray("cat,Katze\n\xF0\x9F\x90\x95 dog,Hund \xE2\x86\x92\xF0\x9F\x90\x95\nfox,\"Fuchs\nrot\"\n") << false
                                << QStringList{QStringLiteral("Animals [P] cat, Katze, fox, Fuchs rot")}
                                << QStringList{S("\"Animals\": item 3 \"\U0001F415 dog\" has characters the lists cannot store (\U0001F415)."),
                                               S("\"Animals\": item 4 \"Hund \u2192\U0001F415\" has characters the lists cannot store (\u2192, \U0001F415).")}
                                << 2;
        // With questionAndAnswer set, a paired source becomes a Q list, and the division sign is
        // storable, so nothing is refused.
        QTest::addRow("q and a") << QByteArray("2 + 2,4\n3 \xC3\xB7 3,1\n") << true
                                 << QStringList{S("Animals [Q] 2 + 2, 4, 3 \u00f7 3, 1")} << QStringList() << 0;
    }
    void planItems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, questionAndAnswer);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, problems);
        QFETCH(int, refused);
        // The comma is given explicitly, so detection plays no part, and the group and list title
        // both come from the "Animals" file name.
        PlanOptions options;
        options.questionAndAnswer = questionAndAnswer;
        ReadOptions comma;
        comma.delimiter = u',';
        const Plan p = plan(readBytes(bytes, QStringLiteral("Animals.csv"), comma), options);
        QVERIFY(p.ok());
        QCOMPARE(p.groupName, QStringLiteral("Animals"));
        QCOMPARE(describe(p), lists);
        QCOMPARE(p.problems, problems);
        QCOMPARE(p.refusedItems, refused);
        verifyRecords(p);
    }

    // Sources made by hand for the rules the readers seldom meet.
    void planRules_data()
    {
        QTest::addColumn<SourceList>("list");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("problems");
        // The list's own QAndA type is kept although questionAndAnswer is off by default.
        QTest::addRow("stated type wins") << [] {
            SourceList l = sourceList(QStringLiteral("Sums"), {{QStringLiteral("1+1"), QStringLiteral("2")}});
            l.type = ListType::QAndA;
            return l;
        }() << QStringList{QStringLiteral("Sums [Q] 1+1, 2")} << QStringList();
        // Item numbers count cells in order: a=1, 1=2, b=3. The lone "b" mid-list has no answer
        // and is skipped. The lone "d" at the end is kept as an odd last item, and the empty final
        // row vanishes without a problem.
        QTest::addRow("odd last item of a pair list")
            << sourceList(QStringLiteral("P"), {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b")},
                                                {QStringLiteral("c"), QStringLiteral("3")}, {QStringLiteral("d")}, {QString()}})
            << QStringList{QStringLiteral("P [P] a, 1, c, 3, d")}
            << QStringList{QStringLiteral("\"P\": item 3 \"b\" has no answer; skipped.")};
        // "~" is stored as "-" and the arrow as "?", and the change is reported with both forms of
        // the title.
        QTest::addRow("title kept storable")
            << sourceList(S("Tiere ~ Welt \u2192 Haus"), {{QStringLiteral("x")}})
            << QStringList{QStringLiteral("Tiere - Welt ? Haus [N] x")}
            << QStringList{S("List title \"Tiere ~ Welt \u2192 Haus\" is stored as \"Tiere - Welt ? Haus\".")};
        // A 70-character title is cut to 60 characters, and the change is reported.
        QTest::addRow("title cut to the title box")
            << sourceList(QString(70, u'T'), {{QStringLiteral("x")}})
            << QStringList{QString(60, u'T') + QStringLiteral(" [N] x")}
            << QStringList{QStringLiteral("List title \"%1\" is stored as \"%2\".").arg(QString(70, u'T'), QString(60, u'T'))};
        // Only an item in first position is refused for a leading "@". The same shape later in the
        // list ("@@z") is kept.
        QTest::addRow("first item looking like a marker")
            << sourceList(QStringLiteral("N"), {{QStringLiteral("@@x")}, {QStringLiteral("y")}, {QStringLiteral("@@z")}})
            << QStringList{QStringLiteral("N [N] y, @@z")}
            << QStringList{QStringLiteral("\"N\": item 1 \"@@x\" cannot begin a list: the \"@\" it begins with would be read as the list's type.")};
        // An untitled list is named "List 1" in problems but keeps its empty title in the plan.
        // The refused item is quoted by its first 60 characters followed by "...", and an item
        // starting with "~" is kept.
        QTest::addRow("item longer than a record")
            << sourceList(QString(), {{QStringLiteral("a")}, {QString(1100, u'w')}, {QStringLiteral("~b")}})
            << QStringList{QStringLiteral(" [N] a, ~b")}
            << QStringList{QStringLiteral("List 1: item 2 \"%1...\" is too long for a list.").arg(QString(60, u'w'))};
    }
    void planRules()
    {
        QFETCH(SourceList, list);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, problems);
        // A hand-made Source with just this list and default plan options, so no reader rules
        // apply.
        Source source;
        source.lists = {list};
        const Plan p = plan(source);
        QCOMPARE(describe(p), lists);
        QCOMPARE(p.problems, problems);
        verifyRecords(p);
    }

    void widthRefusesItems()
    {
        Source source;
        source.lists = {sourceList(QStringLiteral("W"), {{QStringLiteral("short"), QStringLiteral("fine")},
                                                         {QString(28, u'm'), QStringLiteral("ok")},
                                                         {QStringLiteral("end")}})};
        PlanOptions options;
        // The width callback counts 10 per character. "short" (50) passes but the 28-character
        // item (280) is refused, so the limit lies above 50 and at most 280.
        options.width = [](const QString &item) { return int(item.size()) * 10; };
        const Plan p = plan(source, options);
        // Refusing the question of a pair drops its answer too, counting 2 refused items, and the
        // lone "end" stays as the odd last item.
        QCOMPARE(describe(p), QStringList{QStringLiteral("W [P] short, fine, end")});
        QCOMPARE(p.problems, QStringList{QStringLiteral("\"W\": item 3 \"%1\" is too wide to flash. Its pair is skipped too.")
                                             .arg(QString(28, u'm'))});
        QCOMPARE(p.refusedItems, 2);
    }

    // Lists past 101 items, or past what a record holds, become numbered parts; the parts
    // together hold every item in order.
    void split_data()
    {
        // Each row gives the number of entries, the length of each item, whether entries carry
        // answers, whether the last entry lacks one, the list title, and the expected part titles
        // and item counts.
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("itemLength");
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<bool>("lastAlone");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("counts");
        // 250 single items split at 101 per part: 101, 101, 48.
        QTest::addRow("250 items") << 250 << 4 << false << false << QStringLiteral("Vocabulary")
                                   << QStringList{QStringLiteral("Vocabulary (1)"), QStringLiteral("Vocabulary (2)"), QStringLiteral("Vocabulary (3)")}
                                   << QList<int>{101, 101, 48};
        // 101 pairs plus one lone item is 203 items. A part of a paired list holds 100 rather than
        // 101, so no pair is cut, giving 100, 100, 3.
        QTest::addRow("101 pairs and one") << 102 << 4 << true << true << QStringLiteral("Vocabulary")
                                           << QStringList{QStringLiteral("Vocabulary (1)"), QStringLiteral("Vocabulary (2)"), QStringLiteral("Vocabulary (3)")}
                                           << QList<int>{100, 100, 3};
        // 101 items fit one list, which keeps its title without a "(1)".
        QTest::addRow("50 pairs and one") << 51 << 4 << true << true << QStringLiteral("Vocabulary")
                                          << QStringList{QStringLiteral("Vocabulary")} << QList<int>{101};
        // Items of 99 characters split by record size at 10 items per part, not by the item count.
        QTest::addRow("long items") << 40 << 99 << false << false << QStringLiteral("Vocabulary")
                                    << QStringList{QStringLiteral("Vocabulary (1)"), QStringLiteral("Vocabulary (2)"),
                                                   QStringLiteral("Vocabulary (3)"), QStringLiteral("Vocabulary (4)")}
                                    << QList<int>{10, 10, 10, 10};
        // 24 items of 99 characters give 10, 10, 4. Untitled parts stay untitled, with no number
        // added.
        QTest::addRow("long pairs, untitled") << 12 << 99 << true << false << QString()
                                              << QStringList{QString(), QString(), QString()} << QList<int>{10, 10, 4};
        // Five items of 204 characters per part, exactly filling each record as the row's name
        // says.
        QTest::addRow("records filled to the last byte") << 10 << 204 << false << false << QString()
                                                         << QStringList{QString(), QString()} << QList<int>{5, 5};
        QTest::addRow("fits") << 101 << 9 << false << false << QStringLiteral("Vocabulary") << QStringList{QStringLiteral("Vocabulary")}
                              << QList<int>{101};
    }
    void split()
    {
        QFETCH(int, entries);
        QFETCH(int, itemLength);
        QFETCH(bool, pairs);
        QFETCH(bool, lastAlone);
        QFETCH(QString, title);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, counts);
        // A KVTML file without lessons: one list titled by the document.
        KvtmlFixture file;
        QStringList expected;
        // Each item is its index padded on the left to itemLength, e.g. index 7 at length 4 gives
        // "qqq7" and "aaa7". Every item is distinct, so the order check below is meaningful.
        for (int i = 0; i < entries; ++i) {
            const QString question = QString::number(i).rightJustified(itemLength, u'q');
            const QString answer = QString::number(i).rightJustified(itemLength, u'a');
            const bool alone = !pairs || (lastAlone && i == entries - 1);
            file.entry(i, question, alone ? QString() : answer);
            expected << question;
            if (!alone)
                expected << answer;
        }
        Source source = readBytes(file.bytes(), QStringLiteral("v.kvtml"));
        // The fixture has no lessons, so there is exactly one list. Its title is overwritten after
        // reading, so the same bytes test titled and untitled splitting.
        source.lists.first().title = title;
        const Plan p = plan(source);
        QCOMPARE(p.problems, QStringList());
        QStringList gotTitles, items;
        QList<int> gotCounts;
        for (const PlannedList &list : p.lists) {
            gotTitles << list.title;
            gotCounts << int(list.items.size());
            items += list.items;
            // Every part keeps the source list's type.
            QCOMPARE(list.type, pairs ? ListType::Paired : ListType::Normal);
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotCounts, counts);
        // Concatenating the parts must give every item in its original order, with none lost or
        // repeated.
        QCOMPARE(items, expected);
        verifyRecords(p);
    }

    // Lists as Listwright saves them, exported and imported again, give the same records.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addRow("CSV") << QStringLiteral("csv");
        QTest::addRow("KVTML") << QStringLiteral("kvtml");
    }
    void roundTrip()
    {
        QFETCH(QString, format);
        const bool csv = format == QLatin1String("csv");
        // The drafts exercise CSV quoting (a comma and quotes in a title), items starting with
        // "~", a semicolon inside an item, untitled lists and a paired list with an odd last item.
        QList<WordList::ListDraft> drafts = {
            draft(QStringLiteral("Farm, \"big\" animals"), ListType::Normal,
                  {QStringLiteral("cow"), S("na\u00efve \u00f7 \u00bd"), QStringLiteral("~tilde"), QStringLiteral("a;b")}),
            draft(QString(), ListType::Normal, {QStringLiteral("~first"), QStringLiteral("second")}),
            draft(QStringLiteral("Capitals"), ListType::Paired,
                  {QStringLiteral("France"), QStringLiteral("Paris"), QStringLiteral("Peru"), QStringLiteral("Lima"),
                   QStringLiteral("odd")}),
            draft(QString(), ListType::Paired, {QStringLiteral("one"), QStringLiteral("1")}),
        };
        // The Q-and-A lists, including one whose first item starts with "@", are round-tripped
        // only through CSV.
        if (csv) {
            drafts << draft(QStringLiteral("Sums"), ListType::QAndA,
                            {QStringLiteral("2 + 2"), QStringLiteral("4"), S("9 \u00f7 3"), QStringLiteral("3")})
                   << draft(QString(), ListType::QAndA, {QStringLiteral("@x"), QStringLiteral("y")});
        }
        QList<ExportedList> exported;
        QList<QByteArray> records;
        for (const WordList::ListDraft &d : drafts) {
            // Each draft is built and formatted as its stored record. Parsing that record gives
            // the ExportedList, numbered from 1 in order.
            const WordList::BuiltRecord built = WordList::buildEditorRecord(d, {}, {});
            QVERIFY(built.ok());
            records << WordList::formatRecord(built.text);
            exported << ExportedList{int(exported.size()) + 1, WordList::parseRecord(records.last())};
        }
        // Both the CSV file name and the KVTML title are "Group", which plan() must report as the
        // group name.
        const QByteArray bytes = csv ? Csv::document(csvRows(exported)) : kvtml(QStringLiteral("Group"), exported);
        const Source source = readBytes(bytes, QStringLiteral("Group.") + format);
        QCOMPARE(source.error, QString());
        const Plan p = plan(source);
        QCOMPARE(p.problems, QStringList());
        QCOMPARE(p.groupName, QStringLiteral("Group"));
        QList<QByteArray> again;
        for (const PlannedList &list : p.lists)
            again << list.record;
        // The imported plan must give byte-identical records in the same order.
        QCOMPARE(again, records);
    }

    void exportedShapes()
    {
        // parseText reads a tab-separated list: the expected rows below show "~Pets" giving the
        // title Pets and "@@cat" a paired list whose first item is cat.
        const QList<ExportedList> lists = {
            {3, WordList::parseText(QStringLiteral("~Pets\t@@cat\tKatze\tdog"))},
            {4, WordList::parseText(QStringLiteral("one\ttwo"))},
        };
        // A header row comes first, then one row per pair or single item, each with the list
        // number, title and type letter. The lone "dog" and each normal item get an empty Answer.
        QCOMPARE(csvRows(lists), (QList<QStringList>{
                                     {QStringLiteral("List"), QStringLiteral("Title"), QStringLiteral("Type"), QStringLiteral("Item"), QStringLiteral("Answer")},
                                     {QStringLiteral("3"), QStringLiteral("Pets"), QStringLiteral("P"), QStringLiteral("cat"), QStringLiteral("Katze")},
                                     {QStringLiteral("3"), QStringLiteral("Pets"), QStringLiteral("P"), QStringLiteral("dog"), QString()},
                                     {QStringLiteral("4"), QString(), QStringLiteral("N"), QStringLiteral("one"), QString()},
                                     {QStringLiteral("4"), QString(), QStringLiteral("N"), QStringLiteral("two"), QString()},
                                 }));
        // "&" in the group name must be escaped in the title element.
        const QByteArray xml = kvtml(QStringLiteral("Group & Co"), lists);
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                               "<kvtml version=\"2.0\">\n"));
        QVERIFY(xml.contains("<generator>Listwright</generator>"));
        QVERIFY(xml.contains("<title>Group &amp; Co</title>"));
        QVERIFY(xml.contains("<identifier id=\"1\">"));
        QVERIFY(xml.contains("<name>Pets</name>"));
        QVERIFY(xml.contains("<inpractice>true</inpractice>"));
        QVERIFY(xml.contains("<entry id=\"3\"/>"));
        QVERIFY(!xml.contains("<entry id=\"4\""));
        // With only a normal list, no identifier with id 1 is written; the Pets list above causes
        // it.
        QVERIFY(!kvtml(QString(), {lists[1]}).contains("<identifier id=\"1\">"));
    }
};

// Runs the tests without a QApplication, since nothing here needs one.
QTEST_APPLESS_MAIN(TestListInterchange)
#include "tst_listinterchange.moc"
