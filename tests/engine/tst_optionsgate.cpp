/*
 * Tests OptionsGate, which lets a user through when its lock source gives no password, and
 * otherwise asks for the Options password and stays open for two minutes after a right answer.
 * FakeClock is the gate's time source and only moves when a test or a question moves it.
 * GateAnswers scripts the reply to each question, moves the clock 3000 ms per question and records
 * what was asked and shown. lockFileSource builds lock sources from lock files in the current
 * student folder.
 */
#include "trainer/engine/optionsgate.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace drill;

namespace {

// Time starts at 5000 ms and moves only when a test sets t or something calls wait, so every
// timing below is exact.
class FakeClock : public Waiter
{
public:
    qint64 t = 5000;
    qint64 now() const override { return t; }
    // Waiting advances the clock at once instead of sleeping.
    void wait(int ms) override { t += ms; }
    void cancel() override {}
};

// Gives the scripted reply to every question and notes what the gate asked and told.
class GateAnswers : public OptionsGate::Questions
{
public:
    explicit GateAnswers(FakeClock &clock) : m_clock(clock) {}

    OptionsGate::Answer ask(const QString &prompt, const QString &title) override
    {
        ++asked;
        question = title + QLatin1Char('|') + prompt;
        // Moving the clock here puts the answer at 8000 ms, not 5000, which the two-minute test
        // relies on.
        m_clock.t += 3000; // the teacher takes a while to type
        return reply;
    }
    // Every notice is kept as "title|text" so that a test can compare the full list.
    void notify(const QString &text, const QString &title) override { notices << title + QLatin1Char('|') + text; }

    int asked = 0;
    QStringList notices;
    OptionsGate::Answer reply;
    QString question;

private:
    FakeClock &m_clock;
};

} // namespace

class TestOptionsGate : public QObject
{
    Q_OBJECT

    FakeClock clock;
    // clock is declared before prompts, so it is already built when prompts binds its reference to
    // it.
    GateAnswers prompts{clock};

    // The lock source returns the same value on every call; std::nullopt means there is no lock.
    static void wire(OptionsGate &gate, std::optional<QString> password)
    {
        gate.setLockSource([password] { return password; });
    }

private slots:
    // The fixture object lives across all tests and data rows, so the counters, the reply and the
    // clock are reset before each one.
    void init()
    {
        prompts.asked = 0;
        prompts.notices.clear();
        prompts.reply = {};
        clock.t = 5000;
    }

    void withoutLockNothingAsks()
    {
        OptionsGate gate(clock, prompts);
        wire(gate, std::nullopt);
        QVERIFY(gate.pass());
        QCOMPARE(prompts.asked, 0);
    }

    void answers_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("notice");
        // Leading and trailing spaces are ignored but case is not, an empty answer counts as
        // wrong, and cancelling fails without any notice even when the typed text is right.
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
        OptionsGate gate(clock, prompts);
        wire(gate, QStringLiteral("TEACH"));
        prompts.reply = {accepted, typed};
        QCOMPARE(gate.pass(), passes);
        QCOMPARE(prompts.asked, 1);
        QCOMPARE(prompts.question, QStringLiteral("Attention|Teacher - please enter Options password to unlock Options for two minutes."));
        QCOMPARE(prompts.notices, notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(gate.isOpen(), passes);
    }

    void opensForTwoMinutesFromTheAnswer()
    {
        OptionsGate gate(clock, prompts);
        wire(gate, QStringLiteral("TEACH"));
        prompts.reply = {true, QStringLiteral("TEACH")};
        QVERIFY(gate.pass()); // answered at 8000
        // One millisecond before the two minutes run out, the gate still passes without asking
        // again.
        clock.t = 8000 + 119999;
        QVERIFY(gate.pass());
        QCOMPARE(prompts.asked, 1);
        // At exactly 120000 ms after the answer the gate has closed, so it asks again, and the
        // cancelled reply fails.
        clock.t = 8000 + 120000;
        prompts.reply = {false, QString()};
        QVERIFY(!gate.pass());
        QCOMPARE(prompts.asked, 2);
    }

    void closeShutsAnOpenGate()
    {
        OptionsGate gate(clock, prompts);
        wire(gate, QStringLiteral("TEACH"));
        prompts.reply = {true, QStringLiteral("TEACH")};
        QVERIFY(gate.pass());
        // close makes the next pass ask, even though the two minutes are not over.
        gate.close();
        prompts.reply = {false, QString()};
        QVERIFY(!gate.pass());
        QCOMPARE(prompts.asked, 2);
    }

    void lockFilesArmTheirGates_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("optionsLocked");
        QTest::addColumn<bool>("reportLocked");
        // The file name decides which gate is locked, and it matches in any case.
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
        if (!file.isEmpty())
            QVERIFY(writeFile(folder + file, "LANTERNS\r\n"));
        // The folder comes from a function, so the source looks up the current folder on each
        // call.
        const auto current = [folder] { return folder; };
        const OptionsGate::LockSource options = lockFileSource(current, StudentFolder::Lock::Options);
        const OptionsGate::LockSource report = lockFileSource(current, StudentFolder::Lock::Report);
        QCOMPARE(options().has_value(), optionsLocked);
        QCOMPARE(report().has_value(), reportLocked);
        // Only one of the files exists in each row, so this reads the password from whichever gate
        // is locked.
        const std::optional<QString> password = optionsLocked ? options() : report();
        if (password)
            QCOMPARE(*password, QStringLiteral("LANTERNS"));
        // No student folder: nothing is locked.
        QVERIFY(!lockFileSource([] { return QString(); }, StudentFolder::Lock::Options)());
    }

    void liftedLockLetsThroughAtOnce()
    {
        OptionsGate gate(clock, prompts);
        std::optional<QString> lock = QStringLiteral("TEACH");
        // The lambda captures lock by reference, so each pass sees its current value.
        gate.setLockSource([&lock] { return lock; });
        // The first pass asks and gets the empty reply set in init, so it fails.
        QVERIFY(!gate.pass());
        lock.reset();
        // Once the lock is gone, the gate passes without asking again; the count stays at the one
        // earlier question.
        QVERIFY(gate.pass());
        QCOMPARE(prompts.asked, 1);
    }
};

QTEST_GUILESS_MAIN(TestOptionsGate)
#include "tst_optionsgate.moc"
