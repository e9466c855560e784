// Feeds any bytes to the report readers: the in-memory parser and options texts, and the
// file operations of sign-in and the report page on a report file of those bytes.
#include "common/report.h"
#include "common/studentfolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace drill;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ReportContent content = parseReport(bytes);
    for (const SessionRecord &record : content.records) {
        (void)optionsSummaryText(record.options);
        // A record read back writes the same bytes.
        if (SessionRecord::fromBytes(record.toBytes()) != record)
            std::abort();
    }

    static QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    {
        QFile report(folder + QStringLiteral("REPORT.000"));
        if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        report.write(bytes.data(), bytes.size());
    }
    {
        // The identification file gets the same bytes, so short and odd ones are met too.
        QFile identification(folder + QStringLiteral("REPORT"));
        if (!identification.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        identification.write(bytes.data(), std::min<qsizetype>(bytes.size(), 48));
    }
    (void)StudentFolder::readIdentificationName(folder);
    const Report report(folder);
    (void)report.lastSessionGreeting(9000);
    (void)report.pointsToday(9000);
    const auto all = report.readAll();
    if (all.outcome.ok() && all.content.records.size() != std::max<qsizetype>(0, QFile(report.filePath()).size() / 18 - 1))
        std::abort();
    return 0;
}
