/*
 * Writes and reads delimiter-separated tables. field quotes one value, line joins a row and ends
 * it with CR LF, and document encodes all rows as UTF-8 behind a byte-order mark. parse walks the
 * text once, field by field, counting lines for its errors; failure builds the Table that holds
 * only an error text and its line.
 */
#include "common/csv.h"

namespace drill {

namespace Csv {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char kNotClosed[] = "Line %1: a quoted field is not closed";
constexpr char kAfterQuote[] = "Line %1: a character follows the closing quote of a field";

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The length of the line break that starts at `at` (2 for CR LF, 1 for CR or LF), or 0.
qsizetype lineBreakAt(QStringView text, qsizetype at)
{
    if (at >= text.size() || !isLineBreak(text[at]))
        return 0;
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

Table failure(const char *text, int line)
{
    Table table;
    table.error = QString::fromLatin1(text).arg(line);
    table.errorLine = line;
    return table;
}

} // namespace

QString field(const QString &text, QChar delimiter)
{
    const bool quoted = text.contains(delimiter) || text.contains(QChar(kQuote)) || text.contains(u'\r')
                        || text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ')
                        || text.startsWith(QChar(kByteOrderMark));
    if (!quoted)
        return text;
    // Example: x"y becomes "x""y".
    QString written = text;
    written.replace(QChar(kQuote), QStringLiteral("\"\""));
    return QChar(kQuote) + written + QChar(kQuote);
}

QString line(const QStringList &fields, QChar delimiter)
{
    QString written;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            written += delimiter;
        written += field(fields[i], delimiter);
    }
    written += QStringLiteral("\r\n");
    return written;
}

QByteArray document(const QList<QStringList> &rows, QChar delimiter)
{
    // The UTF-8 encoding of the byte-order mark U+FEFF.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList &row : rows)
        bytes += line(row, delimiter).toUtf8();
    return bytes;
}

Table parse(QStringView text, QChar delimiter)
{
    Table table;
    const qsizetype size = text.size();
    // A byte-order mark is skipped only as the very first character.
    qsizetype i = !text.isEmpty() && text[0] == QChar(kByteOrderMark) ? 1 : 0;
    int lineNumber = 1;
    QStringList row;
    // Each turn reads one field and what ends it: a delimiter, a line break or the end.
    while (i < size) {
        QString value;
        if (text[i] == QChar(kQuote)) {
            // Kept so that an unclosed field is reported at the line where its quote opened, not
            // at the end of the text.
            const int firstLine = lineNumber;
            ++i;
            for (;;) {
                if (i >= size)
                    return failure(kNotClosed, firstLine);
                if (text[i] == QChar(kQuote)) {
                    // A doubled quote inside a quoted field yields one quote and stays inside the
                    // field.
                    if (i + 1 < size && text[i + 1] == QChar(kQuote)) {
                        value += QChar(kQuote);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Plain characters up to the next quote go in one piece; a line break
                // among them starts a new line of the text.
                qsizetype end = i;
                // Counts each line break inside the quoted value, a CR LF once, so later errors
                // name the right line.
                while (end < size && text[end] != QChar(kQuote)) {
                    if (const qsizetype lineBreak = lineBreakAt(text, end)) {
                        end += lineBreak;
                        ++lineNumber;
                    } else {
                        ++end;
                    }
                }
                value += text.sliced(i, end - i);
                i = end;
            }
            // Only a delimiter, a line break or the end may follow a closing quote: "ab"c fails
            // with kAfterQuote.
            if (i < size && text[i] != delimiter && !isLineBreak(text[i]))
                return failure(kAfterQuote, lineNumber);
        } else {
            // An unquoted field runs to the next delimiter or line break; quotes in it stay as
            // they are.
            const qsizetype start = i;
            while (i < size && text[i] != delimiter && !isLineBreak(text[i]))
                ++i;
            value = text.sliced(start, i - start).toString();
        }
        row.append(value);
        if (i >= size)
            break;
        if (text[i] == delimiter) {
            ++i;
            // "a," gives the row ["a", ""], since the loop would otherwise stop before reading the
            // empty field.
            if (i >= size)
                row.append(QString()); // the text ends with an empty last field
            continue;
        }
        // CR LF is consumed as one break. An empty line in the middle of the text gives a row of
        // one empty field.
        i += lineBreakAt(text, i);
        ++lineNumber;
        table.rows.append(row);
        row.clear();
    }
    // Text without a final line break still yields its last row, while text ending in a break
    // leaves row empty and adds nothing.
    if (!row.isEmpty())
        table.rows.append(row);
    return table;
}

} // namespace Csv

} // namespace drill
