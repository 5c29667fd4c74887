// The phone's order rules: the first order of a game timed by its retry condition, an open order
// never replaced, the next order after a delivery or a cancel (wrapping round), the levels and
// the shop level they need, the states of the order in progress, and the call texts taking turns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kitchen/BulkOrderOffer.h"

namespace popshop {
namespace {

std::shared_ptr<BulkOrderData> Order(int id, int level, int first, int retry, std::vector<int> products = {1}) {
    auto row = std::make_shared<BulkOrderData>();
    row->id = id;
    row->shopLevel = level;
    row->maxOrder = 3;
    row->firstOrderCondition = first;
    row->retryCondition = retry;
    int* slots[][2] = {{&row->productId1, &row->count1}, {&row->productId2, &row->count2}, {&row->productId3, &row->count3}};
    for (std::size_t i = 0; i < products.size(); ++i) {
        *slots[i][0] = products[i];
        *slots[i][1] = 20;
    }
    return row;
}

class BulkOrderOfferTest : public ::testing::Test {
protected:
    // Level 2: orders 3, 5 and 8 in this sheet order; level 4: orders 10 and 11.
    BulkOrderRows rows{Order(3, 2, 50, 20), Order(5, 2, 60, 25), Order(8, 2, 70, 30), Order(10, 4, 80, 40),
                       Order(11, 4, 90, 45, {1, 2, 0})};
    GameData data = GameData::Create();
    void SetUp() override { data.ViewedShopLevel = 2; }
};

TEST_F(BulkOrderOfferTest, ANewGameCountsAsCancelledSoItsFirstOrderWaitsForTheRetryCondition) {
    EXPECT_TRUE(BulkOrderOffer::IsCancelled(data));
    EXPECT_TRUE(BulkOrderOffer::IsSettled(rows, data));
    data.OrderConditionCount = 19;
    EXPECT_EQ(BulkOrderOffer::Check(rows, data), (BulkOrderCheck{false, 3, 2}));
    data.OrderConditionCount = 20;
    EXPECT_EQ(BulkOrderOffer::Check(rows, data), (BulkOrderCheck{true, 3, 2}));
}

TEST_F(BulkOrderOfferTest, AnOpenOrderIsNeverReplacedHoweverMuchIsSold) {
    data.OrderIdInProgress = 5;
    data.OrderConditionCount = 100000;
    EXPECT_TRUE(BulkOrderOffer::IsOpen(rows, data));
    EXPECT_EQ(BulkOrderOffer::Check(rows, data), (BulkOrderCheck{false, 5, 2}));
}

TEST_F(BulkOrderOfferTest, TheNextOrderIsTheFirstUndeliveredAboveTheLastAndWrapsRound) {
    struct Case {
        int inProgress;
        std::vector<int> delivered;
        int cancelled;
        int sold;
        BulkOrderCheck expected;
    };
    const Case cases[] = {
        {5, {5}, 0, 70, {true, 8, 2}},      // delivered 5: 8 by its first condition
        {5, {5}, 0, 69, {false, 8, 2}},
        {8, {5, 8}, 0, 50, {true, 3, 2}},   // delivered 8: round to 3
        {3, {}, 3, 25, {true, 5, 2}},       // cancelled 3: 5 by its retry condition
        {3, {}, 3, 24, {false, 5, 2}},
        {8, {3, 5}, 8, 30, {true, 8, 2}},   // the level's only order left, cancelled: offered again
        {8, {3, 5, 8}, 0, 500, {false, 8, 2}},  // all delivered but the level not marked cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inProgress);
        data.OrderIdInProgress = c.inProgress;
        data.DeliveredOrder = c.delivered;
        data.CancelOrderId = c.cancelled;
        data.OrderConditionCount = c.sold;
        EXPECT_EQ(BulkOrderOffer::Check(rows, data), c.expected);
    }
}

TEST_F(BulkOrderOfferTest, LevelsWaitForTheirShopLevelAndEndOnceAllAreCleared) {
    data.AchievedOrderLevel = 2;
    data.OrderIdInProgress = 8;
    data.OrderConditionCount = 1000;
    EXPECT_TRUE(BulkOrderOffer::IsSettled(rows, data));  // its level was cleared
    data.ViewedShopLevel = 3;
    EXPECT_EQ(BulkOrderOffer::Check(rows, data), (BulkOrderCheck{false, 8, 4}));
    data.ViewedShopLevel = 4;
    EXPECT_EQ(BulkOrderOffer::Check(rows, data), (BulkOrderCheck{true, 10, 4}));  // a new level starts at its first row
    data.AchievedOrderLevel = 4;
    EXPECT_EQ(BulkOrderOffer::Check(rows, data), (BulkOrderCheck{false, 8, 0}));
}

TEST_F(BulkOrderOfferTest, AnOrderIdNoRowHasIsSettledAndTheBadgeWaitsForEveryItem) {
    data.OrderIdInProgress = 99;
    data.CancelOrderId = 0;
    EXPECT_TRUE(BulkOrderOffer::IsSettled(rows, data));
    EXPECT_FALSE(BulkOrderOffer::IsOpen(rows, data));
    EXPECT_FALSE(BulkOrderOffer::AllItemsCooked(rows, data));

    data.OrderIdInProgress = 11;  // two products
    data.CompletedProductList = {{1, ProductRarity::Normal}};
    EXPECT_FALSE(BulkOrderOffer::AllItemsCooked(rows, data));
    data.CompletedProductList.push_back({2, ProductRarity::Gold});
    EXPECT_TRUE(BulkOrderOffer::AllItemsCooked(rows, data));
    data.CancelOrderId = 11;
    EXPECT_FALSE(BulkOrderOffer::AllItemsCooked(rows, data));
}

TEST(BulkOrderCallTexts, ALevelsTextsTakeTurnsFromOrderToOrder) {
    BulkOrderTextRows texts;
    for (auto [id, level] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 2}, {4, 2}}) {
        auto text = std::make_shared<BulkOrderTextData>();
        text->id = id;
        text->shopLevel = level;
        texts.push_back(text);
    }
    const BulkOrderTextRows level2 = BulkOrderOffer::CallTexts(texts, 2);
    ASSERT_EQ(level2.size(), 3u);
    int shown = 0;
    std::vector<int> turns;
    for (int call = 0; call < 5; ++call) turns.push_back(shown = BulkOrderOffer::NextTextId(level2, shown));
    EXPECT_EQ(turns, (std::vector<int>{1, 3, 4, 1, 3}));
    EXPECT_EQ(BulkOrderOffer::NextTextId(level2, 2), 1);  // another level's text: the first
    EXPECT_EQ(BulkOrderOffer::NextTextId({}, 1), 0);
}

}  // namespace
}  // namespace popshop
