// The records program's class overview on a large class: 40 students with 5,000 session
// records each, read into the overview (with each student's current list named from the
// words folder) and exported as CSV. Targets: opening within 500 ms, exporting within 1 s.
#include "common/daynumber.h"
#include "common/studentfolder.h"
#include "rostrix/classview/classexport.h"
#include "rostrix/classview/classroster.h"
#include "rostrix/classview/listtitles.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace drill;

namespace {

// Each student gets a two-letter folder name, the first letter from s % 26 and the second from s /
// 26. With 40 students the folders run from STUDENTAA (s = 0) through ZA (s = 25) and AB (s = 26)
// to NB (s = 39).
constexpr int kStudents = 40;
constexpr int kRecords = 5000;

// Builds one 18-byte session record. The first two bytes hold `day`, low byte then high byte. The
// later bytes depend on n, so neighbouring records differ.
QByteArray record(int day, int n)
{
    const unsigned char bytes[18] = {static_cast<unsigned char>(day & 0xff),
                                     static_cast<unsigned char>(day >> 8),
                                     0,
                                     0,
                                     static_cast<unsigned char>(n % 2 ? 6 : 7),
                                     static_cast<unsigned char>(30 + n % 50),
                                     static_cast<unsigned char>(n % 20),
                                     20,
                                     static_cast<unsigned char>(n % 3 * 10),
                                     static_cast<unsigned char>(n % 600),
                                     0,
                                     6,
                                     5,
                                     255,
                                     2,
                                     246,
                                     245,
                                     241};
    // The length is passed explicitly because the array contains zero bytes, which would cut a
    // length found by scanning for a terminator.
    return QByteArray(reinterpret_cast<const char *>(bytes), 18);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open or a short write stops the process through qFatal, so no benchmark runs on a
    // half-built class.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A class of kStudents folders under `root`/STUDENTS, the words folder beside it.
struct Class
{
    // The temporary root is declared first. It goes away with the Class, together with the CSV
    // files written into it.
    QTemporaryDir root;
    QString store;
    QString words;
    // Today is read once, so the record days and the day later passed to readClass stay in
    // agreement for the whole run.
    int today = DayNumber::today();

    Class()
    {
        store = root.filePath(QStringLiteral("STUDENTS/"));
        words = root.filePath(QStringLiteral("WORDS/"));
        QDir().mkpath(words);
        // The words file is a 1024-byte group name followed by 100 list records, each padded to
        // 1024 bytes: 101 × 1024 = 103,424 bytes.
        QByteArray group = QByteArray("Starter Words").leftJustified(1024, ' ');
        for (int list = 1; list <= 100; ++list)
            group += (QByteArray("~List ") + QByteArray::number(list) + "\tone\ttwo\tthree").leftJustified(1024, ' ');
        write(words + QStringLiteral("words001.dat"), group);
        for (int s = 0; s < kStudents; ++s) {
            const QString folder =
                store + QStringLiteral("STUDENT") + QChar(u'A' + s % 26) + QChar(u'A' + s / 26) + QLatin1Char('/');
            QDir().mkpath(folder);
            write(folder + QStringLiteral("REPORT"),
                  StudentFolder::identificationRecord(QStringLiteral("Student %1").arg(s), QDate(2026, 3, 9)));
            // The header is padded to 18 bytes, the same size as a record.
            QByteArray report = QByteArray("Student").leftJustified(18, ' ');
            for (int n = 0; n < kRecords; ++n)
                report += record(today - (kRecords - n) / 8, n);
            // The file holds 18 + 5000 × 18 = 90,018 bytes.
            write(folder + QStringLiteral("REPORT.000"), report);
            // The list number is 1.(s % 100 + 1), so it runs from 1.1 to 1.40. Every one of these
            // is among the 100 lists written to words001.dat.
            write(folder + QStringLiteral("Student.ini"),
                  "[Vantor Software]\r\nList Number=1." + QByteArray::number(s % 100 + 1) + "\r\n");
        }
    }
};

void openOverview(benchmark::State &state)
{
    // The class is built before the timed loop, so only opening the overview is measured.
    Class c;
    for (auto _ : state) {
        // The titles are rebuilt in every iteration, so reading the words folder counts toward the
        // opening time.
        ListTitles titles(c.words);
        const ClassRoster roster = readClass({StoreType::Local, c.store, true}, c.today, titles);
        if (roster.students.size() != kStudents)
            state.SkipWithError("students missing");
        benchmark::DoNotOptimize(roster);
    }
}
BENCHMARK(openOverview)->Unit(benchmark::kMillisecond);

void exportOverview(benchmark::State &state)
{
    Class c;
    const QString path = c.root.filePath(QStringLiteral("class.csv"));
    for (auto _ : state) {
        ListTitles titles(c.words);
        // The export timing includes reading the roster again, as well as writing the CSV.
        const ClassRoster roster = readClass({StoreType::Local, c.store, true}, c.today, titles);
        if (!ClassExport::exportClass(roster.students, path).ok())
            state.SkipWithError("export failed");
    }
}
BENCHMARK(exportOverview)->Unit(benchmark::kMillisecond);

void exportStudent(benchmark::State &state)
{
    Class c;
    const QString path = c.root.filePath(QStringLiteral("student.csv"));
    // This is the folder made for s = 0.
    const QString folder = c.store + QStringLiteral("STUDENTAA/");
    for (auto _ : state) {
        if (!ClassExport::exportStudent(folder, path).ok())
            state.SkipWithError("export failed");
    }
}
BENCHMARK(exportStudent)->Unit(benchmark::kMillisecond);

} // namespace

// BENCHMARK_MAIN supplies main, so these benchmarks run without any Qt application object.
BENCHMARK_MAIN();
