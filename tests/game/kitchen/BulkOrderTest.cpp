// The bulk-order dialog over the kitchen: its slots (shown, hidden, cooked, ready or missing
// materials), the delivery that pays once and clears a level with its last order, the cancel that
// turns cooked popcorn into tasting customers, the bonus, and the chain of purchases that buys
// the missing materials.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameClock.h"
#include "engine/core/Object.h"
#include "field/RarityView.h"
#include "kitchen/BulkOrder.h"
#include "kitchen/BulkOrderAchievedView.h"
#include "kitchen/BulkOrderCancelView.h"
#include "kitchen/CookingResult.h"
#include "kitchen/PopcornGameManager.h"
#include "kitchen/BulkOrderItemView.h"
#include "kitchen/BulkOrderItems.h"
#include "kitchen/ProductViewType.h"
#include "market/BrotherPinkView.h"
#include "shop/CoinManager.h"
#include "shop/ShopItemPurchaseView.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

// Stands for the order in progress throughout; the level-clearing test puts 5 in the delivered
// list precisely because it differs from this id.
constexpr int kOrderId = 7;
// Several tests compare the dialog texts with the literals "150" and "6", so a change here has to
// be carried over to them.
constexpr int kRewardCoin = 150, kRewardHeart = 6;

// Salt (corn ×5, material 2), Butter (corn ×6, materials 3 and 2) and Caramel (corn ×7, materials
// 4 and 3) of the shipped products, ten units a batch.
BulkOrderData Order(int id, int product1, int count1, int product2, int count2, int product3, int count3) {
    BulkOrderData row;
    row.id = id;
    // Must agree with ViewedShopLevel in SetUp; it is also the level the clearing test expects in
    // AchievedOrderLevel.
    row.shopLevel = 2;
    // Two deliveries complete the level. With one other id already delivered, the next delivery
    // clears it; with none, the delivered id stays in the list.
    row.maxOrder = 2;
    row.productId1 = product1, row.count1 = count1;
    // Product 0 with count 0 leaves a slot empty, which is how the one-item order is built.
    row.productId2 = product2, row.count2 = count2;
    row.productId3 = product3, row.count3 = count3;
    row.rewardCoin = kRewardCoin;
    row.rewardHeart = kRewardHeart;
    return row;
}

// Sets up a kitchen with one three-item order in progress and enough corn and materials to cook
// all of it. Tests change the saved data first and open the dialog afterwards, since the slots
// take their look from the data at opening.
class BulkOrderTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The recipe detail is the cooking screens' own; a slot's cook button only has to reach it.
        engine::SceneManager::RegisterScene(ToString(GameScenes::RecipeChoice), [](engine::Scene&) {});
        // In whole batches of ten this asks for 2 of Salt (25 drops to 20), 1 of Butter and 2 of
        // Caramel. The uneven 25 lets tests tell the ordered count from the cookable one.
        UseOrder(Order(kOrderId, 1, 25, 2, 10, 3, 20));
        BulkOrderTextData text;
        text.id = 1;
        text.shopLevel = 2;
        SpreadsheetDataManager::Instance().CacheRows<BulkOrderTextData>(Const::BulkOrderTextDataSheet,
                                                                       {std::make_shared<BulkOrderTextData>(text)});
        GameData& data = Data();
        // Adds the flag with OR so that flags set by the base fixture survive.
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;  // the kitchen past its first play
        data.ViewedShopLevel = 2;
        data.OrderIdInProgress = kOrderId;
        data.OrderTextId = 1;
        // Any non-zero value would do: delivery and cancel must both bring it back to 0, and the
        // tests need to see that change.
        data.OrderConditionCount = 40;
        data.coin = 1000;
        // Covers the corn of the whole order, 10 for Salt, 6 for Butter and 14 for Caramel, so a
        // slot is short only when a test makes it so.
        data.cornSeed = 100;
        data.Material = {{2, 10}, {3, 10}, {4, 10}};
        data.lastDailyMissionSetTime = GameClock::UtcNowBinary();  // no daily roll-over during a test
        // The two jump ids hold the materials still to be bought after the current offer, and -1
        // means none. They live in a singleton, so they are set here rather than relied upon.
        TransitionManager::Instance().SetJumpId(-1);
        TransitionManager::Instance().SetJumpId2(-1);
    }
    // Caches a sheet holding just this row, so a second call replaces the order. A dialog opened
    // afterwards shows the new one.
    void UseOrder(BulkOrderData row) {
        SpreadsheetDataManager::Instance().CacheRows<BulkOrderData>(Const::BulkOrderDataSheet,
                                                                   {std::make_shared<BulkOrderData>(row)});
    }
    // Entries pair a slot number with the grade it was cooked at, and the whole list is replaced.
    // An empty list means nothing is cooked yet.
    void Cooked(std::vector<BulkOrderResultData> items) { Data().CompletedProductList = std::move(items); }

    // The kitchen with the order dialog open over it.
    BulkOrder& OpenOrder() {
        Open(GameScenes::Main);
        // The callbacks count into the fixture, which lets a test check that an outcome was
        // reported exactly once and that the other path stayed silent.
        BulkOrder::ShowDialog({}, [this] { ++achieved; }, [this] { ++cancelled; });
        // The dialog is a scene of its own and can be found only after some frames have loaded it.
        rt.StepFrames(3);
        auto* dialog = engine::Object::FindObjectOfType<BulkOrder>();
        // The gtest ASSERT macros need a void function, and this one returns a reference, so a
        // missing dialog ends the test by an exception.
        if (!dialog) throw std::runtime_error("no order dialog");
        return *dialog;
    }
    // Takes the slot number from 1 to 3, as the order data does, and shifts it to the array index.
    BulkOrderItemView& Slot(BulkOrder& dialog, int number) {
        const engine::Handle<BulkOrderItemView> views[] = {dialog.itemView1, dialog.itemView2, dialog.itemView3};
        return *views[number - 1].get();
    }
    // Reads the object's own flag, so an object switched on under a hidden parent still counts as
    // shown.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.get()->activeSelf(); }
    static bool Shown(const engine::Handle<engine::ui::Button>& b) { return b.get()->gameObject().activeSelf(); }
    enum class Look { Ready, Missing, Cooked, Perfect };
    // Checks the perfect mark first, then the cooked one, and only then the cook button. Missing
    // is the fallback when none of the three is shown, so it is inferred and not read from an
    // object of its own.
    static Look LookOf(BulkOrderItemView& slot) {
        if (Shown(slot.perfectCookedObject)) return Look::Perfect;
        if (Shown(slot.cookedObject)) return Look::Cooked;
        return Shown(slot.cookingButton) ? Look::Ready : Look::Missing;
    }
    // Compares the red channel with the colour used for a sufficient amount. The margin of 0.2
    // keeps small colour differences from counting as a shortage.
    static bool Red(const engine::Handle<engine::ui::Text>& text) {
        return text.get()->color.r > BulkOrderItemView::EnoughColor.r + 0.2f;
    }
    // Delivers through the thanks dialog: deliver, then its close.
    void Deliver(BulkOrder& dialog) {
        dialog.deliveredButton.get()->Press();
        rt.StepFrames(3);
        auto* thanks = engine::Object::FindObjectOfType<BulkOrderAchievedView>();
        // A failed ASSERT leaves this helper but not the calling test, which then goes on to fail
        // at its own checks.
        ASSERT_NE(thanks, nullptr);
        thanks->closeButton.get()->Press();
        // The second press stands for a double tap on close; the caller's coin check would show a
        // reward booked twice.
        thanks->closeButton.get()->Press();
        rt.StepFrames(2);
    }

    int achieved = 0, cancelled = 0;
};

TEST(BulkOrderBonus, PerfectItemsShareTheHeartsOverAllItemsRoundedUp) {
    std::vector<std::shared_ptr<RarityData>> rarities;
    // Naming std::pair in the first element fixes the list's type, so the others can be plain
    // braces. The ids are the numeric grades: 1 for Normal, 2 for Yellow and 5 for Gold.
    for (auto [id, bonus] : {std::pair{1, 1.f}, {2, 1.1f}, {5, 2.f}}) {
        auto row = std::make_shared<RarityData>();
        row->id = id;
        row->bulkOrderBonus = bonus;
        rarities.push_back(row);
    }
    using R = ProductRarity;
    struct Case { std::vector<BulkOrderResultData> cooked; int heart; int want; };
    // Normal items add nothing although their row carries a bonus of 1: counting them would turn
    // the first case into ceil(4 × 10 / 3) = 14 instead of 7. They still count in the divisor. The
    // empty list must give 0 without dividing by its size.
    const Case cases[] = {
        {{{1, R::Normal}, {2, R::Gold}, {3, R::Normal}}, 10, 7},          // ceil(2 × 10 / 3)
        {{{1, R::Yellow}, {2, R::Gold}, {3, R::Normal}}, 10, 11},         // ceil((1.1 + 2) × 10 / 3)
        {{{1, R::Normal}, {2, R::Normal}, {3, R::Normal}}, 10, 0},
        {{{1, R::Silver}}, 10, 0},                                        // a grade without a row counts 0
        {{}, 10, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BulkOrder::CalcBonus(rarities, c.cooked, c.heart), c.want) << c.cooked.size();
}

TEST_F(BulkOrderTest, AnItemAsksForWholeBatchesOfItsProduct) {
    // `exists` tells an item that asks for nothing from one that is not there: 9 units of Butter
    // give an item of volume 0, while product 0 gives no item at all.
    struct Case { int product, count; bool exists; int units; std::vector<ProductData::MaterialAmount> materials; };
    // Material 1 in these lists is the corn. Salt takes 5 per batch, so two batches make 10. The
    // unused third material keeps id 0, yet its amount is scaled as well, hence {0, 2}.
    const Case cases[] = {
        {1, 25, true, 20, {{1, 10}, {2, 2}, {0, 2}}},  // 2 batches, the remainder dropped
        {2, 9, true, 0, {{1, 0}, {3, 0}, {2, 0}}},     // below one batch
        {0, 10, false, 0, {}},                         // an empty slot
        {999, 10, false, 0, {}},                       // a product without a row
    };
    for (const auto& c : cases) {
        auto item = BulkOrderItems::ItemProduct({1, c.product, c.count});
        ASSERT_EQ(item.has_value(), c.exists) << c.product;
        // An absent item has no volume or materials to compare, and reading the empty optional
        // would be undefined.
        if (!item) continue;
        EXPECT_EQ(item->volume, c.units) << c.product;
        EXPECT_EQ(item->MaterialList(), c.materials) << c.product;
    }
}

TEST_F(BulkOrderTest, TheDialogShowsTheOrderAndEachSlotInItsLook) {
    Data().Material = {{2, 10}, {3, 0}, {4, 10}};  // Butter lacks material 3
    // Puts slot 3 in the perfect look, so that one opening covers a cookable, a short and a
    // finished slot together.
    Cooked({{3, ProductRarity::Gold}});
    UseOrder(Order(kOrderId, 1, 25, 2, 10, 3, 20));
    BulkOrder& dialog = OpenOrder();
    EXPECT_EQ(dialog.coinText.get()->text(), "150");
    EXPECT_EQ(dialog.heartText.get()->text(), "6");
    // Salt's two batches need 10 corn and 2 of material 2, well within the 100 and 10 held.
    EXPECT_EQ(LookOf(Slot(dialog, 1)), Look::Ready);
    EXPECT_EQ(LookOf(Slot(dialog, 2)), Look::Missing);
    EXPECT_EQ(LookOf(Slot(dialog, 3)), Look::Perfect);
    EXPECT_TRUE(Slot(dialog, 3).rarityView.get()->goldObject.get()->activeSelf());
    // The slot shows the whole batches, 20, and not the 25 of the order row; the corn follows from
    // it as 2 × 5 = 10.
    EXPECT_EQ(Slot(dialog, 1).stockText.get()->text(), "20");
    EXPECT_EQ(Slot(dialog, 1).cornText.get()->text(), "x10");
    // The expected name comes from an item with a different count, 10 instead of 25, so the name
    // must not depend on the amount.
    EXPECT_EQ(Slot(dialog, 1).nameText.get()->text(), BulkOrderItems::ItemProduct({1, 1, 10})->Name());
    EXPECT_EQ(Slot(dialog, 1).packageIconTarget.get()->childCount(), 1);
    // Salt has two materials: the second group is hidden; Butter shows both with their icons.
    EXPECT_FALSE(Slot(dialog, 1).material2Text.get()->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(Slot(dialog, 2).material2Text.get()->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(Slot(dialog, 2).material1IconTarget.get()->childCount(), 1);
    // Butter's first material is number 3, of which none is held. The corn text of the same slot
    // must stay uncoloured, because amounts are painted one by one.
    EXPECT_TRUE(Red(Slot(dialog, 2).material1Text));
    EXPECT_FALSE(Red(Slot(dialog, 2).cornText));

    UseOrder(Order(kOrderId, 1, 25, 0, 0, 0, 0));  // a one-item order hides the other two slots
    // The old dialog has to be gone before the next one opens; otherwise the search by type could
    // return the old one with its three slots.
    TransitionManager::Instance().UnloadScene(GameScenes::BulkOrder);
    rt.StepFrames(3);
    Cooked({});
    BulkOrder& single = OpenOrder();
    EXPECT_TRUE(Slot(single, 1).gameObject().activeSelf());
    EXPECT_FALSE(Slot(single, 2).gameObject().activeSelf());
    EXPECT_FALSE(Slot(single, 3).gameObject().activeSelf());
}

// CheckAmount does two jobs in one call: it colours the amount texts and returns whether the item
// can be cooked. Both have to follow the data as it stands at the call, which is why one open slot
// serves all cases.
TEST_F(BulkOrderTest, TheMaterialCheckPaintsEachAmountAndDecidesTheCookButton) {
    BulkOrder& dialog = OpenOrder();
    BulkOrderItemView& slot = Slot(dialog, 2);  // Butter: corn ×6, material 3 ×1, material 2 ×1
    const ProductData butter = slot.Data();
    // m3 comes before m2 because Butter lists material 3 first: m1Red belongs to material 3 and
    // m2Red to material 2.
    struct Case { int corn, m3, m2; bool ok; bool cornRed, m1Red, m2Red; };
    // The first case holds exactly what is needed, so equality is enough. In the last one all
    // three texts must turn red, so the check may not stop at the first shortage.
    const Case cases[] = {
        {6, 1, 1, true, false, false, false},
        {6, 1, 0, false, false, false, true},  // only the third material short
        {5, 1, 1, false, true, false, false},
        {0, 0, 0, false, true, true, true},
    };
    for (const auto& c : cases) {
        Data().cornSeed = c.corn;
        // The stock is listed in the opposite order to Butter's recipe, so amounts have to be
        // matched by material id and not by position.
        Data().Material = {{2, c.m2}, {3, c.m3}};
        EXPECT_EQ(slot.CheckAmount(butter), c.ok) << c.corn << c.m3 << c.m2;
        EXPECT_EQ(Red(slot.cornText), c.cornRed);
        EXPECT_EQ(Red(slot.material1Text), c.m1Red);
        EXPECT_EQ(Red(slot.material2Text), c.m2Red);
    }
    BulkOrderItemView& salt = Slot(dialog, 1);  // two materials: the third never counts
    Data().cornSeed = 10;
    // Holds exactly Salt's needs of 10 corn and 2 of material 2. Its third entry, id 0 with amount
    // 2, matches nothing in stock and must not make the item short.
    Data().Material = {{2, 2}};
    EXPECT_TRUE(salt.CheckAmount(salt.Data()));
    EXPECT_FALSE(Red(salt.material2Text));
}

TEST_F(BulkOrderTest, DeliveryOpensOnlyWhenEveryItemIsCookedAndTheOrderIsNotDeliveredYet) {
    using R = ProductRarity;
    // `delivered` fills the list of order ids already paid on this level; `can` is expected of the
    // method, the button and the disabled overlay alike.
    struct Case { std::vector<BulkOrderResultData> cooked; std::vector<int> delivered; bool can; };
    // The second case has two of three items, including a perfect one, and still may not be
    // delivered. The last differs from the third only in the delivered id.
    const Case cases[] = {
        {{}, {}, false},
        {{{1, R::Normal}, {3, R::Gold}}, {}, false},
        {{{1, R::Normal}, {2, R::Normal}, {3, R::Gold}}, {}, true},
        {{{1, R::Normal}, {2, R::Normal}, {3, R::Gold}}, {kOrderId}, false},
    };
    for (const auto& c : cases) {
        Cooked(c.cooked);
        Data().DeliveredOrder = c.delivered;
        // Opened anew for each case, after the data is set, so the button state is checked as the
        // opening dialog works it out.
        BulkOrder& dialog = OpenOrder();
        EXPECT_EQ(dialog.CanDeliver(), c.can) << c.cooked.size();
        EXPECT_EQ(dialog.deliveredButton.get()->interactable(), c.can);
        EXPECT_EQ(dialog.disabledButtonObject.get()->activeSelf(), !c.can);
        TransitionManager::Instance().UnloadScene(GameScenes::BulkOrder);
        rt.StepFrames(3);
    }
}

// Follows one delivery from the first tap to the saved data. Nothing may be booked before the
// thanks dialog closes, and double taps on either button must not book the reward again.
TEST_F(BulkOrderTest, TheThanksDialogBooksTheRewardOnceWithTheBonusAndSaves) {
    Cooked({{1, ProductRarity::Normal}, {2, ProductRarity::Gold}, {3, ProductRarity::Yellow}});
    // Worked out from the order's 6 hearts as ceil((12 + 6.6) / 3) = 7, but paid in coins: the
    // total ends at 1000 + 150 + 7 = 1157.
    const int bonus = static_cast<int>(std::ceil((2.f * kRewardHeart + 1.1f * kRewardHeart) / 3.f));
    const int hearts = Data().Heart;
    BulkOrder& dialog = OpenOrder();
    // The coin manager's own count is recorded separately from the saved field, because both have
    // to rise by the same amount.
    const int coins = CoinManager::Instance().OwnCoin();
    dialog.deliveredButton.get()->Press();
    dialog.deliveredButton.get()->Press();  // a double tap opens one thanks dialog
    rt.StepFrames(3);
    EXPECT_EQ(engine::Object::FindObjectsOfType<BulkOrderAchievedView>().size(), 1u);
    auto* thanks = engine::Object::FindObjectOfType<BulkOrderAchievedView>();
    EXPECT_EQ(thanks->coinText.get()->text(), "150");
    EXPECT_EQ(thanks->heartText.get()->text(), "6");
    EXPECT_EQ(thanks->bonusCoinText.get()->text(), std::to_string(bonus));
    EXPECT_EQ(Data().coin, 1000) << "nothing is paid before the thanks dialog closes";
    thanks->closeButton.get()->Press();
    thanks->closeButton.get()->Press();
    // Long enough for the hearts to finish flying; until then they wait in WaitAddHeart.
    rt.StepSeconds(3.f);

    const GameData saved = Reloaded();
    EXPECT_EQ(saved.coin, 1000 + kRewardCoin + bonus);
    EXPECT_EQ(CoinManager::Instance().OwnCoin(), coins + kRewardCoin + bonus);
    // The sum is compared because the save may have been written while the hearts were still in
    // WaitAddHeart. The live data below must have them moved over completely.
    EXPECT_EQ(saved.Heart + saved.WaitAddHeart, hearts + kRewardHeart);
    EXPECT_EQ(Data().Heart, hearts + kRewardHeart) << "the hearts move in once they have flown";
    EXPECT_EQ(Data().WaitAddHeart, 0);
    // One id stays in the list since this level needs two deliveries; the second would empty it.
    EXPECT_EQ(saved.deliveredOrder, std::vector<int>{kOrderId});
    EXPECT_EQ(saved.OrderConditionCount, 0);
    EXPECT_EQ(saved.BulkOrderDeliveredCount, 1);
    EXPECT_EQ(saved.DailyBulkOrderDeliveredCount, 1);
    EXPECT_EQ(achieved, 1);
    EXPECT_FALSE(Loaded(GameScenes::BulkOrder));
    EXPECT_FALSE(Loaded(GameScenes::BulkOrderAchievement));

    // Opened again, the delivered order cannot be delivered a second time.
    BulkOrder& again = OpenOrder();
    EXPECT_FALSE(again.CanDeliver());
    // Pressing the button directly checks that the refusal holds on a press too, beyond how the
    // button looks.
    again.deliveredButton.get()->Press();
    rt.StepSeconds(1.f);
    EXPECT_FALSE(Loaded(GameScenes::BulkOrderAchievement));
    EXPECT_EQ(Reloaded().coin, 1000 + kRewardCoin + bonus);
}

TEST_F(BulkOrderTest, TheDeliveryThatReachesTheLevelsOrderCountClearsTheLevel) {
    // Normal grades keep the bonus at 0, so the coins rise by the plain reward, to 1150.
    Cooked({{1, ProductRarity::Normal}, {2, ProductRarity::Normal}, {3, ProductRarity::Normal}});
    Data().DeliveredOrder = {5};  // one of the level's two deliveries done
    Deliver(OpenOrder());
    const GameData saved = Reloaded();
    // The list restarts empty once 5 and 7 together reach the level's two deliveries, and the
    // level itself is recorded instead.
    EXPECT_TRUE(saved.deliveredOrder.empty());
    EXPECT_EQ(saved.AchievedOrderLevel, 2);
    EXPECT_EQ(saved.coin, 1000 + kRewardCoin);
}

// Cancelling goes through a confirmation and then writes the tasting units, the cancelled id and
// the reset condition count. The tasting state starts even when nothing was cooked and the count
// is 0.
TEST_F(BulkOrderTest, CancelGivesTheFirstCookedSlotsUnitsToTastingAndMarksTheOrder) {
    using R = ProductRarity;
    struct Case { std::vector<BulkOrderResultData> cooked; int tasting; };
    // The lowest slot number wins, not the first list entry: slot 3 would give 10, and both slots
    // together 15. The halving uses the ordered count, since half of Salt's 20 whole-batch units
    // would be 10 and not 12.
    const Case cases[] = {
        {{}, 0},
        {{{3, R::Normal}, {2, R::Gold}}, 5},  // slot 2 first: half of its 10 units
        {{{1, R::Normal}}, 12},               // half of 25, rounded down
    };
    for (const auto& c : cases) {
        Cooked(c.cooked);
        // The fields a cancel writes are put back, so each case proves its own write and not one
        // left by the case before.
        Data().TastingCount = 0;
        Data().CancelOrderId = 0;
        Data().OrderConditionCount = 40;
        cancelled = 0;
        BulkOrder& dialog = OpenOrder();
        dialog.cancelButton.get()->Press();
        rt.StepFrames(3);
        auto* confirm = engine::Object::FindObjectOfType<BulkOrderCancelView>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->coinText.get()->text(), "150");
        confirm->cancelButton.get()->Press();
        // A close tap right after the confirmation must neither undo the cancel nor report it
        // twice.
        confirm->closeButton.get()->Press();
        rt.StepSeconds(0.5f);
        const GameData saved = Reloaded();
        EXPECT_EQ(saved.TastingCount, c.tasting) << c.cooked.size();
        EXPECT_EQ(saved.CancelOrderId, kOrderId);
        EXPECT_EQ(saved.OrderConditionCount, 0);
        EXPECT_EQ(cancelled, 1);
        EXPECT_TRUE(BrotherPinkView::Instance().IsTasting());
        EXPECT_FALSE(Loaded(GameScenes::BulkOrder));
        EXPECT_FALSE(Loaded(GameScenes::BulkOrderCancel));
    }
}

TEST_F(BulkOrderTest, KeepingTheOrderInTheCancelDialogChangesNothing) {
    Cooked({{1, ProductRarity::Normal}});
    BulkOrder& dialog = OpenOrder();
    dialog.cancelButton.get()->Press();
    rt.StepFrames(3);
    // Closing the confirmation is the way to keep the order: it shuts just that dialog and leaves
    // the order dialog open underneath.
    engine::Object::FindObjectOfType<BulkOrderCancelView>()->closeButton.get()->Press();
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Data().CancelOrderId, 0);
    EXPECT_EQ(Data().TastingCount, 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(Loaded(GameScenes::BulkOrder));
    EXPECT_FALSE(Loaded(GameScenes::BulkOrderCancel));
}

// The cook button hands over through the local cache: the kind of cooking, the slot number and the
// item cut to whole batches. The cooking result later uses the slot number to record the grade.
TEST_F(BulkOrderTest, ACookTapSendsTheItemToTheRecipeDetailOnTheBulkOrderRoad) {
    BulkOrder& dialog = OpenOrder();
    Slot(dialog, 1).cookingButton.get()->Press();
    rt.StepFrames(3);
    EXPECT_EQ(LocalCacheManager::Load<ProductViewType>(Const::ProductViewTypeTag), ProductViewType::BulkOrder);
    EXPECT_EQ(LocalCacheManager::Load<int>(CookingResult::BulkOrderMaterialNumberTag), 1);
    const auto item = LocalCacheManager::Load<std::shared_ptr<ProductData>>(PopcornGameManager::CookingDataTag);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, 1);
    // The recipe detail receives 20 units, two batches, and not the 25 ordered.
    EXPECT_EQ(item->volume, 20);
    EXPECT_TRUE(Loaded(GameScenes::RecipeChoice));
    EXPECT_EQ(LocalCacheManager::Load<BulkOrder::OrderRow>(BulkOrderData::DataTag)->id, kOrderId);

    BulkOrder::ShowDialog({}, {}, {});  // the next opening forgets the road
    // Checked without stepping a frame: the tag is removed by the call itself, before the dialog
    // has loaded. A tag left behind would make ordinary cooking count as a bulk-order item.
    EXPECT_FALSE(LocalCacheManager::Exists(Const::ProductViewTypeTag));
}

TEST_F(BulkOrderTest, BothMaterialsShortBuyTheFirstThenTheSecond) {
    Data().Material = {};  // Butter lacks materials 3 and 2
    BulkOrder& dialog = OpenOrder();
    BulkOrderItemView& slot = Slot(dialog, 2);
    ASSERT_EQ(LookOf(slot), Look::Missing);
    // A tap on the slot's missing look starts the purchases. With enough corn the chain begins at
    // material 3 and keeps material 2 for later.
    slot.disabledObject.get()->Press();
    rt.StepFrames(3);
    auto* purchase = engine::Object::FindObjectOfType<ShopItemPurchaseView>();
    ASSERT_NE(purchase, nullptr);
    // JumpId is already -1 because material 3 is the one on offer now; JumpId2 still holds the
    // material that follows.
    EXPECT_EQ(TransitionManager::Instance().JumpId(), -1);
    EXPECT_EQ(TransitionManager::Instance().JumpId2(), 2);
    // Read before the press, because the purchase view then moves on to the next material.
    const int firstPrice = purchase->NowPrice();
    purchase->purchaseOnButton.get()->Press();  // buys one of material 3
    rt.StepSeconds(0.5f);
    EXPECT_EQ(LookOf(slot), Look::Missing) << "material 2 is still short";

    purchase = engine::Object::FindObjectOfType<ShopItemPurchaseView>();  // material 2 follows
    ASSERT_NE(purchase, nullptr);
    // Nothing is queued after the second material, so this purchase ends the chain and the slot
    // becomes cookable.
    EXPECT_EQ(TransitionManager::Instance().JumpId2(), -1);
    const int secondPrice = purchase->NowPrice();
    purchase->purchaseOnButton.get()->Press();
    rt.StepSeconds(0.5f);
    EXPECT_EQ(LookOf(slot), Look::Ready);
    const GameData saved = Reloaded();
    EXPECT_EQ(saved.coin, 1000 - firstPrice - secondPrice);
    // One unit of each is bought, exactly one Butter batch's need, and the entries appear in the
    // order of purchase.
    EXPECT_EQ(saved.Material, (std::vector<MaterialData>{{3, 1}, {2, 1}}));
    EXPECT_FALSE(Loaded(GameScenes::Purchase));
}

// Corn is checked before materials, and the coins before a purchase opens. The two offers share a
// reward dialog and are told apart by the reward type saved in the cache.
TEST_F(BulkOrderTest, ShortCornOpensOnlyTheCornOfferAndTooFewCoinsTheCoinOffer) {
    Data().cornSeed = 0;
    Data().Material = {};
    BulkOrder& dialog = OpenOrder();
    Slot(dialog, 2).disabledObject.get()->Press();
    EXPECT_EQ(LocalCacheManager::Load<GetRewardDialog::RewardType>(GetRewardDialog::RewardTypeTag),
              GetRewardDialog::RewardType::CollectCorn);
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieCoin));
    EXPECT_FALSE(Loaded(GameScenes::Purchase));
    // Here both materials remain queued, 3 and then 2, since the corn offer comes ahead of them.
    // In the chain that starts with enough corn, 3 is already out of the queue.
    EXPECT_EQ(TransitionManager::Instance().JumpId(), 3);
    EXPECT_EQ(TransitionManager::Instance().JumpId2(), 2);
    // Leaves the offer without taking it, so the next tap starts afresh from the slot.
    TransitionManager::Instance().UnloadScene(GameScenes::WatchMovieCoin);
    rt.StepFrames(3);

    // With corn restored only the materials are short, so the coins now decide which dialog opens.
    Data().cornSeed = 100;
    CoinManager::Instance().ChangeCoin(1);
    Slot(dialog, 2).disabledObject.get()->Press();
    EXPECT_EQ(LocalCacheManager::Load<GetRewardDialog::RewardType>(GetRewardDialog::RewardTypeTag),
              GetRewardDialog::RewardType::UnCoin);
    rt.StepFrames(3);
    EXPECT_FALSE(Loaded(GameScenes::Purchase));
}

}  // namespace
}  // namespace popshop
