// Owned items: counting and granting pans, recipes and materials, other categories refused, and
// the earned-recipe test.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "shop/Shopping.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

// Passes hand-built shop rows to Shopping and checks the effect on the GameData record shared
// through GameDataManager. Row leaves price and hide at ShopData's defaults, which is enough for
// counting and granting. The earned-recipe check takes no row, so its test caches a sheet first.
// Each test replaces the owned lists it checks before calling Shopping.
ShopData Row(ItemCategory category, int itemId) {
    ShopData row;
    row.id = 1;
    row.itemId = itemId;
    row.category = static_cast<int>(category);
    return row;
}

class Inventory : public testing::RecordFixture {};

TEST_F(Inventory, ItemsAreCountedAndGrantedByCategory) {
    GameData& data = GameDataManager::GameData();
    data.Material.clear();
    data.MyRecipes.clear();
    data.Pans.clear();
    // Kept as a baseline because, unlike the lists above, this counter is not reset here.
    const int recipesToday = data.DailyRecipeGetCount;

    const ShopData salt = Row(ItemCategory::Material, 7);
    EXPECT_EQ(Shopping::GetItemAmount(salt), 0);
    Shopping::AddItem(salt, 3);
    // The same material again must add to its entry, 3 + 2 = 5, and not make a second one.
    Shopping::AddItem(salt, 2);
    ASSERT_EQ(data.Material.size(), 1u);
    EXPECT_EQ(Shopping::GetItemAmount(salt), 5);

    const ShopData recipe = Row(ItemCategory::Recipe, 4);
    Shopping::AddItem(recipe, 1);
    Shopping::AddItem(recipe, 1);  // owned already: nothing changes
    EXPECT_EQ(data.MyRecipes, std::vector<int>{4});
    EXPECT_EQ(data.DailyRecipeGetCount, recipesToday + 1);
    EXPECT_EQ(Shopping::GetItemAmount(recipe), 1);

    const ShopData pan = Row(ItemCategory::Pan, 2);
    Shopping::AddItem(pan, 1);
    Shopping::AddItem(pan, 1);
    EXPECT_EQ(data.Pans, std::vector<int>{2});
    EXPECT_EQ(Shopping::GetItemAmount(pan), 1);

    const ShopData tank = Row(ItemCategory::Special, 20);
    // Even counting must throw, so a refused category cannot pass for an item owned zero times.
    EXPECT_THROW(Shopping::GetItemAmount(tank), std::out_of_range);
    EXPECT_THROW(Shopping::AddItem(tank, 1), std::out_of_range);
}

TEST_F(Inventory, ARecipeIsEarnedOnceAListedUnownedOneNeedsNoMoreVideosThanWatched) {
    engine::TestRuntime runtime;
    auto& sheets = engine::GameObject::Create("SpreadsheetDataManager").AddComponent<SpreadsheetDataManager>();
    auto recipe = [](int id, int itemId, int price, int hide) {
        auto row = std::make_shared<ShopData>(Row(ItemCategory::Recipe, itemId));
        row->id = id;
        row->price = price;
        row->hide = hide;
        return row;
    };
    // A hidden recipe and a pan never count, whatever they cost.
    auto pan = std::make_shared<ShopData>(Row(ItemCategory::Pan, 2));
    // The hidden recipe costs 0, a price every video count here meets, so the cases expecting
    // false would fail if hide were ignored.
    sheets.CacheRows(Const::ShopDataSheet, SpreadsheetDataManager::RowList<ShopData>{
                                               recipe(13, 20, 20, 0), recipe(16, 23, 40, 0), recipe(36, 19, 0, 1), pan});
    GameData& data = GameDataManager::GameData();
    data.MyRecipes = {1};
    struct Case { int videos; std::vector<int> owned; bool earned; };
    // At 20 videos item 20 is earned; once it is owned, item 23 at 40 is next, so 39 falls one
    // short and 40 is enough. With both owned, 99 videos earn nothing.
    for (const auto& [videos, owned, earned] : {Case{19, {1}, false}, {20, {1}, true}, {39, {1, 20}, false},
                                                {40, {1, 20}, true}, {99, {1, 20, 23}, false}}) {
        data.adCount = videos;
        data.MyRecipes = owned;
        EXPECT_EQ(Shopping::CheckEarnedRecipe(), earned) << videos << " videos, " << owned.size() << " owned";
    }
}

}  // namespace
}  // namespace popshop
