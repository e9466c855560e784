#pragma once
// Word lists in and out of the package: spreadsheets' CSV and TSV, plain text (one item a
// line) and KVTML 2.0 (the XML vocabulary files of KDE's vocabulary programs) read into
// lists of the group-file format, and lists written back out as CSV and KVTML. Reading
// never writes: it gives the lists it would make and every problem found, so the teacher
// sees them before anything is saved. Plain functions over bytes, without widgets, so the
// readers are tested and fuzzed on buffers.
#include "common/wordlist.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace drill {

namespace ListInterchange {

// Files above this size are refused before they are read.
inline constexpr qint64 kMaxFileBytes = 50LL * 1024 * 1024;
// Items a list keeps: the trainer keeps 101, so an import never makes a longer list.
inline constexpr int kMaxItems = 101;

enum class Format { Csv, Tsv, Text, Kvtml };

// One list as the file holds it: rows of one item (a Normal list) or of two (a question
// and its answer).
struct SourceList
{
    QString title;
    QList<QStringList> rows;
    // Set by a file this package exported: the type the list had (CSV "Type" column).
    std::optional<WordList::ListType> type;
};

// What a file holds, before it becomes lists.
struct Source
{
    QString title;   // KVTML: <information><title>; otherwise the file's name without suffix
    Format format = Format::Text;
    QChar delimiter; // CSV and TSV: the one used (',', ';' or TAB); null otherwise
    bool utf8 = true; // text files: UTF-8 (with or without a byte-order mark) or else Windows-1252
    int columns = 1;  // 1, or 2 when the file pairs items (two columns, two translations)
    QList<SourceList> lists; // KVTML: one per lesson (nested lessons: "Outer / Inner"); else one
    QStringList problems;    // what was skipped or could not be read, one line each
    QString error;           // set when nothing can be imported (not KVTML 2.0, not text, too big...)
};

struct ReadOptions
{
    std::optional<QChar> delimiter; // CSV/TSV: use this one instead of the detected one
    bool headerRow = false;         // CSV/TSV/text: the first row is a heading, not items
};

// Reads the file's bytes; the format comes from the content (XML gives KVTML, the
// delimiter found gives CSV or TSV, else one item a line), the file name gives the title.
Source readBytes(QByteArrayView bytes, const QString &fileName, const ReadOptions &options = {});
// Reads a file from disk (refusing files above kMaxFileBytes without reading them).
Source readFile(const QString &path, const ReadOptions &options = {});

// One list the import would make.
struct PlannedList
{
    QString title;
    WordList::ListType type = WordList::ListType::Normal;
    QStringList items;   // as stored: for Paired and Q & A lists question, answer, question, ...
    QByteArray record;   // the 1024-byte group-file record
};

struct PlanOptions
{
    // Two-column lists become Q & A lists instead of Paired ones (a type the file states wins).
    bool questionAndAnswer = false;
    // When set, items wider than the flash area are refused (the editors' rule).
    WordList::ItemWidth width;
};

struct Plan
{
    QString groupName;          // for a new group: the source's title
    QList<PlannedList> lists;
    QStringList problems;       // the source's problems, then every item refused, by list and item
    int refusedItems = 0;
    QString error;              // the source's error: nothing to import
    bool ok() const { return error.isEmpty() && !lists.isEmpty(); }
};

// Turns a source into group-file lists: items are trimmed, TABs and line breaks in them
// become spaces, empty items are skipped, an item with a character the code page cannot
// store (or too wide to flash) is refused and named in the problems (a pair is refused
// whole). A list longer than kMaxItems, or whose record would pass the 1024 bytes, is
// split into "Title (1)", "Title (2)", ...; nothing is ever cut.
Plan plan(const Source &source, const PlanOptions &options = {});

// Exported lists.
struct ExportedList
{
    int number = 0;    // list number in its group
    WordList::ListRecord list;
};

// CSV of lists: a heading row "List,Title,Type,Item,Answer", then one row per item (Normal)
// or per pair (Paired, Q & A); Type is "N", "P" or "Q". Read back, it gives the same lists.
QList<QStringList> csvRows(const QList<ExportedList> &lists);
// KVTML 2.0 of lists: one lesson per list (named by its title), two identifiers when any
// list pairs its items, one otherwise; `title` is the document's title (the group name).
QByteArray kvtml(const QString &title, const QList<ExportedList> &lists);

} // namespace ListInterchange

} // namespace drill
