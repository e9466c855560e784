#include "common/listinterchange.h"

#include "common/ansi.h"
#include "common/csv.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>

namespace drill {

namespace ListInterchange {

namespace {

using WordList::ListType;

// Errors: nothing can be imported.
constexpr char kTooLarge[] = "The file is larger than 50 MB.";
constexpr char kEmpty[] = "The file is empty.";
constexpr char kNotText[] = "This is not a text or KVTML file.";
constexpr char kCannotOpen[] = "The file cannot be opened: %1";
constexpr char kNotXml[] = "The file is not valid XML: %1 (line %2)";
constexpr char kNotKvtml[] = "The file is XML but not a KVTML vocabulary file.";
constexpr char kKvtmlVersion[] = "KVTML version %1 is not supported; only 2.0 is.";
constexpr char kKvtmlNoVersion[] = "The KVTML file states no version; only version 2.0 is supported.";
constexpr char kNotTable[] = "The file cannot be read: %1.";
constexpr char kNoItems[] = "The file holds no items to import.";

// Problems of the reader: something was skipped, the rest is imported.
constexpr char kTwoLanguages[] = "Only the first two languages are imported.";
constexpr char kMissingEntry[] = "Lesson '%1' names entry %2, which the file does not have.";
constexpr char kOutsideLessonsOne[] = "1 entry is in no lesson; it makes the list \"%1\".";
constexpr char kOutsideLessons[] = "%1 entries are in no lesson; they make the list \"%2\".";
constexpr char kExtraColumns[] = "Line %1 has %2 columns; only the first two are used.";
constexpr char kRowNoAnswer[] = "Line %1 has no answer; skipped.";
constexpr char kRowNoQuestion[] = "Line %1 has no question; skipped.";
constexpr char kMoreRows[] = "... and %1 more rows like it.";
constexpr char kMoreEntries[] = "... and %1 more entries like it.";

// Problems of the plan, each beginning with the list ("Animals" or List 3).
constexpr char kCannotStore[] = "%1: item %2 \"%3\" has characters the lists cannot store (%4).";
constexpr char kTooWide[] = "%1: item %2 \"%3\" is too wide to flash.";
constexpr char kPairSkipped[] = " Its pair is skipped too.";
constexpr char kItemNoAnswer[] = "%1: item %2 \"%3\" has no answer; skipped.";
constexpr char kItemNoQuestion[] = "%1: item %2 \"%3\" has no question; skipped.";
constexpr char kItemTooLong[] = "%1: item %2 \"%3\" is too long for a list.";
constexpr char kPairTooLong[] = "%1: items %2 and %3 (\"%4\" and \"%5\") are too long for one list.";
constexpr char kCannotLead[] =
    "%1: item %2 \"%3\" cannot begin a list: the \"@\" it begins with would be read as the list's type.";
constexpr char kUntitledList[] = "List %1";
constexpr char kTitleStored[] = "List title \"%1\" is stored as \"%2\".";

// Lines of one kind shown before the rest are only counted.
constexpr int kMaxLinesOfAKind = 20;
// Delimiter detection looks at this many records of the start of the file.
constexpr int kSniffRecords = 20;
constexpr qsizetype kSniffChars = 64 * 1024;
// A nested lesson's title ("Outer / Inner") is not built past this length: titles are cut
// to the title box when planned anyway.
constexpr qsizetype kMaxComposedTitle = 256;
// A group name taken from a file is cut to this length.
constexpr qsizetype kMaxGroupName = 40;
// Items shown in problem lines are cut to this length.
constexpr qsizetype kShownItemMax = 60;

constexpr QChar kTab = u'\t';
constexpr char16_t kByteOrderMark = 0xFEFF;

// The heading of the package's own CSV export.
const QStringList &exportHeading()
{
    static const QStringList heading = {QStringLiteral("List"), QStringLiteral("Title"), QStringLiteral("Type"),
                                        QStringLiteral("Item"), QStringLiteral("Answer")};
    return heading;
}

constexpr char kGenerator[] = "Listwright";
constexpr char kKvtmlDoctype[] =
    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">";

// Problem lines of one kind: the first twenty are kept, the rest only counted and told
// in one closing line.
class LimitedLines
{
public:
    explicit LimitedLines(const char *moreText) : m_moreText(moreText) {}

    void add(const QString &line)
    {
        if (m_lines.size() < kMaxLinesOfAKind)
            m_lines.append(line);
        else
            ++m_more;
    }

    void appendTo(QStringList &problems) const
    {
        problems += m_lines;
        if (m_more > 0)
            problems.append(QString::fromLatin1(m_moreText).arg(m_more));
    }

private:
    const char *m_moreText;
    QStringList m_lines;
    int m_more = 0;
};

Source failed(Source source, const QString &error)
{
    source.error = error;
    source.lists.clear();
    return source;
}

// ---- Telling the content apart ------------------------------------------------------

// NUL bytes, or more than a quarter of the bytes control characters other than the
// white space of text (TAB, line feed, vertical tab, form feed, carriage return).
bool looksBinary(QByteArrayView bytes)
{
    qsizetype controls = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            return true;
        if (b < 0x20 && (b < 0x09 || b > 0x0D))
            ++controls;
    }
    return controls * 4 > bytes.size();
}

bool startsWithCaseless(QByteArrayView bytes, QByteArrayView prefix)
{
    if (bytes.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (QChar::toLower(char16_t(static_cast<unsigned char>(bytes[i]))) != char16_t(prefix[i]))
            return false;
    return true;
}

// XML by its name (".kvtml", ".xml") or by how it begins (an XML declaration, a document
// type or comment, or the KVTML root), after a byte-order mark and white space. A text
// list whose first item merely begins with "<" stays a text list.
bool isXml(QByteArrayView bytes, const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
        return true;
    QByteArrayView rest = bytes;
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    while (!rest.isEmpty() && (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\r' || rest[0] == '\n'))
        rest = rest.sliced(1);
    return rest.startsWith("<?xml") || rest.startsWith("<!") || startsWithCaseless(rest, "<kvtml");
}

// ---- KVTML ---------------------------------------------------------------------------

struct KvtmlLesson
{
    int parent = -1; // index of the enclosing lesson, -1 at the top
    QString name;
    QStringList entryIds;
};

struct KvtmlDocument
{
    QString title;
    QStringList identifierIds;              // in file order
    QList<QHash<QString, QString>> entries; // translation id -> text, in file order
    QHash<QString, int> entryIndex;         // entry id -> index (the first entry of an id)
    QList<KvtmlLesson> lessons;             // in document order: an outer lesson before its inner ones
};

QString elementText(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::SkipChildElements);
}

void readInformation(QXmlStreamReader &xml, KvtmlDocument &doc)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"title")
            doc.title = elementText(xml);
        else
            xml.skipCurrentElement();
    }
}

void readIdentifiers(QXmlStreamReader &xml, KvtmlDocument &doc)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"identifier")
            doc.identifierIds.append(xml.attributes().value(QLatin1String("id")).toString());
        xml.skipCurrentElement();
    }
}

void readEntry(QXmlStreamReader &xml, KvtmlDocument &doc)
{
    const QString id = xml.attributes().value(QLatin1String("id")).toString();
    QHash<QString, QString> translations;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"translation") {
            xml.skipCurrentElement();
            continue;
        }
        const QString translationId = xml.attributes().value(QLatin1String("id")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"text")
                translations.insert(translationId, elementText(xml));
            else
                xml.skipCurrentElement();
        }
    }
    if (!doc.entryIndex.contains(id))
        doc.entryIndex.insert(id, int(doc.entries.size()));
    doc.entries.append(translations);
}

void readEntries(QXmlStreamReader &xml, KvtmlDocument &doc)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"entry")
            readEntry(xml, doc);
        else
            xml.skipCurrentElement();
    }
}

// Lessons are containers inside containers; they are read with a stack of the open ones
// rather than by recursion, so no nesting depth runs the stack out.
void readLessons(QXmlStreamReader &xml, KvtmlDocument &doc)
{
    QList<int> open;
    for (;;) {
        if (!xml.readNextStartElement()) {
            if (xml.hasError() || open.isEmpty())
                return;
            open.removeLast();
            continue;
        }
        if (xml.name() == u"container") {
            KvtmlLesson lesson;
            lesson.parent = open.isEmpty() ? -1 : open.last();
            doc.lessons.append(lesson);
            open.append(int(doc.lessons.size() - 1));
        } else if (!open.isEmpty() && xml.name() == u"name") {
            doc.lessons[open.last()].name = elementText(xml);
        } else if (!open.isEmpty() && xml.name() == u"entry") {
            doc.lessons[open.last()].entryIds.append(xml.attributes().value(QLatin1String("id")).toString());
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
}

QString notXml(const QXmlStreamReader &xml)
{
    return QString::fromLatin1(kNotXml).arg(xml.errorString(), QString::number(xml.lineNumber()));
}

// Full lesson titles: the names of the enclosing lessons and its own, empty names left out.
QStringList lessonTitles(const KvtmlDocument &doc)
{
    QStringList titles;
    titles.reserve(doc.lessons.size());
    for (const KvtmlLesson &lesson : doc.lessons) {
        const QString outer = lesson.parent >= 0 ? titles[lesson.parent] : QString();
        const QString name = lesson.name.trimmed();
        QString title = outer.isEmpty() ? name : name.isEmpty() ? outer : outer + QStringLiteral(" / ") + name;
        if (title.size() > kMaxComposedTitle)
            title.truncate(kMaxComposedTitle);
        titles.append(title);
    }
    return titles;
}

Source readKvtml(QByteArrayView bytes, Source source)
{
    source.format = Format::Kvtml;
    QXmlStreamReader xml(bytes.toByteArray());
    if (!xml.readNextStartElement())
        return failed(source, xml.hasError() ? notXml(xml) : QString::fromLatin1(kNotKvtml));
    if (xml.name() != u"kvtml")
        return failed(source, QLatin1String(kNotKvtml));
    const QString version = xml.attributes().value(QLatin1String("version")).toString().trimmed();
    if (version.isEmpty())
        return failed(source, QLatin1String(kKvtmlNoVersion));
    if (version != QLatin1String("2.0") && version != QLatin1String("2"))
        return failed(source, QString::fromLatin1(kKvtmlVersion).arg(version));

    KvtmlDocument doc;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"information")
            readInformation(xml, doc);
        else if (xml.name() == u"identifiers")
            readIdentifiers(xml, doc);
        else if (xml.name() == u"entries")
            readEntries(xml, doc);
        else if (xml.name() == u"lessons")
            readLessons(xml, doc);
        else
            xml.skipCurrentElement();
    }
    // Whatever follows the root must still be well-formed.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        return failed(source, notXml(xml));

    if (!doc.title.trimmed().isEmpty())
        source.title = doc.title.trimmed();

    // The first two languages are the question and the answer; a file without
    // identifiers uses translations 0 and 1.
    const QString questionId = doc.identifierIds.value(0, QStringLiteral("0"));
    QString answerId = doc.identifierIds.value(1, QStringLiteral("1"));
    if (doc.identifierIds.size() < 2 && answerId == questionId)
        answerId.clear();
    if (doc.identifierIds.size() > 2)
        source.problems.append(QLatin1String(kTwoLanguages));

    QList<QStringList> rows;
    rows.reserve(doc.entries.size());
    for (const QHash<QString, QString> &entry : doc.entries) {
        const QString answer = answerId.isEmpty() ? QString() : entry.value(answerId);
        if (answer.trimmed().isEmpty()) {
            rows.append(QStringList{entry.value(questionId)});
        } else {
            rows.append(QStringList{entry.value(questionId), answer});
            source.columns = 2;
        }
    }

    QList<bool> inLesson(rows.size(), false);
    LimitedLines missing(kMoreEntries);
    const QStringList titles = lessonTitles(doc);
    for (qsizetype l = 0; l < doc.lessons.size(); ++l) {
        SourceList list;
        list.title = titles[l];
        for (const QString &id : doc.lessons[l].entryIds) {
            const int index = doc.entryIndex.value(id, -1);
            if (index < 0) {
                missing.add(QString::fromLatin1(kMissingEntry).arg(titles[l], id));
                continue;
            }
            list.rows.append(rows[index]);
            inLesson[index] = true;
        }
        if (!list.rows.isEmpty())
            source.lists.append(list);
    }
    missing.appendTo(source.problems);

    SourceList rest;
    rest.title = source.title;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!inLesson[i])
            rest.rows.append(rows[i]);
    if (!rest.rows.isEmpty()) {
        if (!doc.lessons.isEmpty()) {
            source.problems.append(rest.rows.size() == 1
                                       ? QString::fromLatin1(kOutsideLessonsOne).arg(rest.title)
                                       : QString::fromLatin1(kOutsideLessons)
                                             .arg(QString::number(rest.rows.size()), rest.title));
        }
        source.lists.append(rest);
    }
    if (source.lists.isEmpty())
        return failed(source, QLatin1String(kNoItems));
    return source;
}

// ---- Text, CSV and TSV ----------------------------------------------------------------

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// How often the delimiter occurs outside quoted fields in each of the first records that
// hold anything, a quote opening a field only at its start, as the reader takes it.
QList<int> delimiterCounts(QStringView text, QChar delimiter)
{
    QList<int> counts;
    const qsizetype size = std::min(text.size(), kSniffChars);
    qsizetype i = !text.isEmpty() && text[0] == QChar(kByteOrderMark) ? 1 : 0;
    int count = 0;
    bool blank = true;
    bool fieldStart = true;
    bool quoted = false;
    for (; i < size && counts.size() < kSniffRecords; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < size && text[i + 1] == u'"')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (isLineBreak(c)) {
            if (!blank)
                counts.append(count);
            count = 0;
            blank = true;
            fieldStart = true;
            continue;
        }
        if (c == delimiter) {
            ++count;
            fieldStart = true;
        } else {
            if (c == u'"' && fieldStart)
                quoted = true;
            fieldStart = false;
        }
        if (!c.isSpace())
            blank = false;
    }
    if (!blank && counts.size() < kSniffRecords)
        counts.append(count);
    return counts;
}

// The delimiter whose count is the same in the most records (the count that most records
// share must be above zero). On a tie TAB wins over semicolon and semicolon over comma: a
// file whose lines hold as many semicolons as commas is most likely semicolon-separated
// with decimal commas. A null QChar: no delimiter (one item a line).
QChar detectDelimiter(QStringView text)
{
    QChar best;
    double bestShare = 0;
    for (const QChar candidate : {QChar(u'\t'), QChar(u';'), QChar(u',')}) {
        const QList<int> counts = delimiterCounts(text, candidate);
        if (counts.isEmpty())
            continue;
        std::map<int, int> frequency;
        for (const int n : counts)
            ++frequency[n];
        int mode = 0, modeFrequency = 0;
        for (const auto &[n, f] : frequency)
            if (f >= modeFrequency) { // equal frequencies: the larger count
                mode = n;
                modeFrequency = f;
            }
        const double share = double(modeFrequency) / double(counts.size());
        if (mode > 0 && share > bestShare) {
            best = candidate;
            bestShare = share;
        }
    }
    return best;
}

struct Decoded
{
    QString text;
    bool utf8 = true;
};

// UTF-8 when the bytes are valid UTF-8 (its byte-order mark dropped), else Windows-1252.
Decoded decodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    Decoded decoded;
    decoded.text = utf8.decode(bytes);
    if (utf8.hasError()) {
        decoded.text = Ansi::toText(bytes);
        decoded.utf8 = false;
    }
    return decoded;
}

bool isBlank(const QString &field)
{
    return field.trimmed().isEmpty();
}

bool isBlankRow(const QStringList &row)
{
    return std::all_of(row.begin(), row.end(), isBlank);
}

// The columns a row uses: up to its last field that holds anything.
int usedColumns(const QStringList &row)
{
    for (qsizetype i = row.size(); i > 0; --i)
        if (!isBlank(row[i - 1]))
            return int(i);
    return 0;
}

// The line of the text on which each row begins: a quoted field's line breaks move the
// next row down.
QList<int> rowLines(const QList<QStringList> &rows)
{
    QList<int> lines;
    lines.reserve(rows.size());
    int line = 1;
    for (const QStringList &row : rows) {
        lines.append(line);
        ++line;
        for (const QString &field : row) {
            for (qsizetype i = 0; i < field.size(); ++i) {
                if (field[i] == u'\n' || (field[i] == u'\r' && (i + 1 >= field.size() || field[i + 1] != u'\n')))
                    ++line;
            }
        }
    }
    return lines;
}

std::optional<ListType> typeOfExportLetter(const QString &letter)
{
    const QString l = letter.trimmed().toUpper();
    if (l == QLatin1String("N"))
        return ListType::Normal;
    if (l == QLatin1String("P"))
        return ListType::Paired;
    if (l == QLatin1String("Q"))
        return ListType::QAndA;
    return std::nullopt;
}

// The package's own export: rows after the heading grouped by the List column (in the
// order the lists first appear), title and type from a list's first row. A Normal list
// takes Item and then Answer as items of their own; a paired list takes them as a pair
// (a row with an empty Answer is the odd last item of a list with an odd count).
void readExported(const QList<QStringList> &rows, Source &source)
{
    QHash<QString, qsizetype> listOfKey;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows[r];
        if (isBlankRow(row))
            continue;
        const QString key = row.value(0).trimmed();
        qsizetype index = listOfKey.value(key, -1);
        if (index < 0) {
            SourceList list;
            list.title = row.value(1);
            list.type = typeOfExportLetter(row.value(2));
            source.lists.append(list);
            index = source.lists.size() - 1;
            listOfKey.insert(key, index);
        }
        SourceList &list = source.lists[index];
        const QString item = row.value(3);
        const QString answer = row.value(4);
        const bool paired = list.type && *list.type != ListType::Normal;
        if (paired) {
            source.columns = 2;
            if (isBlank(item) && isBlank(answer))
                continue;
            list.rows.append(isBlank(answer) ? QStringList{item} : QStringList{item, answer});
        } else {
            for (const QString &text : {item, answer})
                if (!isBlank(text))
                    list.rows.append(QStringList{text});
        }
    }
    // A list whose rows all were blank has nothing to give.
    source.lists.removeIf([](const SourceList &list) { return list.rows.isEmpty(); });
}

// Rows of a spreadsheet. A file pairs its items when any row uses a second column; then
// a row must have both a question (first column) and an answer (second), else it is
// skipped with a problem line, and columns past the second are left with one. In a file
// of one column every row holding anything is an item. Blank rows are skipped silently.
void readRows(const QList<QStringList> &rows, const QList<int> &lines, Source &source)
{
    const bool twoColumns = std::any_of(rows.begin(), rows.end(),
                                        [](const QStringList &row) { return usedColumns(row) >= 2; });
    source.columns = twoColumns ? 2 : 1;
    LimitedLines extra(kMoreRows), noAnswer(kMoreRows), noQuestion(kMoreRows);
    SourceList list;
    list.title = source.title;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList &row = rows[r];
        const int used = usedColumns(row);
        if (used == 0)
            continue;
        const QString line = QString::number(lines[r]);
        if (!twoColumns) {
            list.rows.append(QStringList{row[0]});
            continue;
        }
        if (isBlank(row[0])) {
            noQuestion.add(QString::fromLatin1(kRowNoQuestion).arg(line));
            continue;
        }
        if (used < 2 || isBlank(row[1])) {
            noAnswer.add(QString::fromLatin1(kRowNoAnswer).arg(line));
            continue;
        }
        if (used > 2)
            extra.add(QString::fromLatin1(kExtraColumns).arg(line, QString::number(used)));
        list.rows.append(QStringList{row[0], row[1]});
    }
    extra.appendTo(source.problems);
    noAnswer.appendTo(source.problems);
    noQuestion.appendTo(source.problems);
    if (!list.rows.isEmpty())
        source.lists.append(list);
}

// A delimiter the reader can use: not a quote, not a line break, not null.
bool usableDelimiter(QChar c)
{
    return !c.isNull() && c != u'"' && !isLineBreak(c);
}

Source readText(QByteArrayView bytes, Source source, const ReadOptions &options)
{
    const Decoded decoded = decodeText(bytes);
    source.utf8 = decoded.utf8;
    // A delimiter given by the caller wins; one the reader cannot split on (a null QChar
    // among them) asks for one item a line.
    const QChar delimiter = options.delimiter ? *options.delimiter : detectDelimiter(decoded.text);

    if (!usableDelimiter(delimiter)) {
        source.format = Format::Text;
        QList<QStringList> rows;
        const QStringView text = decoded.text;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = start;
            while (end < text.size() && !isLineBreak(text[end]))
                ++end;
            rows.append(QStringList{text.sliced(start, end - start).toString()});
            start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        }
        if (options.headerRow) {
            const auto heading = std::find_if_not(rows.begin(), rows.end(), isBlankRow);
            if (heading != rows.end())
                heading->clear();
        }
        QList<int> lines(rows.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines[i] = int(i + 1);
        readRows(rows, lines, source);
    } else {
        source.format = delimiter == kTab ? Format::Tsv : Format::Csv;
        source.delimiter = delimiter;
        Csv::Table table = Csv::parse(decoded.text, delimiter);
        if (!table.error.isEmpty())
            return failed(source, QString::fromLatin1(kNotTable).arg(table.error));
        if (delimiter == u',' && !table.rows.isEmpty() && table.rows.first() == exportHeading()) {
            readExported(table.rows, source);
        } else {
            const QList<int> lines = rowLines(table.rows);
            // The heading is the first row that holds anything.
            if (options.headerRow) {
                const auto heading = std::find_if_not(table.rows.begin(), table.rows.end(), isBlankRow);
                if (heading != table.rows.end())
                    heading->clear();
            }
            readRows(table.rows, lines, source);
        }
    }
    if (source.lists.isEmpty())
        return failed(source, QLatin1String(kNoItems));
    return source;
}

// ---- Planning ------------------------------------------------------------------------

// Each TAB and each line break (CR LF, CR or LF) becomes a space; white space at the
// ends goes.
QString singleLine(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : t)
        if (c == kTab || isLineBreak(c))
            c = u' ';
    return t.trimmed();
}

// The characters of the text the code page has no byte for, each once, in order.
QString unstorable(const QString &text)
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Ansi::byteOf(text[i]) >= 0)
            continue;
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        const QString character = text.mid(i, length);
        if (!found.contains(character))
            found.append(character);
        i += length - 1;
    }
    return found.join(QStringLiteral(", "));
}

// A title as a record can hold it: on one line, a "~" (which would begin the sound
// archive's name) as "-", and each character the code page cannot store as "?".
QString storableTitle(const QString &title)
{
    const QString line = singleLine(title);
    QString stored;
    stored.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'~') {
            stored += u'-';
        } else if (Ansi::byteOf(c) >= 0) {
            stored += c;
        } else {
            stored += u'?';
            if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                ++i;
        }
    }
    return stored;
}

QString cutTitle(const QString &title, qsizetype length)
{
    return title.size() <= length ? title : title.left(std::max<qsizetype>(length, 0)).trimmed();
}

QString shown(const QString &item)
{
    if (item.size() <= kShownItemMax)
        return item;
    const qsizetype cut = item[kShownItemMax - 1].isHighSurrogate() ? kShownItemMax - 1 : kShownItemMax;
    return item.left(cut) + QStringLiteral("...");
}

// One piece the splitter never divides: an item of a Normal list, a pair of a paired one
// (or the odd last item of a paired list).
struct Unit
{
    QStringList items;
    int firstNumber = 0; // the item number of its first item, for problem lines

    // Its items joined by TAB, in characters.
    qsizetype length() const
    {
        qsizetype n = items.size() - 1;
        for (const QString &item : items)
            n += item.size();
        return n;
    }
};

// A list's record can begin with its first item only when the type marker that goes before
// it cannot swallow part of it: "@@" + "@x" would read as Q & A, and a Normal list's first
// item "@@x" as a Paired list's marker. A Q & A list is read back right in every case.
bool canLead(ListType type, const QString &item)
{
    switch (type) {
    case ListType::Normal:
        return !item.startsWith(QLatin1String(WordList::kPairedMarker));
    case ListType::Paired:
        return !item.startsWith(u'@');
    case ListType::QAndA:
        break;
    }
    return true;
}

WordList::BuiltRecord build(const QString &title, ListType type, const QStringList &items)
{
    WordList::ListDraft draft;
    draft.title = title;
    draft.itemsText = items.join(u'\n');
    draft.type = type;
    return WordList::buildEditorRecord(draft, {}, {});
}

// Whether the items make one record of the list (with no question: a title that does
// not fit is not dropped, the record is refused).
bool fits(const QString &title, ListType type, const QStringList &items)
{
    if (items.size() > kMaxItems || (!items.isEmpty() && !canLead(type, items.first())))
        return false;
    return build(title, type, items).ok();
}

// The length check of the record builder worked out from lengths alone, for items that
// are all storable (one byte a character) and a title made storable: whether `count` items
// whose TAB-joined text is `joined` characters long make one record. It proposes how much
// goes into a part; the builder itself decides.
bool lengthFits(const QString &title, ListType type, qsizetype count, qsizetype joined, const QString &first)
{
    if (count > kMaxItems)
        return false;
    const qsizetype marker = type == ListType::Normal ? 0
                             : type == ListType::Paired ? qsizetype(sizeof WordList::kPairedMarker - 1)
                                                        : qsizetype(sizeof WordList::kQAndAMarker - 1);
    if (!title.isEmpty())
        return title.size() + marker + joined <= WordList::kTitleAndItemsMax;
    // An untitled record whose first item begins with "~" gets an empty title part.
    const qsizetype lead = marker == 0 && first.startsWith(u'~') ? 2 : 0;
    return lead + marker + joined <= WordList::kRecordLength;
}

struct Part
{
    QString title;
    QStringList items;
};

struct Split
{
    QList<Part> parts;
    QList<qsizetype> refused; // units that fit no part of their own
};

QStringList itemsOf(const QList<Unit> &units, qsizetype from, qsizetype to)
{
    QStringList items;
    for (qsizetype u = from; u < to; ++u)
        items += units[u].items;
    return items;
}

// Fills parts "base (1)", "base (2)", ... one after the other, each with as many units as
// fit it; an untitled list's parts stay untitled. The lengths propose a part, the record
// builder has the last word: units leave the end of the part until it accepts the rest.
Split splitUnits(const QString &base, ListType type, const QList<Unit> &units)
{
    Split split;
    qsizetype u = 0;
    while (u < units.size()) {
        const QString title =
            base.isEmpty() ? QString() : base + QStringLiteral(" (%1)").arg(split.parts.size() + 1);
        qsizetype end = u;
        qsizetype count = 0, joined = -1;
        while (end < units.size()) {
            const qsizetype moreCount = count + units[end].items.size();
            const qsizetype moreJoined = joined + 1 + units[end].length();
            if (!lengthFits(title, type, moreCount, moreJoined, units[u].items.first()))
                break;
            count = moreCount;
            joined = moreJoined;
            ++end;
        }
        end = std::max(end, u + 1); // a unit that seems too long on its own: the builder says
        QStringList items = itemsOf(units, u, end);
        while (end > u && !fits(title, type, items)) {
            --end;
            items = itemsOf(units, u, end);
        }
        if (end == u) {
            split.refused.append(u++);
            continue;
        }
        split.parts.append(Part{title, items});
        u = end;
    }
    return split;
}

int digits(qsizetype n)
{
    int d = 1;
    for (; n >= 10; n /= 10)
        ++d;
    return d;
}

class Planner
{
public:
    Planner(const Source &source, const PlanOptions &options) : m_source(source), m_options(options) {}

    Plan run()
    {
        m_plan.groupName = cutTitle(singleLine(m_source.title), kMaxGroupName);
        m_plan.error = m_source.error;
        m_plan.problems = m_source.problems;
        if (!m_source.error.isEmpty())
            return m_plan;
        for (qsizetype l = 0; l < m_source.lists.size(); ++l)
            planList(l);
        return m_plan;
    }

private:
    ListType typeOf(const SourceList &list) const
    {
        if (list.type)
            return *list.type;
        const bool pairs = std::any_of(list.rows.begin(), list.rows.end(), [](const QStringList &row) {
            return row.size() >= 2 && !isBlank(row[1]);
        });
        if (!pairs)
            return ListType::Normal;
        return m_options.questionAndAnswer ? ListType::QAndA : ListType::Paired;
    }

    void problem(const char *format, const QString &name, int number, const QString &item)
    {
        m_plan.problems.append(QString::fromLatin1(format).arg(name, QString::number(number), shown(item)));
    }

    // Why the lists cannot hold an item (a character without a byte, or wider than the
    // flash area when widths are measured), as a problem line; empty when they can.
    QString refusal(const QString &name, int number, const QString &item) const
    {
        if (const QString characters = unstorable(item); !characters.isEmpty())
            return QString::fromLatin1(kCannotStore).arg(name, QString::number(number), shown(item), characters);
        if (m_options.width && m_options.width(item) > WordList::kMaxItemWidth)
            return QString::fromLatin1(kTooWide).arg(name, QString::number(number), shown(item));
        return QString();
    }

    QList<Unit> unitsOf(const SourceList &list, ListType type, const QString &name)
    {
        QList<Unit> units;
        int number = 0;
        if (type == ListType::Normal) {
            for (const QStringList &row : list.rows) {
                for (const QString &cell : row) {
                    const QString item = singleLine(cell);
                    if (item.isEmpty())
                        continue;
                    ++number;
                    if (const QString why = refusal(name, number, item); !why.isEmpty()) {
                        m_plan.problems.append(why);
                        ++m_plan.refusedItems;
                    } else {
                        units.append(Unit{{item}, number});
                    }
                }
            }
            return units;
        }
        // A row with a question and no answer is kept only as the list's last item (the
        // odd last item of a paired list); anywhere else it would shift every pair after it.
        qsizetype lastRow = list.rows.size() - 1;
        while (lastRow >= 0 && isBlankRow(list.rows[lastRow].mid(0, 2)))
            --lastRow;
        for (qsizetype r = 0; r <= lastRow; ++r) {
            const QString question = singleLine(list.rows[r].value(0));
            const QString answer = singleLine(list.rows[r].value(1));
            const int questionNumber = question.isEmpty() ? 0 : ++number;
            const int answerNumber = answer.isEmpty() ? 0 : ++number;
            if (question.isEmpty() && answer.isEmpty())
                continue;
            if (question.isEmpty()) {
                problem(kItemNoQuestion, name, answerNumber, answer);
                ++m_plan.refusedItems;
                continue;
            }
            if (answer.isEmpty()) {
                const QString why = r == lastRow ? refusal(name, questionNumber, question) : QString();
                if (r != lastRow)
                    problem(kItemNoAnswer, name, questionNumber, question);
                else if (!why.isEmpty())
                    m_plan.problems.append(why);
                else
                    units.append(Unit{{question}, questionNumber});
                if (r != lastRow || !why.isEmpty())
                    ++m_plan.refusedItems;
                continue;
            }
            // A refused half refuses the pair; the line tells when the other half was fine.
            const QString questionWhy = refusal(name, questionNumber, question);
            const QString answerWhy = refusal(name, answerNumber, answer);
            if (!questionWhy.isEmpty() || !answerWhy.isEmpty()) {
                for (const QString &why : {questionWhy, answerWhy})
                    if (!why.isEmpty())
                        m_plan.problems.append(questionWhy.isEmpty() || answerWhy.isEmpty()
                                                   ? why + QLatin1String(kPairSkipped)
                                                   : why);
                m_plan.refusedItems += 2;
                continue;
            }
            units.append(Unit{{question, answer}, questionNumber});
        }
        return units;
    }

    // Refuses a unit no record can take: one that cannot begin a list where it would
    // have to, or one too long for a record of its own.
    void refuseUnit(const QString &name, ListType type, const Unit &unit)
    {
        if (!canLead(type, unit.items.first())) {
            problem(kCannotLead, name, unit.firstNumber, unit.items.first());
        } else if (unit.items.size() == 2) {
            m_plan.problems.append(QString::fromLatin1(kPairTooLong)
                                       .arg(name, QString::number(unit.firstNumber),
                                            QString::number(unit.firstNumber + 1), shown(unit.items[0]),
                                            shown(unit.items[1])));
        } else {
            problem(kItemTooLong, name, unit.firstNumber, unit.items[0]);
        }
        m_plan.refusedItems += int(unit.items.size());
    }

    void add(const QString &title, ListType type, const QStringList &items)
    {
        PlannedList planned;
        planned.title = title;
        planned.type = type;
        planned.items = items;
        planned.record = WordList::formatRecord(build(title, type, items).text);
        m_plan.lists.append(planned);
    }

    void planList(qsizetype index)
    {
        const SourceList &list = m_source.lists[index];
        const QString given = singleLine(list.title);
        const QString name = given.isEmpty() ? QString::fromLatin1(kUntitledList).arg(index + 1)
                                             : QLatin1Char('"') + given + QLatin1Char('"');
        const ListType type = typeOf(list);
        const QList<Unit> units = unitsOf(list, type, name);

        const QString stored = storableTitle(list.title);
        const QString whole = cutTitle(stored, WordList::kTitleBoxMax);

        // An item that cannot make a record even on its own, and a first item that cannot
        // begin one, are refused before the list is laid out.
        QList<Unit> kept;
        kept.reserve(units.size());
        for (const Unit &unit : units) {
            const bool alone = lengthFits(whole, type, unit.items.size(), unit.length(), unit.items.first())
                               || build(whole, type, unit.items).ok();
            if ((kept.isEmpty() && !canLead(type, unit.items.first())) || !alone)
                refuseUnit(name, type, unit);
            else
                kept.append(unit);
        }
        if (kept.isEmpty())
            return;

        QStringList all;
        for (const Unit &unit : kept)
            all += unit.items;
        if (fits(whole, type, all)) {
            noteTitle(given, whole);
            add(whole, type, all);
            return;
        }

        // Parts are titled "base (n)" within the title box: the base is cut for as many
        // digits as the parts need (a shorter base never needs more parts).
        int width = 1;
        QString base;
        Split split;
        for (;;) {
            base = cutTitle(stored, WordList::kTitleBoxMax - 3 - width);
            split = splitUnits(base, type, kept);
            if (digits(split.parts.size()) <= width)
                break;
            width = digits(split.parts.size());
        }
        for (const qsizetype u : split.refused)
            refuseUnit(name, type, kept[u]);
        if (split.parts.size() == 1 && fits(whole, type, split.parts.first().items)) {
            noteTitle(given, whole);
            add(whole, type, split.parts.first().items);
            return;
        }
        noteTitle(given, base);
        for (const Part &part : std::as_const(split.parts))
            add(part.title, type, part.items);
    }

    // Tells when the title the records get is not the file's (cut to the title box, or a
    // character the code page cannot store).
    void noteTitle(const QString &given, const QString &stored)
    {
        if (given != stored)
            m_plan.problems.append(QString::fromLatin1(kTitleStored).arg(given, stored));
    }

    const Source &m_source;
    const PlanOptions &m_options;
    Plan m_plan;
};

// Characters XML 1.0 cannot hold (C0 controls other than TAB and line breaks) are left out.
QString xmlText(const QString &text)
{
    QString clean = text;
    clean.removeIf([](QChar c) { return c.unicode() < 0x20 && c != kTab && !isLineBreak(c); });
    return clean;
}

} // namespace

Source readBytes(QByteArrayView bytes, const QString &fileName, const ReadOptions &options)
{
    Source source;
    source.title = QFileInfo(fileName).completeBaseName();
    if (bytes.isEmpty())
        return failed(source, QLatin1String(kEmpty));
    if (looksBinary(bytes))
        return failed(source, QLatin1String(kNotText));
    if (isXml(bytes, fileName))
        return readKvtml(bytes, source);
    return readText(bytes, source, options);
}

Source readFile(const QString &path, const ReadOptions &options)
{
    const QFileInfo info(path);
    Source source;
    source.title = info.completeBaseName();
    // The size is known before anything is read; a file that grows past the limit while
    // it is read is refused all the same.
    if (info.size() > kMaxFileBytes)
        return failed(source, QLatin1String(kTooLarge));
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failed(source, QString::fromLatin1(kCannotOpen).arg(file.errorString()));
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return failed(source, QString::fromLatin1(kCannotOpen).arg(file.errorString()));
    }
    if (bytes.size() > kMaxFileBytes)
        return failed(source, QLatin1String(kTooLarge));
    return readBytes(bytes, info.fileName(), options);
}

Plan plan(const Source &source, const PlanOptions &options)
{
    return Planner(source, options).run();
}

QList<QStringList> csvRows(const QList<ExportedList> &lists)
{
    QList<QStringList> rows{exportHeading()};
    for (const ExportedList &exported : lists) {
        const WordList::ListRecord &list = exported.list;
        const QString number = QString::number(exported.number);
        const QString type = list.typeLetter();
        const QStringList &items = list.items;
        if (list.type == ListType::Normal) {
            for (const QString &item : items)
                rows.append(QStringList{number, list.title, type, item, QString()});
            continue;
        }
        for (qsizetype i = 0; i < items.size(); i += 2)
            rows.append(QStringList{number, list.title, type, items[i], items.value(i + 1)});
    }
    return rows;
}

QByteArray kvtml(const QString &title, const QList<ExportedList> &lists)
{
    const bool pairs = std::any_of(lists.begin(), lists.end(), [](const ExportedList &exported) {
        return exported.list.type != ListType::Normal;
    });

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QLatin1String(kKvtmlDoctype));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QLatin1String(kGenerator));
    xml.writeTextElement(QStringLiteral("title"), xmlText(title));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    const QStringList names = {QStringLiteral("Question"), QStringLiteral("Answer")};
    for (qsizetype id = 0; id < (pairs ? 2 : 1); ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), names[id]);
        xml.writeTextElement(QStringLiteral("locale"), QStringLiteral("en"));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // Each list's entries, numbered from 0 over the whole document.
    QList<QList<int>> entriesOfList;
    int next = 0;
    xml.writeStartElement(QStringLiteral("entries"));
    for (const ExportedList &exported : lists) {
        const QStringList &items = exported.list.items;
        const qsizetype step = exported.list.type == ListType::Normal ? 1 : 2;
        QList<int> ids;
        for (qsizetype i = 0; i < items.size(); i += step) {
            xml.writeStartElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(next));
            for (qsizetype t = 0; t < step && i + t < items.size(); ++t) {
                xml.writeStartElement(QStringLiteral("translation"));
                xml.writeAttribute(QStringLiteral("id"), QString::number(t));
                xml.writeTextElement(QStringLiteral("text"), xmlText(items[i + t]));
                xml.writeEndElement();
            }
            xml.writeEndElement();
            ids.append(next++);
        }
        entriesOfList.append(ids);
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("lessons"));
    for (qsizetype l = 0; l < lists.size(); ++l) {
        xml.writeStartElement(QStringLiteral("container"));
        xml.writeTextElement(QStringLiteral("name"), xmlText(lists[l].list.title));
        xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
        for (const int id : std::as_const(entriesOfList[l])) {
            xml.writeEmptyElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace ListInterchange

} // namespace drill
