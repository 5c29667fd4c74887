// The automatic cooker's rules: its states, the products a run brings (units split into loads
// of 20), which of them would find no tank, and the level progress after a collection.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Const.h"
#include "engine/base/TimeSpan.h"
#include "kitchen/AutoCookRun.h"

namespace popshop {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Tests the cooker's rules as plain functions over GameData, worksheet rows and tanks, with no
// scene or runtime. Small builders make recipes, tanks and level rows, and the current time is
// passed in. The tests follow a run through its life: Start fills the pending products and the
// finish time, Collect turns them into product loads, ForecastDiscards finds the loads without a
// tank, and AdvanceLevel counts the collection. GameData carries the state between these steps.
SpreadsheetDataManager::RowList<ProductData> Recipes(int count) {
    SpreadsheetDataManager::RowList<ProductData> rows;
    for (int id = 1; id <= count; ++id) {
        auto row = std::make_shared<ProductData>();
        row->id = id;
        row->price = 10 * id;  // the later the recipe, the dearer
        row->volume = 10;
        rows.push_back(row);
    }
    return rows;
}

StorageTank Tank(int flavour, int stock) {
    StorageTank tank;
    tank.Capacity = Const::TankCapacity;
    tank.FlavorId = flavour;
    // With no stock the tank stays empty whatever flavour it is given.
    if (stock > 0) tank.AddStock(ProductRarity::Normal, stock);
    return tank;
}

// The level fills the first two fields and the third is fixed, so a test varies only the units
// earned and the clear count.
AutoCookData Row(int level, int earn, int clear) { return AutoCookData{level, level, 3, earn, clear}; }

std::vector<int> Volumes(const AutoCookProducts& products) {
    std::vector<int> volumes;
    for (const auto& p : products) volumes.push_back(p->volume);
    return volumes;
}
std::vector<int> Ids(const AutoCookProducts& products) {
    std::vector<int> ids;
    for (const auto& p : products) ids.push_back(p->id);
    return ids;
}

TEST(AutoCookRun, TheStateFollowsThePendingProductsAndTheFinishTime) {
    GameData data = GameData::Create();
    const DateTime now(2027, 3, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(AutoCookRun::State(data, now), CookState::Ready);
    AutoCookRun::Start(data, now, 3);
    EXPECT_TRUE(data.AutoCookProducts.empty());  // no recipes owned, nothing to cook
    data.MyRecipes = {1, 2, 3, 4};
    AutoCookRun::Start(data, now, 3);
    EXPECT_EQ(data.AutoCookProducts.size(), 4u);
    EXPECT_EQ(DateTime::FromBinary(data.AutoCookFinishTime), now + TimeSpan::FromHours(3));
    // Both Start calls count, even the first one, which had no recipes to cook.
    EXPECT_EQ(data.TotalUseAutoCook, 2);
    EXPECT_EQ(AutoCookRun::State(data, now + TimeSpan::FromSeconds(10799)), CookState::Progress);
    // The run lasts 10800 s. Half a second before the end the remainder is cut to 0 whole seconds,
    // so the state is already Complete; at 10799 s one second is left and it is still Progress.
    EXPECT_EQ(AutoCookRun::RemainingSeconds(data, now + TimeSpan::FromSeconds(10799.5)), 0);
    EXPECT_EQ(AutoCookRun::State(data, now + TimeSpan::FromSeconds(10799.5)), CookState::Complete);
}

TEST(AutoCookRun, ARunsUnitsComeInLoadsOfTwentyOfTheFirstRecipesOfTheRun) {
    struct Case {
        int earn;
        int owned;
        std::vector<int> volumes;
    };
    // 50 units make loads of 20, 20 and 10. With only two recipes there are two loads, and the
    // part load is kept as the last one: 20 and 10, so 30 of the 50 units come out.
    const Case cases[] = {{50, 4, {20, 20, 10}}, {40, 4, {20, 20}}, {60, 4, {20, 20, 20}}, {50, 2, {20, 10}}, {5, 4, {5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earn);
        GameData data = GameData::Create();
        for (int id = c.owned; id >= 1; --id) data.AutoCookProducts.push_back(id);  // the run's order: 4, 3, 2, 1
        const AutoCookProducts products = AutoCookRun::Collect(Row(1, c.earn, 3), data, Recipes(6));
        EXPECT_EQ(Volumes(products), c.volumes);
    }
    GameData data = GameData::Create();
    // 60 units need three loads, so the run's first three ids, 4, 2 and 3, are taken and 1 is left
    // out.
    data.AutoCookProducts = {4, 2, 3, 1};
    // Products follow the worksheet's order, not the run's.
    EXPECT_EQ(Ids(AutoCookRun::Collect(Row(1, 60, 3), data, Recipes(6))), (std::vector<int>{2, 3, 4}));
}

TEST(AutoCookRun, TheForecastDropsTheDearestFullLoadsWithoutAnEmptyTankAndFitsPartLoadsBesideTheirFlavour) {
    GameData data = GameData::Create();
    data.AutoCookProducts = {1, 2, 3, 4};
    const AutoCookProducts sixty = AutoCookRun::Collect(Row(1, 60, 3), data, Recipes(4));
    // Recipes 1 to 3 cost 10, 20 and 30. Two loads take the two empty tanks, the tank of flavour 9
    // suits none of them, and the load priced 30 is left over.
    const AutoCookProducts dropped = AutoCookRun::ForecastDiscards(sixty, {Tank(0, 0), Tank(0, 0), Tank(9, 20)});
    ASSERT_EQ(dropped.size(), 1u);
    // Compares shared pointers, so an equal copy would not pass.
    EXPECT_EQ(dropped.front(), sixty.back());  // the same product object, the dearest

    const AutoCookProducts fortyFive = AutoCookRun::Collect(Row(1, 45, 3), data, Recipes(4));
    ASSERT_EQ(Volumes(fortyFive), (std::vector<int>{20, 20, 5}));
    // The full loads take both empty tanks. The part load of 5 joins the 12 of its own flavour,
    // making 17; beside 16 it would make 21, which does not fit.
    EXPECT_TRUE(AutoCookRun::ForecastDiscards(fortyFive, {Tank(0, 0), Tank(0, 0), Tank(3, 12)}).empty());
    // Without room beside its flavour the part load needs an empty tank too.
    EXPECT_EQ(AutoCookRun::ForecastDiscards(fortyFive, {Tank(0, 0), Tank(0, 0), Tank(3, 16)}).size(), 1u);
}

TEST(AutoCookRun, CollectionsRaiseTheLevelAtItsClearCountAndNothingChangesAtTheTop) {
    const AutoCookRows rows{std::make_shared<AutoCookData>(Row(1, 20, 3)), std::make_shared<AutoCookData>(Row(2, 30, 4))};
    GameData data = GameData::Create();
    data.AutoCookLevel = 1;
    // Two collections stay below level 1's clear count of 3; the third, below, raises the level
    // and sets the count back to 0.
    for (int run = 1; run <= 2; ++run) AutoCookRun::AdvanceLevel(data, rows);
    EXPECT_EQ(data.AutoCookLevel, 1);
    EXPECT_EQ(data.AutoCookUsesCount, 2);
    AutoCookRun::AdvanceLevel(data, rows);
    EXPECT_EQ(data.AutoCookLevel, 2);
    EXPECT_EQ(data.AutoCookUsesCount, 0);
    // Level 2 is the last row, so its clear count of 4 is not worked toward and the use count
    // stays at 0.
    AutoCookRun::AdvanceLevel(data, rows);
    EXPECT_EQ(data.AutoCookLevel, 2);
    EXPECT_EQ(data.AutoCookUsesCount, 0);
}

}  // namespace
}  // namespace popshop
