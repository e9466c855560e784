// Importing a large vocabulary file: a KVTML document of 10,000 entries with two
// translations in 20 lessons read from memory and planned into group-file lists (aim:
// under one second for the whole).
#include "common/listinterchange.h"

#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

using namespace drill;

namespace {

// With 10,000 entries spread evenly over 20 lessons, each lesson holds 500.
constexpr int kEntries = 10000;
constexpr int kLessons = 20;

// The whole document is written into a byte array, so the benchmark reads it from memory and never
// touches the disk.
QByteArray largeKvtml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Auto-formatting adds indentation and newlines, which the "bytes" counter includes.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Ten thousand words"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identifiers"));
    // Translation ids 0 and 1 below refer to these two identifiers.
    for (int id = 0; id < 2; ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), id == 0 ? QStringLiteral("English") : QStringLiteral("Deutsch"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("entries"));
    for (int e = 0; e < kEntries; ++e) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(e));
        for (int t = 0; t < 2; ++t) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(t));
            // Entry 7, for example, gets "word 7" and "Wort ÷ 7". The ÷ gives every second
            // translation a character outside ASCII.
            xml.writeTextElement(QStringLiteral("text"), (t == 0 ? QStringLiteral("word %1") : QStringLiteral("Wort \u00f7 %1")).arg(e));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("lessons"));
    for (int l = 0; l < kLessons; ++l) {
        xml.writeStartElement(QStringLiteral("container"));
        xml.writeTextElement(QStringLiteral("name"), QStringLiteral("Lesson %1").arg(l + 1));
        // Lesson l takes entries l, l + 20, l + 40 and so on. For example, "Lesson 1" holds 0, 20,
        // …, 9980. Every entry lands in exactly one lesson.
        for (int e = l; e < kEntries; e += kLessons) {
            xml.writeEmptyElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(e));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void BM_ReadAndPlanKvtml10000(benchmark::State &state)
{
    // The document is built once, outside the timed loop.
    const QByteArray bytes = largeKvtml();
    for (auto _ : state) {
        const ListInterchange::Source source = ListInterchange::readBytes(bytes, QStringLiteral("words.kvtml"));
        const ListInterchange::Plan plan = ListInterchange::plan(source);
        // This sums the items across all planned lists. Two translations per entry should give
        // 20,000 items, and the check below fails the run on any other total or on any reported
        // problem.
        qsizetype items = 0;
        for (const ListInterchange::PlannedList &list : plan.lists)
            items += list.items.size();
        if (!plan.ok() || items != 2 * kEntries || !plan.problems.isEmpty())
            state.SkipWithError("unexpected plan");
        state.counters["lists"] = double(plan.lists.size());
        benchmark::DoNotOptimize(plan);
    }
    // The size is recorded once, after the loop, since the document never changes.
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadAndPlanKvtml10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
