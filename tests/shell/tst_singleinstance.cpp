// One running copy: a second claim fails and asks the first copy to come forward.
#include "trainer/shell/singleinstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondCopyRaisesTheFirst();
};

void TestSingleInstance::secondCopyRaisesTheFirst()
{
    QTemporaryDir runtime;
    // The runtime folder is pointed at a fresh temporary folder before either instance is made.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // The process id in the key keeps test runs that happen at the same time from sharing a key.
    const QString key = QStringLiteral("drill-test-%1").arg(QCoreApplication::applicationPid());

    SingleInstance first(key);
    QVERIFY(first.claim());
    // The spy is attached after the first claim and before the second, so it catches the request
    // the failed claim sends.
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance second(key);
    QVERIFY(!second.claim());
    // wait() runs the event loop for up to five seconds, so a request that arrives later than
    // claim() returns is still counted.
    QVERIFY(raised.wait(5000));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
