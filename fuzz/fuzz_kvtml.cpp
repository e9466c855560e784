// Feeds any bytes to the word-list reader as a KVTML file and plans what it read: every
// planned record is a whole record of at most 101 items that reads back as the list
// planned, and an unreadable file gives an error and no lists.
#include "common/listinterchange.h"
#include "plancheck.h"

#include <cstddef>
#include <cstdint>

using namespace drill;

using namespace drill::PlanCheck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ListInterchange::Source source = ListInterchange::readBytes(bytes, QStringLiteral("x.kvtml"));
    check(source.format == ListInterchange::Format::Kvtml || !source.error.isEmpty());
    checkPlan(source, {});
    ListInterchange::PlanOptions options;
    options.questionAndAnswer = true;
    options.width = [](const QString &item) { return int(item.size()) * 9; };
    checkPlan(source, options);
    return 0;
}
