/*
 * Tests a tank that holds one flavour as a list of stock entries, each with a grade and a count.
 * Tank builds a filled tank, Units the list that GetStock should return, and the tests check
 * taking, adding, fullness and clearing.
 */
#include <gtest/gtest.h>

#include "core/StorageTank.h"

using namespace popshop;
using R = ProductRarity;

namespace {

StorageTank Tank(int flavor, std::vector<ProductStockData> stocks, int capacity = 20) {
    StorageTank tank;
    tank.Capacity = capacity;
    tank.FlavorId = flavor;
    tank.Stocks = std::move(stocks);
    return tank;
}

// GetStock returns one entry of count 1 per unit taken, so three units are three entries, not one
// entry of 3.
std::vector<ProductStockData> Units(int flavor, R rarity, int count) {
    return std::vector<ProductStockData>(static_cast<size_t>(count), ProductStockData{flavor, rarity, 1});
}

}  // namespace

TEST(StorageTank, GetStockTakesTheEarliestGradesFirst) {
    struct Case { int want; std::vector<ProductStockData> taken; std::vector<ProductStockData> left; };
    auto join = [](std::vector<ProductStockData> a, const std::vector<ProductStockData>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Wanting 4 from 3 Normal and 2 Gold uses up Normal and takes 1 Gold. Wanting 10 yields only
    // the 5 there are. Used-up grades stay listed with count 0.
    const Case cases[] = {
        {0, {}, {{5, R::Normal, 3}, {5, R::Gold, 2}}},
        {4, join(Units(5, R::Normal, 3), Units(5, R::Gold, 1)), {{5, R::Normal, 0}, {5, R::Gold, 1}}},
        {10, join(Units(5, R::Normal, 3), Units(5, R::Gold, 2)), {{5, R::Normal, 0}, {5, R::Gold, 0}}},
    };
    for (const auto& c : cases) {
        StorageTank tank = Tank(5, {{5, R::Normal, 3}, {5, R::Gold, 2}});
        EXPECT_EQ(tank.GetStock(c.want), c.taken) << c.want;
        EXPECT_EQ(tank.Stocks, c.left) << c.want;
    }
    StorageTank drained = Tank(5, {{5, R::Normal, 0}, {5, R::Gold, 0}});
    EXPECT_TRUE(drained.IsEmpty());
    EXPECT_TRUE(drained.GetStock(3).empty());
}

TEST(StorageTank, AddStockRaisesTheGradeInPlaceOrAppendsIt) {
    // Gold is listed first with count 0; adding to it must fill that entry and keep the order.
    StorageTank tank = Tank(4, {{4, R::Gold, 0}, {4, R::Normal, 1}});
    tank.AddStock(R::Gold, 2);
    EXPECT_EQ(tank.Stocks, (std::vector<ProductStockData>{{4, R::Gold, 2}, {4, R::Normal, 1}}));
    tank.AddStock(R::Rainbow, 3);
    EXPECT_EQ(tank.Stocks.back(), (ProductStockData{4, R::Rainbow, 3}));
    EXPECT_EQ(tank.Stock(), 6);
}

TEST(StorageTank, FullnessIsAnExactTestAndClearingKeepsTheTank) {
    // One unit below the capacity of 20, so a single added unit tips IsFull.
    StorageTank tank = Tank(5, {{5, R::Normal, 19}});
    EXPECT_FALSE(tank.IsFull());
    tank.AddStock(R::Normal, 1);
    EXPECT_TRUE(tank.IsFull());
    tank.ClearStock();
    EXPECT_TRUE(tank.Stocks.empty());
    EXPECT_EQ(tank.FlavorId, 5);
    EXPECT_EQ(tank.Capacity, 20);
    EXPECT_TRUE(tank.IsEmpty());
}
