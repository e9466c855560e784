// Report appends from several processes: every record arrives whole and none is lost, and
// a lock left by a process that ended is taken over. The test program starts copies of
// itself as those processes.
#include "common/report.h"
#include "studentfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace drill;

namespace {

constexpr char kAppendMode[] = "--append-records";
constexpr char kLeaveLockMode[] = "--leave-lock";

// The record number `n` of the process `tag`: every field repeats the two, so a record
// put together from two writes no longer agrees with itself.
SessionRecord taggedRecord(int tag, int n)
{
    SessionRecord r;
    r.day = static_cast<qint16>(n);
    r.lesson = static_cast<qint16>(tag);
    r.activity = static_cast<qint8>(tag);
    r.list = static_cast<qint8>(30 + tag);
    r.scoreCount = static_cast<qint8>(n % 100);
    r.scoreTotal = static_cast<qint8>(tag);
    r.pointTenths = static_cast<qint8>(tag);
    r.seconds = static_cast<qint16>(n);
    r.options = {quint8(tag), quint8(n & 0xFF), quint8(n >> 8), 241, 241, 241, quint8(tag)};
    return r;
}

// The appending process: waits for a line on its input, so that both start together,
// then appends `count` records and exits with the number of appends that failed.
int appendRecords(const QString &folder, int tag, int count)
{
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 127;
    const Report report(folder);
    int failed = 0;
    for (int n = 1; n <= count; ++n) {
        const Outcome outcome = report.append(taggedRecord(tag, n));
        if (!outcome) {
            ++failed;
            std::fprintf(stderr, "append %d of process %d: %s (%s)\n", n, tag,
                         qPrintable(outcome.text()), qPrintable(outcome.errors().first().systemError));
        }
    }
    return std::min(failed, 126);
}

// A process that ends while it holds the report's lock: takes the lock and exits at once,
// leaving the lock file behind.
int leaveLock(const QString &folder)
{
    QLockFile lock(Report(folder).lockFilePath());
    if (!lock.tryLock(0))
        return 1;
    std::_Exit(0);
}

// A student folder holding the identification file of "Ann Lee".
QString makeStudent(const QTemporaryDir &dir)
{
    return StudentFixture::student(dir.filePath(QStringLiteral("ANN")), "Ann Lee");
}

} // namespace

class TestReportAppend : public QObject
{
    Q_OBJECT

private slots:
    void twoProcessesAppendToOneReport()
    {
        constexpr int kEach = 500;
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        const Report report(folder);
        QVERIFY(report.open().outcome.ok());

        std::unique_ptr<QProcess> processes[2];
        for (int tag = 1; tag <= 2; ++tag) {
            auto &p = processes[tag - 1];
            p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kAppendMode), folder, QString::number(tag), QString::number(kEach)});
            QVERIFY(p->waitForStarted());
        }
        for (auto &p : processes) {
            p->write("go\n");
            p->closeWriteChannel();
            QVERIFY(p->waitForBytesWritten());
        }
        for (auto &p : processes) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }

        const QByteArray bytes = readFile(report.filePath());
        QCOMPARE(bytes.size(), (1 + 2 * kEach) * SessionRecord::kSize);
        const ReportContent content = parseReport(bytes);
        QCOMPARE(content.headerName, QByteArray("Ann Lee         "));
        QSet<int> seen[2];
        for (const SessionRecord &r : content.records) {
            const int tag = r.lesson;
            QVERIFY2(tag == 1 || tag == 2, "a record from no process");
            QCOMPARE(r, taggedRecord(tag, r.day));
            QVERIFY2(!seen[tag - 1].contains(r.day), "a record appended twice");
            seen[tag - 1].insert(r.day);
        }
        QCOMPARE(seen[0].size(), kEach);
        QCOMPARE(seen[1].size(), kEach);
    }

    void lockOfAnEndedProcessIsTakenOver()
    {
        QTemporaryDir dir;
        const QString folder = makeStudent(dir);
        // No waiting: the lock is known to be stale from its process number.
        const Report report(folder, std::chrono::milliseconds::zero());
        QVERIFY(report.open().outcome.ok());
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kLeaveLockMode), folder}), 0);
        QVERIFY(QFile::exists(report.lockFilePath()));

        QVERIFY(report.append(taggedRecord(1, 1)).ok());
        QVERIFY(!QFile::exists(report.lockFilePath()));
        const auto all = report.readAll();
        QCOMPARE(all.content.records, QList<SessionRecord>{taggedRecord(1, 1)});
    }
};

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], kAppendMode) == 0)
        return appendRecords(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 3 && qstrcmp(argv[1], kLeaveLockMode) == 0)
        return leaveLock(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestReportAppend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportappend.moc"
