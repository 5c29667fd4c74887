// The shipped "ShopData" worksheet read through the game's loader: the materials in the order
// their recipes need them and priced with their recipe's level, the video recipes, a pan row for
// every pan beyond the first, the tank, the hidden recipes, and a picture and texts per row.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/GameRegistration.h"
#include "core/Const.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "core/ProductData.h"
#include "kitchen/PanData.h"
#include "shop/ShopData.h"
#include "tests/game/WorksheetRoot.h"

namespace popshop {
namespace {

// Checks the worksheet that ships with the game rather than rows made up for a test. SetUp creates
// a fresh manager object before each test and loads the sheet into rows_, which the tests search
// by id or walk in sheet order. The recipe and pan sheets come through the same manager, so one
// sheet can be held against another. The members are built before SetUp runs, so the runtime and
// the resource root already exist when the manager is created.
class ShopDataSheet : public ::testing::Test {
protected:
    void SetUp() override {
        manager_ = &engine::GameObject::Create("SpreadsheetDataManager").AddComponent<SpreadsheetDataManager>();
        rows_ = manager_->GetBaseDataList<ShopData>(Const::ShopDataSheet);
    }
    // Returns the first match, or nullptr for an id the sheet lacks. A second row with the same id
    // would stay unseen here; the uniqueness check at the end of the next test covers that.
    std::shared_ptr<ShopData> ById(int id) const {
        for (const auto& row : rows_)
            if (row->id == id) return row;
        return nullptr;
    }
    engine::TestRuntime runtime_;
    testing::ScopedResourceRoot root_{POPSHOP_RESOURCE_DIR};
    SpreadsheetDataManager* manager_ = nullptr;
    SpreadsheetDataManager::RowList<ShopData> rows_;
};

TEST_F(ShopDataSheet, MaterialsComeInTheOrderTheirRecipesNeedThemWithRisingPrices) {
    std::vector<int> materialRows;
    for (int id = 1; id <= 12; ++id) materialRows.push_back(id);
    for (int id = 21; id <= 33; ++id) materialRows.push_back(id);
    std::set<int> materials;
    for (int id : materialRows) {
        const auto row = ById(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->Category(), ItemCategory::Material) << id;
        EXPECT_EQ(row->ConsumeType(), ShopItemType::Consumable) << id;
        EXPECT_FALSE(row->IsHide()) << id;
        materials.insert(row->itemId);
    }
    // 25 different items between 2 and 26 leave no gap, since 26 - 2 + 1 = 25. The three checks
    // together prove that each material from 2 to 26 is sold by exactly one of these rows.
    EXPECT_EQ(materials.size(), 25u);
    EXPECT_EQ(*materials.begin(), 2);
    EXPECT_EQ(*materials.rbegin(), 26);
    EXPECT_EQ(ById(1)->itemId, 2);
    EXPECT_EQ(ById(1)->price, 10);

    // Every recipe's materials are on sale, dearer the higher the recipe's level.
    std::map<int, int> priceOf;
    for (const auto& row : rows_)
        if (row->Category() == ItemCategory::Material) priceOf[row->itemId] = row->price;
    int previous = 0;
    for (const auto& product : manager_->GetBaseDataList<ProductData>(Const::ProductDataSheet)) {
        // A material id of 0 means the recipe has no material in that slot, so it needs no row in
        // the shop.
        for (int material : {product->material2Id, product->material3Id})
            if (material != 0) {
                EXPECT_TRUE(priceOf.count(material)) << "recipe " << product->id;
            }
        // Special recipes stay out of the price climb, but their materials have already been
        // checked above.
        if (product->shopLevel == Const::SpecialShopLevel) continue;
        // The climb follows the order of the recipe sheet and allows no equal prices. A material
        // without a row reads as 0 from the map and fails here too, because previous never drops
        // below 0.
        EXPECT_GT(priceOf[product->material2Id], previous) << "recipe " << product->id;
        previous = priceOf[product->material2Id];
    }
    // previous now holds the price for the last recipe that is not special.
    EXPECT_GE(previous, 100);
    EXPECT_LE(previous, 120);
}

TEST_F(ShopDataSheet, RecipesPansTankAndHiddenRowsAreWhereTheShopLooksForThem) {
    struct Case { int id; int itemId; int price; };
    for (auto [id, itemId, price] : {Case{13, 20, 20}, {14, 21, 1}, {15, 22, 1}, {16, 23, 40}}) {
        const auto row = ById(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->Category(), ItemCategory::Recipe) << id;
        EXPECT_EQ(row->ConsumeType(), ShopItemType::NonConsumable) << id;
        EXPECT_EQ(row->itemId, itemId) << id;
        EXPECT_EQ(row->price, price) << id;
    }
    std::vector<std::pair<int, int>> pans;  // (pan, price) in sheet order
    std::set<int> hiddenRecipes;
    for (const auto& row : rows_) {
        if (row->Category() == ItemCategory::Pan) pans.push_back({row->itemId, row->price});
        if (row->Category() == ItemCategory::Recipe && row->IsHide()) hiddenRecipes.insert(row->itemId);
    }
    const auto panRows = manager_->GetBaseDataList<PanData>(Const::PanDataSheet);
    // The first pan has no row. A mismatch must stop the test, because the loop below derives the
    // expected pan from the index: row 0 sells pan 2, row 1 pan 3.
    ASSERT_EQ(pans.size(), panRows.size() - 1);
    for (std::size_t i = 0; i < pans.size(); ++i) {
        EXPECT_EQ(pans[i].first, static_cast<int>(i) + 2);
        // The index is unsigned, so i - 1 would wrap around for the first pan.
        if (i > 0) {
            EXPECT_GT(pans[i].second, pans[i - 1].second);
        }
    }
    EXPECT_EQ(hiddenRecipes, (std::set<int>{19, 24}));
    EXPECT_EQ(ById(Const::ShopTankId)->Category(), ItemCategory::Special);
    std::set<int> ids;
    // insert reports false in second when the id is already in the set.
    for (const auto& row : rows_) EXPECT_TRUE(ids.insert(row->id).second) << "id " << row->id << " twice";
}

TEST_F(ShopDataSheet, EveryRowHasAPictureAnIconAndItsTexts) {
    engine::StartupHooks::Clear();
    RegisterGame();
    engine::StartupHooks::Clear();
    engine::Localization::Reset();
    engine::Localization::LoadTablesFromFolder(std::filesystem::path(POPSHOP_RESOURCE_DIR) / "localization");
    for (const auto& row : rows_) {
        EXPECT_NE(row->GetPrefab(), nullptr) << row->PrefabPath();
        if (row->Category() != ItemCategory::Special) {
            EXPECT_NE(row->GetIconPrefab(), nullptr) << row->IconPrefabPath();
        }
        EXPECT_FALSE(row->Name().empty()) << row->id;
        EXPECT_FALSE(row->Text().empty()) << row->id;
    }
    // A row built from defaults alone must also lead to pictures that exist.
    EXPECT_NE(ShopData{}.GetIconPrefab(), nullptr);  // "MaterialIcons/corn"
    EXPECT_NE(ShopData{}.GetPrefab(), nullptr);      // "Materials/salt"
}

}  // namespace
}  // namespace popshop
