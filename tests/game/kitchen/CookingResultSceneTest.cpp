// The cooking result as the player meets it: the materials spent for every grade, the pending
// batch by grade, the buttons 1.25 s later, the video upgrade, one more batch at once, the
// confirmation that places the batch and counts towards an interstitial, and a bulk-order item.
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "kitchen/CookingResult.h"
#include "market/Market.h"
#include "services/CryptoPrefs.h"
#include "tests/game/kitchen/CookingRoadSupport.h"

namespace popshop {
namespace {

// Opens the result scene directly over a screen, with the cache filled as the pan game would leave
// it. The two callbacks only count, so a test can see whether the kernels were hidden or a replay
// was asked for.
class CookingResultScene : public testing::CookingRoadFixture {
protected:
    void SetUp() override {
        CookingRoadFixture::SetUp();
        // The confirmation count is kept in the preferences, outside the game data, so it has to
        // be cleared separately.
        CryptoPrefs::DeleteKey(CookingResult::CookSuccessKey);
        Data().cornSeed = 20;
        Data().Material = {{2, 5}};
        // Without tanks the shop shelf is the only room for a batch, which the room checks count
        // on.
        Data().StorageTanks = {};
    }
    // The result of a play with the gold pan (grade 5) over `screen` (the kitchen, unless its own
    // first play would get in the way).
    CookingResult* OpenResult(CornResult grade, ProductViewType type = ProductViewType::Default,
                              GameScenes screen = GameScenes::Main) {
        Open(screen);
        // One batch gives 10 units and takes 5 corn and 1 of material 2.
        recipe_ = testing::Recipe(1, 1, 10, 5, 2, 0);
        Cache(recipe_, type);
        auto rarity = std::make_shared<RarityData>();
        rarity->id = 5;
        LocalCacheManager::Save<PopcornGameManager::ResultData>(
            PopcornGameManager::CookingResultDataTag, {rarity, grade, [this] { ++hidden_; }});
        LocalCacheManager::Save<std::function<void()>>(PopcornGameManager::RestartCallbackTag, [this] { ++restarts_; });
        // The cache has to be complete by now, since the result scene reads it and spends the
        // materials as it opens.
        Additive(GameScenes::CookingResults);
        return Find<CookingResult>();
    }
    bool ButtonShown(const engine::Handle<engine::ui::Button>& button) { return button->gameObject().activeSelf(); }
    // A Good batch with materials for it, confirmed once its buttons show.
    void ConfirmGood() {
        // Refilled on every call, so a test can confirm many batches in a row without running out.
        Data().cornSeed = 20;
        Data().Material = {{2, 5}};
        CookingResult* result = OpenResult(CornResult::Good);
        ASSERT_NE(result, nullptr);
        // Just past the 1.25 s after which the buttons appear.
        rt.StepSeconds(1.3f);
        result->okButton->Press();
        rt.StepFrames(3);
    }
    bool Paused() { return Market::Instance().IsPause.Value(); }

    std::shared_ptr<ProductData> recipe_;
    // The fixture does not reset these between openings; a test that opens several results sets
    // them back itself.
    int hidden_ = 0, restarts_ = 0;
};

TEST_F(CookingResultScene, EachGradeSpendsTheMaterialsAndKeepsItsPendingBatch) {
    // `perfect`, `ok` and `discard` are the buttons expected after the delay. A perfect batch
    // needs no upgrade, and a failed one can be upgraded or discarded but not confirmed.
    struct Case { CornResult grade; int stock; ProductRarity rarity; bool perfect, ok, discard; };
    for (auto [grade, stock, rarity, perfect, ok, discard] :
         {Case{CornResult::Perfect, 10, ProductRarity::Gold, false, true, false},
          {CornResult::Good, 10, ProductRarity::Normal, true, true, false},
          {CornResult::Failure, 0, ProductRarity::Normal, true, false, true}}) {
        Data().cornSeed = 20;
        Data().Material = {{2, 5}};
        CookingResult* result = OpenResult(grade);
        ASSERT_NE(result, nullptr);
        // Read right after opening, before any button: the materials are already spent (20 - 5
        // corn, 5 - 1 material) and the pending batch is saved, so leaving the screen cannot give
        // them back.
        const GameData saved = Reloaded();
        EXPECT_EQ(saved.cornSeed, 15) << ToString(grade);
        EXPECT_EQ(saved.Material[0].Amount, 4);
        EXPECT_EQ(saved.WaitAddStock.FlavorId, 1);
        EXPECT_EQ(saved.WaitAddStock.Stock, stock) << ToString(grade);
        // Only a perfect batch takes the pan's grade, 5 for Gold; a good one stays Normal.
        EXPECT_EQ(saved.WaitAddStock.Rarity, rarity) << ToString(grade);
        EXPECT_TRUE(Paused());
        EXPECT_FALSE(ButtonShown(result->okButton));
        rt.StepSeconds(1.3f);
        EXPECT_EQ(ButtonShown(result->perfectButton), perfect) << ToString(grade);
        EXPECT_EQ(ButtonShown(result->okButton), ok) << ToString(grade);
        EXPECT_EQ(ButtonShown(result->destructionButton), discard) << ToString(grade);
        EXPECT_TRUE(ButtonShown(result->makeOneButton)) << ToString(grade);
        EXPECT_EQ(Shown(result->smokeEffect), grade == CornResult::Failure);
        EXPECT_EQ(hidden_, grade == CornResult::Failure ? 0 : 1) << "the kernels go for a batch";
        // Set back because the counter would otherwise carry over into the next grade.
        hidden_ = 0;
    }
}

TEST_F(CookingResultScene, AFailureUpgradedByVideoBecomesAPerfectBatchAtThePansGrade) {
    // Opening the result spends 5 corn and 1 material, which leaves exactly one more batch.
    Data().cornSeed = 10;  // one more batch after this one
    Data().Material = {{2, 2}};
    CookingResult* result = OpenResult(CornResult::Failure);
    ASSERT_NE(result, nullptr);
    rt.StepSeconds(1.3f);
    result->perfectButton->Press();
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::WatchMovieCoin));
    Press("OkButton");
    rt.StepFrames(2);
    ASSERT_TRUE(video.Playing());
    video.Succeed();
    // The upgrade arrives with the video's success; from here the pending batch changes from 0
    // units to 10 at the pan's grade.
    rt.StepFrames(2);
    EXPECT_EQ(result->Result().Value(), CornResult::Perfect);
    EXPECT_EQ(Reloaded().WaitAddStock.Stock, 10);
    EXPECT_EQ(Reloaded().WaitAddStock.Rarity, ProductRarity::Gold);
    // The upgrade hides the buttons again and runs the delay a second time before offering the new
    // set.
    EXPECT_FALSE(ButtonShown(result->destructionButton));
    EXPECT_FALSE(ButtonShown(result->okButton));
    rt.StepSeconds(1.3f);
    EXPECT_TRUE(ButtonShown(result->okButton));
    EXPECT_FALSE(ButtonShown(result->perfectButton));
    EXPECT_TRUE(ButtonShown(result->makeOneButton));  // 20 units of room checked: the shelf holds them
}

TEST_F(CookingResultScene, MakeOneNeedsMaterialsAndRoomForThePendingBatchToo) {
    struct Case { const char* what; int shelf; int corn; CornResult grade; bool want; };
    // The shelf holds 20. A good batch still pending counts with the next one, so 10 + 10 + 10
    // does not fit, while after a failure 10 + 10 does. Exactly 5 corn is enough, and 4 is not.
    for (const auto& [what, shelf, corn, grade, want] :
         {Case{"room for two batches", 0, 5, CornResult::Good, true},
          {"room for one batch only", 10, 5, CornResult::Good, false},
          {"a failure needs room for one", 10, 5, CornResult::Failure, true},
          {"no corn", 0, 4, CornResult::Good, false}}) {
        Data().ShopStock.assign(static_cast<std::size_t>(shelf), ProductStockData{3, ProductRarity::Normal, 0});
        Data().cornSeed = corn;
        Data().Material = {{2, 1}};
        EXPECT_EQ(CookingResult::CheckMakeOne(grade, *testing::Recipe(1, 1, 10, 5, 2, 0)), want) << what;
    }
}

TEST_F(CookingResultScene, OneMoreAfterAFailurePlacesNothingAndRestartsAtOnce) {
    CookingResult* result = OpenResult(CornResult::Failure);
    ASSERT_NE(result, nullptr);
    rt.StepSeconds(1.3f);
    ASSERT_TRUE(ButtonShown(result->makeOneButton));
    // Stands for both confirming and replaying: the screen closes, the market runs again and the
    // restart callback is called, without a trip through the kitchen.
    result->makeOneButton->Press();
    rt.StepFrames(3);
    EXPECT_EQ(restarts_, 1);
    EXPECT_FALSE(Loaded(GameScenes::CookingResults));
    EXPECT_TRUE(Data().ShopStock.empty());
    EXPECT_FALSE(Paused());
    // A failed batch does not count towards the interstitial.
    EXPECT_EQ(CryptoPrefs::GetInt(CookingResult::CookSuccessKey, 0), 0);
}

TEST_F(CookingResultScene, OkPlacesTheBatchAndEverySecondConfirmationAsksForAnInterstitial) {
    struct Case { int before, after; };
    // The counter goes from 0 to 1 and from 1 back to 0, so the second confirmation is the one
    // that asks for the advertisement.
    for (auto [before, after] : {Case{0, 1}, {1, 0}, {0, 1}}) {
        CryptoPrefs::SetInt(CookingResult::CookSuccessKey, before);
        // Emptied so that the 10 units found afterwards are those of this batch.
        Data().ShopStock.clear();
        ConfirmGood();
        EXPECT_EQ(CryptoPrefs::GetInt(CookingResult::CookSuccessKey, 0), after) << before;
        EXPECT_FALSE(Loaded(GameScenes::CookingResults));
        EXPECT_FALSE(Paused());
        const GameData saved = Reloaded();
        EXPECT_EQ(saved.ShopStock.size(), 10u);
        EXPECT_EQ(saved.WaitAddStock.Stock, 0);
        EXPECT_FALSE(saved.vipCustomerFirstOpen) << "10 units in all: no VIP window";
    }
}

TEST_F(CookingResultScene, AVipWindowMayOpenOnlyFromThirtyUnitsInStock) {
    struct Case { int shelfBefore; bool mayOpen; };
    // The tank's 10 and the new batch's 10 count too: 9 + 10 + 10 = 29 stays below the limit, and
    // 10 + 10 + 10 = 30 reaches it.
    for (auto [shelfBefore, mayOpen] : {Case{9, false}, {10, true}}) {
        int opened = 0;
        for (int trial = 0; trial < 30; ++trial) {
            // Fixed seeds, 100 to 129, give the same draws on each run, so the counts below are
            // repeatable.
            engine::Random::InitState(100 + trial);
            Data().ShopStock.assign(static_cast<std::size_t>(shelfBefore), ProductStockData{3, ProductRarity::Normal, 0});
            StorageTank tank;
            tank.Capacity = Const::TankCapacity;
            tank.FlavorId = 3;
            tank.AddStock(ProductRarity::Normal, 10);
            Data().StorageTanks = {tank};
            // Cleared before each trial, so a window found afterwards was opened by this
            // confirmation.
            Data().vipCustomerFirstOpen = false;
            ConfirmGood();
            if (!Reloaded().vipCustomerFirstOpen) continue;
            ++opened;
            const auto end = engine::DateTime::FromBinary(Reloaded().vipCustomerLimitTime);
            // The window lasts a minute from its opening; one second of tolerance covers the time
            // the test itself takes.
            EXPECT_NEAR((end - UtcNow()).TotalSeconds(), 60.0, 1.0);
        }
        EXPECT_EQ(opened > 0, mayOpen) << shelfBefore << " on the shelf: " << opened << " of 30";
        // One in five means about 6 of 30 trials; the loose bound only rules out a window that
        // opens far too often.
        EXPECT_LT(opened, 20) << "about one in five";
    }
}

TEST_F(CookingResultScene, ABulkOrderItemRecordsItsGradeAndAFailureNothing) {
    // Back in the kitchen an item's road reopens the bulk-order dialog; an empty stand-in here
    // until the dialog has its own scene.
    const bool standIn = !engine::SceneManager::IsSceneRegistered(ToString(GameScenes::BulkOrder));
    if (standIn) engine::SceneManager::RegisterScene(ToString(GameScenes::BulkOrder), [](engine::Scene&) {});
    LocalCacheManager::Save<int>(CookingResult::BulkOrderMaterialNumberTag, 2);
    // Item 2 already has a Normal record, so the new grade must replace it in place and leave item
    // 1 and the list's length alone.
    Data().CompletedProductList = {{1, ProductRarity::Normal}, {2, ProductRarity::Normal}};
    CookingResult* result = OpenResult(CornResult::Perfect, ProductViewType::BulkOrder);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(Shown(result->coinView));
    EXPECT_EQ(result->rarityText->text(), "Perfect for the bulk order!");
    // A bulk-order item does not go to the shelf: the market keeps running, no batch is pending
    // and no further batch is offered.
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Reloaded().CompletedProductList,
              (std::vector<BulkOrderResultData>{{1, ProductRarity::Normal}, {2, ProductRarity::Gold}}));
    EXPECT_EQ(Reloaded().WaitAddStock.Stock, 0);
    rt.StepSeconds(1.3f);
    EXPECT_FALSE(ButtonShown(result->makeOneButton));
    result->okButton->Press();
    rt.StepFrames(3);
    EXPECT_FALSE(Loaded(GameScenes::CookingResults));

    LocalCacheManager::Save<int>(CookingResult::BulkOrderMaterialNumberTag, 3);
    OpenResult(CornResult::Failure, ProductViewType::BulkOrder);
    EXPECT_EQ(Reloaded().CompletedProductList.size(), 2u);
    // Two items were cooked from the 5 units, one perfect and one failed, at 1 unit each.
    EXPECT_EQ(Reloaded().Material[0].Amount, 3) << "a failed item's materials are spent all the same";
    // Removes just the scene this test registered, so later tests find the registry as it was.
    if (standIn) engine::SceneManager::UnregisterScene(ToString(GameScenes::BulkOrder));
}

TEST_F(CookingResultScene, DuringTheFirstPlayOnlyOkShowsAndAFailureIsCookedAgain) {
    Data().FinishedFlags = TutorialFlag::None;
    CookingResult* result = OpenResult(CornResult::Good, ProductViewType::Default, GameScenes::Title);
    ASSERT_NE(result, nullptr);
    rt.StepSeconds(1.3f);
    EXPECT_TRUE(ButtonShown(result->okButton));
    EXPECT_FALSE(ButtonShown(result->perfectButton));
    EXPECT_FALSE(ButtonShown(result->makeOneButton));
    result->okButton->Press();
    // Read without stepping a frame: the batch is placed and saved by the press itself, before the
    // change to the kitchen.
    EXPECT_EQ(Reloaded().ShopStock.size(), 10u);
    // Confirmations during the first play are left out of the interstitial count.
    EXPECT_EQ(CryptoPrefs::GetInt(CookingResult::CookSuccessKey, 0), 0);
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::Main));

    OpenResult(CornResult::Failure, ProductViewType::Default, GameScenes::Title);
    // A first-play failure opens a conversation by itself after the delay, with no button to
    // press; finishing it restarts the cooking.
    rt.StepSeconds(1.4f);
    ASSERT_TRUE(Loaded(GameScenes::Conversation));
    FinishConversation();
    EXPECT_EQ(restarts_, 1);
    EXPECT_FALSE(Loaded(GameScenes::CookingResults));
}

}  // namespace
}  // namespace popshop
