#pragma once
// What every plan of the word-list import must hold, for the fuzz targets of its readers:
// each planned record is a whole record of at most 101 items that reads back as the list
// planned, and a source that could not be read plans no lists.
#include "common/listinterchange.h"

namespace drill {

namespace PlanCheck {

inline void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

inline void checkPlan(const ListInterchange::Source &source, const ListInterchange::PlanOptions &options)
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

} // namespace PlanCheck

} // namespace drill
