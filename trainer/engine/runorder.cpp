/*
 * Turns speed options into 50 ms tick counts and builds a run's item order. build() shuffles
 * single items, or for paired and Q & A lists whole pairs, through plainShuffle, using draws from
 * the injected source.
 */
#include "trainer/engine/runorder.h"

#include <QtGlobal>

namespace drill {

SeededRandom::SeededRandom(quint64 seed)
    : m_engine(seed)
{
}

double SeededRandom::next()
{
    return m_uniform(m_engine);
}

namespace RunOrder {

int flashTicks(int flashSpeed)
{
    static constexpr int kTicks[] = {0, 75, 52, 42, 32, 22, 15, 7, 3, 2, 1};
    // The speed is clamped to 0..10 first; for example, speed 3 gives 42 ticks, or 2.1 seconds.
    return kTicks[qBound(0, flashSpeed, 10)];
}

int pauseTicks(Activity::Code activity, int pauseSpeed)
{
    constexpr int kReciteTicksPerStep = 6;
    constexpr int kSpellingTicksPerStep = 16;
    const int speed = qBound(0, pauseSpeed, 10);
    if (speed == 0)
        return 0;
    // Example: Recite at Pause Speed 8 gives (11 - 8) * 6 = 18 ticks, while Spelling at 8 gives
    // 48.
    return (11 - speed) * (activity == Activity::Recite ? kReciteTicksPerStep : kSpellingTicksPerStep);
}

int itemsPerPass(int itemCount, bool testMode)
{
    const int count = qMax(0, itemCount);
    return testMode ? count / 2 : count;
}

QList<int> plainShuffle(int count, RandomSource &random)
{
    QList<int> order(qMax(0, count), -1);
    for (int j = 0; j < count; ++j) {
        int p;
        do {
            // The qMin keeps the position below count even if a draw times count reaches count.
            // Taken positions are redrawn, so the last placements may need many draws.
            p = qMin(int(random.next() * count), count - 1);
        } while (order[p] != -1);
        order[p] = j;
    }
    return order;
}

QList<int> build(QChar type, int itemCount, RandomSource &random)
{
    if (type != u'P' && type != u'Q')
        return plainShuffle(itemCount, random);

    // Units are the pairs plus, for an odd count, the last item alone.
    const int units = (itemCount + 1) / 2;
    const QList<int> unitOrder = plainShuffle(units, random);
    QList<int> order;
    order.reserve(itemCount);
    for (int unit : unitOrder) {
        const int first = 2 * unit;
        // Only the last unit of an odd count lacks a partner; for example, 5 items give units
        // 0..2, and unit 2 yields item 4 alone.
        if (first + 1 >= itemCount) {
            order.append(first);
            continue;
        }
        const bool swap = type == u'P' && random.next() < 0.5;
        order.append(swap ? first + 1 : first);
        order.append(swap ? first : first + 1);
    }
    return order;
}

} // namespace RunOrder

} // namespace drill
