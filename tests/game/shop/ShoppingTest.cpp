// Owned items: counting and granting pans, recipes and materials, and other categories refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameDataManager.h"
#include "shop/Shopping.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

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
    const int recipesToday = data.DailyRecipeGetCount;

    const ShopData salt = Row(ItemCategory::Material, 7);
    EXPECT_EQ(Shopping::GetItemAmount(salt), 0);
    Shopping::AddItem(salt, 3);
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
    EXPECT_THROW(Shopping::GetItemAmount(tank), std::out_of_range);
    EXPECT_THROW(Shopping::AddItem(tank, 1), std::out_of_range);
}

}  // namespace
}  // namespace popshop
