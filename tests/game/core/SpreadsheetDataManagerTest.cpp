/*
 * Tests the worksheet manager in two settings. The authored fixture writes small sheets into its
 * own resource root to test caching, sharing and load errors; the shipped fixture opens the game's
 * real data and checks that its rows agree with each other and with the constants in Const. Both
 * make the manager in SetUp, after their root member has been built, because the manager already
 * reads a resource when it is created. Sheets then come through GetBaseDataList, which takes the
 * row class as its template argument and returns a list of shared row objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/Const.h"
#include "core/SaveCipher.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/AtomicFile.h"
#include "field/FieldUpgradeData.h"
#include "core/ProductData.h"
#include "kitchen/PanData.h"
#include "market/ShopCustomizeData.h"
#include "shell/BrotherScriptData.h"
#include "shop/ShopData.h"
#include "shop/ShopLevelData.h"
#include "tests/game/WorksheetRoot.h"

using namespace popshop;

namespace {

// A runtime with the worksheet manager on an object.
class Worksheets : public ::testing::Test {
protected:
    // Adding the component triggers the manager's first resource read, so a resource root has to
    // be in place before this is called. That is why the fixtures call it from SetUp and not from
    // a constructor of this base class, which would run before their root_ members exist.
    void MakeManager() {
        manager_ = &engine::GameObject::Create("SpreadsheetDataManager").AddComponent<SpreadsheetDataManager>();
    }
    engine::TestRuntime runtime_;
    SpreadsheetDataManager* manager_ = nullptr;
};

class ShippedWorksheets : public Worksheets {
protected:
    void SetUp() override { MakeManager(); }
    popshop::testing::ScopedResourceRoot root_{POPSHOP_RESOURCE_DIR};
};

class AuthoredWorksheets : public Worksheets {
protected:
    // The manager is made while the authored root still has no sheets, so each test can write its
    // files afterwards and have them found on first request.
    void SetUp() override { MakeManager(); }
    void Author(const std::string& name, const std::string& json) { root_.Author(name, json); }
    popshop::testing::AuthoredResourceRoot root_;
};

}  // namespace

TEST_F(AuthoredWorksheets, ASheetIsReadOnceAndItsRowsAreShared) {
    // The second row carries a field named extra and leaves out price; both are accepted, so a
    // sheet may hold unknown columns and lack some known ones.
    Author("ProductData", R"([{"id": 1, "price": 5}, {"id": 2, "extra": true}])");
    auto first = manager_->GetBaseDataList<ProductData>("ProductData");
    auto second = manager_->GetBaseDataList<ProductData>("ProductData");
    EXPECT_EQ(manager_->ResourceReads(), 2);  // DownloadDate at creation, then the sheet once
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], second[0]);  // the same row objects
    // Shortens only this caller's list. The other list keeps two entries because each call returns
    // its own vector, even though the pointers in it lead to the same rows.
    first.pop_back();
    EXPECT_EQ(second.size(), 2u);  // distinct lists
    // A write through one list shows up in every later list, since the cached rows themselves are
    // handed out. Code that changes a row therefore changes it for all users of the sheet.
    first[0]->price = 9;
    EXPECT_EQ(manager_->GetBaseDataList<ProductData>("ProductData")[0]->price, 9);
}

TEST_F(AuthoredWorksheets, AFailedLoadIsNotCachedAndAnEmptySheetIs) {
    // No such file exists yet, so the load fails. The failure must leave no cache entry, or the
    // sheet authored two lines below would never be read.
    EXPECT_THROW(manager_->GetBaseDataList<ProductData>("ProductData"), WorksheetLoadError);
    EXPECT_FALSE(manager_->ExistsDataList("ProductData"));
    Author("ProductData", R"([{"id": 1}])");
    EXPECT_EQ(manager_->GetBaseDataList<ProductData>("ProductData").size(), 1u);

    // An empty array is a valid sheet: it gives an empty list and is cached, unlike the failed
    // load above.
    Author("RarityData", "[]");
    EXPECT_TRUE(manager_->GetBaseDataList<RarityData>("RarityData").empty());
    EXPECT_TRUE(manager_->ExistsDataList("RarityData"));

    // The type column is a number in this row class, so text in its place has to fail the load
    // instead of giving a row with a default type.
    Author("FieldUpgradeData", R"([{"type": "line"}])");
    EXPECT_THROW(manager_->GetBaseDataList<FieldUpgradeData>("FieldUpgradeData"), WorksheetLoadError);
    // Written straight into the Data folder and not through Author, so the loader meets raw text
    // it cannot accept and must report a load error.
    ASSERT_TRUE(engine::WriteFileAtomically(root_.path() / "Data" / "ScriptData", "not sealed").ok());
    EXPECT_THROW(manager_->GetBaseDataList<BrotherScriptData>("ScriptData"), WorksheetLoadError);
    // A name that points out of the data folder ends in the same load error as a sheet that cannot
    // be read.
    EXPECT_THROW(manager_->GetBaseDataList<ProductData>("../escape"), WorksheetLoadError);
}

TEST_F(AuthoredWorksheets, ACachedSheetKeepsItsRowClass) {
    Author("ProductData", R"([{"id": 1}])");
    manager_->GetBaseDataList<ProductData>("ProductData");
    // The cached rows are ProductData objects. Asking for them as another row class must throw,
    // because handing them out as RarityData would treat the objects as a type they are not.
    EXPECT_THROW(manager_->GetBaseDataList<RarityData>("ProductData"), WorksheetTypeError);
}

TEST_F(ShippedWorksheets, FlavoursClimbInPriceWithTheShopLevel) {
    const auto rows = manager_->GetBaseDataList<ProductData>(Const::ProductDataSheet);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_FALSE(manager_->DownloadDateString().empty());
    std::set<int> ids;
    // Starting from zero makes the first regular recipe need a price above 0, while its shop level
    // may still be 0.
    int previousLevel = 0, previousPrice = 0;
    for (const auto& row : rows) {
        ids.insert(row->id);
        EXPECT_EQ(row->material1Id, 1) << row->id;  // corn seed
        EXPECT_GT(row->material1Count, 0) << row->id;
        EXPECT_NE(row->material2Id, Const::NotSetMaterialId) << row->id;
        EXPECT_GT(row->volume, 0) << row->id;
        EXPECT_FALSE(row->prefabName.empty()) << row->id;
        // Compares neighbouring grades, from 2 against 1 up to 6 against 5. Equal prices pass, so
        // a grade may cost the same as the one below but not less.
        for (int grade = 2; grade <= 6; ++grade)
            EXPECT_GE(row->GetRarityPrice(static_cast<ProductRarity>(grade)),
                      row->GetRarityPrice(static_cast<ProductRarity>(grade - 1)))
                << row->id;
        // Recipes at the special level stand outside the climb. They are skipped without touching
        // the previous values, so the next regular row is compared with the last regular one.
        // Levels may repeat from row to row, but each price must be higher than the one before.
        if (row->shopLevel != Const::SpecialShopLevel) {
            EXPECT_GE(row->shopLevel, previousLevel) << row->id;
            EXPECT_GT(row->rarity1Price, previousPrice) << row->id;
            EXPECT_LE(row->shopLevel, Const::MaxShopLevel) << row->id;
            previousLevel = row->shopLevel;
            previousPrice = row->rarity1Price;
        }
    }
    // The set drops repeats, so 24 ids from 24 rows proves that no id is used twice.
    EXPECT_EQ(ids.size(), 24u);
    EXPECT_TRUE(ids.count(Const::DefaultRecipeId));
    EXPECT_LE(rows[0]->shopLevel, 1);  // the recipe every game owns is open from the start
}

TEST_F(ShippedWorksheets, EveryGradeAndFieldStepExists) {
    const auto grades = manager_->GetBaseDataList<RarityData>(Const::RarityDataSheet);
    ASSERT_EQ(grades.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Ids run in row order, so the grade with id 1 sits at index 0 and the grade with id 6 at
        // index 5. A reordered sheet fails here even if all its rows are present.
        EXPECT_EQ(grades[i]->id, i + 1);
        if (i > 0) {
            EXPECT_GT(grades[i]->bulkOrderBonus, grades[i - 1]->bulkOrderBonus);
        }
    }
    const auto steps = manager_->GetBaseDataList<FieldUpgradeData>(Const::FieldUpgradeDataSheet);
    std::set<std::pair<int, int>> found;
    // Keyed by type and level together, because levels start again for each type. A repeated pair
    // would collapse here unseen; the row count in the next test catches it.
    for (const auto& row : steps) found.insert({row->type, row->level});
    for (int type = 1; type <= 3; ++type)
        for (int level = 0; level <= 2; ++level) EXPECT_TRUE(found.count({type, level})) << type << "/" << level;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(found.count({4, level})) << "machine " << level;
}

TEST_F(ShippedWorksheets, LineYieldsStayOneToThreeAndAHarvestRoundCoversTheRecipesCorn) {
    const auto steps = manager_->GetBaseDataList<FieldUpgradeData>(Const::FieldUpgradeDataSheet);
    // Three line types with three levels each make 9 rows, and ten machine levels bring the total
    // to 19. With the previous test finding every one of those pairs, this count leaves no room
    // for a duplicate or an extra row.
    EXPECT_EQ(steps.size(), 19u);
    for (const auto& row : steps)
        if (row->type != 4) {
            // A line yields 1 at level 0, 2 at level 1 and 3 at level 2. Type 4 is the machine,
            // whose harvest follows its own scale.
            EXPECT_EQ(row->harvested, row->level + 1) << row->type << "/" << row->level;
        }
    // Seven seedlings of a new game's centre line at machine level 1 pay for one portion of the
    // first recipe; the full field at the top machine for many of the hungriest.
    const auto recipes = manager_->GetBaseDataList<ProductData>(Const::ProductDataSheet);
    int first = 0, hungriest = 0;
    for (const auto& recipe : recipes) {
        // Takes the last recipe in sheet order that is open at shop level 1 or below.
        if (recipe->shopLevel <= 1) first = recipe->material1Count;
        hungriest = std::max(hungriest, recipe->material1Count);
    }
    const int startRound = 7 * FieldUpgradeRows::LineYield(steps, CornFieldUpgradeType::FieldCenter, 0) *
                           FieldUpgradeRows::MachineYield(steps, 1);
    // The centre line can speak for all 21 seedlings because the loop above holds every line type
    // to the same harvest at the same level. The top machine level is asked from the rows, so
    // adding a level to the sheet moves this check along with it.
    const int topRound = 21 * FieldUpgradeRows::LineYield(steps, CornFieldUpgradeType::FieldCenter, 2) *
                         FieldUpgradeRows::MachineYield(steps, FieldUpgradeRows::MaxMachineLevel(steps));
    EXPECT_GE(startRound, first);
    EXPECT_GE(topRound, 20 * hungriest);
}

TEST_F(ShippedWorksheets, ShopLevelsClimbFromZeroHeartsToTheTopAndTheTankIsForSale) {
    const auto levels = manager_->GetBaseDataList<ShopLevelData>(Const::ShopLevelDataSheet);
    ASSERT_EQ(levels.size(), 19u);
    // Starts below zero so that the first level's 0 hearts still count as a rise.
    int previous = -1;
    for (int level = 1; level <= Const::MaxShopLevel; ++level) {
        // Level 1 is at index 0, so the rows must be sorted by level without gaps. The size was
        // asserted first because this indexing has no bounds check of its own.
        const auto& row = *levels[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(row.shopLevel, level);
        EXPECT_GT(row.heart, previous) << level;
        // Customers grow by two a level from a base of ten: level 1 gives 10, level 2 gives 12 and
        // level 5 gives 18.
        EXPECT_EQ(row.customer, 10 + 2 * (level - 1)) << level;
        previous = row.heart;
    }
    EXPECT_EQ(levels[0]->heart, 0);
    EXPECT_EQ(levels[6]->heart, 220);
    EXPECT_EQ(levels[17]->heart, 2500);
    // The special level is the last row, after the regular climb, so it does not take part in the
    // heart comparison.
    EXPECT_EQ(levels[18]->shopLevel, Const::SpecialShopLevel);

    const auto items = manager_->GetBaseDataList<ShopData>(Const::ShopDataSheet);
    const auto tank = std::find_if(items.begin(), items.end(), [](const auto& row) { return row->id == Const::ShopTankId; });
    // Has to be an ASSERT: the lines below dereference the iterator, which must not happen at the
    // end of the list.
    ASSERT_NE(tank, items.end());
    EXPECT_EQ((*tank)->Category(), ItemCategory::Special);
    EXPECT_EQ((*tank)->ConsumeType(), ShopItemType::NonConsumable);
    EXPECT_EQ((*tank)->price, 0);
    EXPECT_EQ((*tank)->prefabName, "tank");
    EXPECT_TRUE((*tank)->IsHide());
}

TEST_F(ShippedWorksheets, ConversationsCoverTheTutorialsAndEveryShopLevel) {
    const auto tutorial = manager_->GetBaseDataList<BrotherScriptData>(Const::TutorialScriptDataSheet);
    std::set<int> tutorialIds;
    // Rows are collected by id, not by scriptId, and an id shared by several rows counts once.
    for (const auto& row : tutorial) tutorialIds.insert(row->id);
    for (int id = 1; id <= 14; ++id) EXPECT_TRUE(tutorialIds.count(id)) << "tutorial " << id;
    // Every id that a tutorial list in Const refers to must have a row, whether or not it falls in
    // the range 1 to 14 checked above.
    for (const auto* list : {&Const::MainTutorial, &Const::FieldTutorial, &Const::ShoppingTutorial,
                             &Const::ManagementTutorial, &Const::AutoCookTutorial})
        for (int id : *list) EXPECT_TRUE(tutorialIds.count(id)) << id;
    const auto scripts = manager_->GetBaseDataList<BrotherScriptData>(Const::ScriptDataSheet);
    std::set<int> levels;
    for (const auto& row : scripts) {
        // In this sheet the row id is compared with shop levels, so each level from 1 to the top
        // needs at least one row.
        levels.insert(row->id);
        EXPECT_GE(row->brother, 1);
        EXPECT_LE(row->brother, 3);
    }
    for (int level = 1; level <= Const::MaxShopLevel; ++level) EXPECT_TRUE(levels.count(level)) << level;
}

TEST_F(ShippedWorksheets, EveryTermHasAnEnglishAndAJapaneseText) {
    // Localization is shared by the whole process. Resetting it here drops tables left by earlier
    // tests, and the reset at the end keeps these tables and the chosen language from reaching
    // later ones.
    engine::Localization::Reset();
    const auto languages = engine::Localization::LoadTablesFromFolder(std::filesystem::path(POPSHOP_RESOURCE_DIR) / "localization");
    // Compared as sets, so the order in which the folder lists its tables does not matter.
    EXPECT_EQ(std::set<std::string>(languages.begin(), languages.end()), (std::set<std::string>{"English", "Japanese"}));
    // Collects every key first, from the ids in the sheets and from the fixed list below, so that
    // both languages are checked against the same terms. A new row in a sheet adds its keys here
    // by itself.
    std::vector<std::string> terms;
    for (const auto& row : manager_->GetBaseDataList<ProductData>(Const::ProductDataSheet)) {
        terms.push_back(TermKeyWithId("Item/ProductName", row->id));
        terms.push_back(TermKeyWithId("Item/ProductText", row->id));
    }
    for (const auto& row : manager_->GetBaseDataList<RarityData>(Const::RarityDataSheet))
        terms.push_back(TermKeyWithId("Item/RarityText", row->id));
    for (const auto& row : manager_->GetBaseDataList<ShopCustomizeData>(Const::ShopCustomizeDataSheet)) {
        terms.push_back(TermKeyWithId("Item/ShopCustomizeName", row->id));
        terms.push_back(TermKeyWithId("Item/ShopCustomizeText", row->id));
    }
    for (const auto& row : manager_->GetBaseDataList<ShopLevelData>(Const::ShopLevelDataSheet))
        terms.push_back(TermKeyWithId("Item/ShopLevelText", row->id));
    for (const auto& row : manager_->GetBaseDataList<ShopData>(Const::ShopDataSheet)) {
        terms.push_back(TermKeyWithId("Item/MaterialName", row->id));
        terms.push_back(TermKeyWithId("Item/MaterialText", row->id));
    }
    for (const auto& row : manager_->GetBaseDataList<PanData>(Const::PanDataSheet)) {
        terms.push_back(TermKeyWithId("Item/PanName", row->id));
        terms.push_back(TermKeyWithId("Item/PanText", row->id));
    }
    // Both conversation sheets draw on one range of keys, and the number comes from scriptId, not
    // from the conversation id used in the previous test.
    for (const auto* sheet : {&Const::TutorialScriptDataSheet, &Const::ScriptDataSheet})
        for (const auto& row : manager_->GetBaseDataList<BrotherScriptData>(*sheet))
            terms.push_back("Script/BrotherScript" + std::to_string(row->scriptId));
    // Keys that no sheet row produces have to be listed by hand. They are matched as exact text,
    // so spellings such as CornFireld belong to the key and cannot change here alone.
    for (const char* term :
         {"Item/ShopHistoryText0001", "Item/ShopHistoryText0002", "Item/ShopHistoryText0003", "Item/ShopHistoryText0004",
          "System/CoinMainMessage", "System/CornFieldMessage", "System/IncreaseCustomerMessage",
          "System/PerfectPopcornMessage", "System/VipCustomerMessage", "System/LevelUpdateComingSoon",
          "UI/CornFieldReleasePopup", "UI/CornFiledUpgradePopup", "UI/CornFireldHarvestOne", "UI/CornFireldHarvestTwo",
          "UI/CornFireldHarvestThree", "UI/CornFireldReleaseTop", "UI/CornFireldReleaseCenter",
          "UI/CornFireldReleaseBottom", "UI/RecipeChoiceMyStockPrefix", "UI/RecipeChoiceLockPanelShopping",
          "UI/RecipeChoiceLockPanelShopLevel", "UI/ManagementTankEmpty", "UI/ManagementTankQuantityUnit",
          "UI/ManagementTankTankNumber", "UI/MissionDailyTimeLimit", "UI/MarketingTastingRestTime",
          "UI/MarketingTastingTimeUp", "UI/CookingResultsBulkOrderPerfect", "UI/MissionAllDailyMissionAchieved",
          "UI/RemainingTime", "Unit/Day", "Unit/Amount", "Unit/Hours", "UI/FieldUpgrade", "UI/FieldUnlock",
          "UI/FieldMax", "UI/FieldPromoteGrowth", "UI/FieldFertilizer", "UI/FieldUpgradeTitle", "UI/FieldMachine",
          "UI/ManagementOneByOne", "UI/ManagementTankByTank", "UI/ManagementTasting", "UI/ManagementRefill",
          "UI/TastingQuestion", "UI/TastingTitle", "UI/TankDetailTitle", "UI/ShopLevelUpTitle", "UI/VideoFailed",
          "UI/CommonClose", "UI/RewardVideoTitle", "UI/PurchaseTitle", "UI/PurchaseBuy"})
        terms.push_back(term);
    // HasTranslation is asked about the current language, so the language is switched before each
    // pass over the terms.
    for (const char* language : {"English", "Japanese"}) {
        engine::Localization::SetCurrentLanguage(language);
        for (const auto& term : terms) EXPECT_TRUE(engine::Localization::HasTranslation(term)) << language << " " << term;
    }
    engine::Localization::Reset();
}
