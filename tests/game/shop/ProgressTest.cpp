// Progress: the heart gauge's edge cases, the level-up's recipe and what follows its close (the
// conversation, at the top the update notice, then the opener's callback), the header's own
// wiring on a screen still to come, and the information screen's totals, stock lists and history.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AutoCookData.h"
#include "core/ShopCustomizeLevelData.h"
#include "engine/base/Log.h"
#include "shell/BrotherConversation.h"
#include "shop/HasItemView.h"
#include "shop/HeartAnimation.h"
#include "shop/HeartMeter.h"
#include "shop/Information.h"
#include "shop/ShopHistoryItemView.h"
#include "shop/ShopLevelData.h"
#include "shop/ShopLevelUp.h"
#include "shop/UpdateDialog.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using Levels = std::vector<std::pair<int, int>>;  // (level, hearts)

// Plays progress through the real screens with simulated time: the heart gauge, the level-up
// dialog with what follows it, and the information screen. Worksheets are replaced in the
// manager's cache and the record is filled first, then a screen is opened, because the screens
// take their values from both. OpenKitchen has the first play done, so a full gauge can bring up
// the level-up; OpenKitchenBeforeFirstPlay holds that back and lets a full gauge be watched
// undisturbed. Rows, Text and Shown then read what the opened screen displays.
class ProgressTest : public testing::GameFixture {
protected:
    // Replaces the level worksheet for the screens opened afterwards. Ids run from 1 in the order
    // given, so a test states only levels and hearts, and an empty list makes an empty sheet.
    void UseLevels(const Levels& levels) {
        SpreadsheetDataManager::RowList<ShopLevelData> rows;
        int id = 0;
        for (auto [level, heart] : levels)
            rows.push_back(std::make_shared<ShopLevelData>(ShopLevelData{++id, level, heart, 10, ""}));
        SpreadsheetDataManager::Instance().CacheRows(Const::ShopLevelDataSheet, rows);
    }
    void UseShopRows(std::vector<ShopData> rows) {
        SpreadsheetDataManager::RowList<ShopData> shared;
        for (auto& row : rows) shared.push_back(std::make_shared<ShopData>(row));
        SpreadsheetDataManager::Instance().CacheRows(Const::ShopDataSheet, shared);
    }
    // The kitchen past its first play: its gauge shows the record.
    HeartMeter& OpenKitchen() {
        // The first play must be marked as done before the scene opens, or the kitchen would start
        // as a tutorial.
        PastKitchenFirstPlay();
        Open(GameScenes::Main);
        return HeartMeter::Instance();
    }
    // The kitchen before its first play is done: its gauge shows the record, it offers no level-up.
    HeartMeter& OpenKitchenBeforeFirstPlay() {
        OpenKitchenDuringTutorial();
        return HeartMeter::Instance();
    }
    Information& OpenInformation() {
        // The screen loads on top of the kitchen, and the frames that follow give it time to start
        // and fill its lists.
        TransitionManager::Instance().LoadSceneAdditive(GameScenes::Information);
        rt.StepFrames(3);
        auto* dialog = engine::Object::FindObjectOfType<Information>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Collects the children that carry the wanted view, in display order. Children without it are
    // skipped, and a null parent gives an empty list.
    template <class View>
    std::vector<View*> Rows(engine::Transform* parent) {
        std::vector<View*> rows;
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (auto* row = parent->GetChild(i).gameObject().GetComponent<View>()) rows.push_back(row);
        return rows;
    }
    // A missing text reads as a question mark, so a check for an empty text cannot pass just
    // because the handle holds nothing.
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text.get() ? text.get()->text() : "?"; }
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object.get() && object.get()->activeSelf(); }
};

// ---- the gauge -----------------------------------------------------------------------------

TEST_F(ProgressTest, TheGaugeShowsEachLevelListAsItsRowsAllow) {
    struct Case {
        const char* what;
        Levels levels;
        int level, hearts, add;
        int shownLevel;
        float slider;
        bool full, badge;
    };
    const Levels normal{{1, 0}, {2, 10}, {3, 30}, {9999, 99}};
    // At level 1 the goal is level 2's 10 hearts: 5 fill half the gauge, and 5 more fill it and
    // make the level-up due. The fifth case skips level 2, so there is nothing to measure against
    // and level 1's own 0 hearts decide. In the last case 20 hearts pass the goal of 10, but the
    // slider stops at 1.
    const Case cases[] = {
        {"half way to the next level", normal, 1, 5, 0, 1, 0.5f, false, false},
        {"the next level's hearts reached", normal, 1, 5, 5, 1, 1.f, true, false},
        {"the top shows full whatever the hearts, never due", normal, 3, 5, 50, 3, 1.f, false, true},
        {"a level above the top shows as the top", normal, 9, 40, 0, 3, 1.f, false, true},
        {"no next row: empty gauge, due at its own hearts", {{1, 0}, {3, 30}}, 1, 0, 0, 1, 0.f, true, false},
        {"level 9999 is never the top", {{1, 0}, {2, 10}, {9999, 0}}, 1, 0, 20, 1, 1.f, true, false},
    };
    for (const Case& c : cases) {
        UseLevels(c.levels);
        Data().ViewedShopLevel = c.level;
        Data().Heart = c.hearts;
        // Several cases end with a full gauge. Before the first play is done that opens no
        // level-up dialog over the gauge being read.
        HeartMeter& meter = OpenKitchenBeforeFirstPlay();
        if (c.add) meter.AddHeart(c.add);
        // Waits until the count-up has ended, so that the final values are read.
        rt.StepSeconds(0.6f);
        EXPECT_EQ(meter.ShopLevel(), c.shownLevel) << c.what;
        EXPECT_FLOAT_EQ(meter.slider.get()->value(), c.slider) << c.what;
        EXPECT_EQ(meter.IsFull(), c.full) << c.what;
        EXPECT_EQ(meter.maxObject.get()->activeSelf(), c.badge) << c.what;
        // The level number and the top badge take turns: exactly one of them shows.
        EXPECT_EQ(meter.heartLevel.get()->gameObject().activeSelf(), !c.badge) << c.what;
    }
}

TEST_F(ProgressTest, ALargeRiseShowsAtMostTheNextLevelsHeartsThenTheExactCount) {
    UseLevels({{1, 0}, {2, 10}, {3, 30}});
    Data().ViewedShopLevel = 2;
    Data().Heart = 10;
    HeartMeter& meter = OpenKitchenBeforeFirstPlay();
    meter.AddHeart(100);
    // The rise is still running here. It starts at 10 and climbs by at most 30, the hearts level 3
    // asks for, so it may show up to 40 although 100 were added.
    rt.StepSeconds(0.45f);
    EXPECT_LE(meter.ViewHeartCount(), 40.f) << "the rise is capped at 30 while it runs";
    EXPECT_GT(meter.ViewHeartCount(), 30.f);
    rt.StepSeconds(0.2f);
    // Once the rise ends the gauge jumps from the capped value to the true 10 + 100.
    EXPECT_FLOAT_EQ(meter.ViewHeartCount(), 110.f);
    EXPECT_TRUE(meter.IsFull());
}

TEST_F(ProgressTest, ALevelListWithoutAnOrdinaryRowIsAnErrorAndNeverFull) {
    // Level 9999 never counts as a level of the shop, so a sheet with nothing else leaves the
    // gauge without one.
    UseLevels({{9999, 0}});
    Data().ViewedShopLevel = 1;
    Data().Heart = 500;
    engine::LogCapture log;
    // The first play is done here, so a gauge that wrongly became full would open the level-up
    // dialog and be caught below.
    HeartMeter& meter = OpenKitchen();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "holds no level"));
    meter.AddHeart(10);
    rt.StepSeconds(1.f);
    EXPECT_FALSE(meter.IsFull());
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel));
}

TEST_F(ProgressTest, AScreenStillToComeOffersTheLevelUpOnceTheFirstPlayIsDone) {
    // Ten hearts already reach level 2, so from the start only the unfinished first play holds the
    // level-up back.
    Data().ViewedShopLevel = 1;
    Data().Heart = 10;
    OpenKitchenBeforeFirstPlay();
    rt.StepSeconds(1.f);
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel)) << "not before the first play is done";

    Data().FinishedFlags = TutorialFlag::FirstPlay;
    Data().coin = 10;
    // The kitchen is opened anew because the offer is wired when a screen opens.
    Open(GameScenes::Main);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel)) << "the screen listens 0.4 s after it opens";
    // Together with the first wait this makes 0.7 s, past the 0.4 s at which the screen begins to
    // listen.
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(Loaded(GameScenes::StoreLevel));
}

TEST_F(ProgressTest, ABulkOrdersHeartsFlyWithTheScreensFlightOrArriveAtOnce) {
    HeartMeter& meter = OpenKitchen();
    EXPECT_TRUE(meter.bulkOrderAchievedEffect) << "the kitchen's gauge flies its hearts on the kitchen's flight layer";
    // With no flight to wait for, the arrival callback must run within the call itself, otherwise
    // whatever waits for the hearts would never go on.
    meter.bulkOrderAchievedEffect = {};  // as on a screen without that layer
    int arrived = 0;
    meter.AddHeartForBulkOrder({1.f, 2.f, 0.f}, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1) << "no flight on this screen";
    std::function<void()> landing;
    engine::Vector3 from, to;
    meter.bulkOrderAchievedEffect = [&](engine::Vector3 begin, engine::Vector3 goal, std::function<void()> done) {
        from = begin;
        to = goal;
        landing = std::move(done);
    };
    const int hearts = meter.CurrentHeartCount();
    meter.AddHeartForBulkOrder({1.f, 2.f, 0.f}, [&] { ++arrived; });
    // Still 1: the gauge leaves the report to the flight and does not call back on its own as
    // well.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(from, (engine::Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(to, meter.transform().position());
    landing();
    EXPECT_EQ(arrived, 2);
    // The flight is only for show. Adding the hearts here too would count them twice.
    EXPECT_EQ(meter.CurrentHeartCount(), hearts) << "the hearts come through the record";
}

TEST_F(ProgressTest, ACustomersHeartShowsFliesToTheGaugeAndReportsHalfASecondLater) {
    OpenKitchen();
    auto& customer = engine::GameObject::Create("Customer");
    customer.transform().SetPosition({-2.f, -1.f, 0.f});
    auto& big = engine::GameObject::Create("BigHeart", &customer.transform());
    // The big heart starts hidden, so that finding it active later proves the animation switched
    // it on.
    big.SetActive(false);
    auto& small = engine::GameObject::Create("SmallHeart", &customer.transform());
    auto& gauge = engine::GameObject::Create("Gauge");
    gauge.transform().SetPosition({3.f, 4.f, 0.f});
    auto& heart = customer.AddComponent<HeartAnimation>();
    heart.bigHeart = &big;
    heart.smallHeart = &small;
    int arrived = 0;
    heart.GetHeart(engine::Handle<engine::Transform>(gauge.transform()), [&] { ++arrived; });
    EXPECT_FALSE(small.activeSelf());
    rt.StepSeconds(0.35f);
    EXPECT_TRUE(big.activeSelf()) << "after 0.3 s";
    EXPECT_EQ(big.transform().parent(), &customer.transform());
    // One second has passed and the flight began at 0.8 s, so half its time is over. Half squared
    // is a quarter, which puts x at -2 + 5 * 0.25 = -0.75; the wide tolerance allows for frame
    // steps.
    rt.StepSeconds(0.65f);  // 0.2 s into the 0.4 s flight: a quarter of the way (t squared)
    EXPECT_EQ(big.transform().parent(), nullptr) << "it leaves the customer";
    EXPECT_NEAR(big.transform().position().x, -2.f + 5.f * 0.25f, 0.4f);
    // The flight has ended at 1.2 s: the heart is on the gauge and the small one is back, but the
    // report is still to come.
    rt.StepSeconds(0.3f);
    EXPECT_EQ(big.transform().position(), gauge.transform().position());
    EXPECT_TRUE(small.activeSelf());
    EXPECT_EQ(arrived, 0);
    // At 1.85 s the half second after landing, which ends at 1.7 s, is over.
    rt.StepSeconds(0.55f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(customer.GetComponent<HeartAnimation>(), nullptr) << "the component goes, the customer stays";
    EXPECT_EQ(engine::GameObject::Find("BigHeart"), nullptr);
}

// ---- the level-up --------------------------------------------------------------------------

TEST_F(ProgressTest, TheLevelsRecipeIsOwnedOnceAndCountedEachTime) {
    // The second round already owns recipe 2. The list must not get it twice, while the daily
    // count goes from 3 to 4 in both rounds.
    for (bool owned : {false, true}) {
        Data().ViewedShopLevel = 1;
        Data().Heart = 10;
        Data().MyRecipes = owned ? std::vector<int>{1, 2} : std::vector<int>{1};
        Data().DailyRecipeGetCount = 3;
        OpenKitchen();
        ShopLevelUp::ShowDialog(2, {});
        rt.StepFrames(3);
        auto* dialog = engine::Object::FindObjectOfType<ShopLevelUp>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Text(dialog->recipeNameText), "Butter") << owned;
        // The save is read while the dialog is still open, so recipe and count are stored at its
        // opening and do not depend on the player closing it.
        const GameData saved = Reloaded();
        EXPECT_EQ(saved.MyRecipes, (std::vector<int>{1, 2})) << owned;
        EXPECT_EQ(saved.DailyRecipeGetCount, 4) << owned;
    }
}

TEST_F(ProgressTest, TheTopLevelsConversationAndUpdateNoticeComeBeforeTheCallback) {
    // Level 17 with enough hearts is one step below the top, so this level-up is the one that
    // reaches it.
    Data().ViewedShopLevel = 17;
    Data().Heart = 2500;
    OpenKitchen();
    int called = 0;
    ShopLevelUp::ShowDialog(Const::MaxShopLevel, [&] { ++called; });
    rt.StepFrames(3);
    Press("CloseButton");
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel));
    ASSERT_TRUE(Loaded(GameScenes::Conversation)) << "the brothers talk about level 18";
    EXPECT_FALSE(Loaded(GameScenes::Update));
    FinishConversation();
    ASSERT_TRUE(Loaded(GameScenes::Update));
    auto* notice = engine::Object::FindObjectOfType<UpdateDialog>();
    ASSERT_NE(notice, nullptr);
    // The notice names the level after the top one, 18 + 1.
    EXPECT_NE(Text(notice->updateMessageText).find("Level 19"), std::string::npos) << Text(notice->updateMessageText);
    EXPECT_EQ(called, 0);
    Press("CloseButton");
    // A second press while the notice is closing must not run the callback again. The count is
    // checked both right away and after the scene has gone.
    Press("CloseButton");
    EXPECT_EQ(called, 1);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Loaded(GameScenes::Update));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Reloaded().ViewedShopLevel, 18);
}

TEST_F(ProgressTest, BelowTheTopTheCallbackFollowsTheConversationWithoutANotice) {
    Data().ViewedShopLevel = 1;
    Data().Heart = 10;
    OpenKitchen();
    int called = 0;
    // Level 2 is below the top, so the end of the conversation leads straight to the callback,
    // with no further press or wait.
    ShopLevelUp::ShowDialog(2, [&] { ++called; });
    rt.StepFrames(3);
    Press("CloseButton");
    rt.StepSeconds(0.4f);
    ASSERT_TRUE(Loaded(GameScenes::Conversation));
    EXPECT_EQ(called, 0);
    FinishConversation();
    EXPECT_FALSE(Loaded(GameScenes::Update));
    EXPECT_EQ(called, 1);
}

// ---- the information screen ----------------------------------------------------------------

TEST_F(ProgressTest, HeldPopcornCountsEachShelfEntryOnceAndEveryUnitInTheTanks) {
    struct Case {
        const char* what;
        std::vector<ProductStockData> shelf;
        std::vector<std::pair<int, int>> tanks;  // (flavour, units)
        std::map<int, int> want;
    };
    // On the shelf the number of entries counts and their Stock is ignored: flavour 1 has two
    // entries, one with 0 and one with 1, and gives 2. In the last case one shelf entry and 5
    // units in a tank make 6. Flavours with no units do not appear in the result, not even with a
    // count of 0.
    const Case cases[] = {
        {"nothing anywhere", {}, {{-1, 0}}, {}},
        {"cooked entries hold Stock 0, refilled ones 1: one each",
         {{1, ProductRarity::Normal, 0}, {1, ProductRarity::Gold, 1}, {2, ProductRarity::Normal, 0}},
         {},
         {{1, 2}, {2, 1}}},
        {"a tank adds its units to its flavour", {{1, ProductRarity::Normal, 1}}, {{1, 5}, {3, 20}, {4, 0}},
         {{1, 6}, {3, 20}}},
    };
    for (const Case& c : cases) {
        GameData data = GameData::Zeroed();
        data.ShopStock = c.shelf;
        for (auto [flavour, units] : c.tanks) {
            StorageTank tank;
            tank.Capacity = Const::TankCapacity;
            tank.FlavorId = flavour;
            // An empty tank keeps its flavour but gets no stock entry, which is the case that must
            // not show up in the result.
            if (units) tank.AddStock(ProductRarity::Normal, units);
            data.StorageTanks.push_back(tank);
        }
        EXPECT_EQ(Information::HeldProducts(data), c.want) << c.what;
    }
}

TEST_F(ProgressTest, TheShopTabSumsUpTheProgressAndListsWhatIsHeld) {
    // Item id 20 stands in two rows, and the recipe row comes first. A lookup by item id alone
    // would find that one and its empty icon name instead of cheese.
    UseShopRows({{1, 2, "", 10, "", 1, 1, "butter", 0},
                 {13, 20, "", 20, "", 2, 2, "", 0},   // a recipe row with the item id of material 20
                 {30, 20, "", 90, "", 1, 1, "cheese", 0}});
    Data().ViewedShopLevel = 2;
    Data().Heart = 18;
    Data().dailyLoginCount = 12;
    Data().TotalAddCoin = 3456;
    Data().ShopStock = {{1, ProductRarity::Normal, 0}, {1, ProductRarity::Normal, 1}};
    // Pairs of material and amount held: 7 is held but has no shop row, and 9 has a row for
    // neither stock nor shop, with an amount of 0.
    Data().Material = {{2, 3}, {7, 4}, {20, 5}, {9, 0}};
    // Registers an icon for cheese, so that the row chosen for material 20 can be told by the name
    // of the object created from it.
    engine::ObjectTemplates::Register("MaterialIcons/cheese", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
    });
    OpenKitchen();
    engine::LogCapture log;
    Information& info = OpenInformation();
    // The icon is created by now and stays on screen. Removing the template keeps it out of other
    // tests.
    engine::ObjectTemplates::Unregister("MaterialIcons/cheese");

    EXPECT_EQ(Text(info.totalDayText), "12 days");
    EXPECT_EQ(Text(info.totalCoinText), "3456");
    EXPECT_EQ(Text(info.shopLevelText), "Lv.2");
    // The 18 hearts are set against the 30 of the next level, level 3.
    EXPECT_EQ(Text(info.progressText), "18/30");
    EXPECT_EQ(Text(info.achievementText), "First regulars");
    EXPECT_FALSE(Shown(info.autoCookLevelObject)) << "the cooker comes at level 7";
    EXPECT_FALSE(Shown(info.autoCookProgressObject));

    auto products = Rows<HasProductItemView>(info.productTarget.get());
    // Both shelf entries are of flavour 1, so they share one row that reads 2.
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(Text(products[0]->amountText), "2 pcs");
    EXPECT_EQ(Text(products[0]->nameText), "Salt");
    EXPECT_EQ(products[0]->productTarget.get()->childCount(), 1) << "its icon";

    auto materials = Rows<HasMaterialItemView>(info.materialTarget.get());
    ASSERT_EQ(materials.size(), 2u) << "material 7 has no shop row, material 9 none held";
    EXPECT_EQ(Text(materials[0]->amountText), "3 pcs");
    EXPECT_EQ(Text(materials[1]->amountText), "5 pcs");
    ASSERT_EQ(materials[1]->materialTarget.get()->childCount(), 1);
    EXPECT_EQ(materials[1]->materialTarget.get()->GetChild(0).gameObject().name(), "cheese(Clone)")
        << "the material's own row, not the recipe's";
    // A material without a shop row is left out with a warning, and the rest of the list is still
    // built.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "material 7"));
}

TEST_F(ProgressTest, EmptyStockAndEmptyWorksheetsShowTheNothingLooksAndEmptyTexts) {
    UseLevels({});
    UseShopRows({});
    SpreadsheetDataManager::Instance().CacheRows(Const::ShopCustomizeLevelDataSheet,
                                                 SpreadsheetDataManager::RowList<ShopCustomizeLevelData>{});
    SpreadsheetDataManager::Instance().CacheRows(Const::AutoCookDataSheet, SpreadsheetDataManager::RowList<AutoCookData>{});
    // Level 8 is past the cooker's level 7, so its part of the screen shows and has to cope with a
    // worksheet without rows.
    Data().ViewedShopLevel = 8;
    Data().Heart = 5;
    Data().ShopStock.clear();
    Data().StorageTanks.clear();
    // An amount of 0 counts as nothing held, just like an empty list.
    Data().Material = {{2, 0}};
    engine::LogCapture log;
    OpenKitchen();
    Information& info = OpenInformation();

    EXPECT_EQ(Text(info.achievementText), "");
    EXPECT_EQ(Text(info.progressText), "");
    EXPECT_EQ(Text(info.shopCustomizeProgressText), "");
    EXPECT_TRUE(Shown(info.autoCookLevelObject));
    EXPECT_EQ(Text(info.autoCookProgressText), "") << "no cooker worksheet";
    auto products = Rows<HasProductItemView>(info.productTarget.get());
    // The single row is the placeholder: it shows its no-stock object and hides the normal view.
    ASSERT_EQ(products.size(), 1u);
    EXPECT_TRUE(Shown(products[0]->noStockObject));
    EXPECT_FALSE(Shown(products[0]->viewObject));
    auto materials = Rows<HasMaterialItemView>(info.materialTarget.get());
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_TRUE(Shown(materials[0]->noStockObject));
    // The rows that stand beside levels are gone with the empty level sheet. The cooker's tutorial
    // is among them, which leaves three.
    EXPECT_EQ(Rows<ShopHistoryItemView>(info.historyTarget.get()).size(), 3u) << "the tutorial rows only";
}

TEST_F(ProgressTest, AtTheTopTheHeartsShowAgainstTheTopLevelsOwnGoal) {
    Data().ViewedShopLevel = 18;
    Data().Heart = 3000;
    OpenKitchen();
    Information& info = OpenInformation();
    // No level follows, so the goal is level 18's own 2500, and the 3000 hearts held are shown as
    // no more than that.
    EXPECT_EQ(Text(info.progressText), "2500/2500");
}

TEST_F(ProgressTest, TheRecordListsLevelsAndTutorialsInTurnsOfBackground) {
    struct Case {
        Levels levels;
        int viewed;
        std::vector<std::string> want;  // level text or "text", "locked" per row
    };
    const Levels eight{{1, 0}, {2, 10}, {3, 30}, {4, 60}, {5, 100}, {6, 150}, {7, 220}, {8, 300}};
    // Three tutorials follow level 1, and the cooker's follows level 7, which makes 8 + 3 + 1 = 12
    // rows. Levels above the viewed 3 are locked, but the cooker's tutorial shows its text even
    // between locked levels. With three levels there is no level 7, so its row is missing and 6
    // remain.
    const Case cases[] = {
        {eight, 3, {"Lv.1", "text", "text", "text", "Lv.2", "Lv.3", "locked", "locked", "locked", "locked", "text", "locked"}},
        {{{1, 0}, {2, 10}, {3, 30}}, 3, {"Lv.1", "text", "text", "text", "Lv.2", "Lv.3"}},
    };
    for (const Case& c : cases) {
        UseLevels(c.levels);
        Data().ViewedShopLevel = c.viewed;
        OpenKitchen();
        Information& info = OpenInformation();
        auto rows = Rows<ShopHistoryItemView>(info.historyTarget.get());
        ASSERT_EQ(rows.size(), c.want.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ShopHistoryItemView& row = *rows[i];
            // The locked look is asked first, because it decides whatever the texts hold. An
            // unlocked row with an empty level text is a tutorial.
            const std::string got =
                Shown(row.unreleasedObject) ? "locked" : (Text(row.levelText).empty() ? "text" : Text(row.levelText));
            EXPECT_EQ(got, c.want[i]) << "row " << i;
            // Rows are counted from 1 on screen, so index 0 is the first odd row.
            EXPECT_EQ(Shown(row.oddColorBG), i % 2 == 0) << "row " << i;
        }
        EXPECT_EQ(Text(rows[1]->achievementText), "Field tutorial");
        if (c.want.size() > 10) {
            EXPECT_EQ(Text(rows[10]->achievementText), "The automatic cooker");
        }
        // The screen is closed before the next case, so that the search for it finds the new one
        // and not this one.
        TransitionManager::Instance().UnloadScene(GameScenes::Information);
        rt.StepFrames(3);
    }
}

TEST_F(ProgressTest, APlayButtonReplaysItsConversationOncePerSecondAndIsHiddenWithoutOne) {
    SpreadsheetDataManager::RowList<BrotherScriptData> scripts;
    // The only conversation line belongs to level 2, so level 3's row has nothing to replay.
    scripts.push_back(std::make_shared<BrotherScriptData>(BrotherScriptData{1, 2, "", 1, 1, 1}));
    SpreadsheetDataManager::Instance().CacheRows(Const::ScriptDataSheet, scripts);
    Data().ViewedShopLevel = 3;
    OpenKitchen();
    Information& info = OpenInformation();
    auto rows = Rows<ShopHistoryItemView>(info.historyTarget.get());
    ASSERT_GE(rows.size(), 6u);
    EXPECT_FALSE(rows[5]->playButton.get()->gameObject().activeSelf()) << "level 3 has no lines";
    // Index 4 is level 2, after level 1 and the three tutorials.
    ASSERT_TRUE(rows[4]->playButton.get()->gameObject().activeSelf());
    rows[4]->playButton.get()->Press();
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::Conversation));
    // The lines to be spoken travel to the conversation scene through the cache.
    EXPECT_EQ(LocalCacheManager::Load<std::vector<BrotherScriptData>>(BrotherConversation::ScriptDataTag).size(), 1u);
    // Taking the entry away makes a second hand-over visible: if the next press got through, the
    // entry would be back.
    LocalCacheManager::Remove(BrotherConversation::ScriptDataTag);
    rows[4]->playButton.get()->Press();
    EXPECT_FALSE(LocalCacheManager::Exists(BrotherConversation::ScriptDataTag)) << "a second tap within 1 s";
}

}  // namespace
}  // namespace popshop
