// Builds a group file of word lists ("wordsNNN.dat") from its readable text source, through
// the master list editor's writer, so that the shipped lists obey the same record rules and
// width limit as lists a teacher saves. Reads the file back and stops the build on any
// difference.
//
// Usage: make_group <source.txt> <output.dat> <flash-font.ttf>
#include "common/wordlist.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

using namespace drill;

namespace {

// The flash measure: the flash font at 48 points (64 pixels at 96 dots per inch) on a
// surface 640 pixels across for its 320 units. On larger screens font and surface grow
// together; an item wider than this still flashes in the trainer's smaller fallback sizes.
constexpr int kFlashPixelSize = 64;
// Turns measured pixels into the flash surface's units: an item 301 pixels wide is 150.5 units,
// which qRound makes 151.
constexpr double kUnitsPerPixel = 320.0 / 640.0;

// One list as written in the source. Paired and q&a lines each add two entries to items, and line
// is the header's line number, used in messages.
struct SourceList
{
    WordList::ListDraft draft;
    QStringList items;
    int line = 0;
};

// A non-empty error means the source was read only up to the failing line, so the rest must not be
// used.
struct Source
{
    QString groupName;
    QList<SourceList> lists;
    QString error;
};

void fail(const QString &message)
{
    std::fprintf(stderr, "make_group: %s\n", qPrintable(message));
}

// Stops at the first bad line with its file name and line number. Lines that are blank or start
// with "#" after trimming are skipped, and a later "group:" line replaces an earlier name.
Source readSource(const QString &fileName)
{
    Source source;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        source.error = fileName + QStringLiteral(": ") + file.errorString();
        return source;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        const QString where = fileName + QLatin1Char(':') + QString::number(lineNumber) + QStringLiteral(": ");
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("group:"))) {
            source.groupName = line.mid(6).trimmed();
            continue;
        }
        if (line.startsWith(QLatin1String("list "))) {
            // Without a colon indexOf gives -1, so kind and title are meaningless; the test below
            // rejects that case before either is used.
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            // For "list paired: Capitals" the colon is at 11, so kind is mid(5, 6), "paired", and
            // the title is "Capitals".
            const QString kind = line.mid(5, colon - 5).trimmed();
            SourceList list;
            list.line = lineNumber;
            list.draft.title = line.mid(colon + 1).trimmed();
            if (colon < 0 || list.draft.title.isEmpty()) {
                source.error = where + QStringLiteral("a list needs a type and a title");
                return source;
            }
            // Type names match case-sensitively, so "Normal" is rejected as unknown.
            if (kind == QLatin1String("normal"))
                list.draft.type = WordList::ListType::Normal;
            else if (kind == QLatin1String("paired"))
                list.draft.type = WordList::ListType::Paired;
            else if (kind == QLatin1String("q&a"))
                list.draft.type = WordList::ListType::QAndA;
            else {
                source.error = where + QStringLiteral("unknown list type \"") + kind + QLatin1Char('"');
                return source;
            }
            if (list.draft.title.size() > WordList::kTitleBoxMax) {
                source.error = where + QStringLiteral("title longer than the title box");
                return source;
            }
            source.lists.append(list);
            continue;
        }
        // Item lines belong to the most recent list header.
        if (source.lists.isEmpty()) {
            source.error = where + QStringLiteral("item before the first list");
            return source;
        }
        SourceList &list = source.lists.last();
        if (list.draft.type == WordList::ListType::Normal) {
            list.items << line;
        } else {
            // The separator needs a space on each side: "a=b" and "a = b = c" both fail the
            // two-part test.
            const QStringList pair = line.split(QLatin1String(" = "));
            if (pair.size() != 2) {
                source.error = where + QStringLiteral("a pair is written \"first = second\"");
                return source;
            }
            list.items << pair[0].trimmed() << pair[1].trimmed();
        }
    }
    // Checked only after the whole file, so an earlier line error takes precedence.
    if (source.groupName.isEmpty())
        source.error = fileName + QStringLiteral(": no group name");
    return source;
}

} // namespace

int main(int argc, char **argv)
{
    // Lets font measuring work without a display; a platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        fail(QStringLiteral("usage: make_group <source.txt> <output.dat> <flash-font.ttf>"));
        return 2;
    }

    const int fontId = QFontDatabase::addApplicationFont(args[3]);
    if (fontId < 0) {
        fail(args[3] + QStringLiteral(": not a font file"));
        return 1;
    }
    QFont flashFont(QFontDatabase::applicationFontFamilies(fontId).value(0));
    flashFont.setPixelSize(kFlashPixelSize);
    flashFont.setBold(true);
    const QFontMetricsF metrics(flashFont);
    // The pixel advance of the bold 64-pixel flash font, scaled to surface units and rounded.
    const WordList::ItemWidth width = [&metrics](const QString &item) {
        return qRound(metrics.horizontalAdvance(item) * kUnitsPerPixel);
    };

    const Source source = readSource(args[1]);
    if (!source.error.isEmpty()) {
        fail(source.error);
        return 1;
    }

    // Record 0 is the group name and list i is record i + 1, which the read-back below depends on.
    QList<QByteArray> records{WordList::groupNameRecord(source.groupName)};
    for (const SourceList &list : source.lists) {
        WordList::ListDraft draft = list.draft;
        // Items go in as the editor's item box text, one per line; a pair becomes two consecutive
        // lines.
        draft.itemsText = list.items.join(QLatin1String("\r\n"));
        const WordList::BuiltRecord built = WordList::buildEditorRecord(draft, width, {});
        if (!built.ok()) {
            fail(args[1] + QLatin1Char(':') + QString::number(list.line) + QStringLiteral(": \"") + draft.title
                 + QStringLiteral("\": ")
                 + (built.message.isEmpty() ? QStringLiteral("the title does not fit") : built.message));
            return 1;
        }
        records.append(WordList::formatRecord(built.text));
    }

    const WordList::WriteResult written = WordList::writeFile(args[2], records);
    if (!written.ok) {
        fail(args[2] + QStringLiteral(": ") + written.errorText);
        return 1;
    }

    // Read back what the trainer will read.
    const WordList::RecordsRead back = WordList::readRecords(args[2], 1);
    // Compares the record count and the trimmed group name before looking at any list.
    if (!back.ok || back.records.size() != records.size()
        || WordList::trimmedText(back.records[0]) != source.groupName) {
        fail(args[2] + QStringLiteral(": does not read back"));
        return 1;
    }
    for (qsizetype i = 0; i < source.lists.size(); ++i) {
        const SourceList &want = source.lists[i];
        const WordList::ListRecord got = WordList::parseRecord(back.records[i + 1]);
        // Compares against the items as parsed from the source, so any change the writer makes to
        // an item, such as reordering, trimming or cutting it, stops the build.
        if (got.title != want.draft.title || got.type != want.draft.type || got.items != want.items) {
            fail(args[2] + QStringLiteral(": list \"") + want.draft.title + QStringLiteral("\" does not read back"));
            return 1;
        }
    }
    return 0;
}
