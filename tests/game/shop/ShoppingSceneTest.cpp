// The shopping screen as the player uses it: buying within the wallet's means (one dialog at a
// time, at the unit price of the opening), the hourly and the bought sale, recipes for watched
// videos and for a dedicated video, the detail, and the shop tutorial.
#include <gtest/gtest.h>

#include "core/ColorExtensions.h"
#include "core/Const.h"
#include "core/ScriptLocalization.h"
#include "engine/base/Log.h"
#include "services/CryptoPrefs.h"
#include "shop/CoinManager.h"
#include "shop/ShopHeaderView.h"
#include "shop/ShopItemDetailView.h"
#include "shop/ShopItemExchangeView.h"
#include "shop/ShopItemPurchaseView.h"
#include "shop/ShopItemView.h"
#include "shop/ShopListView.h"
#include "shop/ShopSale.h"
#include "shop/Shopping.h"
#include "shell/TutorialObjectMask.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

// Plays the shop through its own buttons on a handful of made-up rows. A test caches its rows,
// sets clock and wallet, opens the scene, presses buttons and steps the runtime until dialogs have
// loaded or closed. Rows and clock have to be set before the scene opens. The cache and the
// fixture share the same row objects, so a sale that rewrites a price shows up in rows_ directly.
// Results are read from the views, the wallet and the saved record.
std::shared_ptr<ShopData> Row(int id, int itemId, int price, ItemCategory category, std::string prefab = "salt") {
    // Materials are used up and can be bought again; the other categories are owned once.
    const bool consumable = category == ItemCategory::Material;
    return std::make_shared<ShopData>(ShopData{id, itemId, "", price, "", static_cast<int>(category),
                                               consumable ? 1 : 2, std::move(prefab), 0});
}

// Each test starts with one recipe, one pan, no materials, a finished shop tutorial and no sale. A
// test that needs something else changes it before it opens the shop.
class ShoppingScene : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The end time of a bought sale is static and outlives a test; -1 means that none is
        // running.
        GameDataManager::sale = -1;
        SetLocal(9, 0, 0);  // outside the sale hours 12 and 18
        // Adds the flag to those already set. Without it the tutorial could start in any test
        // whose wallet covers the first material.
        Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::Shopping;
        Data().Material.clear();
        Data().MyRecipes = {1};
        Data().Pans = {1};
    }
    void TearDown() override {
        GameDataManager::sale = -1;
        // These static callbacks may capture locals of a finished test by reference, so they are
        // dropped before another test could run them.
        ShopItemPurchaseView::jumpPurchaseAction = {};
        ShopItemPurchaseView::refashStart = {};
        GameFixture::TearDown();
    }
    // The hour is handed over as UTC, so the tests rely on a local zone without an offset.
    void SetLocal(int hour, int minute, int second) { SetUtcNow(engine::DateTime(2027, 1, 5, hour, minute, second)); }
    void UseRows(std::vector<std::shared_ptr<ShopData>> rows) {
        // Copies the pointers, not the rows, so the test and the shop look at the same objects.
        rows_ = rows;
        SpreadsheetDataManager::Instance().CacheRows(Const::ShopDataSheet, rows);
    }
    void OpenShop(int coins) {
        // The wallet is filled first, because the rows choose between their enabled and disabled
        // looks by it.
        Data().coin = coins;
        Open(GameScenes::shopping);
    }
    ShopListView& List() { return *engine::Object::FindObjectOfType<ShopListView>(); }
    // The index is not checked; it must be below the number of views in the list.
    ShopItemView& View(int index) { return *List().ItemViews()[static_cast<std::size_t>(index)].get(); }
    // Returns null while no purchase dialog is open, which some tests use as proof that a tap did
    // nothing.
    ShopItemPurchaseView* Dialog() { return engine::Object::FindObjectOfType<ShopItemPurchaseView>(); }
    // The outer purchaseButton is the row's group of looks, the inner one the button that takes
    // the tap.
    void TapBuy(int index) { View(index).purchaseButton.get()->purchaseButton.get()->Press(); }
    // Asks for the whole hierarchy, so an object that is active itself but sits under a hidden
    // parent counts as hidden.
    bool Shown(const engine::Handle<engine::GameObject>& object) { return object.get()->activeInHierarchy(); }
    int OwnCoin() { return CoinManager::Instance().OwnCoin(); }
    ShopHeaderTabView& MaterialTab() { return *engine::Object::FindObjectOfType<ShopHeaderView>()->materialTab.get(); }
    std::string Countdown() { return MaterialTab().timetextObject.get()->text(); }
    bool CountdownShown() { return MaterialTab().timePlate.get()->activeInHierarchy(); }
    bool SaleVideoShown() { return MaterialTab().m_videobutton.get()->gameObject().activeSelf(); }
    void CloseExchange() { engine::Object::FindObjectOfType<ShopItemExchangeView>()->closeButton.get()->Press(); }
    void TapSaleVideo() { MaterialTab().m_videobutton.get()->Press(); }
    bool RecipeBadgeShown() { return engine::Object::FindObjectOfType<Shopping>()->recipeNotifyIcon.get()->activeSelf(); }

    // The shop with one material at 12 and 50 coins, and the row's purchase dialog open.
    ShopItemPurchaseView* OpenPurchaseAt12With50Coins() {
        UseRows({Row(1, 2, 12, ItemCategory::Material)});
        OpenShop(50);
        TapBuy(0);
        // The dialog is a scene of its own and needs a few frames before it can be found.
        rt.StepFrames(3);
        return Dialog();
    }

    // Shared with the cache; prices read here are the current ones, with a running sale taken off.
    std::vector<std::shared_ptr<ShopData>> rows_;
};

TEST_F(ShoppingScene, ThePurchaseDialogTotalsTheCountAndGreysOutWhatTheWalletCannotCover) {
    ShopItemPurchaseView* dialog = OpenPurchaseAt12With50Coins();
    ASSERT_NE(dialog, nullptr);
    const engine::Color red = ColorExtensions::FromColorCode(Const::RedColorString);
    struct Case { int count; const char* total; bool affordable; };
    // The counts must rise, because the loop below only ever adds. 50 coins cover 4 x 12 = 48 but
    // not 5 x 12 = 60.
    for (auto [count, total, affordable] : {Case{1, "12", true}, {2, "24", true}, {3, "36", true}, {4, "48", true},
                                            {5, "60", false}}) {
        while (dialog->CurrentCount() < count) dialog->addCountButton.get()->Press();
        EXPECT_EQ(dialog->totalPrice.get()->text(), total) << count;
        EXPECT_EQ(dialog->purchaseCount.get()->text(), std::to_string(count));
        EXPECT_EQ(dialog->purchaseOnButton.get()->gameObject().activeSelf(), affordable) << count;
        EXPECT_EQ(dialog->purchaseOffButton.get()->activeSelf(), !affordable) << count;
        EXPECT_EQ(dialog->totalPrice.get()->color == red, !affordable) << count;
    }
    // More taps than there are steps down from 5, so the last ones meet the lower limit and must
    // be ignored.
    for (int i = 0; i < 10; ++i) dialog->subCountButton.get()->Press();
    EXPECT_EQ(dialog->CurrentCount(), ShopItemPurchaseView::MinPurchaseCount);
    // Overshoots the upper limit in the same way.
    for (int i = 0; i < 1005; ++i) dialog->addCountButton.get()->Press();
    EXPECT_EQ(dialog->CurrentCount(), ShopItemPurchaseView::MaxPurchaseCount);
}

TEST_F(ShoppingScene, BuyingPaysOnceGrantsTheCountAndSaves) {
    ShopItemPurchaseView* dialog = OpenPurchaseAt12With50Coins();
    ASSERT_NE(dialog, nullptr);
    // Three taps take the count from 1 to 4.
    for (int i = 1; i < 4; ++i) dialog->addCountButton.get()->Press();
    // A second tap on the row while the dialog is open opens nothing more.
    rt.StepSeconds(0.5f);
    // Counted with the dialog already open, so the same number after the next tap means that no
    // second dialog was stacked on top.
    const int scenes = SceneCount();
    TapBuy(0);
    rt.StepFrames(3);
    EXPECT_EQ(SceneCount(), scenes);
    EXPECT_EQ(Dialog(), dialog);

    // The total of coins spent may already be above 0, so the test compares the growth.
    const int spentBefore = Data().TotalSubCoin;
    // Two taps with no frame between them: only the first may pay. One purchase leaves 50 - 48 = 2
    // coins, and the material's amount must be 4, not 8.
    dialog->purchaseOnButton.get()->Press();
    dialog->purchaseOnButton.get()->Press();
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Loaded(GameScenes::Purchase));
    EXPECT_EQ(OwnCoin(), 2);
    const GameData saved = Reloaded();
    EXPECT_EQ(saved.coin, 2);
    EXPECT_EQ(saved.TotalSubCoin, spentBefore + 48);
    ASSERT_EQ(saved.Material.size(), 1u);
    EXPECT_EQ(saved.Material[0].Id, 2);
    EXPECT_EQ(saved.Material[0].Amount, 4);
    EXPECT_EQ(View(0).stockCount.get()->text(), "4");
    // 2 coins left: the row's buy button shows its disabled look.
    EXPECT_FALSE(Shown(View(0).purchaseButton.get()->onObject));
    EXPECT_TRUE(Shown(View(0).purchaseButton.get()->offObject));
}

TEST_F(ShoppingScene, APurchaseBeyondTheWalletGrantsAndChargesNothing) {
    UseRows({Row(1, 2, 12, ItemCategory::Material)});
    OpenShop(50);
    auto* shopping = engine::Object::FindObjectOfType<Shopping>();
    ASSERT_NE(shopping, nullptr);
    engine::LogCapture log;
    // Calls the purchase directly, past the dialog whose button would be greyed out, so the
    // refusal has to come from Purchase itself: 5 x 12 = 60 against 50 coins.
    shopping->Purchase(rows_[0], List().ItemViews()[0], 5, 12);
    // A unit price of -1 stands for the row's own price, here 12 again.
    shopping->Purchase(rows_[0], List().ItemViews()[0], 5, -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "more than the wallet holds"));
    EXPECT_EQ(OwnCoin(), 50);
    EXPECT_TRUE(Data().Material.empty());
    // The same call with a count the wallet covers goes through, 50 - 48 = 2, so the refusals
    // above were about the sum alone.
    shopping->Purchase(rows_[0], List().ItemViews()[0], 4, -1);
    EXPECT_EQ(OwnCoin(), 2);
}

TEST_F(ShoppingScene, APanIsBoughtOnceAndThenShowsAsOwned) {
    UseRows({Row(17, 2, 800, ItemCategory::Pan, "pan_yellow")});
    OpenShop(1000);
    // Pans are listed on the recipe tab.
    List().SetTab(ItemCategory::Recipe);
    // The reference stays in use after the purchase: the row's view is refreshed in place, not
    // built anew.
    ShopItemPurchaseButton& button = *View(0).purchaseButton.get();
    EXPECT_FALSE(Shown(View(0).stockCount.get()->transform().parent()->gameObject()));  // no stock line
    EXPECT_TRUE(Shown(button.onObject));
    EXPECT_FALSE(Shown(button.soldOutObject));
    TapBuy(0);
    rt.StepFrames(3);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->quantitySelectObject.get()->activeSelf());
    Dialog()->purchaseOnButton.get()->Press();
    rt.StepSeconds(0.4f);
    EXPECT_EQ(Reloaded().Pans, (std::vector<int>{1, 2}));
    EXPECT_EQ(OwnCoin(), 200);
    EXPECT_TRUE(Shown(button.soldOutObject));
    // An owned pan carries the label for bought things, not the one for learned recipes.
    EXPECT_TRUE(Shown(button.purchasedObject));
    EXPECT_FALSE(Shown(button.learnedObject));
    EXPECT_FALSE(Shown(button.onObject));
    EXPECT_FALSE(Shown(button.offObject));
    TapBuy(0);  // owned: no second purchase
    rt.StepFrames(3);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(ShoppingScene, ADialogOpenedInTheSaleChargesTheSalePriceAfterTheSaleHasEnded) {
    UseRows({Row(1, 2, 25, ItemCategory::Material)});
    // Two seconds before the end of the sale hour, when 25 is reduced to 20.
    SetLocal(12, 59, 58);
    OpenShop(100);
    EXPECT_EQ(rows_[0]->price, 20);
    TapBuy(0);
    rt.StepFrames(3);
    ShopItemPurchaseView* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // Moving the clock changes no price by itself; the screen's tick, run by the next step, does.
    SetLocal(13, 0, 1);
    rt.StepSeconds(1.1f);
    EXPECT_EQ(rows_[0]->price, 25);  // the tick lifted the sale
    dialog->addCountButton.get()->Press();
    // Two at the opening's 20 make 40 and leave 60 of 100 coins. At the row's present 25 it would
    // be 50.
    EXPECT_EQ(dialog->totalPrice.get()->text(), "40");
    dialog->purchaseOnButton.get()->Press();
    rt.StepSeconds(0.4f);
    EXPECT_EQ(OwnCoin(), 60);
}

TEST_F(ShoppingScene, TheHourlySaleReducesEveryRowCountsDownAndEndsWithTheHour) {
    UseRows({Row(1, 2, 25, ItemCategory::Material), Row(2, 3, 1, ItemCategory::Material),
             Row(17, 2, 800, ItemCategory::Pan, "pan_yellow")});
    SetLocal(12, 34, 10);
    OpenShop(1000);
    rt.StepSeconds(0.1f);
    EXPECT_EQ(rows_[0]->price, 20);
    // Reduced prices are rounded down: 1 x 0.8 = 0.8 becomes 0, so the row is free during the
    // sale. The pan costs 800 x 0.8 = 640.
    EXPECT_EQ(rows_[1]->price, 0);
    EXPECT_EQ(rows_[2]->price, 640);
    EXPECT_EQ(View(0).price.get()->text(), "20");
    // At 12:34:10 the hour has 25:50 left. The tenth of a second already stepped brings it just
    // below that, and whole seconds are shown.
    EXPECT_EQ(Countdown(), Translate("Quenlor/Salesing") + " 25:49");
    EXPECT_TRUE(CountdownShown());
    EXPECT_FALSE(SaleVideoShown());
    rt.StepSeconds(1.f);
    // A discount taken from the reduced price would give 20 x 0.8 = 16.
    EXPECT_EQ(rows_[0]->price, 20);  // refreshes never compound the discount

    // The first second of the next hour is already outside the sale.
    SetLocal(13, 0, 0);
    rt.StepSeconds(1.f);
    EXPECT_EQ(rows_[0]->price, 25);
    EXPECT_EQ(rows_[2]->price, 800);
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(SaleVideoShown());
}

TEST_F(ShoppingScene, LeavingTheShopInASaleGivesTheRowsTheirNormalPricesBack) {
    UseRows({Row(1, 2, 25, ItemCategory::Material), Row(17, 2, 800, ItemCategory::Pan, "pan_yellow")});
    SetLocal(18, 10, 0);
    OpenShop(100);
    EXPECT_EQ(rows_[0]->price, 20);
    // The cached rows outlive the shop's scene. Prices left at 20 would pass for normal ones at
    // the next opening and be reduced again.
    Open(GameScenes::Main);
    EXPECT_EQ(rows_[0]->price, 25);
    EXPECT_EQ(rows_[1]->price, 800);
}

TEST_F(ShoppingScene, AWatchedSaleVideoReducesTheMaterialsOnlyUntilItRunsOut) {
    UseRows({Row(1, 2, 25, ItemCategory::Material), Row(17, 2, 800, ItemCategory::Pan, "pan_yellow")});
    OpenShop(100);
    EXPECT_FALSE(CountdownShown());
    TapSaleVideo();
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::WatchMovieCoin));
    Press("OkButton");
    ASSERT_TRUE(video.Playing());
    video.Succeed();
    rt.StepFrames(3);
    EXPECT_EQ(rows_[0]->price, 20);
    // The bought sale covers materials only, unlike the hourly one, which reduces the pan as well.
    EXPECT_EQ(rows_[1]->price, 800);
    EXPECT_EQ(Data().adCount, 1);
    // The sale is kept as its end time in seconds, two minutes after the tab's own clock.
    EXPECT_EQ(GameDataManager::sale, GameDataManager::GetTimeStamp(MaterialTab().dateTime) + 120);
    rt.StepSeconds(1.f);
    // The tick counts the time left down from 2 minutes (it ran less than a second before the tap).
    const std::string first = Countdown();
    EXPECT_TRUE(first == Translate("Quenlor/Salesing") + " 01:59" || first == Translate("Quenlor/Salesing") + " 01:58")
        << first;
    EXPECT_TRUE(CountdownShown());
    EXPECT_FALSE(SaleVideoShown());
    rt.StepSeconds(1.f);
    EXPECT_NE(Countdown(), first);
    // With the two single seconds before it this makes 121, just past the 120 of the sale.
    rt.StepSeconds(119.f);
    EXPECT_EQ(rows_[0]->price, 25);
    EXPECT_TRUE(SaleVideoShown());
}

TEST_F(ShoppingScene, AFailedSaleVideoStartsNoSaleAndSaysSo) {
    UseRows({Row(1, 2, 25, ItemCategory::Material)});
    OpenShop(100);
    EXPECT_FALSE(CountdownShown());
    TapSaleVideo();
    rt.StepFrames(3);
    Press("OkButton");
    video.Fail();
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieFailure));
    EXPECT_EQ(GameDataManager::sale, -1);
    // One more tick, to show that the failed video does not start a sale late either.
    rt.StepSeconds(1.f);
    EXPECT_EQ(rows_[0]->price, 25);
    EXPECT_EQ(Data().adCount, 0);
}

TEST_F(ShoppingScene, ARecipeIsTakenOnceEnoughVideosAreWatched) {
    // The prices of 5 are there to be overwritten: the list puts its own fixed numbers in for
    // these recipes.
    UseRows({Row(13, 20, 5, ItemCategory::Recipe, "recipe_truffle_salt"), Row(16, 23, 5, ItemCategory::Recipe, "recipe_wasabi")});
    // Enough for the first recipe at 20 videos, too few for the second at 40.
    Data().adCount = 25;
    // An empty wallet shows that such a recipe costs videos and no coins.
    OpenShop(0);
    engine::Object::FindObjectOfType<ShopHeaderView>()->recipeTab.get()->button.get()->Press();
    EXPECT_EQ(rows_[0]->price, 20);  // the list's fixed prices
    EXPECT_EQ(rows_[1]->price, 40);
    EXPECT_EQ(View(0).progressText.get()->text(), "25 / 20");
    EXPECT_TRUE(Shown(View(0).onObject));
    EXPECT_FALSE(Shown(View(1).onObject));
    EXPECT_TRUE(Shown(View(1).offObject));
    EXPECT_TRUE(RecipeBadgeShown());

    View(0).exchangeButton.get()->Press();
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::ExchangeAchievement));
    CloseExchange();
    rt.StepSeconds(0.4f);
    EXPECT_EQ(Reloaded().MyRecipes, (std::vector<int>{1, 20}));
    EXPECT_TRUE(Shown(View(0).soldOutObject));
    EXPECT_FALSE(Shown(View(0).onObject));
    // The badge stands for a recipe ready to be taken. The one left needs 40 videos, so it goes
    // out.
    EXPECT_FALSE(RecipeBadgeShown());
    Open(GameScenes::Main);
    // Unlike sale prices, which are put back on leaving.
    EXPECT_EQ(rows_[0]->price, 20);  // fixed prices stay in the cached rows
}

TEST_F(ShoppingScene, TheDedicatedVideoUnlocksItsRecipeAndHidesItsButton) {
    // This value is stored outside the game record; a 1 left there would make the row start with
    // its video already watched.
    CryptoPrefs::SetInt(ShopItemView::ShowButterDialogKey, 0);
    UseRows({Row(14, 21, 1, ItemCategory::Recipe, "recipe_cafe_latte")});
    OpenShop(0);
    List().SetTab(ItemCategory::Recipe);
    ShopItemView& row = View(0);
    EXPECT_TRUE(Shown(row.videoButton.get()->gameObject()));
    EXPECT_FALSE(Shown(row.onObject));
    EXPECT_FALSE(Shown(row.soldOutObject));
    EXPECT_EQ(row.progressText.get()->text(), "0 / 1");
    rt.StepSeconds(1.5f);  // the tick's refreshes keep the row's looks
    EXPECT_FALSE(Shown(row.soldOutObject));

    row.videoButton.get()->Press();
    rt.StepFrames(3);
    Press("OkButton");
    video.Fail();
    rt.StepSeconds(0.5f);
    // A failed video must not grant the recipe, and the button has to remain usable for the second
    // try below.
    EXPECT_TRUE(Data().MyRecipes == std::vector<int>{1});
    Press("CloseButton");  // the failure notice
    // The notice has to be gone before the video button is pressed again.
    rt.StepSeconds(0.5f);

    rt.StepSeconds(0.5f);
    row.videoButton.get()->Press();
    rt.StepFrames(3);
    Press("OkButton");
    video.Succeed();
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::ExchangeAchievement));
    CloseExchange();
    rt.StepSeconds(0.4f);
    // The watched video is remembered under its own key, while the recipe goes into the saved
    // record.
    EXPECT_EQ(CryptoPrefs::GetInt(ShopItemView::ShowButterDialogKey), 1);
    EXPECT_EQ(Reloaded().MyRecipes, (std::vector<int>{1, 21}));
    EXPECT_FALSE(Shown(row.videoButton.get()->gameObject()));
    EXPECT_TRUE(Shown(row.soldOutObject));
    EXPECT_EQ(row.progressText.get()->text(), "1 / 1");
}

TEST_F(ShoppingScene, TheDetailShowsTheRowsNameAndText) {
    UseRows({Row(1, 2, 10, ItemCategory::Material)});
    OpenShop(0);
    View(0).detailButton.get()->Press();
    rt.StepFrames(3);
    auto* detail = engine::Object::FindObjectOfType<ShopItemDetailView>();
    ASSERT_NE(detail, nullptr);
    // The texts carry number 1 like the row's id, although the row sells item 2.
    EXPECT_EQ(detail->name.get()->text(), Translate("Item/MaterialName0001"));
    EXPECT_EQ(detail->text.get()->text(), Translate("Item/MaterialText0001"));
    EXPECT_EQ(detail->iconTarget.get()->childCount(), 1);
}

TEST_F(ShoppingScene, TheTutorialNeedsTheFirstMaterialsPriceAndEndsWithItsPurchase) {
    UseRows({Row(1, 2, 10, ItemCategory::Material)});
    // Takes back the finished flag that SetUp has set.
    Data().FinishedFlags = TutorialFlag::None;
    // One coin short of the price of 10: a tutorial that asks for a purchase could not be
    // completed, so it must not start.
    OpenShop(9);
    rt.StepFrames(3);
    EXPECT_FALSE(Loaded(GameScenes::Conversation));
    EXPECT_FALSE(engine::Object::FindObjectOfType<Shopping>()->TutorialRunning());

    // Opens the shop anew, since the condition is met by the wallet at the opening.
    OpenShop(10);
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::Conversation));
    // Scrolling is locked so that the row the tutorial points at stays in place.
    EXPECT_FALSE(List().ScrollRect()->vertical);
    FinishConversation();
    EXPECT_NE(engine::Object::FindObjectOfType<TutorialObjectMask>(), nullptr);
    TapBuy(0);
    rt.StepFrames(3);
    ShopItemPurchaseView* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<TutorialObjectMask>(), nullptr);  // the dialog's own
    dialog->purchaseOnButton.get()->Press();
    rt.StepSeconds(0.5f);
    // No mask may be left over the screen once the purchase is made; the closing talk follows.
    EXPECT_EQ(engine::Object::FindObjectOfType<TutorialObjectMask>(), nullptr);
    ASSERT_TRUE(Loaded(GameScenes::Conversation));
    FinishConversation();
    // The flag is checked in the saved record after the closing talk, together with the 10 - 10 =
    // 0 coins.
    EXPECT_TRUE(HasFlag(Reloaded().FinishedFlags, TutorialFlag::Shopping));
    EXPECT_EQ(Reloaded().coin, 0);
}

}  // namespace
}  // namespace popshop

namespace popshop {
namespace {

// What a closing purchase dialog runs after itself: the queued second purchase, once, and the
// opener's refresh only while the opener's view still exists.
TEST_F(ShoppingScene, AClosingPurchaseDialogChainsTheSecondPurchaseAndRefreshesALiveOpenerOnly) {
    Data().coin = 100;
    // The dialog is opened from the kitchen here, so what follows its close does not depend on the
    // shop's screen.
    Open(GameScenes::Main);
    auto row = Row(1, 2, 10, ItemCategory::Material);
    auto& opener = engine::GameObject::Create("RecipeDetail");
    auto& openerView = opener.AddComponent<engine::ui::RectTransform>();
    std::vector<int> chained;
    int refreshes = 0;
    // The handle lets the closing dialog notice that the view has been destroyed, which a plain
    // pointer could not tell it.
    ShopItemPurchaseView::refashStart = {engine::Handle<engine::Component>(openerView), [&] { ++refreshes; }};
    ShopItemPurchaseView::jumpPurchaseAction = [&](int id) { chained.push_back(id); };
    TransitionManager::Instance().SetJumpId2(7);

    // Opens the dialog without callbacks of its own and closes it without buying, so whatever runs
    // afterwards comes from the static hooks.
    auto closeDialog = [&] {
        ShopItemPurchaseView::ShowDialog({row, 0}, {}, {});
        rt.StepFrames(3);
        Dialog()->closeButton.get()->Press();
        rt.StepSeconds(0.4f);
    };
    closeDialog();
    EXPECT_EQ(chained, std::vector<int>{7});
    // Both the queued id and the action are used up by the first close, so a later dialog cannot
    // repeat the purchase.
    EXPECT_EQ(TransitionManager::Instance().JumpId2(), -1);
    EXPECT_FALSE(ShopItemPurchaseView::jumpPurchaseAction);
    EXPECT_EQ(refreshes, 1);

    // The refresh counts on in the lambda's captured variable, so a call for the dead view would
    // show up as 2.
    engine::Object::DestroyImmediate(opener);
    closeDialog();
    EXPECT_EQ(chained.size(), 1u);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace popshop
