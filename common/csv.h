#pragma once
// Comma-separated values as RFC 4180 describes them, for tables that go to and come from
// spreadsheets: a writer that quotes only where needed and a tolerant reader.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace drill {

namespace Csv {

// A field as written: enclosed in quotes, with its own quotes doubled, when it holds the
// delimiter, a quote, a carriage return or a line feed, when it begins or ends with a
// space (so that spreadsheets keep the space) or begins with a byte-order mark (so that a
// reader does not take it for one); otherwise as it is.
QString field(const QString &text, QChar delimiter = u',');

// The fields written and joined by the delimiter, ended by CR LF. A row of no fields and
// a row of one empty field both give an empty line, which reads back as one empty field.
QString line(const QStringList &fields, QChar delimiter = u',');

// A whole file: UTF-8 led by a byte-order mark (spreadsheets need it to read UTF-8), one
// line per row.
QByteArray document(const QList<QStringList> &rows, QChar delimiter = u',');

// What the reader found: the rows, or an error text and the line (counted from 1) it
// refers to. On an error the rows are empty.
struct Table
{
    QList<QStringList> rows;
    QString error;
    int errorLine = 0;
};

// Reads comma-separated text. Lines end with CR LF, LF or a lone CR; a field enclosed in
// quotes may hold the delimiter, doubled quotes and line breaks; a leading byte-order mark
// is skipped and an empty last line is no row. A quote inside a field that does not begin
// with one is kept as an ordinary character. Rows keep the number of fields they have.
// Errors: a quoted field that is never closed (reported at the line where it began) and a
// character other than the delimiter or a line break after a closing quote.
Table parse(QStringView text, QChar delimiter = u',');

} // namespace Csv

} // namespace drill
