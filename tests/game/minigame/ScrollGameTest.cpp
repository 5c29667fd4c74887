// The mini-game as the player meets it: the stage list's chain of unlocks, the daily allowance
// (one free play, more by video, cleared at the first local midnight after the last play in any
// time zone), the run's start, jump, pickups, obstacles and timer under the test clock, the
// result's best score, running total and rewards, and the locked mini-game's notice.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ScriptLocalization.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigame/DebugGame.h"
#include "minigame/GameManager.h"
#include "minigame/HeaderView.h"
#include "minigame/Player.h"
#include "minigame/ResultManager.h"
#include "minigame/ScrollGameLockDialog.h"
#include "minigame/ScrollGameWatchVideoDialog.h"
#include "minigame/StageItem.h"
#include "minigame/StageManager.h"
#include "minigame/StageSelectView.h"
#include "shop/ShopData.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using Place = std::shared_ptr<ScrollGamePlaceData>;
using Stage = std::shared_ptr<ScrollGameStageData>;

// The values follow the field order of the row. An itemId or recipeId of 0 leaves that reward out,
// and the place is the one the scene plays.
Place PlaceRow(int id, int needScore, int itemId, int recipeId) {
    return std::make_shared<ScrollGamePlaceData>(ScrollGamePlaceData{id, GameManager::PlaceId, needScore, itemId, recipeId, 0});
}
// The default template name is the one the fixture registers, so a started stage is built from
// testLayout.
Stage StageRow(int id, int difficulty, int needScore, std::string templates = "Test") {
    return std::make_shared<ScrollGameStageData>(
        ScrollGameStageData{id, GameManager::PlaceId, difficulty, needScore, std::move(templates), ""});
}

// A stage the tests lay out themselves: pickups and obstacles at given distances on the ground.
struct Piece {
    // Measured along the ground from the root of the stage, which is where the run begins.
    float x;
    StageItem::Type type;
};
// Held at namespace scope because the template is registered as a plain function that receives
// nothing but the root object. A test fills it before it starts a run, and SetUp empties it so
// that no layout carries over.
std::vector<Piece> testLayout;

void BuildTestStage(engine::GameObject& root) {
    for (const Piece& piece : testLayout) {
        auto& object = engine::GameObject::Create("Piece", &root.transform());
        // With the box below, an obstacle covers heights 0 to 0.8 and a pickup 0.6 to 1.4; both
        // reach 0.3 to either side of x.
        object.transform().SetLocalPosition({piece.x, piece.type == StageItem::Type::Item1 ? 0.6f : 0.f, 0.f});
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.6f, 0.8f});
        // Half the box height, so the box stands on the object's position instead of being centred
        // on it.
        box.SetOffset({0.f, 0.4f});
        // A trigger reports the overlap without stopping the runner, who has to be able to pass
        // through.
        box.SetIsTrigger(true);
        auto& item = object.AddComponent<StageItem>();
        item.itemType = piece.type;
        item.point = 10;
    }
}

// Scene tests of the mini-game. A test sets up rows, saved data and clock first and then opens the
// scene, since the list of stages is worked out on opening; after a later change to the data the
// scene has to be opened again.
class ScrollGame : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::ObjectTemplates::Register(ScrollGameStageData::StagePrefabFolder + "Test", BuildTestStage);
        testLayout.clear();
        // Noon keeps the frames of an ordinary test well away from midnight, where the daily count
        // would be cleared.
        SetUtcNow(engine::DateTime(2027, 1, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        Data().ViewedShopLevel = 8;
        // The ScrollGame flag marks the explanation as seen, so its popup does not cover the stage
        // list. The test of the first visit takes the flag away again.
        Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::ScrollGame;
        // The first row pays one unit of material 20 per 100 points of a run; the second unlocks
        // recipe 19 once the place's running total reaches 300.
        UsePlaces({PlaceRow(1, 100, 20, 0), PlaceRow(2, 300, 0, 19)});
        // Scoring 300 on stage 1 opens stage 2, and 400 on stage 2 opens stage 3.
        UseStages({StageRow(1, 1, 300), StageRow(2, 2, 400), StageRow(3, 3, 500)});
    }
    void TearDown() override {
        // The registry is shared between tests, so the template is removed before the base class
        // tears down.
        engine::ObjectTemplates::Unregister(ScrollGameStageData::StagePrefabFolder + "Test");
        GameFixture::TearDown();
    }
    // Replaces the cached rows of the sheet, so nothing is read from disk. Call it before Open.
    void UsePlaces(std::vector<Place> rows) {
        SpreadsheetDataManager::Instance().CacheRows(Const::ScrollGamePlaceDataSheet, std::move(rows));
    }
    void UseStages(std::vector<Stage> rows) {
        SpreadsheetDataManager::Instance().CacheRows(Const::ScrollGameStageDataSheet, std::move(rows));
    }
    // Looked up on every call, because opening the scene again creates a new manager. A reference
    // kept across Open would point at the old one. The scene must be open, as the result is
    // dereferenced unchecked.
    GameManager& Game() { return *engine::Object::FindObjectOfType<GameManager>(); }
    Player& Runner() { return *Game().player.get(); }
    // The index must be below the number of buttons, which is three even when there are more
    // stages.
    StageSelectItemView& Button(int i) { return *Game().stageSelectView.get()->ItemViewList()[static_cast<std::size_t>(i)].get(); }
    ScrollGameWatchVideoDialog* VideoDialog() { return engine::Object::FindObjectOfType<ScrollGameWatchVideoDialog>(); }
    HeaderView& Header() { return *Game().headerView.get(); }
    std::string TimeText() { return Header().timeText.get()->text(); }
    bool CountDownShown() { return Header().countDownAnimator.get()->gameObject().activeInHierarchy(); }
    std::string CountDownText() { return Header().countDownText.get()->text(); }
    // Measured from basePos, so 0 is the ground.
    float Height() { return Runner().transform().localPosition().y - Runner().basePos.y; }
    // The key is down for one frame and up for the next, so a second call counts as a new press
    // and not as a key still held.
    void Space() {
        input.KeyDown(engine::KeyCode::Space);
        rt.StepFrame();
        input.KeyUp(engine::KeyCode::Space);
        rt.StepFrame();
    }
    void ClickStage(int i) {
        // The press may load a dialog scene or build a stage, so a few frames pass before the
        // result is looked at.
        Button(i).button.get()->Press();
        rt.StepFrames(3);
    }
    // The scene open, the first stage started (free) and the run begun with a tap.
    void StartRun() {
        Open(GameScenes::MiniGame);
        ClickStage(0);
        Space();
    }
    // Returns -1 when there is no entry at all, which keeps that apart from an entry with amount
    // 0.
    int MaterialAmount(int id) {
        for (const auto& m : Data().Material)
            if (m.Id == id) return m.Amount;
        return -1;
    }
};

// ---- the stage list ----

TEST_F(ScrollGame, StagesOpenInAChainWhenTheBestOnTheStageBeforeReachesItsTarget) {
    // A button looks just at the stage before it. With 299 and 999 the second stage is shut, one
    // point short of 300, while the third is open although the second is not.
    struct Case { int best1, best2; bool open2, open3; };
    for (auto [best1, best2, open2, open3] : {Case{0, 0, false, false}, {299, 999, false, true}, {300, 0, true, false},
                                              {300, 400, true, true}, {5000, 399, true, false}}) {
        // An entry is a stage id followed by its best score.
        Data().ScrollGameStageScoreList = {{1, best1}, {2, best2}};
        Open(GameScenes::MiniGame);
        EXPECT_TRUE(Button(0).button.get()->interactable()) << best1 << "/" << best2;
        EXPECT_FALSE(Button(0).lockObject.get()->activeSelf());
        EXPECT_EQ(Button(1).button.get()->interactable(), open2) << best1 << "/" << best2;
        EXPECT_EQ(Button(1).lockObject.get()->activeSelf(), !open2);
        EXPECT_EQ(Button(2).button.get()->interactable(), open3) << best1 << "/" << best2;
        // The best score is shown on a locked stage as well.
        EXPECT_EQ(Button(1).stageHiScore.get()->text(), Translate("UI/HiScore") + std::to_string(best2));
    }
}

TEST_F(ScrollGame, LockTextsNameTheStageBeforeAndAreEmptyAfterAHardStage) {
    // The difficulties run 1, 3, 2. The second button's text is chosen by the stage before it, of
    // difficulty 1 with target 300. The third follows the stage of difficulty 3, for which there
    // is no text.
    UseStages({StageRow(1, 1, 300), StageRow(2, 3, 400), StageRow(3, 2, 500)});
    Open(GameScenes::MiniGame);
    EXPECT_EQ(Button(1).lockText.get()->text(), FormatTerm("UI/ScrollGameStageLockNormal", 300));
    EXPECT_EQ(Button(2).lockText.get()->text(), "");
}

TEST_F(ScrollGame, MoreStagesThanButtonsLeavesTheExtraOutAndTheRecipePanelHidesAtItsTarget) {
    UseStages({StageRow(1, 1, 1), StageRow(2, 2, 1), StageRow(3, 3, 1), StageRow(4, 1, 1)});
    // One point below the recipe's target of 300, so the panel still shows; at exactly 300 it is
    // hidden.
    Data().ScrollGamePlaceScoreList = {{1, 299}};
    Open(GameScenes::MiniGame);
    // The manager keeps all four stages. The view fills its three buttons and leaves the fourth
    // stage without one.
    EXPECT_EQ(Game().StageList().size(), 4u);
    EXPECT_EQ(Game().stageSelectView.get()->ItemViewList().size(), 3u);
    EXPECT_TRUE(Game().stageSelectView.get()->recipeObject.get()->activeSelf());
    Data().ScrollGamePlaceScoreList = {{1, 300}};
    Open(GameScenes::MiniGame);
    EXPECT_FALSE(Game().stageSelectView.get()->recipeObject.get()->activeSelf());
}

TEST_F(ScrollGame, TheFirstVisitExplainsTheGameOnceAndTheDebugButtonsAreGone) {
    // Overwrites the flags from SetUp, so ScrollGame is missing and this counts as a first visit.
    Data().FinishedFlags = TutorialFlag::FirstPlay;
    Open(GameScenes::MiniGame);
    EXPECT_TRUE(Game().tutorialPopupObject.get()->activeSelf());
    // Read from the save: the flag is stored as the popup appears, so leaving the game straight
    // away does not bring the explanation back.
    EXPECT_TRUE(HasFlag(Reloaded().FinishedFlags, TutorialFlag::ScrollGame));
    Open(GameScenes::MiniGame);
    EXPECT_FALSE(Game().tutorialPopupObject.get()->activeSelf());
    auto* debug = engine::Object::FindObjectOfType<DebugGame>();
    ASSERT_NE(debug, nullptr);
    // The component is still in the scene, but its handles to the three buttons read null.
    for (const auto* button : {&debug->resetScoreButton, &debug->resetPlayCountButton, &debug->allHiScoreButton})
        EXPECT_EQ(button->get(), nullptr);
}

// ---- the daily allowance ----

TEST_F(ScrollGame, TheFirstPlayOfTheDayIsFreeAndLaterOnesNeedAWatchedVideo) {
    Open(GameScenes::MiniGame);
    // The clock moves with the frames stepped by the click, so the stored start time is checked to
    // lie between this moment and the present one.
    const int64_t before = UtcNow().Ticks();
    ClickStage(0);
    EXPECT_EQ(Game().menuState.Value(), MenuState::Game);
    EXPECT_EQ(Data().ScrollGameTodayPlayCount, 1);
    const engine::DateTime started = engine::DateTime::FromBinary(Data().ScrollGameLastPlayTime);
    EXPECT_GE(started.Ticks(), before);
    EXPECT_LE(started.Ticks(), UtcNow().Ticks());

    Open(GameScenes::MiniGame);
    ClickStage(0);
    // Clicking does not start the stage here. The list stays in front until a video has been
    // watched to the end.
    EXPECT_EQ(Game().menuState.Value(), MenuState::StageSelect);
    ASSERT_NE(VideoDialog(), nullptr);
    EXPECT_TRUE(VideoDialog()->watchMovieObject.get()->activeSelf());
    // Four plays a day less the one already made leave 3.
    EXPECT_EQ(VideoDialog()->playCountText.get()->text(), FormatTerm("System/LeftCount", "3"));
    VideoDialog()->movieButton.get()->Press();
    ASSERT_TRUE(video.Playing());
    EXPECT_EQ(video.placements.back(), "MiniGameReward");
    video.Fail();  // a failed video pays nothing
    rt.StepFrames(3);
    EXPECT_EQ(Data().ScrollGameTodayPlayCount, 1);
    EXPECT_EQ(Game().menuState.Value(), MenuState::StageSelect);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieFailure));

    // Opened afresh because the failure notice is still loaded on top.
    Open(GameScenes::MiniGame);
    ClickStage(0);
    VideoDialog()->movieButton.get()->Press();
    video.Succeed();
    rt.StepFrames(3);
    // Success does three things together: it counts the play, starts the stage that was clicked,
    // and closes the offer.
    EXPECT_EQ(Data().ScrollGameTodayPlayCount, 2);
    EXPECT_EQ(Game().menuState.Value(), MenuState::Game);
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieMiniGame));
}

TEST_F(ScrollGame, AfterFourPlaysTheOfferShowsOnlyTheWaitUntilMidnight) {
    // Half a second before 21:30, the wait is 2:30:00.5. The text shows whole seconds, so it reads
    // 2, 30, 0 as long as the frames add no more than that half second.
    SetUtcNow(engine::DateTime(2027, 1, 5, 21, 29, 59, 500, engine::DateTimeKind::Utc));  // the frames add a little
    Data().ScrollGameTodayPlayCount = 4;
    Data().ScrollGameLastPlayTime = UtcNow().ToBinary();
    Open(GameScenes::MiniGame);
    ClickStage(0);
    ASSERT_NE(VideoDialog(), nullptr);
    EXPECT_FALSE(VideoDialog()->watchMovieObject.get()->activeSelf());
    EXPECT_TRUE(VideoDialog()->waitObject.get()->activeSelf());
    EXPECT_EQ(VideoDialog()->timeLimitText.get()->text(), FormatTerm("UI/MissionDailyTimeLimit", 2, 30, 0));
    VideoDialog()->closeButton2.get()->Press();
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieMiniGame));
    // Remove returns false when nothing is stored under the tag. Closing must take the callback
    // out of the cache, or a later dialog could find a stale one.
    EXPECT_FALSE(LocalCacheManager::Remove(ScrollGameWatchVideoDialog::CloseCallbackTag));
    EXPECT_EQ(Data().ScrollGameTodayPlayCount, 4);
}

TEST_F(ScrollGame, TheCountClearsAtTheFirstLocalMidnightAfterTheLastPlayInAnyTimeZone) {
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        // Restores the former time zone at the end of each pass, even when a check fails.
        testing::ScopedTimeZone local(zone);
        // In Tokyo 23:59 on the 5th is 14:59 UTC, and one second past the local midnight is
        // 15:00:01 UTC on the same 5th. Comparing UTC dates would keep the count at 4 there, so
        // the case fails unless local days are used.
        const engine::DateTime lastPlay = engine::DateTime(2027, 1, 5, 23, 59, 0, 0, engine::DateTimeKind::Local).ToUniversalTime();
        struct Case { engine::DateTime localNow; int count; };
        for (auto [localNow, count] : {Case{engine::DateTime(2027, 1, 5, 23, 59, 50, 0, engine::DateTimeKind::Local), 4},
                                       {engine::DateTime(2027, 1, 6, 0, 0, 1, 0, engine::DateTimeKind::Local), 0}}) {
            // Both values are written again for each case, because opening the scene may have
            // cleared the count.
            Data().ScrollGameLastPlayTime = lastPlay.ToBinary();
            Data().ScrollGameTodayPlayCount = 4;
            SetUtcNow(localNow.ToUniversalTime());
            Open(GameScenes::MiniGame);
            EXPECT_EQ(Data().ScrollGameTodayPlayCount, count) << zone << " " << localNow.Hour();
        }
    }
}

TEST_F(ScrollGame, PastMidnightTheOfferStillOpensUntilTheListIsRefreshedAndShowsZero) {
    SetUtcNow(engine::DateTime(2027, 1, 5, 23, 59, 0, 0, engine::DateTimeKind::Utc));
    Open(GameScenes::MiniGame);
    ClickStage(0);  // the free play at 23:59
    SetUtcNow(engine::DateTime(2027, 1, 6, 0, 0, 30, 0, engine::DateTimeKind::Utc));
    Open(GameScenes::MiniGame);  // opened after midnight: free again
    // Opening the scene clears the count, so the click that follows is a free play again and
    // brings it to 1.
    EXPECT_EQ(Data().ScrollGameTodayPlayCount, 0);
    ClickStage(0);
    EXPECT_EQ(Data().ScrollGameTodayPlayCount, 1);

    // A stage clicked after midnight on a list opened before it still asks for a video.
    SetUtcNow(engine::DateTime(2027, 1, 6, 23, 59, 0, 0, engine::DateTimeKind::Utc));
    // The count is still 1 from the play just after midnight. Moving the last play to 23:59 of the
    // same day means that opening the list now does not clear it.
    Data().ScrollGameLastPlayTime = UtcNow().ToBinary();
    Open(GameScenes::MiniGame);
    SetUtcNow(engine::DateTime(2027, 1, 7, 0, 0, 30, 0, engine::DateTimeKind::Utc));
    ClickStage(0);
    ASSERT_NE(VideoDialog(), nullptr);
    // Midnight is 30 s past by now, so the wait would be negative; the text stops at zero instead.
    EXPECT_EQ(VideoDialog()->timeLimitText.get()->text(), FormatTerm("UI/MissionDailyTimeLimit", 0, 0, 0));
}

// ---- the run ----

TEST_F(ScrollGame, TheStartingTapDoesNotJumpAndATapInTheAirDoesNothing) {
    // StartRun ends with a press of Space. That press starts the run and must be used up by it,
    // which the check of isJump below confirms.
    StartRun();
    EXPECT_EQ(Game().state.Value(), GameState::Play);
    rt.StepFrames(5);
    EXPECT_FALSE(Runner().isJump);
    EXPECT_GT(Runner().transform().position().x, 0.f);  // running

    Space();
    EXPECT_TRUE(Runner().isJump);
    rt.StepSeconds(0.3f);
    EXPECT_GT(Height(), 1.f);
    Space();  // in the air: ignored, the first jump lands on time
    // A jump takes twice the time of the curve's last key. 0.3 s of it have been stepped already,
    // so the rest ends just after the landing. Had the second tap begun a new jump, he would still
    // be in the air.
    const auto& keys = Runner().jumpAnimationCurve.keys();
    rt.StepSeconds(2.f * keys.back().time - 0.3f);
    EXPECT_FALSE(Runner().isJump);
    EXPECT_NEAR(Height(), 0.f, 1e-4f);
}

TEST_F(ScrollGame, AHitInTheAirDropsTheBrotherOverTheFallTimeAndOnTheGroundAtOnce) {
    StartRun();
    Space();
    rt.StepSeconds(0.35f);
    const float before = Height();
    ASSERT_GT(before, 1.f);
    Runner().Hit({0.f, 0.f});
    // Straight after the hit he must not stand on the ground yet: the drop is spread over
    // fallTime.
    EXPECT_FALSE(Runner().isJump == false && Height() == 0.f);
    // Halfway through the fall he is lower than at the hit but not down. The second half adds 0.05
    // s so that the last frame of the fall is included.
    rt.StepSeconds(Runner().fallTime / 2.f);
    EXPECT_GT(Height(), 0.f);
    EXPECT_LT(Height(), before);
    rt.StepSeconds(Runner().fallTime / 2.f + 0.05f);
    EXPECT_FALSE(Runner().isJump);
    EXPECT_NEAR(Height(), 0.f, 1e-4f);
    // Landing does not end the knockdown, which runs on for hitTime and hitWaitTime.
    EXPECT_TRUE(Runner().IsHit());
    rt.StepSeconds(Runner().hitTime + Runner().hitWaitTime);
    EXPECT_FALSE(Runner().IsHit());

    // Here there is no height to lose, so he stays at 0 and is merely knocked down.
    Runner().Hit({0.f, 0.f});  // on the ground: no fall
    rt.StepFrames(2);
    EXPECT_NEAR(Height(), 0.f, 1e-4f);
    EXPECT_TRUE(Runner().IsHit());
}

TEST_F(ScrollGame, PickupsScoreAndWhileKnockedDownNothingIsCollectedOrHitAgain) {
    // In 1 s the runner passes the pickup at 2 and reaches the obstacle at 3.5. The pieces at 5.5
    // and 7 lie where he slides while knocked down.
    testLayout = {{2.f, StageItem::Type::Item1},    {3.5f, StageItem::Type::Obstacle},
                  {5.5f, StageItem::Type::Item1},   {7.f, StageItem::Type::Obstacle}};
    StartRun();
    rt.StepSeconds(1.f);  // past the pickup and into the first obstacle
    // The score is in points, 10 for a pickup, while count is the number of pickups.
    EXPECT_EQ(Game().scoreCount.Value(), 10);
    EXPECT_EQ(Runner().count, 1);
    ASSERT_TRUE(Runner().IsHit());
    rt.StepSeconds(1.5f);  // knocked down, he slides on through the second pickup and obstacle
    EXPECT_EQ(Game().scoreCount.Value(), 10);
    // The pieces are created in layout order, so items[i] is testLayout[i].
    std::vector<StageItem*> items = Game().stageManager.get()->stageTarget.get()->gameObject().GetComponentsInChildren<StageItem>();
    ASSERT_EQ(items.size(), 4u);
    // A collected pickup is shrunk to nothing and a struck obstacle loses its collider. The two he
    // slid through keep their size and colliders.
    EXPECT_EQ(items[0]->transform().localScale().x, 0.f);  // collected
    EXPECT_EQ(items[2]->transform().localScale().x, 1.f);  // left in place
    EXPECT_TRUE(items[2]->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(items[3]->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(items[1]->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(ScrollGame, TheMarksCountPickupsNotPoints) {
    StartRun();
    Player& runner = Runner();
    // Marks appear at 9, 18 and 27 pickups, inclusive. The count carries on from case to case, so
    // the cases must be in rising order.
    struct Case { int pickups; bool one, two, three; };
    for (auto [pickups, one, two, three] : {Case{8, false, false, false}, {9, true, false, false}, {18, true, true, false},
                                            {26, true, true, false}, {27, true, true, true}}) {
        while (runner.count < pickups) runner.AddCount();
        EXPECT_EQ(runner.level1.get()->activeSelf(), one) << pickups;
        EXPECT_EQ(runner.level2.get()->activeSelf(), two) << pickups;
        EXPECT_EQ(runner.level3.get()->activeSelf(), three) << pickups;
    }
    // AddCount and ResetCount keep the marks in step with the count, so going back to 0 hides them
    // at once.
    runner.ResetCount();
    EXPECT_FALSE(runner.level1.get()->activeSelf());
}

TEST_F(ScrollGame, TheTimerCountsDownWithTheLastFiveSecondsBigAndEndsASecondAfterZero) {
    StartRun();
    EXPECT_EQ(TimeText(), "30");
    // Times are seconds since the start of the run. The seconds left are rounded up: at 24.5 s
    // there are 5.5 left, shown as 6, and at 25.05 s there are 4.95, shown as 5. The big number is
    // hidden above 5 and again at 0.
    struct Case { float at; const char* time; bool countdown; const char* big; };
    float now = 0.f;
    for (auto [at, time, countdown, big] : {Case{24.5f, "6", false, ""}, {25.05f, "5", true, "5"}, {27.05f, "3", true, "3"},
                                            {29.05f, "1", true, "1"}, {30.05f, "0", false, ""}}) {
        // The cases hold absolute times, so just the difference from the last one is stepped.
        rt.StepSeconds(at - now);
        now = at;
        EXPECT_EQ(TimeText(), time) << at;
        EXPECT_EQ(CountDownShown(), countdown) << at;
        if (countdown) {
            EXPECT_EQ(CountDownText(), big) << at;
        }
        // At 30.05 s the display already reads 0, but the run still goes on.
        EXPECT_EQ(Game().state.Value(), GameState::Play) << at;
    }
    rt.StepSeconds(1.f);
    EXPECT_EQ(Game().state.Value(), GameState::Success);
    EXPECT_EQ(TimeText(), "0");
}

TEST_F(ScrollGame, ARunEndingInTheAirIsGladOnlyAfterLanding) {
    StartRun();
    // The run ends at about 31 s, so a jump begun at 30.9 s is still in the air when it does.
    rt.StepSeconds(30.9f);
    Space();
    ASSERT_TRUE(Runner().isJump);
    rt.StepSeconds(0.2f);
    ASSERT_EQ(Game().state.Value(), GameState::Success);
    // isResult stays set while the glad pose waits for the landing and is cleared once it has been
    // started.
    EXPECT_TRUE(Runner().isResult);
    EXPECT_FALSE(Runner().animator.get()->GetCurrentAnimatorStateInfo(0).IsName(Player::GladState));
    rt.StepSeconds(1.f);
    EXPECT_FALSE(Runner().isResult);
    EXPECT_TRUE(Runner().animator.get()->GetCurrentAnimatorStateInfo(0).IsName(Player::GladState));
}

// ---- the result ----

TEST_F(ScrollGame, TheResultKeepsTheBestAddsToTheTotalAndPaysAUnitPerTarget) {
    // Starts with no materials, so the amount found later is what the results have paid.
    Data().Material.clear();
    // The unit is 100 points of the run itself, with the remainder dropped. The last case shows
    // it: 150 pays 1 although the total moves from 299 to 449 and passes both 300 and 400. A worse
    // score leaves the best at 200.
    struct Case { int score; int best; int total; int paid; const char* amount; };
    int paidSoFar = 0;
    for (auto [score, best, total, paid, amount] : {Case{0, 0, 0, 0, "x0"}, {99, 99, 99, 0, "x0"}, {200, 200, 299, 2, "x2"},
                                                    {150, 200, 449, 1, "x1"}}) {
        Open(GameScenes::MiniGame);
        ResultManager& result = *Game().resultManager.get();
        // The result is shown directly with a chosen score, so no run has to be played.
        result.ShowResult(score, Game().LevelPlaceList(), *Game().StageList()[0]);
        paidSoFar += paid;
        const GameData saved = Reloaded();
        ASSERT_EQ(saved.ScrollGameStageScoreList.size(), 1u) << score;  // made even for a score of 0
        EXPECT_EQ(saved.ScrollGameStageScoreList[0].Score, best) << score;
        EXPECT_EQ(saved.ScrollGamePlaceScoreList[0].Score, total) << score;
        // After the first case this expects 0 and not -1, so an entry for the material is made
        // even when nothing is paid.
        EXPECT_EQ(MaterialAmount(20), paidSoFar) << score;
        EXPECT_EQ(result.materialAmountText.get()->text(), amount) << score;
    }
}

TEST_F(ScrollGame, AnItemRowWithoutAPositiveTargetPaysNothingAndTheRunIsStillRecorded) {
    // Both targets are 0. The payment and the meter would divide by them, so a target that is not
    // positive has to be handled on its own.
    UsePlaces({PlaceRow(1, 0, 20, 0), PlaceRow(2, 0, 0, 19)});
    Data().Material.clear();
    Open(GameScenes::MiniGame);
    Game().resultManager.get()->ShowResult(120, Game().LevelPlaceList(), *Game().StageList()[0]);
    rt.StepSeconds(1.2f);
    // No entry was made at all, unlike a run that simply scored too little.
    EXPECT_EQ(MaterialAmount(20), -1);
    EXPECT_EQ(Reloaded().ScrollGamePlaceScoreList[0].Score, 120);
    // A recipe target of 0 counts as reached, so the meter is full.
    EXPECT_EQ(Game().resultManager.get()->meterProgressText.get()->text(), "100%");
}

TEST_F(ScrollGame, TheMeterMovesFromTheOldTotalToTheNewAndTheRecipeIsPaidOnce) {
    // Recipe 19 is not owned yet, so the first result that reaches the target is the one to add
    // it.
    Data().MyRecipes = {1};
    Data().DailyRecipeGetCount = 0;
    Data().ScrollGamePlaceScoreList = {{1, 150}};
    Open(GameScenes::MiniGame);
    ResultManager& result = *Game().resultManager.get();
    result.Reset();
    result.ShowResult(60, Game().LevelPlaceList(), *Game().StageList()[0]);
    rt.StepFrames(2);
    // The meter starts at the old total, 150 of 300, and ends at (150 + 60) of 300, which is 70%.
    // The close button stays hidden while it moves.
    EXPECT_EQ(result.meterProgressText.get()->text(), "50%");
    EXPECT_FALSE(result.closeButton.get()->gameObject().activeSelf());
    rt.StepSeconds(1.1f);
    EXPECT_EQ(result.meterProgressText.get()->text(), "70%");
    EXPECT_TRUE(result.closeButton.get()->gameObject().activeSelf());
    EXPECT_FALSE(Loaded(GameScenes::ExchangeAchievement));

    for (int run = 0; run < 2; ++run) {  // 210 + 200 and then more: the notice every time
        Open(GameScenes::MiniGame);
        Game().resultManager.get()->ShowResult(200, Game().LevelPlaceList(), *Game().StageList()[0]);
        rt.StepSeconds(1.2f);
        // The total is now 410 and then 610, both above 300, so the meter is capped at 100%.
        EXPECT_EQ(Game().resultManager.get()->meterProgressText.get()->text(), "100%");
        EXPECT_TRUE(Loaded(GameScenes::ExchangeAchievement)) << run;
    }
    const GameData saved = Reloaded();
    // The notice opened twice, but the recipe is in the list once and the daily count rose by 1.
    EXPECT_EQ(std::count(saved.MyRecipes.begin(), saved.MyRecipes.end(), 19), 1);
    EXPECT_EQ(saved.DailyRecipeGetCount, 1);
}

TEST_F(ScrollGame, CloseReturnsToTheListWithTheNewBestAndRetryNeedsAVideo) {
    StartRun();
    // Set during the run to pass the 300 that opens stage 2, without having to collect anything.
    Game().scoreCount.SetValue(320);
    // Covers the 30 s on the timer, the extra second after zero and the opening of the result.
    rt.StepSeconds(33.5f);
    ResultManager& result = *Game().resultManager.get();
    ASSERT_TRUE(result.gameObject().activeSelf());
    ASSERT_TRUE(result.retryButton.get()->gameObject().activeSelf());
    // The free play went to the run just finished, so a retry goes through the same video offer as
    // a click on the list.
    result.retryButton.get()->Press();
    rt.StepFrames(3);
    ASSERT_NE(VideoDialog(), nullptr);
    VideoDialog()->movieButton.get()->Press();
    video.Succeed();
    rt.StepFrames(3);
    EXPECT_EQ(Data().ScrollGameTodayPlayCount, 2);
    // The retry waits for a starting tap with the score back at 0. The scene was not opened again,
    // so the reference to the result is still good.
    EXPECT_EQ(Game().state.Value(), GameState::Ready);
    EXPECT_EQ(Game().scoreCount.Value(), 0);
    EXPECT_FALSE(result.gameObject().activeSelf());

    Space();
    rt.StepSeconds(33.5f);
    result.closeButton.get()->Press();
    rt.StepFrames(2);
    EXPECT_EQ(Game().menuState.Value(), MenuState::StageSelect);
    // The second run scored nothing, so 320 from the first remains the best, and that is enough to
    // open stage 2.
    EXPECT_EQ(Button(0).stageHiScore.get()->text(), Translate("UI/HiScore") + "320");
    EXPECT_TRUE(Button(1).button.get()->interactable());
}

// ---- the locked mini-game ----

TEST_F(ScrollGame, TheLockNoticeAlwaysNamesLevelEightAndClosesWithoutACallback) {
    // The levels are all below the one the notice names, so a text built from the current level
    // would show a different number.
    for (int level : {1, 5, 7}) {
        Data().ViewedShopLevel = level;
        Open(GameScenes::Main);
        // Opened without a callback, so closing has to work with none to call.
        ScrollGameLockDialog::ShowDialog();
        rt.StepFrames(3);
        auto* dialog = engine::Object::FindObjectOfType<ScrollGameLockDialog>();
        ASSERT_NE(dialog, nullptr) << level;
        EXPECT_EQ(dialog->messageText.get()->text(), FormatTerm("System/ScrollGameNotReleaseDialog", 8)) << level;
        dialog->closeButton.get()->Press();
        rt.StepSeconds(0.4f);
        EXPECT_FALSE(Loaded(GameScenes::MiniGameNotReleased)) << level;
        // False means that nothing is left in the cache under the dialog's tag after it has
        // closed.
        EXPECT_FALSE(LocalCacheManager::Remove(ScrollGameLockDialog::CallbackTag)) << level;
    }
}

}  // namespace
}  // namespace popshop
