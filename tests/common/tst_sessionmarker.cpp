// The session marker of a student folder: whose a marker is and when it is stale, its
// line as written, removal only of this program's own, and the time said to the student.
#include "common/sessionmarker.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

// Registers the Standing enum so it can be a data column compared with QTEST.
Q_DECLARE_METATYPE(drill::SessionMarker::Standing)

namespace {

// A fixed UTC clock, so the ages of the markers below do not depend on when or where the test
// runs.
const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC);

// This program: process 4242 on "room4-pc"; process 5151 of another user runs there too.
SessionMarker::Self room4()
{
    // The lambda answers whether a process id runs: true for 4242 and 5151 and false for any other
    // id, so 777 on this host counts as ended.
    return SessionMarker::Self{QStringLiteral("room4-pc"), QStringLiteral("kim"), 4242,
                               [](qint64 pid) { return pid == 4242 || pid == 5151; }};
}

} // namespace

class TestSessionMarker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Runs before each test function. Deleting the marker lets every data row start from a folder
    // without one, since all slots share m_dir.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(m_dir.filePath(QStringLiteral(".session")));
    }

    // Each marker line is host, user, process id and UTC time separated by tabs. Host names
    // compare without case. On this host the process check picks Ours, Elsewhere or Stale. On
    // another host the process id is not checked and the marker's age decides.
    void standing_data()
    {
        QTest::addColumn<QByteArray>("marker"); // the file's bytes; none: no file
        QTest::addColumn<SessionMarker::Standing>("standing");
        using S = SessionMarker::Standing;
        QTest::addRow("no marker") << QByteArray() << S::Free;
        QTest::addRow("not a marker") << QByteArray("signed in\n") << S::Free;
        // A process id that is not a number makes the line count as no marker at all.
        QTest::addRow("bad process id") << QByteArray("room7-pc\tlee\tx\t2026-12-13T09:00:00Z\n") << S::Free;
        QTest::addRow("ours") << QByteArray("room4-pc\tkim\t4242\t2026-12-13T09:00:00Z\n") << S::Ours;
        QTest::addRow("ours, host in capitals") << QByteArray("ROOM4-PC\tkim\t4242\t2026-12-13T09:00:00Z\n") << S::Ours;
        QTest::addRow("this computer, process ended")
            << QByteArray("room4-pc\tkim\t777\t2026-12-13T09:59:00Z\n") << S::Stale;
        QTest::addRow("this computer, another program running")
            << QByteArray("room4-pc\tlee\t5151\t2026-12-13T09:00:00Z\n") << S::Elsewhere;
        // The same process id means nothing on another computer.
        QTest::addRow("other computer, an hour ago")
            << QByteArray("room7-pc\tlee\t4242\t2026-12-13T09:00:00Z\n") << S::Elsewhere;
        QTest::addRow("other computer, CR LF") << QByteArray("room7-pc\tlee\t12\t2026-12-13T09:00:00Z\r\n")
                                               << S::Elsewhere;
        // 22:00:01 the day before is 11 h 59 min 59 s before 10:00, so the marker is still
        // Elsewhere. 21:00 is 13 h before and Stale.
        QTest::addRow("other computer, just under 12 hours ago")
            << QByteArray("room7-pc\tlee\t12\t2026-12-12T22:00:01Z\n") << S::Elsewhere;
        QTest::addRow("other computer, 13 hours ago")
            << QByteArray("room7-pc\tlee\t12\t2026-12-12T21:00:00Z\n") << S::Stale;
    }

    void standing()
    {
        QFETCH(QByteArray, marker);
        // An empty row writes nothing, which leaves the folder without a marker after init.
        if (!marker.isEmpty())
            QVERIFY(writeFile(m_dir.filePath(QStringLiteral(".session")), marker));
        QTEST(SessionMarker::standing(SessionMarker::read(m_dir.path()), room4(), kNow), "standing");
    }

    // write puts the given UTC time with a Z suffix and a single newline into .session and nothing
    // else in the folder. Read back a minute later, the same Self finds the marker Ours.
    void writtenAsOneLine()
    {
        QVERIFY(SessionMarker::write(m_dir.path(), room4(), kNow));
        QCOMPARE(snapshot(m_dir.path()),
                 (QMap<QString, QByteArray>{{".session", "room4-pc\tkim\t4242\t2026-12-13T10:00:00Z\n"}}));
        QCOMPARE(SessionMarker::standing(SessionMarker::read(m_dir.path()), room4(), kNow.addSecs(60)),
                 SessionMarker::Standing::Ours);
    }

    void removedOnlyWhenOurs_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("removed");
        QTest::addRow("ours") << QByteArray("room4-pc\tkim\t4242\t2026-12-13T09:00:00Z\n") << true;
        QTest::addRow("another program here") << QByteArray("room4-pc\tlee\t5151\t2026-12-13T09:00:00Z\n") << false;
        QTest::addRow("taken over by another computer")
            << QByteArray("room7-pc\tkim\t4242\t2026-12-13T09:30:00Z\n") << false;
        QTest::addRow("not a marker") << QByteArray("room4-pc 4242\n") << false;
    }

    // removeIfOurs reports whether it deleted the marker. When it did not, the file's bytes must
    // stay untouched, even for a line that is not a marker.
    void removedOnlyWhenOurs()
    {
        QFETCH(QByteArray, marker);
        QFETCH(bool, removed);
        const QString path = m_dir.filePath(QStringLiteral(".session"));
        QVERIFY(writeFile(path, marker));
        QCOMPARE(SessionMarker::removeIfOurs(m_dir.path(), room4()), removed);
        QCOMPARE(readFile(path), removed ? QByteArray() : marker);
    }

    void processRuns()
    {
        // The test's own process must count as running.
        QVERIFY(SessionMarker::processRuns(QCoreApplication::applicationPid()));
        // Above the highest process id the system gives, no process runs.
        const qint64 pidMax = readFile(QStringLiteral("/proc/sys/kernel/pid_max")).trimmed().toLongLong();
        // Without that file, as outside Linux, the upper check is skipped.
        if (pidMax <= 0)
            QSKIP("no /proc/sys/kernel/pid_max");
        QVERIFY(!SessionMarker::processRuns(pidMax + 1));
    }

    // A time on the same day shows hours and minutes. An earlier day adds the day and a short
    // month name.
    void timeText_data()
    {
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<QString>("text");
        const QDate today(2026, 12, 13);
        QTest::addRow("today") << QDateTime(today, QTime(9, 41)) << "09:41";
        QTest::addRow("the day before") << QDateTime(today.addDays(-1), QTime(22, 15)) << "12 Dec 22:15";
    }

    void timeText()
    {
        QFETCH(QDateTime, since);
        const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));
        // Both times are built from local clock times and passed as UTC, so the expected texts
        // require timeText to show local time.
        QTEST(SessionMarker::timeText(since.toUTC(), now.toUTC()), "text");
    }
};

// No application object is made; applicationPid is static and needs none.
QTEST_APPLESS_MAIN(TestSessionMarker)
#include "tst_sessionmarker.moc"
