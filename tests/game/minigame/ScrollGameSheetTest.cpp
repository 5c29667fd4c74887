// The shipped mini-game worksheets read through the game's loader: every place pays a material
// the shop sells and unlocks one of the hidden shop recipes from its second row, the scene's
// place has stages of the three difficulties in order, each stage's templates exist, and the
// place names and texts are in both languages.
#include <gtest/gtest.h>

#include <set>

#include "app/GameRegistration.h"
#include "core/Const.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "minigame/GameManager.h"
#include "minigame/ScrollGamePlaceData.h"
#include "minigame/ScrollGameStageData.h"
#include "shop/ShopData.h"
#include "tests/game/WorksheetRoot.h"

namespace popshop {
namespace {

class ScrollGameSheets : public ::testing::Test {
protected:
    // The three lists are read once per test and then shared by the checks, which keep the sheets'
    // own row order.
    void SetUp() override {
        manager_ = &engine::GameObject::Create("SpreadsheetDataManager").AddComponent<SpreadsheetDataManager>();
        places_ = manager_->GetBaseDataList<ScrollGamePlaceData>(Const::ScrollGamePlaceDataSheet);
        stages_ = manager_->GetBaseDataList<ScrollGameStageData>(Const::ScrollGameStageDataSheet);
        shop_ = manager_->GetBaseDataList<ShopData>(Const::ShopDataSheet);
    }
    // The category is needed besides the id, because materials and recipes are both looked up
    // through itemId. Returns null when no row matches, so callers assert before they use the
    // result.
    std::shared_ptr<ShopData> ShopRow(int itemId, ItemCategory category) const {
        for (const auto& row : shop_)
            if (row->itemId == itemId && row->Category() == category) return row;
        return nullptr;
    }
    // Members are built in this order and before SetUp runs: the runtime exists before a game
    // object is created, and the resource root is set before the first sheet is read. They are
    // destroyed in reverse, so the rows go first.
    engine::TestRuntime runtime_;
    testing::ScopedResourceRoot root_{POPSHOP_RESOURCE_DIR};
    SpreadsheetDataManager* manager_ = nullptr;
    SpreadsheetDataManager::RowList<ScrollGamePlaceData> places_;
    SpreadsheetDataManager::RowList<ScrollGameStageData> stages_;
    SpreadsheetDataManager::RowList<ShopData> shop_;
};

TEST_F(ScrollGameSheets, EachPlacePaysASoldMaterialAndUnlocksAHiddenShopRecipeFromItsSecondRow) {
    std::set<int> placeIds;
    for (const auto& row : places_) placeIds.insert(row->placeId);
    // The place the mini-game scene plays must be in the sheet, or the scene would have no rewards
    // to show.
    ASSERT_TRUE(placeIds.count(GameManager::PlaceId));
    std::set<int> recipes;
    for (int place : placeIds) {
        std::vector<std::shared_ptr<ScrollGamePlaceData>> rows;
        for (const auto& row : places_)
            if (row->placeId == place) rows.push_back(row);
        // Asserted because the next lines index rows 0 and 1. Their order carries meaning: the
        // first row pays the item, the second unlocks the recipe.
        ASSERT_EQ(rows.size(), 2u) << place;
        const auto& item = *rows[0];
        const auto& recipe = *rows[1];
        EXPECT_GT(item.needScore, 0) << place;
        // An id of 0 means that the row gives no reward of that kind, so a row has either an item
        // or a recipe.
        EXPECT_EQ(item.recipeId, 0) << place;
        const auto material = ShopRow(item.itemId, ItemCategory::Material);
        ASSERT_NE(material, nullptr) << place;
        EXPECT_FALSE(material->IsHide()) << place;
        EXPECT_EQ(recipe.itemId, 0) << place;
        // The recipe must ask for more than the item does, so it stays the more distant goal.
        EXPECT_GT(recipe.needScore, item.needScore) << place;
        const auto shopRecipe = ShopRow(recipe.recipeId, ItemCategory::Recipe);
        ASSERT_NE(shopRecipe, nullptr) << place;
        EXPECT_TRUE(shopRecipe->IsHide()) << "the mini-game's recipes are not sold: " << place;
        recipes.insert(recipe.recipeId);
    }
    // The set merges duplicates, so this also fails when two places unlock the same recipe.
    EXPECT_EQ(recipes, (std::set<int>{19, 24}));
}

TEST_F(ScrollGameSheets, StagesRiseThroughTheDifficultiesAndTheirTemplatesExist) {
    // Starts from an empty list of hooks so that the registrations of this test do not come on top
    // of earlier ones. The call at the end keeps them from reaching later tests.
    engine::StartupHooks::Clear();
    RegisterGame();
    for (int place : {1, 2}) {
        // Raised before each comparison, so the stages of a place must come as 1, 2, 3 in sheet
        // order. Its final value is also the number of stages, which is why it must end at 3.
        int difficulty = 0;
        for (const auto& stage : stages_) {
            if (stage->placeId != place) continue;
            EXPECT_EQ(stage->difficulty, ++difficulty) << stage->id;
            EXPECT_GT(stage->needScore, 0) << stage->id;
            const auto names = stage->BeginPrefabName();
            // Checked first, since no names and no prefabs would compare equal as 0 and 0 on the
            // next line.
            ASSERT_FALSE(names.empty()) << stage->id;
            EXPECT_EQ(stage->GetBeginStagePrefabs().size(), names.size()) << stage->id;
        }
        EXPECT_EQ(difficulty, 3) << place;
    }
    engine::StartupHooks::Clear();
}

TEST_F(ScrollGameSheets, PlaceNamesAndTheScreensTermsAreInBothLanguages) {
    engine::Localization::Reset();
    engine::Localization::LoadTablesFromFolder(engine::Resources::root() / "localization");
    std::vector<std::string> terms = {"System/ScrollGameNotReleaseDialog", "System/LeftCount", "UI/EarnItem",
                                      "UI/RewardItem", "UI/NeedScore", "UI/TotalScore", "UI/HiScore",
                                      "UI/ScrollGameStageLockNormal", "UI/ScrollGameStageLockHard",
                                      "UI/MissionDailyTimeLimit"};
    // A place has several rows but one name, stored under the id of its first row and not under
    // placeId. insert().second is true just for that first row, so later rows add no term.
    std::set<int> seen;
    for (const auto& row : places_)
        if (seen.insert(row->placeId).second) terms.push_back(TermKeyWithId("Item/ScrollGamePlaceName", row->id));
    for (const char* language : {"English", "Japanese"}) {
        engine::Localization::SetCurrentLanguage(language);
        for (const auto& term : terms) EXPECT_TRUE(engine::Localization::HasTranslation(term)) << language << " " << term;
    }
    // The tables and the current language are static, so they are cleared for the tests that
    // follow.
    engine::Localization::Reset();
}

}  // namespace
}  // namespace popshop
