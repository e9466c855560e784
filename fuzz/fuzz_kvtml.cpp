// Feeds any bytes to the word-list reader as a KVTML file and plans what it read: every
// planned record is a whole record of at most 101 items that reads back as the list
// planned, and an unreadable file gives an error and no lists.
#include "common/listinterchange.h"

#include <cstddef>
#include <cstdint>

using namespace drill;

namespace {

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void checkPlan(const ListInterchange::Source &source, const ListInterchange::PlanOptions &options)
{
    check(source.error.isEmpty() || source.lists.isEmpty());
    const ListInterchange::Plan plan = ListInterchange::plan(source, options);
    check(plan.error == source.error);
    for (const ListInterchange::PlannedList &list : plan.lists) {
        check(list.record.size() == WordList::kRecordLength);
        check(!list.items.isEmpty() && list.items.size() <= ListInterchange::kMaxItems);
        const WordList::ListRecord read = WordList::parseRecord(list.record);
        check(read.title == list.title);
        check(read.type == list.type);
        check(read.items == list.items);
    }
}

} // namespace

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
