// Shop customisation: the shipped worksheets, the bonus and level lookups, the purchase and the
// selected item per slot.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Const.h"
#include "engine/audio/AudioClip.h"
#include "market/ShopCustomize.h"
#include "market/ShopCustomizeCoinManager.h"
#include "market/ShopStockView.h"
#include "market/templates/MarketTemplates.h"
#include "shell/SoundManager.h"
#include "tests/game/market/MarketTestSupport.h"

namespace popshop {
namespace {

using Bonus = ShopCustomizeBonusCategory;

// Tests on this fixture read the worksheets that ship with the game, so the literal counts and
// ranges below are a contract with those sheets. A change to a shipped row may need the matching
// number changed here.
class ShippedCustomize : public testing::ShippedMarketFixture {
protected:
    // The row type is chosen by the caller and has to be the one the sheet is loaded as. The list
    // comes back by value, so a range-for directly over the call keeps it alive for the whole
    // loop.
    template <class Row>
    std::vector<std::shared_ptr<Row>> Rows(const std::string& sheet) {
        return SpreadsheetDataManager::Instance().GetBaseDataList<Row>(sheet);
    }
};

TEST_F(ShippedCustomize, DecorationsAreFiveFreeDefaultsAndThreeForSalePerCategory) {
    // The expected 20 rows are 5 defaults plus 3 for sale in 5 categories.
    const auto rows = Rows<ShopCustomizeData>(Const::ShopCustomizeDataSheet);
    ASSERT_EQ(rows.size(), 20u);
    // A settings object nobody has touched holds the ids a new shop starts with, which makes it
    // the reference for the default rows.
    const ShopCustomizeSettings defaults;
    std::map<int, int> forSale;
    std::set<int> ids;
    for (const auto& row : rows) {
        ids.insert(row->id);
        // The range is asserted, not just expected, because GetSetting throws std::out_of_range
        // for a category outside 1 to 5 and would end the test with an exception instead of a
        // clear failure.
        ASSERT_GE(row->category, 1);
        ASSERT_LE(row->category, 5);
        // Ids 1 to 5 are the defaults. The row must be the one a fresh settings object selects in
        // that row's own category, and it costs nothing and gives no points, so owning it from the
        // start cannot raise the customise level.
        if (row->id <= 5) {
            EXPECT_EQ(defaults.GetSetting(row->Category()), row->id);
            EXPECT_EQ(row->level, 1);
            EXPECT_EQ(row->price, 0);
            EXPECT_EQ(row->point, 0);
            continue;
        }
        ++forSale[row->category];
        EXPECT_GE(row->level, 2) << row->id;
        EXPECT_LE(row->level, 12) << row->id;
        EXPECT_GE(row->price, 10) << row->id;
        EXPECT_LE(row->price, 80) << row->id;
        EXPECT_GE(row->point, 30) << row->id;
        EXPECT_LE(row->point, 200) << row->id;
    }
    // The set drops duplicates, so 20 entries from 20 rows proves that no id is used twice.
    EXPECT_EQ(ids.size(), 20u);
    // A category with nothing for sale reads as 0 through operator[], so it fails the comparison
    // with its number printed.
    for (int category = 1; category <= 5; ++category) EXPECT_EQ(forSale[category], 3) << category;
}

TEST_F(ShippedCustomize, EveryDecorationHasItsTemplatesAndEveryStockOneHoldsTheGauge) {
    // The prefab and icon lookups in the loop depend on these templates, so they are registered
    // before the first row is asked for one.
    market::RegisterMarketTemplates();
    for (const auto& row : Rows<ShopCustomizeData>(Const::ShopCustomizeDataSheet)) {
        const auto* prefab = row->GetPrefab();
        ASSERT_NE(prefab, nullptr) << row->PrefabPath();
        EXPECT_NE(row->GetIconPrefab(), nullptr) << row->IconPrefabPath();
        // The template is placed for real because the stock view is looked for among the
        // components of the finished object and its children.
        auto& placed = engine::Object::Instantiate(*prefab);
        // Comparing two booleans checks both directions: a Category4 decoration without a
        // ShopStockView fails, and so does a decoration of another category that has one.
        EXPECT_EQ(placed.GetComponentInChildren<ShopStockView>() != nullptr, row->Category() == ShopCustomizeCategory::Category4)
            << row->id;
        // Destroyed at once, so the placed copies do not pile up while the loop runs without a
        // frame in between.
        engine::Object::DestroyImmediate(&placed);
    }
}

TEST_F(ShippedCustomize, LevelsClimbToTenAndEveryPurchaseTogetherReachesTheTop) {
    const auto levels = Rows<ShopCustomizeLevelData>(Const::ShopCustomizeLevelDataSheet);
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels.front()->point, 0);
    // Starts at 1 because each row is compared with the one before it. Index 1 must hold level 2,
    // index 9 level 10. The thresholds must rise strictly: with two equal ones the lower of the
    // two levels could not be reached, since the lookup takes the last row the points reach.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]->level, static_cast<int>(i) + 1);
        EXPECT_GT(levels[i]->point, levels[i - 1]->point);
    }
    // The free defaults add 0, so this is the sum a player has after buying everything. If it fell
    // short of the last threshold, level 10 would be out of reach.
    int allPoints = 0;
    for (const auto& row : Rows<ShopCustomizeData>(Const::ShopCustomizeDataSheet)) allPoints += row->point;
    EXPECT_EQ(ShopCustomize::GetCustomizeLevel(allPoints), 10);
    EXPECT_EQ(ShopCustomize::GetCustomizeLevel(0), 1);
}

TEST_F(ShippedCustomize, BonusesStartAtNothingAndGrowByLevelTen) {
    // The list maps a category to a pair of bonus level and value, so .second in the checks below
    // is the value.
    const auto start = ShopCustomize::GetBonusList(1);
    const auto top = ShopCustomize::GetBonusList(10);
    for (auto category : {Bonus::Sales, Bonus::Customer, Bonus::AdWalker})
        EXPECT_EQ(start.at(category), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(top.at(Bonus::Sales).second, 5);
    EXPECT_EQ(top.at(Bonus::Customer).second, 6);
    EXPECT_EQ(top.at(Bonus::AdWalker).second, 6);
    // Compares neighbouring levels from 2 against 1 up to 10 against 9. Equal values are accepted,
    // so a level may leave a bonus as it was but may not lower it.
    for (int level = 2; level <= 10; ++level)
        for (auto category : {Bonus::Sales, Bonus::Customer, Bonus::AdWalker})
            EXPECT_GE(ShopCustomize::GetBonusList(level).at(category).second,
                      ShopCustomize::GetBonusList(level - 1).at(category).second);
}

class AuthoredCustomize : public testing::AuthoredMarketFixture {};

TEST_F(AuthoredCustomize, TheBonusIsTheLastRowOfItsCategoryAtOrBelowTheLevel) {
    // The rows of the two categories are mixed and category 3 has none. At level 4 category 1
    // passes its rows for levels 1 and 3 and stops before 5, giving {1, 2}; category 2 has its
    // level 2 row, giving {1, 4}; category 3 stays at {0, 0}.
    Author(Const::ShopCustomizeBonusDataSheet, R"([
        {"id": 1, "level": 1, "bonusLevel": 0, "category": 1, "value": 0},
        {"id": 2, "level": 3, "bonusLevel": 1, "category": 1, "value": 2},
        {"id": 3, "level": 2, "bonusLevel": 1, "category": 2, "value": 4},
        {"id": 4, "level": 5, "bonusLevel": 2, "category": 1, "value": 5}])");
    // Level 0 lies below the first row and must give zeros, level 5 takes the row that starts
    // exactly there, and level 99 keeps the last row.
    struct Case { int level; std::pair<int, int> sales, customer, adWalker; };
    for (const auto& c : {Case{0, {0, 0}, {0, 0}, {0, 0}}, Case{1, {0, 0}, {0, 0}, {0, 0}}, Case{4, {1, 2}, {1, 4}, {0, 0}},
                          Case{5, {2, 5}, {1, 4}, {0, 0}}, Case{99, {2, 5}, {1, 4}, {0, 0}}}) {
        const auto list = ShopCustomize::GetBonusList(c.level);
        // A category without rows still has its entry, so callers can use at() for any of the
        // three without an exception.
        EXPECT_EQ(list.size(), 3u);
        EXPECT_EQ(list.at(Bonus::Sales), c.sales) << c.level;
        EXPECT_EQ(list.at(Bonus::Customer), c.customer) << c.level;
        EXPECT_EQ(list.at(Bonus::AdWalker), c.adWalker) << c.level;
    }
}

TEST_F(AuthoredCustomize, AnEmptyBonusSheetGivesNothingInEveryCategory) {
    Author(Const::ShopCustomizeBonusDataSheet, "[]");
    const auto list = ShopCustomize::GetBonusList(7);
    // Asserted before the loop, because a loop over an empty map would check nothing and pass.
    ASSERT_EQ(list.size(), 3u);
    for (const auto& [category, bonus] : list) EXPECT_EQ(bonus, (std::pair<int, int>{0, 0}));
}

TEST_F(AuthoredCustomize, TheCustomiseLevelIsTheLastRowThePointsReach) {
    struct Case { const char* sheet; int points, level; };
    // A threshold is inclusive: 99 points are still level 1 and 100 are level 2. Points past the
    // last row keep its level.
    const char* usual = R"([{"id": 1, "level": 1, "point": 0}, {"id": 2, "level": 2, "point": 100},
                            {"id": 3, "level": 3, "point": 250}])";
    // The first row asks for 10 points here, so 0 and 9 reach no row at all and must still give
    // level 1.
    const char* late = R"([{"id": 1, "level": 1, "point": 10}, {"id": 2, "level": 2, "point": 40}])";
    for (auto [sheet, points, level] : {Case{usual, 99, 1}, {usual, 100, 2}, {usual, 249, 2}, {usual, 250, 3},
                                        {usual, 5000, 3}, {late, 0, 1}, {late, 9, 1}, {late, 10, 1}, {late, 40, 2}}) {
        Author(Const::ShopCustomizeLevelDataSheet, sheet);
        // The cases write the same sheet name one after another. Without loading it again, the
        // lookup could answer from the rows cached for the case before.
        SpreadsheetDataManager::Instance().LoadAndCache<ShopCustomizeLevelData>(Const::ShopCustomizeLevelDataSheet);  // re-read
        EXPECT_EQ(ShopCustomize::GetCustomizeLevel(points), level) << points;
    }
}

TEST_F(AuthoredCustomize, APurchasePaysAddsPointsAndTheItemRaisesTheLevelAndSaves) {
    Author(Const::ShopCustomizeLevelDataSheet, R"([{"id": 1, "level": 1, "point": 0}, {"id": 2, "level": 2, "point": 100}])");
    // The numbers put the purchase exactly on a boundary: 50 - 15 leaves 35 coins, and 60 + 40
    // makes 100 points, the threshold of level 2.
    data_->ShopCustomizeCoin = 50;
    data_->ShopCustomizePoint = 60;
    data_->ShopCustomizeLevel = 1;
    // Deliberately out of order. The new id has to be appended at the end and the existing order
    // kept, which a sorted list would hide.
    data_->ShopCustomizeMyItems = {3, 2, 5, 4, 1};
    ShopCustomizeData item;
    item.id = 9;
    item.category = 2;
    item.price = 15;
    item.point = 40;
    ShopCustomize::PurchaseItem(item);
    EXPECT_EQ(data_->ShopCustomizeCoin, 35);
    EXPECT_EQ(data_->ShopCustomizePoint, 100);
    EXPECT_EQ(data_->ShopCustomizeMyItems, (std::vector<int>{3, 2, 5, 4, 1, 9}));
    EXPECT_EQ(data_->ShopCustomizeLevel, 2);

    // The record in memory is dropped after the restart, so the values checked next come from what
    // the purchase itself saved; the test makes no save call of its own.
    Restart();
    GameDataManager::ResetForTesting();
    const GameData& saved = GameDataManager::GameData();
    EXPECT_EQ(saved.ShopCustomizeCoin, 35);
    EXPECT_EQ(saved.ShopCustomizeMyItems.back(), 9);
    EXPECT_EQ(saved.ShopCustomizeLevel, 2);
}

TEST(ShopCustomizeSettings, EachCategoryHasItsOwnSlotAndOthersAreRefused) {
    ShopCustomizeSettings settings;
    // The pointer to member lets a case read the named field directly besides going through
    // GetSetting. Two slots swapped in both the getter and the setter would agree with each other,
    // but not with the field.
    struct Case { ShopCustomizeCategory category; int defaultId; int ShopCustomizeSettings::*field; };
    for (auto [category, defaultId, field] :
         {Case{ShopCustomizeCategory::Category1, 1, &ShopCustomizeSettings::SignBoard},
          {ShopCustomizeCategory::Category2, 2, &ShopCustomizeSettings::Decoration1},
          {ShopCustomizeCategory::Category3, 3, &ShopCustomizeSettings::Cart},
          {ShopCustomizeCategory::Category4, 4, &ShopCustomizeSettings::Stock},
          {ShopCustomizeCategory::Category5, 5, &ShopCustomizeSettings::Decoration2}}) {
        EXPECT_EQ(settings.GetSetting(category), defaultId);
        ShopCustomizeData row;
        // The new ids 11 to 15 differ from the defaults 1 to 5. The settings object is shared by
        // all five cases, so a write that spilled into a later category's slot would break that
        // category's default check.
        row.id = 10 + defaultId;
        row.category = static_cast<int>(category);
        settings.SetSetting(row);
        EXPECT_EQ(settings.*field, 10 + defaultId);
        EXPECT_EQ(settings.GetSetting(category), 10 + defaultId);
    }
    ShopCustomizeData stray;
    // Category 6 lies just past the valid range and 0 just before it. Both are refused with an
    // exception instead of falling back to some slot.
    stray.category = 6;
    EXPECT_THROW(settings.SetSetting(stray), std::out_of_range);
    EXPECT_THROW(settings.GetSetting(static_cast<ShopCustomizeCategory>(0)), std::out_of_range);
    EXPECT_THROW(ShopCustomizeData::GetCategoryString(static_cast<ShopCustomizeCategory>(9)), std::out_of_range);
    EXPECT_EQ(ShopCustomizeData::GetCategoryString(ShopCustomizeCategory::Category4), "Stock");
}

}  // namespace
}  // namespace popshop

namespace popshop {
namespace {

// The counter on a text, with a sound manager whose effects last 10 s.
class CustomizeCoins : public testing::AuthoredMarketFixture {
protected:
    // The clip loader is replaced before the SoundManager is added, so effects use the silent clip
    // made here and need no sound files. The counter's text is created and wired by hand, as no
    // scene is opened.
    void SetUp() override {
        AuthoredMarketFixture::SetUp();
        SoundManager::UseClipLoader([](std::string_view path) -> engine::AudioClipPtr {
            // 1000 samples on one channel at 100 per second give the 10 s. That is longer than the
            // time a test steps, so an effect once started still counts among the sources at the
            // end.
            return std::make_shared<engine::AudioClip>(engine::AudioClip::NameFromPath(path), 100, 1,
                                                       std::vector<std::int16_t>(1000));
        });
        auto& root = engine::GameObject::Create("Coins");
        sound = &root.AddComponent<SoundManager>();
        coins = &root.AddComponent<ShopCustomizeCoinManager>();
        text = &engine::GameObject::Create("Count", &root.transform()).AddComponent<TextWithCountUpInt>();
        coins->coinCountText = text;
    }
    // The loader is static and would outlive the fixture, so it is emptied here before the base
    // class tears down.
    void TearDown() override {
        SoundManager::UseClipLoader({});
        AuthoredMarketFixture::TearDown();
    }
    // These point at components that belong to their game objects; the fixture does not delete
    // them.
    SoundManager* sound = nullptr;
    ShopCustomizeCoinManager* coins = nullptr;
    TextWithCountUpInt* text = nullptr;
};

TEST_F(CustomizeCoins, CountsRollAndAHiddenCounterShowsTheNewValueAtOnce) {
    // ChangeCoin sets the number without rolling: the text reads 40 before a single frame has run.
    coins->ChangeCoin(40);
    EXPECT_EQ(text->text(), "40");
    coins->AddCoin(0);  // nothing to add still sounds and rolls
    EXPECT_EQ(sound->SESources().size(), 1u);
    EXPECT_TRUE(text->IsCounting());
    // This arrives while the roll of the previous call is still running. The new target takes
    // over, and 0.6 s is enough for the text to settle on 50.
    coins->AddCoin(10);
    rt_.StepSeconds(0.6f);
    EXPECT_EQ(text->text(), "50");
    EXPECT_EQ(coins->OwnCoin(), 50);

    coins->SubCoin(20);
    EXPECT_TRUE(text->IsCounting());
    rt_.StepSeconds(0.6f);
    EXPECT_EQ(text->text(), "30");
    // An inactive text cannot roll over the coming frames, so the new value has to be written
    // immediately: 30 - 5 reads 25 with no time stepped.
    text->gameObject().SetActive(false);
    coins->SubCoin(5);
    EXPECT_EQ(text->text(), "25");
    // The two sources come from the two AddCoin calls; neither SubCoin added one.
    EXPECT_EQ(sound->SESources().size(), 2u);  // taking away is silent
}

TEST_F(CustomizeCoins, APurchaseCopiesTheCounterIntoTheRecord) {
    // A purchase also looks up the customise level, so the level sheet needs at least its first
    // row.
    Author(Const::ShopCustomizeLevelDataSheet, R"([{"id": 1, "level": 1, "point": 0}])");
    data_->ShopCustomizeCoin = 30;
    // The counter and the record start from the same 30. After paying 12 both must read 18, so
    // what is shown and what is kept do not drift apart.
    coins->ChangeCoin(30);
    ShopCustomizeData item;
    item.id = 7;
    item.category = 1;
    item.price = 12;
    ShopCustomize::PurchaseItem(item);
    EXPECT_EQ(coins->OwnCoin(), 18);
    EXPECT_EQ(data_->ShopCustomizeCoin, 18);
}

}  // namespace
}  // namespace popshop
