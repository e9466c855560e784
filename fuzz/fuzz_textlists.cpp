// Feeds any bytes to the word-list reader as a spreadsheet or text file (the delimiter
// found, or one the first byte chooses, with or without a heading row) and plans what it
// read: every planned record is a whole record of at most 101 items that reads back as
// the list planned.
#include "common/listinterchange.h"
#include "plancheck.h"

#include <cstddef>
#include <cstdint>

using namespace drill;

using namespace drill::PlanCheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ListInterchange::Source found = ListInterchange::readBytes(bytes, QStringLiteral("x.csv"));
    checkPlan(found, {});

    // The first byte picks options the caller may give.
    ListInterchange::ReadOptions options;
    const unsigned choice = size > 0 ? data[0] : 0;
    const QChar delimiters[] = {u',', u';', u'\t', QChar()};
    options.delimiter = delimiters[choice % 4];
    options.headerRow = (choice / 4) % 2 == 1;
    const ListInterchange::Source given = ListInterchange::readBytes(bytes, QStringLiteral("x.csv"), options);
    ListInterchange::PlanOptions planOptions;
    planOptions.questionAndAnswer = (choice / 8) % 2 == 1;
    planOptions.width = [](const QString &item) { return int(item.size()) * 9; };
    checkPlan(given, planOptions);
    return 0;
}
