// The automatic cooker in the kitchen: its button from the remote shop level on, the first tap's
// conversation and offer, a run started by a watched video, the progress dialog's countdown, the
// collection into shelf and tanks with the level's progress, and the warning before a discard.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/TimeSpan.h"
#include "engine/core/Object.h"
#include "kitchen/AutoCookCaution.h"
#include "kitchen/AutoCookCompleteView.h"
#include "kitchen/AutoCookDialog.h"
#include "kitchen/AutoCookProgressView.h"
#include "kitchen/KitchenManager.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using engine::TimeSpan;

// Plays the automatic cooker through the kitchen scene: the button, the offer, the progress
// dialog, the collection and the discard warning. The fixture fixes the clock and prepares a game
// in which the button shows and the first conversation is already over. Tests change Data first
// and then open the main scene, so the kitchen starts from that state. Tap presses the cooker's
// button, and which dialog opens depends on the saved run: none, still cooking or finished.
// Results are read from the reloaded save and from the kitchen's own view.
class AutoCookTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetUtcNow(engine::DateTime(2027, 1, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        // Assigned rather than ORed, so these two flags are the only ones set. The first-tap test
        // takes AutoCook away again.
        Data().FinishedFlags = TutorialFlag::FirstPlay | TutorialFlag::AutoCook;
        Data().kitchenRefreshTime = (UtcNow() + TimeSpan::FromSeconds(200)).ToBinary();
        Data().coin = 10;
        Data().ViewedShopLevel = 3;
        Data().AutoCookLevel = 1;
        Data().MyRecipes = {1, 2, 3};
    }
    // Looks the kitchen up on each call, because tests open the main scene more than once and a
    // kept reference would belong to the earlier scene.
    AutoCookView& View() { return *engine::Object::FindObjectOfType<KitchenManager>()->autoCookView.get(); }
    bool ButtonShown() { return View().autoCookButton.get()->gameObject().activeInHierarchy(); }
    void Tap() {
        rt.StepSeconds(0.35f);
        View().autoCookButton.get()->Press();
        rt.StepFrames(3);
    }
    // Writes a pending run that ends this many seconds from the simulated now; a negative value
    // makes a run that has already finished. The products start with 3 so that a test can tell the
    // run's order from the order of ids.
    void RunEndsIn(double seconds) {
        Data().AutoCookProducts = {3, 1, 2};
        Data().AutoCookFinishTime = (UtcNow() + TimeSpan::FromSeconds(seconds)).ToBinary();
    }
    // Gives the 1-based number of the last active progress image, or 0 when none is active.
    int ShownFrame() {
        int shown = 0;
        for (std::size_t i = 0; i < View().progressImages.size(); ++i)
            if (View().progressImages[i].get()->activeSelf()) shown = static_cast<int>(i) + 1;
        return shown;
    }
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text.get()->text(); }
    // Each shelf entry is one unit, while a tank holds a number of units, so the two are counted
    // differently.
    int Units() {
        int units = static_cast<int>(Data().ShopStock.size());
        for (const auto& tank : Data().StorageTanks) units += tank.Stock();
        return units;
    }
};

TEST_F(AutoCookTest, TheButtonShowsFromTheRemoteShopLevelOn) {
    Data().ViewedShopLevel = 2;
    Open(GameScenes::Main);
    EXPECT_FALSE(ButtonShown());
    Data().ViewedShopLevel = 3;
    // The scene is opened again so that the button is set up with the new shop level.
    Open(GameScenes::Main);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(AutoCookTest, TheFirstTapTalksThenOffersARunWhichAWatchedVideoStarts) {
    // Without the AutoCook flag the first tap leads to the conversation, and only its end leads to
    // the offer.
    Data().FinishedFlags = TutorialFlag::FirstPlay;
    Open(GameScenes::Main);
    Tap();
    ASSERT_TRUE(Loaded(GameScenes::Conversation));
    FinishConversation();
    EXPECT_TRUE(HasFlag(Reloaded().FinishedFlags, TutorialFlag::AutoCook));
    ASSERT_TRUE(Loaded(GameScenes::AutomaticCookingMovie));
    auto* offer = engine::Object::FindObjectOfType<AutoCookDialog>();
    EXPECT_EQ(Text(offer->cookerLevelText), "1");
    EXPECT_EQ(Text(offer->earnCountText), "20 pcs");
    EXPECT_EQ(Text(offer->durationText), "3 h");
    EXPECT_EQ(Text(offer->usesCountText), "0/3");

    Press("MovieButton");
    ASSERT_TRUE(video.Playing());
    video.Succeed();
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Loaded(GameScenes::AutomaticCookingMovie));
    const GameData saved = Reloaded();
    // Three hours are 10800 s, and the 0.4 s stepped since the video ended have already run off
    // the clock.
    EXPECT_NEAR((engine::DateTime::FromBinary(saved.AutoCookFinishTime) - UtcNow()).TotalSeconds(), 3 * 3600 - 0.4, 0.05);
    std::vector<int> products = saved.AutoCookProducts;
    // Sorted first because the test fixes which recipes the run holds, not their order.
    std::sort(products.begin(), products.end());
    EXPECT_EQ(products, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(saved.TotalUseAutoCook, 1);
    EXPECT_TRUE(View().cookAnimator.get()->enabled());  // the kitchen's button counts the run
}

TEST_F(AutoCookTest, TheButtonAndTheProgressDialogMeasureTheRunAgainstTheRemoteHours) {
    // 3240 of 10800 s are left. 70 % of five frames is 3.5, and the third frame is the one
    // expected.
    RunEndsIn(3 * 3600 * 0.3);  // 70 % done
    Open(GameScenes::Main);
    EXPECT_EQ(ShownFrame(), 3);  // of five
    EXPECT_TRUE(View().cookAnimator.get()->enabled());
    EXPECT_FALSE(View().notifyIcon.get()->activeSelf());

    // The wait and the frames inside Tap use up part of the extra 0.6 s, so between 10 and 11 s
    // are left and the text shows 10.
    RunEndsIn(10.6);  // 10 s left when the dialog opens
    Open(GameScenes::Main);
    Tap();
    ASSERT_TRUE(Loaded(GameScenes::AutomaticCookingConfirmation));
    auto* progress = engine::Object::FindObjectOfType<AutoCookProgressView>();
    EXPECT_EQ(Text(progress->progressText), "Time left0:00:10");
    rt.StepSeconds(12.f);
    // Two seconds past the end the text still shows the last second it counted, not zero, and the
    // animation has stopped.
    EXPECT_EQ(Text(progress->progressText), "Time left0:00:01");
    EXPECT_FALSE(progress->cookAnimator.get()->enabled());
    // 10799 s is one second short of three hours. The hour has no leading zero, the minutes and
    // seconds have two digits.
    EXPECT_EQ(AutoCookProgressView::ProgressText(10799), "Time left2:59:59");
}

TEST_F(AutoCookTest, CollectingPutsTheRunOnTheShelfAndCountsTowardTheNextLevel) {
    RunEndsIn(-5);
    // This collection is the third, so the level rises to 2 and the count starts again at 0.
    Data().AutoCookUsesCount = 2;  // level 1 clears at 3
    Open(GameScenes::Main);
    EXPECT_TRUE(View().notifyIcon.get()->activeSelf());
    Tap();
    ASSERT_TRUE(Loaded(GameScenes::AutomaticCookingComplete));
    auto* complete = engine::Object::FindObjectOfType<AutoCookCompleteView>();
    rt.StepFrames(2);
    EXPECT_TRUE(complete->popcorns[0].get()->gameObject().activeSelf());
    EXPECT_EQ(Text(complete->popcorns[0].get()->amountText), "\u00d720");
    EXPECT_FALSE(complete->popcorns[1].get()->gameObject().activeSelf());  // 20 units: one load
    Press("GetButton");
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Loaded(GameScenes::AutomaticCookingComplete));
    const GameData saved = Reloaded();
    EXPECT_TRUE(saved.AutoCookProducts.empty());
    EXPECT_EQ(saved.ShopStock.size(), 20u);
    // Level 1 brings 20 units, which is a single load, so only the first of the ids 3, 1, 2 is
    // cooked.
    EXPECT_EQ(saved.ShopStock.front().FlavorId, 3);  // the run's first id
    EXPECT_EQ(saved.AutoCookLevel, 2);
    EXPECT_EQ(saved.AutoCookUsesCount, 0);
    EXPECT_FALSE(View().notifyIcon.get()->activeSelf());
    EXPECT_FALSE(View().cookAnimator.get()->enabled());
}

TEST_F(AutoCookTest, WithoutATankForAFullLoadTheWarningListsItAndCollectingAnywayDropsIt) {
    Data().AutoCookLevel = 5;  // 60 units: three loads
    RunEndsIn(-5);
    Data().StorageTanks.clear();
    StorageTank empty;
    empty.Capacity = Const::TankCapacity;
    // Exactly two empty tanks for three full loads, so one load has no place.
    Data().StorageTanks = {empty, empty};
    Open(GameScenes::Main);
    Tap();
    // This press does not collect yet: it closes the result and opens the warning. The second
    // press, on the warning's own button, collects.
    Press("GetButton");
    rt.StepFrames(4);
    EXPECT_FALSE(Loaded(GameScenes::AutomaticCookingComplete));
    ASSERT_TRUE(Loaded(GameScenes::AutomaticCookingCaution));
    auto* caution = engine::Object::FindObjectOfType<AutoCookCaution>();
    EXPECT_TRUE(caution->popcorns[0].get()->gameObject().activeSelf());
    EXPECT_FALSE(caution->popcorns[1].get()->gameObject().activeSelf());
    EXPECT_EQ(caution->popcorns[0].get()->amountText.get()->color, caution->popcorns[0].get()->redColor);

    Press("GetButton");
    rt.StepSeconds(0.4f);
    const GameData saved = Reloaded();
    EXPECT_TRUE(saved.AutoCookProducts.empty());
    // Three loads of 20 less the one dropped leave 40, counted over shelf and tanks together.
    EXPECT_EQ(Units(), 40);  // the dearest load was lost
    // A collection that loses a load still counts toward the next level.
    EXPECT_EQ(saved.AutoCookUsesCount, 1);
}

}  // namespace
}  // namespace popshop
