/*
 * Checks the shared static Random and the separately seeded RandomGenerator by drawing many values
 * and testing their bounds. Tests of Random call InitState first, since its state is common to the
 * process; a fixed seed keeps each run the same and independent of test order.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/base/Random.h"

using engine::Random;
using engine::RandomGenerator;

TEST(Random, IntRangeExcludesTheUpperEndAndReachesEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // Five possible values in 2000 draws: the set shows that both -2 and 2 are reached and 3 is
    // not.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, IntRangeEdgeOrders) {
    Random::InitState(1);
    EXPECT_EQ(Random::Range(4, 4), 4);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(3, 0));  // reversed: (0, 3]
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so computing it in 32-bit signed
        // arithmetic would overflow.
        int v = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangeAndValueStayInsideBothEnds) {
    Random::InitState(3);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        float r = Random::Range(-0.3f, 0.7f);
        ASSERT_GE(r, -0.3f);
        ASSERT_LE(r, 0.7f);
        // Reversed float bounds are accepted too, and the result still lies between them.
        float reversed = Random::Range(5.f, 2.f);
        ASSERT_GE(reversed, 2.f);
        ASSERT_LE(reversed, 5.f);
    }
}

TEST(Random, SeedingRepeatsTheSequence) {
    Random::InitState(42);
    int a[5];
    for (int& v : a) v = Random::Range(0, 1000000);
    Random::InitState(42);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000000), v);
}

TEST(RandomGenerator, SameSeedSameDrawsDifferentSeedDifferentDraws) {
    RandomGenerator a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        int va = a.Next(0, 100000);
        EXPECT_EQ(va, b.Next(0, 100000));
        // One pair of draws may coincide by chance, so a single difference among the twenty is
        // enough.
        differs |= va != c.Next(0, 100000);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomGenerator, RangesAndArgumentErrors) {
    RandomGenerator g(9);
    for (int i = 0; i < 2000; ++i) {
        int n = g.Next(-5, 5);
        ASSERT_GE(n, -5);
        ASSERT_LT(n, 5);
        ASSERT_GE(g.Next(), 0);
        ASSERT_LT(g.Next(), INT32_MAX);
        double d = g.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // An empty range returns its lower bound; only a reversed range or a negative limit throws,
    // unlike Random::Range, which accepts reversed ends.
    EXPECT_EQ(g.Next(6, 6), 6);
    EXPECT_EQ(g.Next(0), 0);
    EXPECT_THROW(g.Next(2, 1), std::invalid_argument);
    EXPECT_THROW(g.Next(-1), std::invalid_argument);
}
