#include "trainer/engine/optionsgate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

class FakeClock : public Waiter
{
public:
    qint64 t = 5000;
    qint64 now() const override { return t; }
    void wait(int ms) override { t += ms; }
    void cancel() override {}
};

} // namespace

class TestOptionsGate : public QObject
{
    Q_OBJECT

    FakeClock clock;
    int asked = 0;
    QStringList notices;
    OptionsGate::Answer reply;
    QString question;

    void wire(OptionsGate &gate, std::optional<QString> password)
    {
        gate.setLockSource([password] { return password; });
        gate.setAsker([this](const QString &prompt, const QString &title) {
            ++asked;
            question = title + QLatin1Char('|') + prompt;
            clock.t += 3000; // the teacher takes a while to type
            return reply;
        });
        gate.setNotifier([this](const QString &text, const QString &title) {
            notices << title + QLatin1Char('|') + text;
        });
    }

private slots:
    void init()
    {
        asked = 0;
        notices.clear();
        clock.t = 5000;
    }

    void withoutLockNothingAsks()
    {
        OptionsGate gate(clock);
        wire(gate, std::nullopt);
        QVERIFY(gate.pass());
        QCOMPARE(asked, 0);
    }

    void answers_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("notice");
        const QString wrong = QStringLiteral("Attention|Options password is not correct.");
        QTest::addRow("right") << true << QStringLiteral("TEACH") << true << QString();
        QTest::addRow("spaces around") << true << QStringLiteral("  TEACH ") << true << QString();
        QTest::addRow("wrong") << true << QStringLiteral("TEACHER") << false << wrong;
        QTest::addRow("other case") << true << QStringLiteral("teach") << false << wrong;
        QTest::addRow("empty") << true << QString() << false << wrong;
        QTest::addRow("cancel with right text") << false << QStringLiteral("TEACH") << false << QString();
    }

    void answers()
    {
        QFETCH(bool, accepted);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        QFETCH(QString, notice);
        OptionsGate gate(clock);
        wire(gate, QStringLiteral("TEACH"));
        reply = {accepted, typed};
        QCOMPARE(gate.pass(), passes);
        QCOMPARE(asked, 1);
        QCOMPARE(question, QStringLiteral("Attention|Teacher - please enter Options password to unlock Options for two minutes."));
        QCOMPARE(notices, notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(gate.isOpen(), passes);
    }

    void opensForTwoMinutesFromTheAnswer()
    {
        OptionsGate gate(clock);
        wire(gate, QStringLiteral("TEACH"));
        reply = {true, QStringLiteral("TEACH")};
        QVERIFY(gate.pass()); // answered at 8000
        clock.t = 8000 + 119999;
        QVERIFY(gate.pass());
        QCOMPARE(asked, 1);
        clock.t = 8000 + 120000;
        reply = {false, QString()};
        QVERIFY(!gate.pass());
        QCOMPARE(asked, 2);
    }

    void closeShutsAnOpenGate()
    {
        OptionsGate gate(clock);
        wire(gate, QStringLiteral("TEACH"));
        reply = {true, QStringLiteral("TEACH")};
        QVERIFY(gate.pass());
        gate.close();
        reply = {false, QString()};
        QVERIFY(!gate.pass());
        QCOMPARE(asked, 2);
    }

    void lockFilesArmTheirGates_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("optionsLocked");
        QTest::addColumn<bool>("reportLocked");
        QTest::addRow("none") << QString() << false << false;
        QTest::addRow("options") << QStringLiteral("LOCKINFO.TXT") << true << false;
        QTest::addRow("report") << QStringLiteral("LOCKREP.TXT") << false << true;
        QTest::addRow("options, other case") << QStringLiteral("lockinfo.txt") << true << false;
    }

    void lockFilesArmTheirGates()
    {
        QFETCH(QString, file);
        QFETCH(bool, optionsLocked);
        QFETCH(bool, reportLocked);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        if (!file.isEmpty()) {
            QFile lock(folder + file);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("LANTERNS\r\n");
        }
        const auto current = [folder] { return folder; };
        const OptionsGate::LockSource options = lockFileSource(current, StudentFolder::Lock::Options);
        const OptionsGate::LockSource report = lockFileSource(current, StudentFolder::Lock::Report);
        QCOMPARE(options().has_value(), optionsLocked);
        QCOMPARE(report().has_value(), reportLocked);
        const std::optional<QString> password = optionsLocked ? options() : report();
        if (password)
            QCOMPARE(*password, QStringLiteral("LANTERNS"));
        // No student folder: nothing is locked.
        QVERIFY(!lockFileSource([] { return QString(); }, StudentFolder::Lock::Options)());
    }

    void liftedLockLetsThroughAtOnce()
    {
        OptionsGate gate(clock);
        std::optional<QString> lock = QStringLiteral("TEACH");
        gate.setLockSource([&lock] { return lock; });
        gate.setAsker([this](const QString &, const QString &) { ++asked; return OptionsGate::Answer{}; });
        QVERIFY(!gate.pass());
        lock.reset();
        QVERIFY(gate.pass());
        QCOMPARE(asked, 1);
    }
};

QTEST_GUILESS_MAIN(TestOptionsGate)
#include "tst_optionsgate.moc"
