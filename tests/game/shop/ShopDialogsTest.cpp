// The heart gauge in a screen's header, its full report only while no dialog is open, the
// level-up dialog, and the purchase dialog's buy-once path for an item owned once.
#include <gtest/gtest.h>

#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"
#include "shop/ShopItemPurchaseView.h"
#include "shop/ShopLevelData.h"
#include "shop/ShopLevelUp.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

// Drives the heart gauge, the level-up dialog and the purchase dialog inside real scenes. Each
// test writes the player's record first and then opens the kitchen, because the gauge takes its
// level and hearts from that record. Dialogs open and close over several frames, so the tests step
// the runtime before they look a dialog up or expect its callbacks. What was saved is judged
// through Reloaded, not through the record in memory.
class ShopDialogsTest : public testing::GameFixture {
protected:
    // A screen whose gauge shows the record: the kitchen's frame.
    HeartMeter& OpenKitchen() {
        // The first play has to be marked as done before the scene opens, or the kitchen would
        // start in its tutorial state.
        PastKitchenFirstPlay();
        Open(GameScenes::Main);
        return HeartMeter::Instance();
    }
    // Puts made-up levels in place of the sheet's rows. Ids run from 1 in the order given. Call it
    // before the screen opens, so that the gauge finds these rows.
    void UseLevels(std::vector<std::pair<int, int>> levels) {  // (level, hearts)
        SpreadsheetDataManager::RowList<ShopLevelData> rows;
        int id = 0;
        for (auto [level, heart] : levels) rows.push_back(std::make_shared<ShopLevelData>(ShopLevelData{++id, level, heart, 10, ""}));
        SpreadsheetDataManager::Instance().CacheRows(Const::ShopLevelDataSheet, rows);
    }
    float Slider(HeartMeter& meter) { return meter.slider.get()->value(); }
};

TEST_F(ShopDialogsTest, TheGaugeFillsTowardsTheNextLevelAndTurnsFullBelowTheTop) {
    // The 9999 row does not count as a level to reach, so the top is 3. With 5 hearts at level 1
    // and 10 needed for level 2, the slider stands at 5 / 10 = 0.5.
    UseLevels({{1, 0}, {2, 10}, {3, 30}, {9999, 99}});
    Data().ViewedShopLevel = 1;
    Data().Heart = 5;
    OpenKitchenDuringTutorial();  // a full gauge offers no level-up before the first play
    HeartMeter& meter = HeartMeter::Instance();
    EXPECT_EQ(meter.MaxLevel(), 3);
    EXPECT_FLOAT_EQ(Slider(meter), 0.5f);
    EXPECT_EQ(meter.heartLevel.get()->text(), "1");
    EXPECT_FALSE(meter.IsFull());
    // 5 + 5 reaches the 10 hearts of level 2 exactly, which already counts as full.
    meter.AddHeart(5);
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(meter.IsFull());
    EXPECT_EQ(meter.CurrentHeartCount(), 10);

    meter.Initialize(7, 100);  // above the top: shown as the top
    EXPECT_EQ(meter.ShopLevel(), 3);
    EXPECT_FLOAT_EQ(Slider(meter), 1.f);
    EXPECT_TRUE(meter.maxObject.get()->activeSelf());
    EXPECT_FALSE(meter.heartLevel.get()->gameObject().activeSelf());
    // At the top the slider is at its end, yet the gauge is not full in the sense of IsFull, since
    // no further level can be offered.
    EXPECT_FALSE(meter.IsFull());
}

TEST_F(ShopDialogsTest, AFullGaugeIsReportedOnlyOnceTheOpenDialogHasClosed) {
    Data().ViewedShopLevel = 1;
    Data().Heart = 0;
    HeartMeter& meter = OpenKitchen();
    int reports = 0;
    // The subscription is tied to the meter's lifetime.
    meter.FulledHeart().Subscribe([&](bool) { ++reports; }).AddTo(meter);
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Mission);
    rt.StepFrames(3);
    meter.AddHeart(10);
    // A whole second with a full gauge and the mission dialog open must pass without a report.
    rt.StepSeconds(1.f);
    EXPECT_TRUE(meter.IsFull());
    EXPECT_EQ(reports, 0);
    TransitionManager::Instance().UnloadScene(GameScenes::Mission);
    rt.StepSeconds(0.3f);
    // Exactly one: the report held back is neither lost nor repeated on later frames.
    EXPECT_EQ(reports, 1);
}

TEST_F(ShopDialogsTest, TheLevelUpRaisesTheLevelSavesRefillsTheGaugeAndCallsBackAfterItsClose) {
    Data().ViewedShopLevel = 1;
    Data().Heart = 15;
    Data().OrderConditionCount = 4;
    HeartMeter& meter = OpenKitchen();
    int called = 0;
    ShopLevelUp::ShowDialog(2, [&] { ++called; });
    rt.StepFrames(3);
    auto* dialog = engine::Object::FindObjectOfType<ShopLevelUp>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->shopLevelText.get()->text(), "2");
    EXPECT_FALSE(dialog->summaryObject.get()->activeSelf());
    // Read while the dialog is still open: level and order count are saved on opening, so quitting
    // before the close loses nothing.
    const GameData saved = Reloaded();
    EXPECT_EQ(saved.ViewedShopLevel, 2);
    EXPECT_EQ(saved.OrderConditionCount, 0);
    EXPECT_EQ(meter.ShopLevel(), 2);
    rt.StepSeconds(1.1f);
    EXPECT_TRUE(dialog->summaryObject.get()->activeSelf());
    EXPECT_EQ(dialog->achievementText.get()->text(), "First regulars");
    EXPECT_FLOAT_EQ(meter.ViewHeartCount(), 15.f);
    // The second tap lands on a dialog that is already closing and must not lead to a second
    // callback; the count of 1 below proves it.
    Press("CloseButton");
    Press("CloseButton");
    EXPECT_EQ(called, 0);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(called, 0) << "the brothers talk about level 2 first";
    FinishConversation();
    EXPECT_EQ(called, 1);
    // The callback waits in the cache while the dialog and the talk run. An entry left behind
    // could be run again later.
    EXPECT_FALSE(LocalCacheManager::Exists(ShopLevelUp::CallbackTag));
}

TEST_F(ShopDialogsTest, AnItemOwnedOnceIsBoughtByOneTapAndShowsNoQuantity) {
    Data().coin = 300;
    OpenKitchen();
    // 9999 is the category and 2 marks an item owned once, where a consumable has 1.
    auto row = std::make_shared<ShopData>(ShopData{20, 0, "", 250, "", 9999, 2, "tank", 1});
    std::vector<std::pair<int, int>> purchases;
    int closes = 0;
    ShopItemPurchaseView::ShowDialog({row, 0}, [&](int count, int price) { purchases.push_back({count, price}); },
                                     [&] { ++closes; });
    rt.StepFrames(3);
    auto* dialog = engine::Object::FindObjectOfType<ShopItemPurchaseView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name.get()->text(), "Storage tank");
    EXPECT_EQ(dialog->price.get()->text(), "250");
    EXPECT_FALSE(dialog->quantitySelectObject.get()->activeSelf());
    EXPECT_TRUE(dialog->explanationObject.get()->activeSelf());
    EXPECT_TRUE(dialog->purchaseOnButton.get()->gameObject().activeSelf());
    EXPECT_EQ(dialog->iconTarget.get()->childCount(), 1);
    // The close tap right after the purchase must do nothing: a purchase reports count 1 at 250
    // and leaves the close callback unused.
    Press("PurchaseButton");
    Press("CloseButton");
    rt.StepSeconds(0.3f);
    EXPECT_EQ(purchases, (std::vector<std::pair<int, int>>{{1, 250}}));
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(Loaded(GameScenes::Purchase));
    EXPECT_FALSE(ShopItemPurchaseView::jumpPurchase);

    // The purchase callback above only recorded its arguments, so the wallet still holds 300 and
    // 301 is one coin too many.
    row->price = 301;  // more than the wallet holds: the buy button gives way to its disabled look
    ShopItemPurchaseView::ShowDialog({row, 0}, {}, [&] { ++closes; });
    rt.StepFrames(3);
    // The first dialog went away with its scene, so the old pointer must not be used again.
    dialog = engine::Object::FindObjectOfType<ShopItemPurchaseView>();
    EXPECT_FALSE(dialog->purchaseOnButton.get()->gameObject().activeSelf());
    EXPECT_TRUE(dialog->purchaseOffButton.get()->activeSelf());
    Press("CloseButton");
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace popshop
