// The kitchen's phone: silent before an order's condition is met, ringing after, the accepting
// tap (the record, the call dialog, the order dialog after it), the badge once every item is
// cooked, the reopening taps, and the order dialog again after an item was sent to cooking.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/TimeSpan.h"
#include "engine/core/Object.h"
#include "kitchen/BulkOrder.h"
#include "kitchen/BulkOrderData.h"
#include "kitchen/BulkOrderNotifyView.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/ProductViewType.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

// Drives the phone through the real Main scene. A test writes the save data first, then calls
// Open, and reads the outcome from the active flags and texts of the indicator's own objects. Taps
// go through the button itself, so an accepted call runs on into the dialogs that follow.
// LocalCacheManager is the second channel under test: the accepted order row, the order dialog's
// callback and the request to reopen that dialog all pass through it by tag.
class KitchenPhoneTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The order dialog is another screen's; a stand-in here.
        engine::SceneManager::RegisterScene(ToString(GameScenes::BulkOrder), [](engine::Scene&) {});
        SetUtcNow(engine::DateTime(2027, 1, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        Data().FinishedFlags = TutorialFlag::FirstPlay;
        // With the wait 200 seconds from its end and 10 coins owned, the kitchen neither shows the
        // reward button nor opens the reward offer, so neither gets mixed up with the phone's own
        // dialogs.
        Data().kitchenRefreshTime = (UtcNow() + engine::TimeSpan::FromSeconds(200)).ToBinary();
        Data().coin = 10;
        Data().ViewedShopLevel = 2;
        Data().MyRecipes = {1, 2};
    }
    // Looked up afresh on each call, so a test that opens Main twice reads the current scene. Call
    // it only after Open, because the found manager is dereferenced unchecked.
    BulkOrderIndicatorView& Phone() { return *engine::Object::FindObjectOfType<KitchenManager>()->orderIndicatorView.get(); }
    bool Ringing() { return Phone().balloonObject.get()->activeSelf(); }
    bool Tappable() { return Phone().button.get()->interactable(); }
    bool TitleShown() { return Phone().titleObject.get()->activeSelf(); }
    bool BadgeShown() { return Phone().completedBadgeObject.get()->activeSelf(); }
    void TapPhone() {
        Phone().button.get()->Press();
        // The frames give a scene requested by the tap time to load before the caller looks for
        // it.
        rt.StepFrames(3);
    }
};

TEST_F(KitchenPhoneTest, ANewGamesFirstOrderRingsOnceItsRetryConditionIsSoldAndNotBefore) {
    Data().OrderConditionCount = 24;  // order 1 needs 25 after a cancel, which a new game counts as
    Open(GameScenes::Main);
    EXPECT_FALSE(Ringing());
    EXPECT_FALSE(Tappable());
    EXPECT_FALSE(TitleShown());
    EXPECT_FALSE(BadgeShown());

    Data().OrderConditionCount = 25;
    // The scene is opened again so that the phone decides from the new count; 25 itself is enough,
    // so the limit is inclusive.
    Open(GameScenes::Main);
    EXPECT_TRUE(Ringing());
    EXPECT_TRUE(Tappable());
    EXPECT_FALSE(TitleShown());
}

TEST_F(KitchenPhoneTest, AcceptingTheCallSavesTheOrderShowsTheCallDialogAndThenTheOrderDialog) {
    Data().OrderConditionCount = 30;
    // A completed product is planted here so that the empty list below shows that accepting clears
    // it.
    Data().CompletedProductList = {{1, ProductRarity::Gold}};
    Open(GameScenes::Main);
    TapPhone();

    const GameData saved = Reloaded();
    EXPECT_EQ(saved.OrderIdInProgress, 1);
    EXPECT_EQ(saved.OrderTextId, 1);
    EXPECT_TRUE(saved.CompletedProductList.empty());
    // The index is checked only as a range, 0 to 4, as the test does not fix which icon is picked.
    EXPECT_GE(saved.OrderIconIndex, 0);
    EXPECT_LT(saved.OrderIconIndex, 5);
    // The null default turns a missing cache entry into a clear failure at the assertion below.
    auto row = LocalCacheManager::Load<std::shared_ptr<BulkOrderData>>(BulkOrderData::DataTag, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 1);
    // The phone waits, tappable, with its title.
    EXPECT_FALSE(Ringing());
    EXPECT_TRUE(Tappable());
    EXPECT_TRUE(TitleShown());

    ASSERT_TRUE(Loaded(GameScenes::BulkOrderTelephone));
    auto* call = engine::Object::FindObjectOfType<BulkOrderNotifyView>();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->messageText.get()->text(), "Hello! This is the school festival committee. Could you make these for our stand?");
    EXPECT_EQ(call->coinText.get()->text(), std::to_string(row->rewardCoin));
    EXPECT_EQ(call->heartText.get()->text(), std::to_string(row->rewardHeart));
    EXPECT_TRUE(call->itemView1.get()->itemObject.get()->activeSelf());
    EXPECT_EQ(call->itemView1.get()->materialNameText.get()->text(), "Butter");
    EXPECT_EQ(call->itemView1.get()->materialAmountText.get()->text(), "10");
    EXPECT_EQ(call->itemView1.get()->materialIconTarget.get()->childCount(), 1);
    // Order 1 asks for one item, so the second slot hides its item object and the third shows its
    // disabled one.
    EXPECT_FALSE(call->itemView2.get()->itemObject.get()->activeSelf());
    EXPECT_TRUE(call->itemView3.get()->disabledObject.get()->activeSelf());
    EXPECT_NE(call->orderCharacterImage.get()->sprite, nullptr);

    Press("CloseButton");
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Loaded(GameScenes::BulkOrderTelephone));
    EXPECT_TRUE(Loaded(GameScenes::BulkOrder));
    // The order dialog reports a delivery through this cached callback, so it has to be in place
    // by the time that dialog is up.
    EXPECT_TRUE(LocalCacheManager::Exists(BulkOrder::AchievedCallbackTag));
}

TEST_F(KitchenPhoneTest, AnOpenOrderWithEveryItemCookedBadgesThePhoneWhoseTapsReopenItOnceASecond) {
    Data().OrderIdInProgress = 1;
    // Far above the 25 that order 1 needs, so a silent phone can only be due to the order already
    // in progress.
    Data().OrderConditionCount = 1000;
    Data().CompletedProductList = {{1, ProductRarity::Normal}};
    Open(GameScenes::Main);
    EXPECT_TRUE(BadgeShown());
    EXPECT_FALSE(Ringing());  // the open order stays
    EXPECT_TRUE(Tappable());
    TapPhone();
    EXPECT_TRUE(Loaded(GameScenes::BulkOrder));
    // Without this unload the scene from the first tap would still be loaded, and the next check
    // could not tell whether the second tap did anything.
    TransitionManager::Instance().UnloadScene(GameScenes::BulkOrder);
    rt.StepFrames(3);
    TapPhone();
    EXPECT_FALSE(Loaded(GameScenes::BulkOrder)) << "one tap a second";
    rt.StepSeconds(1.f);
    TapPhone();
    EXPECT_TRUE(Loaded(GameScenes::BulkOrder));

    // Delivered (the order dialog's callback): the phone waits, untappable, without its title.
    LocalCacheManager::Load<std::function<void()>>(BulkOrder::AchievedCallbackTag)();
    EXPECT_FALSE(Tappable());
    EXPECT_FALSE(TitleShown());
    EXPECT_FALSE(BadgeShown());
}

TEST_F(KitchenPhoneTest, AnItemSentToCookingReopensTheOrderDialogWhenTheKitchenOpens) {
    Data().OrderIdInProgress = 1;
    // This cached value asks the kitchen to return to the order dialog on its next opening.
    LocalCacheManager::Save<ProductViewType>(Const::ProductViewTypeTag, ProductViewType::BulkOrder);
    Open(GameScenes::Main);
    rt.StepFrames(2);
    EXPECT_TRUE(Loaded(GameScenes::BulkOrder));
    // The request is used up by the opening, so a later visit to the kitchen does not bring the
    // dialog back.
    EXPECT_FALSE(LocalCacheManager::Exists(Const::ProductViewTypeTag));
}

}  // namespace
}  // namespace popshop
