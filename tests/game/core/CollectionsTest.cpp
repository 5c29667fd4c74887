/*
 * Checks the random choice, shuffle and small access helpers for lists, arrays, queues and maps.
 * Exact results are tested with ScriptedRandom, whose draws are written out by hand, so the picked
 * items can be worked out on paper. Spread and uniqueness are tested with seeded generators over
 * many rounds. Across the helpers, picking from or reading the end of an empty container throws,
 * while asking for several items or for a tail gives an empty result.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ArrayExtensions.h"
#include "core/ChooseData.h"
#include "core/DictionaryExtensions.h"
#include "core/ListExtensions.h"
#include "core/QueueExtensions.h"
#include "core/RandomExtensions.h"
#include "engine/base/Random.h"

namespace popshop {
namespace {

// A generator that hands out scripted draws and counts them.
struct ScriptedRandom {
    explicit ScriptedRandom(std::vector<int> i = {}, std::vector<double> d = {}) : ints(std::move(i)), doubles(std::move(d)) {}
    std::vector<int> ints;
    std::vector<double> doubles;
    std::size_t nextInt = 0, nextDouble = 0;
    int Next(int n) {
        // Using at() makes a helper that draws more often than scripted fail with an exception.
        // The check below it confirms that the scripted value fits the bound the helper asked for.
        const int v = ints.at(nextInt++);
        EXPECT_LT(v, n);
        return v;
    }
    double NextDouble() { return doubles.at(nextDouble++); }
    std::size_t draws() const { return nextInt + nextDouble; }
};

TEST(ListExtensions, RandomChooseOneIsUniformAndEmptyIsAnError) {
    const std::vector<std::string> list{"a", "b", "c"};
    ScriptedRandom random{{2, 0}};
    EXPECT_EQ(ListExtensions::RandomChoose(list, random), "c");
    EXPECT_EQ(ListExtensions::RandomChoose(list, random), "a");

    const std::vector<int> empty;
    engine::RandomGenerator seeded(1);
    EXPECT_THROW(ListExtensions::RandomChoose(empty, seeded), std::out_of_range);
    EXPECT_THROW(ListExtensions::RandomChoose(empty), std::out_of_range);
}

TEST(ListExtensions, RandomChooseDistinct) {
    const std::vector<int> two{7, 8};
    const std::vector<int> five{1, 2, 3, 4, 5};
    engine::RandomGenerator random(42);
    // Nothing needs choosing when the request covers the whole list, so the original order is
    // kept.
    EXPECT_EQ(ListExtensions::RandomChoose(two, 3, random), two) << "fewer items than asked: all, in order";
    EXPECT_TRUE(ListExtensions::RandomChoose(five, 0, random).empty());
    EXPECT_TRUE(ListExtensions::RandomChoose(five, -2, random).empty());
    for (int round = 0; round < 50; ++round) {
        const auto picked = ListExtensions::RandomChoose(five, 2, random);
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]);
    }
    // Drawn positions come from what is left, in the order drawn.
    ScriptedRandom scripted{{4, 0, 2}};
    // Position 4 takes 5 and leaves 1 2 3 4; position 0 takes 1 and leaves 2 3 4; position 2 takes
    // 4. The remaining items keep their order, which is what makes the third draw give 4.
    EXPECT_EQ(ListExtensions::RandomChoose(five, 3, scripted), (std::vector<int>{5, 1, 4}));
}

TEST(ListExtensions, CallsWithoutAGeneratorDoNotRepeatEachOther) {
    // One shared generator: back-to-back draws are not copies of one another.
    std::vector<int> list(1000);
    for (int i = 0; i < 1000; ++i) list[i] = i;
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) seen.insert(ListExtensions::RandomChoose(list));
    // Twenty draws from a thousand values rarely collide, whereas a generator reseeded alike for
    // each call would return the same value again and again. The bound of 10 leaves ample room for
    // chance.
    EXPECT_GT(seen.size(), 10u);
}

using Weighted = std::shared_ptr<ChooseData>;

// Items are shared pointers, so the tests compare identity: two items of equal weight still count
// as different.
std::vector<Weighted> Weights(std::initializer_list<float> ratios) {
    std::vector<Weighted> items;
    for (float r : ratios) items.push_back(std::make_shared<ChooseData>(ChooseData{r}));
    return items;
}

TEST(ListExtensions, RandomChooseRatioWalksTheRunningSum) {
    const auto items = Weights({1, 0, 3});
    struct Case { double draw; int want; };
    // The draw is scaled by the weight sum of 4, and the first item whose running sum exceeds it
    // wins. A draw of 0.2499 gives 0.9996, below 1, so item 0. A draw of 0.25 gives exactly 1,
    // which neither item 0 nor the zero-weight item 1 exceeds, so item 2 wins.
    for (auto [draw, want] : {Case{0.0, 0}, {0.2499, 0}, {0.25, 2}, {0.9999, 2}}) {
        ScriptedRandom random({}, {draw});
        EXPECT_EQ(ListExtensions::RandomChooseRatio(items, random), items[want]) << draw;
    }
}

TEST(ListExtensions, RandomChooseRatioFollowsTheWeights) {
    const auto items = Weights({1, 0, 3});
    engine::RandomGenerator random(7);
    int counts[3] = {};
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const Weighted chosen = ListExtensions::RandomChooseRatio(items, random);
        for (int k = 0; k < 3; ++k) counts[k] += chosen == items[k];
    }
    EXPECT_EQ(counts[1], 0);
    // Item 2 holds 3 of the 4 weight units, hence 0.75. Over 4000 draws the standard deviation is
    // about 0.007, so 0.03 is a wide margin.
    EXPECT_NEAR(counts[2] / double(kDraws), 0.75, 0.03);
    EXPECT_EQ(counts[0] + counts[2], kDraws);
}

TEST(ListExtensions, RandomChooseRatioIsNoneOnlyWithoutPositiveWeight) {
    ScriptedRandom random({}, {0.5, 0.5, 0.0});
    // Without a positive weight the result is null, not an exception as in RandomChoose on an
    // empty list.
    EXPECT_EQ(ListExtensions::RandomChooseRatio(Weights({0, 0}), random), nullptr);
    // Weights that cancel out leave a threshold no running sum passes; the weighted item wins.
    const auto cancelling = Weights({-1, 1});
    EXPECT_EQ(ListExtensions::RandomChooseRatio(cancelling, random), cancelling[1]);
    EXPECT_EQ(ListExtensions::RandomChooseRatio(Weights({}), random), nullptr);
}

TEST(ListExtensions, RandomChooseRatioMany) {
    const auto three = Weights({1, 1, 1});
    engine::RandomGenerator random(3);
    EXPECT_EQ(ListExtensions::RandomChooseRatio(three, 5, random), three) << "fewer than asked: the list";
    EXPECT_TRUE(ListExtensions::RandomChooseRatio(three, 0, random).empty());
    const auto picked = ListExtensions::RandomChooseRatio(three, 3, random);
    EXPECT_EQ(std::set<Weighted>(picked.begin(), picked.end()).size(), 3u) << "no item twice";
    // A zero-weight item comes last, once every weighted one is taken.
    const auto items = Weights({0, 2, 5});
    // Two picks use up both weighted items, so the zero-weight one must not show up in either
    // place, whatever the draws.
    for (int round = 0; round < 20; ++round) {
        const auto two = ListExtensions::RandomChooseRatio(items, 2, random);
        EXPECT_NE(two[0], items[0]);
        EXPECT_NE(two[1], items[0]);
    }
}

TEST(ListExtensions, ShuffleFromTheEnd) {
    std::vector<int> list{1, 2, 3, 4};
    ScriptedRandom random{{0, 0, 0}};  // j for i = 4, 3, 2
    // Each step swaps the last open position with position 0: 1 2 3 4 becomes 4 2 3 1, then 3 2 4
    // 1, then 2 3 4 1. The address check shows the list is shuffled in place and returned by
    // reference.
    EXPECT_EQ(&ListExtensions::Shuffle(list, random), &list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));
    for (std::vector<int> small : {std::vector<int>{}, std::vector<int>{9}}) {
        // An empty script would throw on any draw, so lists of zero or one item must return
        // without using the generator.
        ScriptedRandom none;
        const auto before = small;
        ListExtensions::Shuffle(small, none);
        EXPECT_EQ(small, before);
        EXPECT_EQ(none.draws(), 0u);
    }
}

TEST(ListExtensions, HeadBackTail) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListExtensions::Head(list), 1);
    EXPECT_EQ(ListExtensions::Front(list), 1);
    EXPECT_EQ(ListExtensions::Back(list), 3);
    EXPECT_EQ(ListExtensions::Tail(list), (std::vector<int>{2, 3}));
    EXPECT_TRUE(ListExtensions::Tail(std::vector<int>{1}).empty());
    const std::vector<int> empty;
    EXPECT_TRUE(ListExtensions::Empty(empty));
    // An empty list has an empty tail, but asking it for a head or back element throws, as there
    // is nothing to return.
    EXPECT_TRUE(ListExtensions::Tail(empty).empty());
    EXPECT_THROW(ListExtensions::Head(empty), std::out_of_range);
    EXPECT_THROW(ListExtensions::Back(empty), std::out_of_range);
}

TEST(ArrayExtensions, RandomChoose) {
    const std::array<std::string, 3> sounds{"se_a", "se_b", "se_c"};
    // Fixing the seed of the global generator makes the sixty draws below repeatable. Missing one
    // of three items in that many even draws would be extremely unlikely anyway.
    engine::Random::InitState(5);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(ArrayExtensions::RandomChoose(sounds));
    EXPECT_EQ(seen.size(), 3u) << "every item can come out of the global generator";
    ScriptedRandom random{{1}};
    EXPECT_EQ(ArrayExtensions::RandomChoose(sounds, random), "se_b");
    EXPECT_THROW(ArrayExtensions::RandomChoose(std::vector<int>{}), std::out_of_range);
}

TEST(QueueExtensions, EnqueueEndPutsTheItemFirst) {
    std::queue<std::string> queue;
    for (const char* s : {"a", "b", "c"}) queue.push(s);
    QueueExtensions::EnqueueEnd(queue, std::string("x"));
    std::string order;
    // Draining from the front shows the real service order: the new item comes out first and the
    // older ones keep their sequence.
    for (; !queue.empty(); queue.pop()) order += queue.front();
    EXPECT_EQ(order, "xabc");
}

TEST(DictionaryExtensions, GetOrDefaultAddsNothing) {
    const std::map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(map, "a", 9), 1);
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(map, "z", 9), 9);
    // Looking up a missing key must not insert it, which operator[] on a map would do.
    EXPECT_EQ(map.count("z"), 0u);
}

TEST(RandomExtensions, NextFloatStaysBelowOne) {
    // A fixed seed means every run checks the same thousand values.
    engine::RandomGenerator random(11);
    for (int i = 0; i < 1000; ++i) {
        const float f = RandomExtensions::NextFloat(random);
        EXPECT_GE(f, 0.f);
        EXPECT_LE(f, 1.f);
    }
}

}  // namespace
}  // namespace popshop
