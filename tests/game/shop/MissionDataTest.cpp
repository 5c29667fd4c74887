// The shipped "MissionData" worksheet read through the game's loader: chains of rising targets
// per counter, two sales missions per flavour from its recipe's level, the shop-only flavours
// behind their recipes, customise coins on every fourth row, a daily pool with a special mission
// open at every level, and a text in both languages for every row.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/Const.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "core/ProductData.h"
#include "shop/MissionData.h"
#include "shop/MissionManager.h"
#include "tests/game/WorksheetRoot.h"

namespace popshop {
namespace {

// Reads the mission rows afresh for each test through a SpreadsheetDataManager and checks them
// purely as data: no dialog opens and no player record is involved. SetUp fills rows_, Of picks
// one category out of it, and the tests then group rows by condition. Sheet order is kept all the
// way, and it matters: several checks compare neighbouring rows or take the first row of a group,
// so the same rows in another order can fail.
class MissionSheet : public ::testing::Test {
protected:
    void SetUp() override {
        manager_ = &engine::GameObject::Create("SpreadsheetDataManager").AddComponent<SpreadsheetDataManager>();
        rows_ = manager_->GetBaseDataList<MissionData>(Const::MissionDataSheet);
    }
    MissionRows Of(MissionCategory category) const {
        MissionRows found;
        for (const auto& row : rows_)
            if (row->Category() == category) found.push_back(row);
        return found;
    }
    // Members are constructed in this order before SetUp runs, so the runtime exists and the
    // resource root is set by the time the manager is created and reads the sheet.
    engine::TestRuntime runtime_;
    testing::ScopedResourceRoot root_{POPSHOP_RESOURCE_DIR};
    SpreadsheetDataManager* manager_ = nullptr;
    MissionRows rows_;
};

TEST_F(MissionSheet, NormalChainsRiseInTargetAndLevelAndPayByLevel) {
    const MissionRows normal = Of(MissionCategory::Normal);
    EXPECT_GE(normal.size(), 85u);
    EXPECT_LE(normal.size(), 105u);
    std::set<int> ids;
    std::map<int, std::vector<const MissionData*>> chains;
    // Ids must be unique across both categories, not just within one, because the text term of a
    // mission is built from its id alone.
    for (const auto& row : rows_) EXPECT_TRUE(ids.insert(row->id).second) << "id " << row->id << " twice";
    for (const auto& row : normal) {
        // The raw pointers stay valid because rows_ keeps the rows alive for the whole test.
        chains[row->condition].push_back(row.get());
        EXPECT_GE(row->shopLevel, 1) << row->id;
        EXPECT_LE(row->shopLevel, Const::MaxShopLevel) << row->id;
        EXPECT_GT(row->count, 0) << row->id;
        if (row->RewardType() == MissionRewardType::ShopCustomizeCoin) {
            EXPECT_GE(row->reward, 1) << row->id;
            EXPECT_LE(row->reward, 5) << row->id;
        } else {
            EXPECT_EQ(row->RewardType(), MissionRewardType::Coin) << row->id;
            EXPECT_GE(row->reward, 20 * row->shopLevel) << row->id;  // coins grow with the level
        }
        // Comparing the two truths checks both directions: id 8 must pay customise coins, and id 9
        // must not.
        EXPECT_EQ(row->RewardType() == MissionRewardType::ShopCustomizeCoin, row->id % 4 == 0) << row->id;
    }
    // Conditions 8 to 55 are left out here because they belong to single flavours and follow
    // below. A condition without rows gets an empty chain from the map and fails on its size.
    for (int condition : {1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60}) {
        const auto& chain = chains[condition];
        EXPECT_GE(chain.size(), 4u) << condition;
        EXPECT_LE(chain.size(), 6u) << condition;
        for (std::size_t i = 1; i < chain.size(); ++i) {
            // Targets must strictly rise, while neighbouring rows may share a level.
            EXPECT_GT(chain[i]->count, chain[i - 1]->count) << condition;
            EXPECT_GE(chain[i]->shopLevel, chain[i - 1]->shopLevel) << condition;
        }
    }
    // Two sales missions per levelled flavour, open from the level that grants its recipe.
    const auto products = manager_->GetBaseDataList<ProductData>(Const::ProductDataSheet);
    for (int flavour = 1; flavour <= 18; ++flavour) {
        // Each flavour takes two condition numbers, so flavour 1 reads condition 8 and flavour 18
        // reads condition 42. The product lookup below relies on product rows standing in flavour
        // order.
        const auto& chain = chains[8 + 2 * (flavour - 1)];
        ASSERT_EQ(chain.size(), 2u) << flavour;
        EXPECT_EQ(chain[0]->shopLevel, products[static_cast<std::size_t>(flavour - 1)]->shopLevel) << flavour;
    }
    for (int condition = 46; condition <= 55; ++condition) EXPECT_EQ(chains[condition].size(), 1u) << condition;
    int rare = 0;
    // The odd conditions are the rare-sales partners of the even ones above.
    for (int condition = 9; condition <= 45; condition += 2) rare += static_cast<int>(chains[condition].size());
    EXPECT_GE(rare, 2);
}

TEST_F(MissionSheet, TheDailyPoolHasSmallTargetsAndASpecialMissionAtEveryLevel) {
    const MissionRows daily = Of(MissionCategory::Daily);
    EXPECT_GE(daily.size(), 12u);
    EXPECT_LE(daily.size(), 18u);
    std::set<int> conditions;
    std::map<int, int> specialFrom;
    for (const auto& row : daily) {
        conditions.insert(row->condition);
        EXPECT_LE(row->count, 100) << row->id;
        EXPECT_TRUE(row->RewardType() == MissionRewardType::Coin || row->RewardType() == MissionRewardType::ShopCustomizeCoin);
        // emplace keeps the first level seen for a condition, so a later row of the same condition
        // would not change the result.
        if (row->condition >= 58) specialFrom.emplace(row->condition, row->shopLevel);
    }
    for (int condition : {1, 2, 3, 5, 56, 57}) EXPECT_TRUE(conditions.count(condition)) << condition;
    EXPECT_EQ(specialFrom, (std::map<int, int>{{58, 1}, {59, 2}, {60, 3}}));
    // At every level at least two ordinary rows can be picked beside the special one.
    for (int level = 1; level <= Const::MaxShopLevel; ++level) {
        int ordinary = 0;
        // Only recipe 1 is owned here, the poorest case: rows that wait for a shop-only recipe do
        // not count towards the two.
        for (const auto& row : daily)
            if (row->shopLevel <= level && row->condition < 58 && MissionManager::CheckAvailableMission(*row, {1}))
                ++ordinary;
        EXPECT_GE(ordinary, 2) << level;
    }
}

TEST_F(MissionSheet, EveryMissionHasItsTextInBothLanguages) {
    // Drops tables loaded earlier, so a term can only be found in the shipped folder.
    engine::Localization::Reset();
    engine::Localization::LoadTablesFromFolder(std::filesystem::path(POPSHOP_RESOURCE_DIR) / "localization");
    std::vector<std::string> terms{"UI/MissionTitle", "UI/MissionTabNormal", "UI/MissionTabDaily", "UI/MissionCollect",
                                   "UI/MissionRewarded", "UI/MissionAchievementTitle", "UI/MissionAchievementNormal",
                                   "UI/MissionAchievementDaily", "UI/MissionAllDailyMissionAchieved",
                                   "UI/MissionDailyTimeLimit", "Quenlor/CollectCorn"};
    for (const auto& row : rows_) terms.push_back(TermKeyWithId("Mission/MissionText", row->id));
    for (const char* language : {"English", "Japanese"}) {
        engine::Localization::SetCurrentLanguage(language);
        for (const auto& term : terms) EXPECT_FALSE(Translate(term).empty()) << language << " " << term;
    }
    // The loop ends in Japanese, and the row's Text below is expected in English.
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(rows_[0]->Text(), "Harvest 30 corn");
}

}  // namespace
}  // namespace popshop
