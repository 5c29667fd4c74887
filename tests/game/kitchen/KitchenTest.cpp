// The kitchen screen: a new game's set-up and first play, the opening decision over the coin
// reward, the reward itself with the lively rule, the countdown text, and the pink brother's walk.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/TimeSpan.h"
#include "engine/core/Object.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/KitchenView.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialObjectMask.h"
#include "shop/GetRewardDialog.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Exercises the kitchen at two depths. This fixture opens the whole Main scene from prepared save
// data and reads buttons, texts and dialogs, with the clock set to a known time. The KitchenRules
// tests and the PinkWalk fixture instead put one component on a bare object and call it directly,
// which suits rules that need no scene. In the scene tests the save data has to be written before
// Open, as the opening decision is made from it.
class KitchenTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetUtcNow(DateTime(2027, 1, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    }
    KitchenManager& Kitchen() { return *engine::Object::FindObjectOfType<KitchenManager>(); }
    KitchenView& View() { return *Kitchen().kitchenView.get(); }
    bool AdShown() { return Kitchen().adButton.get()->gameObject().activeSelf(); }
    bool RestShown() { return Kitchen().DisableObject.get()->activeSelf(); }
    std::string RestText() { return Kitchen().remainTimeText.get()->text(); }
    bool OfferOpen() { return engine::Object::FindObjectOfType<GetRewardDialog>() != nullptr; }
    // Stores an end of the wait that has already passed: with the clock at 12:00:00, WaitOver(10)
    // stores 11:59:50.
    void WaitOver(double secondsAgo) { Data().kitchenRefreshTime = (UtcNow() - TimeSpan::FromSeconds(secondsAgo)).ToBinary(); }
    // Adds the flag to those already set, so other finished tutorials are kept.
    void PastTheTutorial() { Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::FirstPlay; }
    // The brother is hidden by a scale of 0 and shown by a scale of 1, so the scale is read here
    // and not an active flag.
    float BrotherScale() { return View().pinkBrotherAnimator.get()->transform().localScale().x; }
};

TEST_F(KitchenTest, ANewGameIsSetUpThenTheLevelOneDialogConversationOneAndTheArrowOnTheCookButton) {
    // These leftovers are planted so that the checks below can tell a real set-up from fields that
    // merely began at their defaults.
    Data().coin = 500;
    Data().Material = {{2, 3}, {4, 1}};
    Data().ShopStock = {{1, ProductRarity::Normal, 0}};
    Data().TotalAddCoin = 40;
    Open(GameScenes::Main);

    EXPECT_EQ(Data().cornSeed, 100);
    EXPECT_EQ(Data().coin, 0);
    // Set-up adds one of material 2 to what is there, 3 + 1 = 4, and leaves material 4 alone; it
    // does not replace the list.
    EXPECT_EQ(Data().Material, (std::vector<MaterialData>{{2, 4}, {4, 1}}));
    ASSERT_EQ(Data().StorageTanks.size(), 1u);
    EXPECT_TRUE(Data().StorageTanks[0].IsEmpty());
    EXPECT_TRUE(Data().ShopStock.empty());
    EXPECT_EQ(Data().TotalAddCoin, 0);
    ASSERT_TRUE(Loaded(GameScenes::StoreLevel));
    EXPECT_EQ(Data().ViewedShopLevel, 1);  // the level-up records its level
    EXPECT_EQ(BrotherScale(), 0.f);
    EXPECT_FALSE(OfferOpen());

    rt.StepSeconds(1.2f);
    Press("CloseButton");
    rt.StepSeconds(0.4f);
    FinishConversation();  // the level's own conversation, when it has one
    FinishConversation();  // conversation 1
    EXPECT_EQ(TutorialManager::Instance().Index(), KitchenManager::FirstPlayConversation);
    EXPECT_EQ(BrotherScale(), 1.f);
    auto* mask = engine::Object::FindObjectOfType<TutorialObjectMask>();
    ASSERT_NE(mask, nullptr);
    // The mask sits beside the cook button under the same parent.
    EXPECT_EQ(mask->transform().parent(), Kitchen().cookingButton.get()->transform().parent());

    // Its first tap takes the mask away and opens the recipes (another screen's; a stand-in here).
    engine::SceneManager::RegisterScene(ToString(GameScenes::Recipe), [](engine::Scene&) {});
    Press("CookingButton");
    rt.StepFrames(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<TutorialObjectMask>(), nullptr);
    EXPECT_TRUE(Loaded(GameScenes::Recipe));
}

TEST_F(KitchenTest, TheOpeningDecisionShowsTheOfferButtonOrOpensTheOfferAtOnce) {
    struct Case {
        const char* what;
        bool firstPlay;
        double secondsLeft;
        int coin;
        int cornSeed;
        bool adShown, offerOpens;
    };
    const Case cases[] = {
        {"wait over after the tutorial", true, -5, 10, 0, true, false},
        {"0.9 s left counts as over", true, 0.9, 10, 0, true, false},
        {"waiting with something owned", true, 120, 10, 0, false, false},
        {"nothing owned opens the offer even while waiting", true, 120, 0, 0, true, true},
        {"corn seed does not count as owned", true, 120, 0, 500, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cache outlives a scene, so it is cleared to keep one case from affecting the next.
        LocalCacheManager::Clear();
        Data().FinishedFlags = c.firstPlay ? TutorialFlag::FirstPlay : TutorialFlag::None;
        // A negative value puts the end in the past: -5 stores 11:59:55.
        Data().kitchenRefreshTime = (UtcNow() + TimeSpan::FromSeconds(c.secondsLeft)).ToBinary();
        Data().coin = c.coin;
        Data().cornSeed = c.cornSeed;
        // With materials, stock and tanks all empty, the coins alone decide whether something is
        // owned.
        Data().Material.clear();
        Data().ShopStock.clear();
        Data().StorageTanks.clear();
        Open(GameScenes::Main);
        rt.StepFrames(3);
        EXPECT_EQ(AdShown(), c.adShown);
        EXPECT_EQ(OfferOpen(), c.offerOpens);
        EXPECT_EQ(Kitchen().IsShowAd(), c.adShown);
    }
}

TEST_F(KitchenTest, WithNothingOwnedWhileWaitingTheCountdownStopsAtItsNextStepWithBothShown) {
    PastTheTutorial();
    Data().kitchenRefreshTime = (UtcNow() + TimeSpan::FromSeconds(125)).ToBinary();
    Open(GameScenes::Main);
    EXPECT_TRUE(AdShown());
    EXPECT_TRUE(RestShown());  // the first step's look stays
    // The text stands at 124 seconds, one below the stored 125: 2 × 60 + 4.
    EXPECT_EQ(RestText(), "02:04");
    // A countdown still running would have dropped by about three seconds here, so the unchanged
    // text shows that it has stopped.
    rt.StepSeconds(3.f);
    EXPECT_EQ(RestText(), "02:04");
}

TEST_F(KitchenTest, OnANewGamesFirstOpeningTheButtonHidesAndComesBackASecondLater) {
    Open(GameScenes::Main);  // the wait long over, the tutorial unfinished, one material owned
    EXPECT_FALSE(AdShown());
    rt.StepSeconds(1.1f);
    EXPECT_TRUE(AdShown());
    EXPECT_FALSE(RestShown());
}

TEST_F(KitchenTest, ACoinRewardPays100StartsTheWaitAndPicksTheAnimationByTheTime) {
    PastTheTutorial();
    WaitOver(10);
    Data().coin = 30;
    Open(GameScenes::Main);
    ASSERT_TRUE(AdShown());
    EXPECT_FALSE(View().IsLively());
    Press("AdButton");
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::WatchMovieCoin));
    Press("OkButton");
    ASSERT_TRUE(video.Playing());
    // The test ends the video itself; the screen that hands over the reward is expected only after
    // this success.
    video.Succeed();
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::WatchMovieCoinGet));
    Press("CloseButton");
    rt.StepSeconds(0.4f);

    const GameData saved = Reloaded();
    // The 30 coins owned before plus the reward of 100.
    EXPECT_EQ(saved.coin, 130);
    // The new wait is 300 seconds from the reward; the tolerance allows for the little time taken
    // by closing the dialog.
    EXPECT_NEAR((DateTime::FromBinary(saved.kitchenRefreshTime) - UtcNow()).TotalSeconds(), 300.0, 0.5);
    EXPECT_FALSE(AdShown());
    EXPECT_TRUE(RestShown());
    EXPECT_EQ(RestText(), "05:00");
    EXPECT_FALSE(Kitchen().IsShowAd());
    // The last digit of the stored time is not fixed by this test, so the animation is compared
    // with the rule's own answer instead of a constant.
    EXPECT_EQ(View().IsLively(), Kitchen().IsLivelyTime(saved.kitchenRefreshTime));
    rt.StepSeconds(2.f);
    // Two seconds off 300 leaves 298, which is 4 × 60 + 58.
    EXPECT_EQ(RestText(), "04:58");
}

TEST(KitchenRules, ARewardTimeWhoseLastDigitIsBelowTheLivelyRateMakesTheKitchenLively) {
    engine::TestRuntime rt;
    auto& kitchen = engine::GameObject::Create("Kitchen").AddComponent<KitchenManager>();
    // The base number ends in zeros, so the added digit becomes the last one: a time ending in 6
    // is lively and one ending in 7 is not, seven digits out of ten.
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_EQ(kitchen.IsLivelyTime(637000000000000000LL + digit), digit < 7) << digit;
}

TEST(KitchenRules, TheWaitShowsMinutesAndSecondsWithoutACapOnTheMinutes) {
    engine::TestRuntime rt;
    auto& kitchen = engine::GameObject::Create("Kitchen").AddComponent<KitchenManager>();
    auto& text = engine::GameObject::Create("Time").AddComponent<engine::ui::Text>();
    // No scene is built here, so the text that SetTime writes to has to be wired by hand.
    kitchen.remainTimeText = &text;
    // 6000 seconds make 100 whole minutes, which shows that the minutes do not wrap into hours,
    // and 299 is 4 × 60 + 59. A negative rest is shown as zero.
    const std::pair<int, const char*> cases[] = {{6000, "100:00"}, {299, "04:59"}, {61, "01:01"}, {0, "00:00"}, {-7, "00:00"}};
    for (auto [seconds, shown] : cases) {
        kitchen.SetTime(seconds);
        EXPECT_EQ(text.text(), shown) << seconds;
    }
}

// Runs a KitchenView with nothing but the brother's transform attached, and turns his walk into a
// list of changes that can be compared with a timetable.
class PinkWalk : public ::testing::Test {
protected:
    // One switch to a new move: its index, the seconds since Walk began, and where he stands and
    // faces once the switch has been made.
    struct Change {
        int moveIndex;
        float at, x;
        bool facesRight;
    };
    void SetUp() override {
        auto& root = engine::GameObject::Create("Kitchen");
        view = &root.AddComponent<KitchenView>();
        pink = &engine::GameObject::Create("Pink", &root.transform()).transform();
        pink->SetLocalPosition({0.f, 0.726f, 0.f});
        view->pinkTransform = pink;
        // One frame passes before a test chooses the animation, so the view does not begin its
        // life in the middle of a measured walk.
        rt.StepFrame();
    }
    // Each change of move over `seconds`, frame by frame.
    std::vector<Change> Walk(float seconds) {
        std::vector<Change> changes;
        // The move already under way is the starting point and is not recorded; only later
        // switches are.
        int last = view->moveIndex;
        for (float t = 0.f; t < seconds; t += kFrame) {
            rt.StepFrame(kFrame);
            // Walking may change only x, so the height given in SetUp has to hold in every frame.
            EXPECT_NEAR(pink->localPosition().y, 0.726f, 1e-4f);
            if (view->moveIndex == last) continue;
            last = view->moveIndex;
            // The time is the loop's value before this frame is added, so it can lie one frame
            // early, well within the tolerance used in Expect. A half turn about y means facing
            // right.
            changes.push_back({last, t, pink->localPosition().x, pink->localRotation() == engine::Quaternion::Euler(0.f, 180.f, 0.f)});
        }
        return changes;
    }
    void Expect(const std::vector<Change>& changes, const std::vector<Change>& expected) {
        // Stops here on a length mismatch, so the loop below never indexes past the shorter list.
        ASSERT_EQ(changes.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(changes[i].moveIndex, expected[i].moveIndex);
            EXPECT_NEAR(changes[i].at, expected[i].at, 0.1f);
            // At 0.8 units a second one frame covers about 0.013 units, so this allows roughly a
            // frame and a half of overshoot.
            EXPECT_NEAR(changes[i].x, expected[i].x, 0.02f);
            EXPECT_EQ(changes[i].facesRight, expected[i].facesRight);
        }
    }
    static constexpr float kFrame = 1.f / 60.f;
    engine::TestRuntime rt;
    KitchenView* view = nullptr;
    engine::Transform* pink = nullptr;
};

// 0.8 units a second: an end is 3.28 units from the middle, 4.1 s; each stay 3 s.
TEST_F(PinkWalk, NormallyHeWalksRightToTheMiddleStaysLeftToTheMiddleAndStaysOverAndOver) {
    view->SetNormalAnimation();
    EXPECT_TRUE(pink->localRotation() == engine::Quaternion::Euler(0.f, 180.f, 0.f));  // off to the right
    // 23 seconds hold one full round, four legs of 4.1 and two stays of 3, or 22.4 in all, and end
    // before the next switch at 26.5. The facing is that of the move just begun, so at the right
    // end he already looks left.
    Expect(Walk(23.f), {{1, 4.1f, 3.28f, false},
                        {2, 8.2f, 0.f, false},
                        {3, 11.2f, 0.f, false},
                        {4, 15.3f, -3.28f, true},
                        {5, 19.4f, 0.f, true},
                        {0, 22.4f, 0.f, true}});
}

TEST_F(PinkWalk, LivelyHeRunsBetweenTheEndsWithoutAStop) {
    view->SetLivelyAnimation();
    EXPECT_TRUE(view->IsLively());
    // The first leg covers half the width in 4.1 seconds; the next runs from end to end, 6.56
    // units in 8.2 seconds, and finishes at 12.3. The following switch would come at 20.5, after
    // the 17 seconds watched.
    Expect(Walk(17.f), {{1, 4.1f, 3.28f, false}, {0, 12.3f, -3.28f, true}});
}

}  // namespace
}  // namespace popshop
