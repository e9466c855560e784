// Feeds any bytes, read as UTF-8, to the comma-separated values reader with a comma and
// with a tab as delimiter; whatever reads without an error must read back as the same rows
// once they are written again, line by line and as a whole document.
#include "common/csv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace drill;

namespace {

void roundTrip(const QString &text, QChar delimiter)
{
    const Csv::Table table = Csv::parse(text, delimiter);
    if (!table.error.isEmpty()) {
        if (table.errorLine < 1 || !table.rows.isEmpty())
            std::abort();
        return;
    }
    QString written;
    for (const QStringList &row : table.rows) {
        if (row.isEmpty())
            std::abort(); // every row read has at least one field
        written += Csv::line(row, delimiter);
    }
    const Csv::Table again = Csv::parse(written, delimiter);
    if (!again.error.isEmpty() || again.rows != table.rows)
        std::abort();
    const Csv::Table document = Csv::parse(QString::fromUtf8(Csv::document(table.rows, delimiter)), delimiter);
    if (!document.error.isEmpty() || document.rows != table.rows)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    roundTrip(text, u',');
    roundTrip(text, u'\t');
    return 0;
}
