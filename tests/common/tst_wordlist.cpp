/*
 * Checks the word-list record format and the files that hold it. A record is a 1024-byte block of
 * TAB-separated text with an optional "~title~audio" head and an "@@" (paired) or "@@@" (q&a)
 * marker before the items. parseRecord reads records; buildTrainerRecord and buildEditorRecord
 * make records from a ListDraft, measuring item width with a function the caller passes in. Each
 * name_data slot declares columns and rows, and QtTest runs the slot of the same name once per
 * row, reading them with QFETCH and QTEST. The file tests use a QTemporaryDir and the
 * writeFile/readFile helpers for group files (wordsNNN.dat, whose first record is the group name)
 * and the 50-record student file. They cover reading and writing records, saves, locking, legacy
 * conversion and failures, checking bytes after each step.
 */
#include "common/ansi.h"
#include "common/wordlist.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

using namespace WordList;

namespace {

// The separator used to build the record texts in the rows below. As a QString constant, "+" with
// string literals yields a QString.
const QString T = QStringLiteral("\t");

// One unit per character, so that widths in tests are easy to reason about.
int charWidth(const QString &item)
{
    // With this measure a 276-character item is rejected as too wide in the rows below, while the
    // nine- and ten-character items of joinedItems fit.
    return int(item.size());
}

// Items of at most ten characters whose TAB-joined text is exactly `length` long.
QString joinedItems(int length)
{
    QStringList items;
    int left = length;
    // Each step uses 10 characters: nine 'i's plus the TAB that joins them to the next item. For
    // length 1000, left goes 1000, 990, … 20, 10, which is 99 steps of 891 letters and 99 TABs.
    while (left > 11) {
        items << QString(9, QLatin1Char('i'));
        left -= 10;
    }
    // The remainder becomes the last item: for 1000 it is ten 'j's, so 891 + 99 + 10 = 1000.
    items << QString(left, QLatin1Char('j'));
    return items.join(QLatin1Char('\t'));
}

// Turns TAB-joined text into CRLF lines, the form in which drafts carry their items. A copy is
// taken because QString::replace changes the string in place.
QString lines(const QString &joined)
{
    QString t = joined;
    return t.replace(QLatin1Char('\t'), QLatin1String("\r\n"));
}

// Sets only the four draft fields these tests vary; any other ListDraft fields keep their
// defaults.
ListDraft draft(const QString &title, const QString &items, ListType type, const QString &audio = {})
{
    ListDraft d;
    d.title = title;
    d.itemsText = items;
    d.type = type;
    d.audioName = audio;
    return d;
}

} // namespace

// Each slot pair below is a data table plus a check. The file tests each make their own
// QTemporaryDir, so no state passes from one slot to the next.
class TestWordList : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseOddBytes_data();
    void parseOddBytes();
    void codePageBytes();
    void trainerRecord_data();
    void trainerRecord();
    void editorRecord_data();
    void editorRecord();
    void editorAsksBeforeDroppingTitle();
    void saveRoundTripsBytes();
    void caption_data();
    void caption();
    void groupFileNames_data();
    void groupFileNames();
    void listGroups();
    void readRecordEdges();
    void recordCount_data();
    void recordCount();
    void writeRecordFillsGapWithBlanks();
    void failedSaveKeepsFile();
    void saveOnlyWhatWasLoaded_data();
    void saveOnlyWhatWasLoaded();
    void saveWaitsForTheListLock();
    void ensureCreatesBlankLists();
    void ensureKeepsExistingFile();
    void ensureConvertsLegacyFile();
    void ensureFailureLeavesFiles();
    void clearStudentList();
};

void TestWordList::parse_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("items");

    // "~title~audio", then TAB, then "@@" in front of the first item makes a paired list (type P)
    // with audio.
    QTest::addRow("title, audio, paired")
        << "~Cities~cities.rar" + T + "@@Arizona" + T + "Phoenix" << "Cities" << "cities.rar" << "P"
        << QStringList{"Arizona", "Phoenix"};
    QTest::addRow("title only") << "~Spelling" + T + "cat" << "Spelling" << "" << "N" << QStringList{"cat"};
    // Without a TAB after it, the "~" text is no head, and the whole record is one normal item.
    QTest::addRow("tilde without tab is an item")
        << "~Spelling cat" << "" << "" << "N" << QStringList{"~Spelling cat"};
    // A TAB right after "@@@" still marks q&a, and the empty piece after the marker is not counted
    // as an item.
    QTest::addRow("q&a, tab after marker")
        << "@@@" + T + "8 X 6" + T + "48" << "" << "" << "Q" << QStringList{"8 X 6", "48"};
    // A record of only spaces parses to a normal list with no items.
    QTest::addRow("blank") << QString(1024, ' ') << "" << "" << "N" << QStringList{};
    // Three '@' always read as the q&a marker, so a paired item that starts with '@' cannot be
    // told apart from one.
    QTest::addRow("paired item starting with @ reads as q&a")
        << "@@@home" + T + "house" << "" << "" << "Q" << QStringList{"home", "house"};
    // Padding around the record is stripped, but an empty piece between two TABs stays an item.
    QTest::addRow("padding stripped, empty items kept")
        << "   cat" + T + T + "dog   " << "" << "" << "N" << QStringList{"cat", "", "dog"};
    // A head with nothing after its TAB gives a title and no items.
    QTest::addRow("title part, no items") << "~New List" + T << "New List" << "" << "N" << QStringList{};
    // "~~" means an empty title followed by an audio name.
    QTest::addRow("archive only") << "~~sounds" + T + "cat" << "" << "sounds" << "N" << QStringList{"cat"};
    // An empty head ("~" then TAB) lets the next piece start with "~" and still be read as an
    // item.
    QTest::addRow("empty title part") << "~" + T + "~cat" + T + "dog" << "" << "" << "N"
                                      << QStringList{"~cat", "dog"};
    // The marker with nothing after it sets the type but adds no item.
    QTest::addRow("marker alone") << "~States" + T + "@@" << "States" << "" << "P" << QStringList{};
    // Without a marker, the empty piece right after the head counts as an item.
    QTest::addRow("tab before items without marker is kept")
        << "~T" + T + T + "cat" << "T" << "" << "N" << QStringList{"", "cat"};
}

void TestWordList::parse()
{
    QFETCH(QString, record);
    // Each row goes through formatRecord first, so parsing is checked on a padded 1024-byte record
    // and not on the bare text.
    const ListRecord list = parseRecord(formatRecord(record));
    QTEST(list.title, "title");
    QTEST(list.audioName, "audio");
    QTEST(QString(list.typeLetter()), "type");
    QTEST(list.items, "items");
    // itemCount must agree with the parsed item list in every row.
    QCOMPARE(list.itemCount(), list.items.size());
}

void TestWordList::parseOddBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Odd inputs: all NUL, all 0xFF, bytes with no character in the code page, empty, and head or
    // marker pieces on their own.
    QTest::addRow("NUL record") << QByteArray(1024, '\0');
    QTest::addRow("0xFF record") << QByteArray(1024, '\xff');
    QTest::addRow("bytes without a character") << QByteArray("\x81\t\x8d\t\x8f\t\x90\t\x9d");
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("tilde only") << QByteArray("~");
    QTest::addRow("tilde tab") << QByteArray("~\t");
    QTest::addRow("markers only") << QByteArray("@@@@@@");
}

void TestWordList::parseOddBytes()
{
    QFETCH(QByteArray, bytes);
    const ListRecord list = parseRecord(bytes);
    // Whatever the bytes, the items hold exactly the record's text between the separators.
    QString back = list.items.join(T);
    // Parsing never adds text: the items joined back, in file encoding, are no longer than the
    // input.
    QVERIFY(Ansi::fromText(back).size() <= bytes.size());
    for (const QString &item : list.items)
        QVERIFY(!item.contains(QLatin1Char('\t')));
    captionOfRecord(bytes); // must not crash either
}

void TestWordList::codePageBytes()
{
    // "÷" is one byte (247) in the file; text comes back as the same character.
    QByteArray record = formatRecord(QStringLiteral("@@@12 ÷ 4\t3\t½"));
    // formatRecord always pads the text with spaces to a full 1024-byte record.
    QCOMPARE(record.size(), 1024);
    // The first 14 bytes are "@@@12 " (6), one byte for the division sign, " 4", TAB, "3", TAB,
    // one byte for the half sign, then the first padding space.
    QCOMPARE(record.left(14), QByteArray("@@@12 \xf7 4\t3\t\xbd "));
    const ListRecord list = parseRecord(record);
    QCOMPARE(list.items, (QStringList{QStringLiteral("12 ÷ 4"), "3", QStringLiteral("½")}));
}

void TestWordList::trainerRecord_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected"); // record text, or the message

    // The expected column holds the record text when the status is Ok and the message otherwise,
    // as the check below picks.
    const int ok = int(BuiltRecord::Status::Ok);
    // The title is trimmed, and paired items get "@@" after the head.
    QTest::addRow("paired with title") << " States " << "Ohio\r\nColumbus" << int(ListType::Paired) << ok
                                       << "~States" + T + "@@Ohio" + T + "Columbus";
    QTest::addRow("q&a marker") << "" << "8 X 6\r\n48" << int(ListType::QAndA) << ok << "@@@8 X 6" + T + "48";
    // An empty paired list with no title still keeps its marker.
    QTest::addRow("empty paired, no title")
        << "" << "" << int(ListType::Paired) << ok << QStringLiteral("@@");
    // Blank lines are dropped and each item is trimmed.
    QTest::addRow("empty lines and spaces dropped")
        << "" << "  cat \r\n\r\n\n dog\r\n  " << int(ListType::Normal) << ok << "cat" + T + "dog";
    // The head "~" + 22 + TAB plus 1000 item characters makes exactly 1024: 1 + 22 + 1 + 1000.
    QTest::addRow("title fits at 1022")
        << QString(22, 't') << lines(joinedItems(1000)) << int(ListType::Normal) << ok
        << "~" + QString(22, 't') + T + joinedItems(1000);
    // A 23-character title would make 1025, so the trainer builder drops the title without asking
    // and still reports Ok.
    QTest::addRow("title dropped past 1022")
        << QString(23, 't') << lines(joinedItems(1000)) << int(ListType::Normal) << ok << joinedItems(1000);
    // A TAB inside the title becomes a space so that it cannot split the record.
    QTest::addRow("tab in title")
        << "My" + T + "Words" << "cat" << int(ListType::Normal) << ok << "~My Words" + T + "cat";
    // A first item that starts with "~" gets an empty head in front, so that parsing does not read
    // it as a title.
    QTest::addRow("first item with tilde keeps an empty title part")
        << "" << "~cat\r\ndog" << int(ListType::Normal) << ok << "~" + T + "~cat" + T + "dog";
    // The item number counts editor lines, the blank second line included, so the wide item is
    // number 3.
    QTest::addRow("item too wide")
        << "T" << "cat\r\n\r\n" + QString(276, 'w') << int(ListType::Normal)
        << int(BuiltRecord::Status::ItemTooWide)
        << "Cannot save list: item number 3 '" + QString(276, 'w') + "' is too long to flash.";
    // 5 × 200 + 20 = 1020 characters, plus 5 TABs and the 3-character "@@@" marker, make 1028,
    // which is over the 1024-byte record.
    QTest::addRow("longer than a record")
        << "" << QString(200, 'a') + "\r\n" + QString(200, 'b') + "\r\n" + QString(200, 'c') + "\r\n"
                     + QString(200, 'd') + "\r\n" + QString(200, 'e') + "\r\n" + QString(20, 'f')
        << int(ListType::QAndA) << int(BuiltRecord::Status::TooLong) << recordTooLongMessage();
}

void TestWordList::trainerRecord()
{
    QFETCH(QString, title);
    QFETCH(QString, items);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QString, expected);
    // The trainer builder has no question callback; it decides on its own, as the dropped-title
    // row shows.
    const BuiltRecord built = buildTrainerRecord(draft(title, items, ListType(type)), charWidth);
    QCOMPARE(int(built.status), status);
    QCOMPARE(built.ok() ? built.text : built.message, expected);
}

void TestWordList::editorRecord_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");

    // The audio name is trimmed like the title, and both go in the head as "~title~audio".
    QTest::addRow("title and audio") << "Cities" << " cities.rar " << "Arizona\r\nPhoenix"
                                     << int(ListType::Paired) << "~Cities~cities.rar" + T + "@@Arizona" + T + "Phoenix";
    // Audio without a title keeps an empty title part: "~~snd".
    QTest::addRow("audio without title")
        << "" << "snd" << "cat" << int(ListType::Normal) << "~~snd" + T + "cat";
    // Unlike the trainer builder, which keeps "@@", the editor builder makes an empty paired list
    // a blank record.
    QTest::addRow("empty paired is blank") << "" << "" << "" << int(ListType::Paired) << "";
    // A title alone with no items is blank as well.
    QTest::addRow("titled but empty is blank") << "Words" << "" << "  \r\n" << int(ListType::QAndA) << "";
    QTest::addRow("no head") << "" << "" << "8 X 6\r\n48" << int(ListType::QAndA) << "@@@8 X 6" + T + "48";
    QTest::addRow("first item with tilde keeps an empty title part")
        << "" << "" << "~cat\r\ndog" << int(ListType::Normal) << "~" + T + "~cat" + T + "dog";
    // The marker counts toward the limit: 1 + 20 + 1 + 2 + 1000 = 1024.
    QTest::addRow("head and items at 1022")
        << QString(20, 't') << "" << lines(joinedItems(1000)) << int(ListType::Paired)
        << "~" + QString(20, 't') + T + "@@" + joinedItems(1000);
}

void TestWordList::editorRecord()
{
    QFETCH(QString, title);
    QFETCH(QString, audio);
    QFETCH(QString, items);
    QFETCH(int, type);
    bool asked = false;
    // Every row here fits, so the question callback must never run; it records a call and answers
    // yes.
    const BuiltRecord built = buildEditorRecord(draft(title, items, ListType(type), audio), charWidth,
                                                [&](const QString &) { return asked = true; });
    QVERIFY(built.ok());
    QVERIFY(!asked);
    QTEST(built.text, "expected");
}

void TestWordList::editorAsksBeforeDroppingTitle()
{
    // The marker counts: title 21 + marker 2 + items 1000 would not fit the record.
    const ListDraft d = draft(QString(21, 't'), lines(joinedItems(1000)), ListType::Paired, QString());
    QString question;
    // Answering no gives Declined and keeps the question text for the check below.
    BuiltRecord built = buildEditorRecord(d, charWidth, [&](const QString &q) {
        question = q;
        return false;
    });
    QCOMPARE(built.status, BuiltRecord::Status::Declined);
    QCOMPARE(question, QLatin1String(kTitleTooLongQuestion));

    // Answering yes drops the whole head and leaves marker plus items, 1002 characters.
    built = buildEditorRecord(d, charWidth, [](const QString &) { return true; });
    QVERIFY(built.ok());
    QCOMPARE(built.text, "@@" + joinedItems(1000));

    const BuiltRecord wide =
        buildEditorRecord(draft("T", "@cat\r\n" + QString(276, 'w'), ListType::Paired), charWidth, {});
    QCOMPARE(wide.status, BuiltRecord::Status::ItemTooWide);
    QCOMPARE(wide.message, itemTooWideMessage(2, QString(276, 'w')));
}

void TestWordList::saveRoundTripsBytes()
{
    QTemporaryDir dir;
    const QString group = dir.filePath("words101.dat");
    // The group file starts with only its name record.
    writeFile(group, groupNameRecord("Geography"));

    // Listwright's save of the paired list with audio, then Drillo's save of a paired list.
    SaveResult saved = saveGroupList(group, 3, draft("Cities", "Arizona\r\nPhoenix", ListType::Paired, "cities.rar"),
                                     charWidth, {});
    QVERIFY(saved.saved());
    const QByteArray bytes = readFile(group);
    // Writing record 3 into a one-record file gives three records: name, blank gap, list.
    QCOMPARE(bytes.size(), 3 * 1024);
    QCOMPARE(bytes.mid(1024, 1024), blankRecord()); // the gap is a blank list
    QCOMPARE(bytes.mid(2048), formatRecord("~Cities~cities.rar" + T + "@@Arizona" + T + "Phoenix"));
    // recordNumber(101, 2) gives 3, the record just written: in a group file list n sits at record
    // n + 1.
    const ListRead read = readList(group, recordNumber(101, 2));
    QVERIFY(read.ok);
    QCOMPARE(read.list.title, "Cities");
    QCOMPARE(read.list.audioName, "cities.rar");
    QCOMPARE(read.list.editorText(), "Arizona\r\nPhoenix");

    // The student file must exist before saveStudentList writes to it.
    QVERIFY(ensureStudentListFile(dir.path()).ok());
    saved = saveStudentList(dir.path(), 4, draft("States", "Ohio\r\nColumbus", ListType::Paired), charWidth);
    QVERIFY(saved.saved());
    const QByteArray student = readFile(dir.filePath("KLXW.DAT"));
    // The student file keeps its 50 records; list 4 sits at record 4, offset 3 × 1024.
    QCOMPARE(student.size(), 50 * 1024);
    QCOMPARE(student.mid(3 * 1024, 1024), formatRecord("~States" + T + "@@Ohio" + T + "Columbus"));
    // Records 1 to 3 stay all spaces.
    QCOMPARE(student.left(3 * 1024), QByteArray(3 * 1024, ' '));

    // Group number 0 makes listFilePath use the student folder. Reading list 4 back and rebuilding
    // it with the trainer builder must give the same bytes.
    const ListRecord back = readList(listFilePath(0, dir.path(), QString()), recordNumber(0, 4)).list;
    QCOMPARE(formatRecord(buildTrainerRecord(draft(back.title, back.editorText(), back.type), charWidth).text),
             student.mid(3 * 1024, 1024));
}

void TestWordList::caption_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("plain");  // Listwright
    QTest::addColumn<QString>("marked"); // Drillo

    // Untitled lists show their first items joined with ", ", and " ..." always follows, even when
    // all items are shown; text(4, …) puts "4. " in front.
    QTest::addRow("untitled") << "cat" + T + "dog" << true << "4. cat, dog ..." << "4. cat, dog ...";
    // A titled list shows only its title; in these rows the marked form adds " *" to paired and
    // q&a lists only.
    QTest::addRow("titled paired") << "~States" + T + "@@Ohio" + T + "Columbus" << true << "4. States"
                                   << "4. States *";
    // The title ends at the second "~", so the audio name never appears.
    QTest::addRow("title cut at archive") << "~Cities~cities.rar" + T + "@@Arizona" + T + "Phoenix" << true
                                          << "4. Cities" << "4. Cities *";
    // The first piece, which holds the marker, and the empty piece are both skipped; the first
    // three non-empty items remain: 48, 7 X 7, 49.
    QTest::addRow("three of many, marker piece skipped")
        << "@@@8 X 6" + T + "48" + T + T + "7 X 7" + T + "49" + T + "2 X 2" << true << "4. 48, 7 X 7, 49 ..."
        << "4. 48, 7 X 7, 49 * ...";
    QTest::addRow("archive without title") << "~~snd" + T + "cat" << true << "4. cat ..." << "4. cat ...";
    // A blank record is not listed, so its text is not checked.
    QTest::addRow("blank") << "   " << false << "" << "";
}

void TestWordList::caption()
{
    QFETCH(QString, record);
    QFETCH(bool, listed);
    const Caption c = captionOfRecord(formatRecord(record));
    QCOMPARE(c.listed, listed);
    if (listed) {
        QTEST(c.text(4, false), "plain");
        QTEST(c.text(4, true), "marked");
    }
}

void TestWordList::groupFileNames_data()
{
    // A group file name is "words", three digits and ".dat" in any letter case; 0 means the name
    // is no group file, so "000" is rejected too.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("group");
    QTest::addRow("group 1") << "words001.dat" << 1;
    QTest::addRow("upper case") << "WORDS102.DAT" << 102;
    QTest::addRow("999") << "words999.dat" << 999;
    QTest::addRow("000") << "words000.dat" << 0;
    QTest::addRow("letters") << "wordsabc.dat" << 0;
    QTest::addRow("digits then letters") << "words1ab.dat" << 0;
    QTest::addRow("sign") << "words-01.dat" << 0;
    QTest::addRow("other extension") << "words001.txt" << 0;
    QTest::addRow("student file") << "KLXW.DAT" << 0;
}

void TestWordList::groupFileNames()
{
    QFETCH(QString, name);
    QTEST(groupNumberOfFileName(name), "group");
}

void TestWordList::listGroups()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("words001.dat"), groupNameRecord(QStringLiteral("Starter ÷ Lists")));
    writeFile(dir.filePath("WORDS102.DAT"), groupNameRecord("Science"));
    writeFile(dir.filePath("words000.dat"), groupNameRecord("Zero"));
    writeFile(dir.filePath("wordsabc.dat"), groupNameRecord("Letters"));
    // A file shorter than one record still gives its bytes as the group name.
    writeFile(dir.filePath("words103.dat"), QByteArray("Short")); // partial first record
    // An empty group file is listed with an empty name.
    writeFile(dir.filePath("words104.dat"), QByteArray());
    writeFile(dir.filePath("notes.txt"), "x");
    // A folder with a group-file name is skipped.
    QVERIFY(QDir(dir.path()).mkdir("words105.dat")); // a folder is no group file

    const QList<GroupEntry> groups = WordList::listGroups(dir.path());
    QStringList seen;
    for (const GroupEntry &g : groups)
        seen << QString::number(g.number) + "=" + g.name;
    // Groups 0 and "abc" are left out, and the expected order is 102, 1, 103, 104, which is not
    // group-number order.
    QCOMPARE(seen, (QStringList{"102=Science", QStringLiteral("1=Starter ÷ Lists"), "103=Short", "104="}));
    // The reader finds a group file whatever its letter case.
    QCOMPARE(groupFileName(7), QStringLiteral("words007.dat"));
    // For a group above 0 the third argument is the group folder, and the existing upper-case file
    // is returned rather than the name groupFileName would make.
    QCOMPARE(listFilePath(102, QString(), dir.path()), dir.filePath("WORDS102.DAT"));
    // In the student file list n is record n.
    QCOMPARE(recordNumber(0, 3), 3);
    // In a group file list n is record n + 1, behind the name record.
    QCOMPARE(recordNumber(102, 3), 4);
}

void TestWordList::readRecordEdges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("words001.dat");
    // One full record followed by 7 bytes of a second one.
    writeFile(path, formatRecord("Group") + QByteArray("cat\tdog"));

    RecordRead r = readRecord(path, 2); // trailing partial record, padded
    QVERIFY(r.ok);
    // The partial record is padded with spaces to 1024 bytes.
    QCOMPARE(r.record, formatRecord("cat\tdog"));
    r = readRecord(path, 9); // past the end: blank
    QVERIFY(r.ok);
    QVERIFY(isBlank(r.record));

    // A missing file fails with error text but still returns a blank record.
    r = readRecord(dir.filePath("missing.dat"), 1);
    QVERIFY(!r.ok);
    QVERIFY(!r.errorText.isEmpty());
    QCOMPARE(r.record, blankRecord());
    QVERIFY(!readRecord(dir.path(), 1).ok); // a folder

    // Reads every record from record 2 onward.
    const RecordsRead all = readRecords(path, 2);
    QVERIFY(all.ok);
    QCOMPARE(all.records.size(), 0); // 7 bytes past 1024 round down to one record
    writeFile(path, formatRecord("Group") + formatRecord("a") + QByteArray(600, 'b'));
    const RecordsRead more = readRecords(path, 2);
    // 2048 + 600 = 2648 bytes count as three records (see recordCount), giving records 2 and 3.
    QCOMPARE(more.records.size(), 2);
    // The partial last record is padded: 1024 − 600 = 424 spaces.
    QCOMPARE(more.records[1], QByteArray(600, 'b') + QByteArray(424, ' '));

    // A huge (sparse) file: a whole-file read stops where list numbers end.
    const QString huge = dir.filePath("words102.dat");
    {
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 2^36 bytes is 2^26 records; the resize makes a sparse, NUL-filled file.
        QVERIFY(f.resize(qint64(1) << 36));
    }
    // Reading the whole file stops at kMaxListNumber records instead of loading all 2^26.
    QCOMPARE(readRecords(huge, 2).records.size(), kMaxListNumber);
    // The last record inside the file can still be read on its own.
    QVERIFY(readRecord(huge, (qint64(1) << 26) - 1).ok);
    // The largest possible record number must not overflow the offset; it reads as blank.
    QVERIFY(isBlank(readRecord(huge, std::numeric_limits<qint64>::max()).record));
    // A NUL-filled record from the resized file parses to exactly one item.
    QVERIFY(parseRecord(readRecord(huge, 5).record).itemCount() == 1);
}

void TestWordList::recordCount_data()
{
    // Rows fit (length + 512) / 1024, which rounds half a record up: 511 → 0, 512 → 1, 1535 → 2047
    // / 1024 = 1, 2^40 → 2^30.
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("records");
    QTest::addRow("empty") << qint64(0) << qint64(0);
    QTest::addRow("short") << qint64(511) << qint64(0);
    QTest::addRow("half") << qint64(512) << qint64(1);
    QTest::addRow("one") << qint64(1024) << qint64(1);
    QTest::addRow("one and a bit") << qint64(1535) << qint64(1);
    QTest::addRow("huge") << (qint64(1) << 40) << (qint64(1) << 30);
}

void TestWordList::recordCount()
{
    QFETCH(qint64, length);
    QTEST(WordList::recordCount(length), "records");
}

void TestWordList::writeRecordFillsGapWithBlanks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("words101.dat");
    // A 4-byte file, shorter than one record.
    writeFile(path, QByteArray("Name"));
    QVERIFY(writeRecord(path, 3, "x").ok);
    // Writing record 3 pads the short first record and the gap with spaces (4 + 2044 = 2048) and
    // pads "x" to a full record.
    QCOMPARE(readFile(path), QByteArray("Name") + QByteArray(2044, ' ') + formatRecord("x"));
    // A record number of 2^40 is refused instead of growing the file.
    QVERIFY(!writeRecord(path, qint64(1) << 40, "x").ok); // far past any list number
    // Rewriting record 1 in place leaves the size and the later records as they were.
    QVERIFY(writeRecord(path, 1, formatRecord("Renamed")).ok); // in place, rest kept
    QCOMPARE(readFile(path).size(), 3 * 1024);
    QCOMPARE(readFile(path).mid(2048), formatRecord("x"));
}

void TestWordList::failedSaveKeepsFile()
{
    QTemporaryDir dir;
    // A folder in place of the list file cannot be written.
    QVERIFY(QDir(dir.path()).mkdir("KLXW.DAT"));
    // A folder in place of the student file makes the save fail with the general message plus
    // error detail.
    const SaveResult r = saveStudentList(dir.path(), 1, draft("T", "cat", ListType::Normal), charWidth);
    QCOMPARE(r.status, SaveResult::Status::Failed);
    QCOMPARE(r.message, QLatin1String(kProblemSavingList));
    QVERIFY(!r.errorText.isEmpty());

    const QString group = dir.filePath("words101.dat");
    writeFile(group, groupNameRecord("G"));
    // A 300-character item is refused before any write, so the group file is not even extended to
    // record 2.
    const SaveResult wide = saveGroupList(group, 2, draft("", QString(300, 'w'), ListType::Normal), charWidth, {});
    QCOMPARE(wide.status, SaveResult::Status::Refused);
    QCOMPARE(readFile(group), groupNameRecord("G"));
}

// Two computers signed in as one student: a save writes list n only while the file still
// holds what this editor loaded (a blank record for a new list).
void TestWordList::saveOnlyWhatWasLoaded_data()
{
    // The bytes this editor read for list 2 when it opened the list.
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<QByteArray>("elsewhere"); // list 2 as the other computer left it
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QByteArray blank = blankRecord();
    const QByteArray mine = formatRecord("~Mine\tcat");
    const QByteArray theirs = formatRecord("~Theirs\tdog");
    // Saved only when list 2 on disk still matches what was loaded; otherwise Changed, with a
    // message naming the list.
    QTest::addRow("new list, number still free") << blank << blank << int(SaveResult::Status::Saved) << "";
    // A blank loaded record means a new list, so another list now in that place is reported as
    // taken.
    QTest::addRow("new list, number taken meanwhile")
        << blank << theirs << int(SaveResult::Status::Changed) << listTakenMessage(2);
    QTest::addRow("edited list unchanged") << mine << mine << int(SaveResult::Status::Saved) << "";
    QTest::addRow("edited list changed meanwhile")
        << mine << theirs << int(SaveResult::Status::Changed) << listChangedMessage(2);
    // Clearing the list elsewhere also counts as a change.
    QTest::addRow("edited list cleared meanwhile")
        << mine << blank << int(SaveResult::Status::Changed) << listChangedMessage(2);
}

void TestWordList::saveOnlyWhatWasLoaded()
{
    QFETCH(QByteArray, loaded);
    QFETCH(QByteArray, elsewhere);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("KLXW.DAT");
    // Record 1 holds "one", record 2 holds list 2 as left elsewhere, and 48 blank records bring
    // the file to 50.
    QVERIFY(writeFile(path, formatRecord("one") + elsewhere + QByteArray(48 * 1024, ' ')));
    const QByteArray before = readFile(path);

    const SaveResult r =
        saveStudentListIfUnchanged(dir.path(), 2, draft("New", "bird", ListType::Normal), charWidth, loaded);
    QCOMPARE(int(r.status), status);
    QCOMPARE(r.message, message);
    // A save changes only record 2; any refusal leaves the whole file byte for byte as before.
    if (r.status == SaveResult::Status::Saved)
        QCOMPARE(readFile(path).mid(1024, 1024), formatRecord("~New\tbird"));
    else
        QCOMPARE(readFile(path), before);
    // The lock file is gone after every outcome.
    QVERIFY(!QFile::exists(studentListLockPath(dir.path())));
}

void TestWordList::saveWaitsForTheListLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("KLXW.DAT");
    QVERIFY(writeFile(path, QByteArray(50 * 1024, ' ')));
    // Another computer is saving: its lock is held for longer than this save waits.
    const FileLock other(studentListLockPath(dir.path()), path, QStringLiteral("busy"), {});
    QVERIFY(other.locked());
    int waited = 0;
    // The callback only adds up the milliseconds it is given; the total is checked to be 50 below.
    const FileLock::Wait wait{50, 10, [&waited](int ms) { waited += ms; }};
    const SaveResult r =
        saveStudentListIfUnchanged(dir.path(), 1, draft("T", "cat", ListType::Normal), charWidth, blankRecord(), wait);
    // Failing to get the lock fails the save, with a reason at the end of the error text.
    QCOMPARE(r.status, SaveResult::Status::Failed);
    QCOMPARE(r.message, QLatin1String(kProblemSavingList));
    QVERIFY2(r.errorText.endsWith(QStringLiteral("the lists are being saved on another computer; try again in a moment")),
             qPrintable(r.errorText));
    QCOMPARE(waited, 50);
    // Nothing was written while the lock was held.
    QCOMPARE(readFile(path), QByteArray(50 * 1024, ' '));
}

void TestWordList::ensureCreatesBlankLists()
{
    QTemporaryDir dir;
    // With no file present, a student file of 50 blank records is created.
    const EnsureResult r = ensureStudentListFile(dir.path());
    QVERIFY(r.ok());
    QCOMPARE(readFile(dir.filePath("KLXW.DAT")), QByteArray(50 * 1024, ' '));
    const RecordsRead all = readRecords(listFilePath(0, dir.path(), QString()), 1);
    // Reading from record 1 gives all 50 records.
    QCOMPARE(all.records.size(), 50);
}

void TestWordList::ensureKeepsExistingFile()
{
    QTemporaryDir dir;
    // A list file in lower case is found and kept.
    writeFile(dir.filePath("klxw.dat"), formatRecord("cat"));
    writeFile(dir.filePath("WORDS"), QByteArray(900, 'x'));
    // With a list file present, the legacy "WORDS" file is neither converted nor removed.
    QVERIFY(ensureStudentListFile(dir.path()).ok());
    QCOMPARE(readFile(dir.filePath("klxw.dat")), formatRecord("cat"));
    QVERIFY(QFile::exists(dir.filePath("WORDS")));
    QVERIFY(!QFile::exists(dir.filePath("KLXW.DAT")));
}

void TestWordList::ensureConvertsLegacyFile()
{
    QTemporaryDir dir;
    // Two lists of the legacy layout (25 fields of 36 bytes), the second with a gap,
    // and a cut-off third record; the rest of the 50 are missing.
    auto field = [](const QByteArray &text) { return text + QByteArray(36 - text.size(), ' '); };
    // List 1 of the legacy layout: fields "cat", " dog" and one single-byte character, then 22
    // blank fields, 25 in all.
    QByteArray legacy = field("cat") + field(" dog") + field("\xf7") + QByteArray(22 * 36, ' ');
    // List 2: an empty field, "sun", then 23 blank fields.
    legacy += field("") + field("sun") + QByteArray(23 * 36, ' ');
    // A third list cut off after 10 bytes.
    legacy += field("moon").left(10);
    writeFile(dir.filePath("words"), legacy);

    QVERIFY(ensureStudentListFile(dir.path()).ok());
    // After conversion both the legacy file and the temporary file are gone.
    QVERIFY(!QFile::exists(dir.filePath("words")));
    QVERIFY(!QFile::exists(dir.filePath("TEMP.dat")));
    const QByteArray lists = readFile(dir.filePath("KLXW.DAT"));
    QCOMPARE(lists.size(), 50 * 1024);
    // Fields are joined by TAB with padding dropped but the leading space of " dog" kept, and the
    // bytes are decoded through Ansi::toText.
    QCOMPARE(lists.left(1024), formatRecord(Ansi::toText("cat\t dog\t\xf7")));
    // The empty field is dropped, leaving "sun" as the only item.
    QCOMPARE(lists.mid(1024, 1024), formatRecord("sun"));
    // The cut-off third list is still converted.
    QCOMPARE(lists.mid(2048, 1024), formatRecord("moon"));
    // Lists 4 to 50 are blank.
    QCOMPARE(lists.mid(3072), QByteArray(47 * 1024, ' '));
}

void TestWordList::ensureFailureLeavesFiles()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("WORDS"), QByteArray(900, 'x'));
    // "TEMP.dat" cannot be written while a folder holds its name.
    QVERIFY(QDir(dir.path()).mkdir("TEMP.dat"));
    EnsureResult r = ensureStudentListFile(dir.path());
    QCOMPARE(r.status, EnsureResult::Status::ConversionFailed);
    // The message starts with the fixed conversion error text and has detail added after it.
    QVERIFY(r.message.startsWith(QLatin1String(kConversionError)));
    QVERIFY(r.message.size() > int(strlen(kConversionError)));
    // The legacy file is untouched and no list file is left behind.
    QCOMPARE(readFile(dir.filePath("WORDS")), QByteArray(900, 'x'));
    QVERIFY(!QFile::exists(dir.filePath("KLXW.DAT")));

    QTemporaryDir missing;
    const QString gone = missing.filePath("no-such-folder");
    // A folder that does not exist gives CreateFailed with the general saving message.
    r = ensureStudentListFile(gone);
    QCOMPARE(r.status, EnsureResult::Status::CreateFailed);
    QCOMPARE(r.message, QLatin1String(kProblemSavingLists));
}

void TestWordList::clearStudentList()
{
    QTemporaryDir dir;
    QVERIFY(ensureStudentListFile(dir.path()).ok());
    // Lists 2 and 3 are saved so the test can check that clearing one leaves its neighbour alone.
    QVERIFY(saveStudentList(dir.path(), 2, draft("", "cat", ListType::Normal), charWidth).saved());
    QVERIFY(saveStudentList(dir.path(), 3, draft("", "dog", ListType::Normal), charWidth).saved());
    QVERIFY(WordList::clearStudentList(dir.path(), 2).ok);
    const QByteArray lists = readFile(dir.filePath("KLXW.DAT"));
    QCOMPARE(lists.size(), 50 * 1024);
    // List 2 is blank again, the file keeps 50 records, and list 3 is unchanged.
    QCOMPARE(lists.mid(1024, 1024), blankRecord());
    QCOMPARE(lists.mid(2048, 1024), formatRecord("dog"));
    // List 51 is past the 50 records of the student file, so clearing it fails.
    QVERIFY(!WordList::clearStudentList(dir.path(), 51).ok);
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
