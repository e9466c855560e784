/*
 * Tests RunOrder: the wait ticks for each flash and pause speed, how many items a pass shows, and
 * build, which uses a SeededRandom to turn list type and item count into an order of item indexes.
 * For every type and seed the order holds each index from 0 to count-1 exactly once. For paired
 * ('P') and question-and-answer ('Q') lists the items 2k and 2k+1 always sit next to each other.
 */
#include "trainer/engine/runorder.h"

#include <QSet>
#include <QTest>

using namespace drill;

class TestRunOrder : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void itemsPerPass_data();
    void itemsPerPass();
    void everyItemOnce_data();
    void everyItemOnce();
    void pairsStayTogether_data();
    void pairsStayTogether();
    void seedFixesOrder();
};

void TestRunOrder::ticks_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("flash");
    QTest::addColumn<int>("recitePause");
    QTest::addColumn<int>("spellingPause");
    // Speed 0 means no wait at all, a speed above 10 gives the same ticks as 10, and a spelling
    // pause is longer than a recite pause at the same speed.
    QTest::addRow("0 waits") << 0 << 0 << 0 << 0;
    QTest::addRow("1") << 1 << 75 << 60 << 160;
    QTest::addRow("5") << 5 << 22 << 36 << 96;
    QTest::addRow("7") << 7 << 7 << 24 << 64;
    QTest::addRow("10") << 10 << 1 << 6 << 16;
    QTest::addRow("out of range") << 12 << 1 << 6 << 16;
}

void TestRunOrder::ticks()
{
    QFETCH(int, speed);
    QFETCH(int, flash);
    QFETCH(int, recitePause);
    QFETCH(int, spellingPause);
    QCOMPARE(RunOrder::flashTicks(speed), flash);
    QCOMPARE(RunOrder::pauseTicks(Activity::Recite, speed), recitePause);
    QCOMPARE(RunOrder::pauseTicks(Activity::Spelling, speed), spellingPause);
}

void TestRunOrder::itemsPerPass_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("test");
    QTest::addColumn<int>("n");
    QTest::addRow("normal") << 7 << false << 7;
    // A test pass shows half the count, rounded down: 8 gives 4, 7 gives 3 and leaves the lone
    // last item out, and 1 gives 0.
    QTest::addRow("test 8") << 8 << true << 4;
    QTest::addRow("test 5") << 5 << true << 2;
    QTest::addRow("test 7 leaves the lone item out") << 7 << true << 3;
    QTest::addRow("test 1") << 1 << true << 0;
}

void TestRunOrder::itemsPerPass()
{
    QFETCH(int, count);
    QFETCH(bool, test);
    QFETCH(int, n);
    QCOMPARE(RunOrder::itemsPerPass(count, test), n);
}

void TestRunOrder::everyItemOnce_data()
{
    QTest::addColumn<QChar>("type");
    QTest::addColumn<int>("count");
    QTest::addRow("normal 1") << QChar(u'N') << 1;
    QTest::addRow("normal 101") << QChar(u'N') << 101;
    QTest::addRow("normal 150") << QChar(u'N') << 150;
    QTest::addRow("paired 6") << QChar(u'P') << 6;
    QTest::addRow("paired odd 7") << QChar(u'P') << 7;
    QTest::addRow("q&a odd 101") << QChar(u'Q') << 101;
}

void TestRunOrder::everyItemOnce()
{
    QFETCH(QChar, type);
    QFETCH(int, count);
    // Fifty seeds check that the order has count entries, no repeats, and runs from 0 to count-1,
    // so it is a permutation.
    for (quint64 seed = 0; seed < 50; ++seed) {
        SeededRandom random(seed);
        const QList<int> order = RunOrder::build(type, count, random);
        QCOMPARE(order.size(), count);
        QSet<int> seen(order.cbegin(), order.cend());
        QCOMPARE(seen.size(), count);
        QCOMPARE(*std::min_element(order.cbegin(), order.cend()), 0);
        QCOMPARE(*std::max_element(order.cbegin(), order.cend()), count - 1);
    }
}

void TestRunOrder::pairsStayTogether_data()
{
    QTest::addColumn<QChar>("type");
    QTest::addColumn<int>("count");
    QTest::addRow("paired 6") << QChar(u'P') << 6;
    QTest::addRow("q&a 6") << QChar(u'Q') << 6;
    QTest::addRow("paired 7") << QChar(u'P') << 7;
    QTest::addRow("q&a 9") << QChar(u'Q') << 9;
}

// Each pair sits on two adjacent places; a Q & A pair keeps its question first, a Paired
// pair comes in both orders over many seeds. The lone last item of an odd count stands alone.
void TestRunOrder::pairsStayTogether()
{
    QFETCH(QChar, type);
    QFETCH(int, count);
    bool sawSwapped = false;
    bool sawStraight = false;
    QSet<int> loneItemPlaces;
    for (quint64 seed = 0; seed < 200; ++seed) {
        SeededRandom random(seed);
        const QList<int> order = RunOrder::build(type, count, random);
        for (int i = 0; i < order.size(); ++i) {
            const int item = order[i];
            // With an odd count the last index has no partner and is only noted where it lands.
            if (count % 2 == 1 && item == count - 1) {
                loneItemPlaces.insert(i);
                continue;
            }
            // XOR with 1 pairs 4 with 5 and 5 with 4, so items 2k and 2k+1 are partners.
            const int partner = item ^ 1;
            const int at = int(order.indexOf(partner));
            QVERIFY2(qAbs(at - i) == 1, qPrintable(QStringLiteral("seed %1").arg(seed)));
            // Only the even item of each pair is checked, so each pair is counted once; it is
            // straight when the even item comes first.
            if (item % 2 == 0) {
                (at > i ? sawStraight : sawSwapped) = true;
            }
        }
    }
    QVERIFY(sawStraight);
    // A 'Q' pair must never be swapped, while a 'P' pair must be seen swapped at least once in 200
    // seeds.
    QCOMPARE(sawSwapped, type == u'P');
    if (count % 2 == 1)
        QVERIFY(loneItemPlaces.size() > 1);
}

void TestRunOrder::seedFixesOrder()
{
    // The same seed must give the same order, and seed 43 a different order from seed 42.
    SeededRandom a(42), b(42), c(43);
    const QList<int> first = RunOrder::build(u'N', 20, a);
    QCOMPARE(RunOrder::build(u'N', 20, b), first);
    QVERIFY(RunOrder::build(u'N', 20, c) != first);
}

QTEST_APPLESS_MAIN(TestRunOrder)
#include "tst_runorder.moc"
