// The shipped bulk-order and automatic-cooker worksheets, read through the game's loader: every
// order level from shop level 2 has three orders of recipes granted by then, a call text for each
// order, rewards climbing with the level; the cooker's levels yield more up to a top row.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/AutoCookData.h"
#include "core/Const.h"
#include "core/ProductData.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "kitchen/BulkOrderData.h"
#include "kitchen/BulkOrderTextData.h"
#include "tests/game/WorksheetRoot.h"

namespace popshop {
namespace {

// Checks the shipped sheets as data, with no scene opened. Each test has its own runtime and its
// own loader component, which turns a worksheet into a list of rows. The tests walk these rows in
// sheet order and carry values over from the row before, so the order of the rows is itself part
// of what is checked. Rows per level are counted in maps, where a level without rows reads as
// zero.
class ShippedKitchenSheets : public ::testing::Test {
protected:
    void SetUp() override { sheets_ = &engine::GameObject::Create("SpreadsheetDataManager").AddComponent<SpreadsheetDataManager>(); }
    // Declared ahead of the resource root and the loader pointer, so the runtime is built first
    // and destroyed last. SetUp creates the loader's object once both are in place.
    engine::TestRuntime rt_;
    testing::ScopedResourceRoot root_{POPSHOP_RESOURCE_DIR};
    SpreadsheetDataManager* sheets_ = nullptr;
};

TEST_F(ShippedKitchenSheets, EveryOrderLevelHasThreeOrdersOfGrantedRecipesInWholeBatches) {
    const auto orders = sheets_->GetBaseDataList<BulkOrderData>(Const::BulkOrderDataSheet);
    const auto products = sheets_->GetBaseDataList<ProductData>(Const::ProductDataSheet);
    // Holds plain pointers into the rows of products, so that list has to outlive the map.
    std::map<int, const ProductData*> byId;
    for (const auto& p : products) byId[p->id] = p.get();
    std::map<int, int> perLevel;
    std::set<int> ids;
    // Starting from zero makes the first row count as a new level, with its reward compared
    // against 0.
    int previousLevel = 0, previousCoin = 0;
    for (const auto& order : orders) {
        SCOPED_TRACE(order->id);
        // insert reports false for an id already in the set, which catches duplicates.
        EXPECT_TRUE(ids.insert(order->id).second);
        EXPECT_GE(order->shopLevel, previousLevel);  // levels in ascending order
        EXPECT_LE(order->shopLevel, Const::MaxShopLevel);
        ++perLevel[order->shopLevel];
        EXPECT_EQ(order->maxOrder, 3);
        EXPECT_GT(order->retryCondition, 0);
        EXPECT_LT(order->retryCondition, order->firstOrderCondition);
        EXPECT_GE(order->ProductCount(), 1);
        for (const BulkOrderItem& item : order->OrderList()) {
            // Product id 0 marks an unused slot; it must not carry a count, and there is no
            // product to look up for it.
            if (item.productId == 0) {
                EXPECT_EQ(item.count, 0);
                continue;
            }
            ASSERT_TRUE(byId.count(item.productId));
            const ProductData& product = *byId[item.productId];
            EXPECT_LE(product.shopLevel, order->shopLevel) << "a recipe the player owns by then";
            // With a volume of 10, for example, a count of 20 passes and 25 fails with 5 left
            // over.
            EXPECT_EQ(item.count % product.volume, 0) << "whole batches";
        }
        // Only the first row of each level is compared. Rewards of 100, 80 and 120 in one level
        // followed by 100 in the next pass, because 100 is measured against the first 100.
        if (order->shopLevel > previousLevel) {
            EXPECT_GE(order->rewardCoin, previousCoin) << "the first reward of a level climbs";
            previousCoin = order->rewardCoin;
        }
        EXPECT_GT(order->rewardHeart, 0);
        previousLevel = order->shopLevel;
    }
    // Starts at 2 and also catches a level missing from the sheet, whose count reads 0.
    for (int level = 2; level <= Const::MaxShopLevel; ++level) EXPECT_EQ(perLevel[level], 3) << level;
    EXPECT_EQ(orders.front()->OrderList()[0].number, 1);
}

TEST_F(ShippedKitchenSheets, EachOrderLevelHasCallTextsInBothLanguages) {
    engine::Localization::Reset();
    engine::Localization::LoadTablesFromFolder(std::filesystem::path(POPSHOP_RESOURCE_DIR) / "localization");
    const auto texts = sheets_->GetBaseDataList<BulkOrderTextData>(Const::BulkOrderTextDataSheet);
    std::map<int, int> perLevel;
    for (const auto& text : texts) ++perLevel[text->shopLevel];
    for (const auto& order : sheets_->GetBaseDataList<BulkOrderData>(Const::BulkOrderDataSheet))
        EXPECT_GE(perLevel[order->shopLevel], 1) << order->shopLevel;
    for (const char* language : {"English", "Japanese"}) {
        engine::Localization::SetCurrentLanguage(language);
        for (const auto& text : texts) {
            // Searching for a character other than a space rejects a text of blanks as well as an
            // empty one.
            EXPECT_NE(text->RequestText().find_first_not_of(' '), std::string::npos) << language << text->id;
            EXPECT_FALSE(text->ThanksText().empty()) << language << text->id;
            EXPECT_EQ(text->RequestText().find("Item/"), std::string::npos) << language << text->id;
        }
    }
    engine::Localization::SetCurrentLanguage("English");
    // The English table must agree with the text written in the sheet's own column.
    EXPECT_EQ(texts.front()->RequestText(), texts.front()->requestText);
}

TEST_F(ShippedKitchenSheets, TheCookersLevelsYieldMoreUpToTheTopRow) {
    const auto rows = sheets_->GetBaseDataList<AutoCookData>(Const::AutoCookDataSheet);
    // With fewer than two rows the comparison between neighbours below would never run.
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Levels run 1, 2, 3 and so on without gaps, so a row's position gives its level.
        EXPECT_EQ(rows[i]->level, static_cast<int>(i) + 1);
        EXPECT_GT(rows[i]->duration, 0);
        if (i + 1 < rows.size()) {
            EXPECT_GT(rows[i]->clearCount, 0);  // the top row needs none
        }
        if (i > 0) {
            EXPECT_GT(rows[i]->earnCount, rows[i - 1]->earnCount);
        }
    }
}

}  // namespace
}  // namespace popshop
