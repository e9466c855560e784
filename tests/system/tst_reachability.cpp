// Asking whether a folder answers: real folders answer or say why not; a probe that hangs
// gives TimedOut at the limit of a virtual clock, with the caller's events kept running,
// and the worker left behind finishes on its own later.
#include "common/system/reachability.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>

using namespace drill;
using namespace std::chrono_literals;

namespace {

// A probe that hangs until the test opens the gate, as a stat of a hung network mount does.
struct Gate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool finished = false;

    void release()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    bool waitFinished()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [this] { return finished; });
    }
};

Reachability::Probe hangingProbe(const std::shared_ptr<Gate> &gate)
{
    return [gate](const QString &) {
        std::unique_lock lock(gate->mutex);
        gate->changed.wait(lock, [&] { return gate->open; });
        gate->finished = true;
        gate->changed.notify_all();
        return Reachability::Result::reachable();
    };
}

enum class Caller { Window, Blocking, GivesUp };

} // namespace

Q_DECLARE_METATYPE(Reachability::State)
Q_DECLARE_METATYPE(Caller)

class TestReachability : public QObject
{
    Q_OBJECT

private slots:
    void realFolders_data()
    {
        QTest::addColumn<QString>("entry"); // below the temporary folder
        QTest::addColumn<Reachability::State>("state");
        QTest::addColumn<QString>("reason");
        QTest::addRow("folder") << "store/" << Reachability::State::Reachable << "";
        QTest::addRow("missing folder") << "gone/" << Reachability::State::Unreachable << "No such file or directory";
        QTest::addRow("a file, not a folder") << "file" << Reachability::State::Unreachable << "Not a directory";
    }

    void realFolders()
    {
        QFETCH(QString, entry);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("store")));
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // The window's waiting is given: a folder that answers at once needs no pause.
        QList<int> pauses;
        qint64 clock = 0;
        const Reachability::Waiting waiting{[&] { return clock; }, [&](int ms) {
                                                pauses << ms;
                                                clock += ms;
                                                return true;
                                            }};
        const Reachability::Result result = Reachability::check(dir.filePath(entry), 60s, waiting);
        QTEST(result.state, "state");
        QTEST(result.reason, "reason");
        QVERIFY(clock < 60000);
    }

    void hangingProbeTimesOut_data()
    {
        QTest::addColumn<Caller>("caller");
        QTest::addColumn<int>("limitMs");
        QTest::addRow("window waits on its clock") << Caller::Window << 400;
        QTest::addRow("caller blocks") << Caller::Blocking << 30;
        QTest::addRow("caller stops waiting") << Caller::GivesUp << 400;
    }

    void hangingProbeTimesOut()
    {
        QFETCH(Caller, caller);
        QFETCH(int, limitMs);
        auto gate = std::make_shared<Gate>();
        QList<int> pauses;
        qint64 clock = 0;
        QElapsedTimer real;
        real.start();
        {
            Reachability::Waiting waiting;
            if (caller != Caller::Blocking) {
                waiting.now = [&] { return clock; };
                waiting.pause = [&, caller](int ms) {
                    pauses << ms;
                    clock += ms;
                    return caller == Caller::Window;
                };
            }
            const Reachability::Result result = Reachability::check(
                QStringLiteral("/hung/share/"), std::chrono::milliseconds(limitMs), waiting, hangingProbe(gate));
            QCOMPARE(result.state, Reachability::State::TimedOut);
        }
        switch (caller) {
        case Caller::Window:
            // Paused in short steps up to the limit, never beyond it.
            QCOMPARE(clock, qint64(limitMs));
            QVERIFY(pauses.size() > 1);
            for (int ms : pauses)
                QVERIFY(ms > 0 && ms <= 50);
            // Virtual time: the limit passed without that much real time.
            QVERIFY2(real.elapsed() < limitMs, qPrintable(QString::number(real.elapsed())));
            break;
        case Caller::Blocking:
            QVERIFY(pauses.isEmpty());
            QVERIFY(real.elapsed() >= limitMs - 1);
            break;
        case Caller::GivesUp:
            QCOMPARE(pauses.size(), 1);
            break;
        }
        // The worker was left behind with its own copies; it ends when the mount answers.
        {
            std::lock_guard lock(gate->mutex);
            QVERIFY(!gate->finished);
        }
        gate->release();
        QVERIFY(gate->waitFinished());
    }
};

QTEST_APPLESS_MAIN(TestReachability)
#include "tst_reachability.moc"
