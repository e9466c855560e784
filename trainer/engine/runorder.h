#pragma once
// The order in which a run flashes a list's items, and the speed tables that turn the
// Flash Speed and Pause Speed options into ticks of 50 ms. The random source is injected
// so that a run's order can be fixed by a seed.
#include "trainer/engine/activity.h"

#include <QChar>
#include <QList>

#include <random>

namespace drill {

// Uniform numbers in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A RandomSource with a fixed seed; the program seeds it from the clock at start-up.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint64 seed);
    double next() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

namespace RunOrder {

inline constexpr int kTickMs = 50;

// Ticks an item stays on screen for a Flash Speed of 0 to 10; 0 means "wait for a key".
int flashTicks(int flashSpeed);
// Ticks of the pause after an item: Recite six ticks per step below 11, Spelling sixteen;
// Pause Speed 0 means "wait for a key" and gives 0.
int pauseTicks(Activity::Code activity, int pauseSpeed);

// Flashes in one pass: the item count, or in TEST mode the number of whole pairs (a last
// item without a partner has nothing to be asked for and is left out).
int itemsPerPass(int itemCount, bool testMode);

// Every index 0 .. count-1 once, in random order (the draw-until-free shuffle).
QList<int> plainShuffle(int count, RandomSource &random);

// The randomized order of `itemCount` items of a list of type `type` ('N', 'P', 'Q').
// Normal lists: a plain shuffle. Paired and Q & A lists: the pairs (0,1), (2,3), ... are
// shuffled and stay adjacent; a Paired pair is swapped by a fresh draw below 0.5, a Q & A
// pair keeps its question first. With an odd count the last item is shuffled in as a
// unit of its own. The result always holds each index below itemCount exactly once.
QList<int> build(QChar type, int itemCount, RandomSource &random);

} // namespace RunOrder

} // namespace drill
