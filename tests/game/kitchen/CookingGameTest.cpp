// The pan mini-game in the Cooking scene as the road reaches it: the explanation first during
// the first play, the tutorial window, a touch (a change of the press) starting the play, the
// hand-off to the result 1.2 s after the grade, a replay with new kernels, the character's marks,
// and the tuning panel.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "kitchen/GameGuideDialog.h"
#include "kitchen/MainGameDebugView.h"
#include "kitchen/PopcornGameManager.h"
#include "tests/game/kitchen/CookingRoadSupport.h"

namespace popshop {
namespace {

// Opens the pan game with a recipe and pan 1 already in the cache, as the recipe screens would
// leave them.
class CookingGame : public testing::CookingRoadFixture {
protected:
    PopcornGameManager* OpenCooking() {
        Cache(testing::Recipe(1, 1));
        // Saved before the scene opens, under the exact type the game loads; the pan sets the heat
        // values and the grade of the result.
        LocalCacheManager::Save<std::shared_ptr<PanData>>(PopcornGameManager::PanDataTag, Pan(1));
        Open(GameScenes::Cooking);
        return Find<PopcornGameManager>();
    }
    // Makes two changes of the press, down and up, with frames after each so that the game sees
    // both. Either one is enough to start the play.
    void Touch() {
        input.Press({270, 480});
        rt.StepFrames(2);
        input.Release({270, 480});
        rt.StepFrames(2);
    }
};

TEST_F(CookingGame, TheFirstPlayExplainsFirstThenDealsAgainAndUsesTheTutorialWindow) {
    // Clears the flags so the game takes the first-play road with the explanation.
    Data().FinishedFlags = TutorialFlag::None;
    PopcornGameManager* game = OpenCooking();
    ASSERT_NE(game, nullptr);
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::FryingPanExplanation));
    EXPECT_EQ(game->State().Value(), GameState::TutorialBeforeGuide);
    EXPECT_FALSE(Shown(game->gameView->startingGuide));
    auto kernels = game->cornManager->Corns();
    ASSERT_FALSE(kernels.empty());
    // The kernels are already dealt behind the explanation but stay inactive until it is closed.
    EXPECT_FALSE(kernels[0]->gameObject().activeInHierarchy());

    Find<GameGuideDialog>()->closeButton->Press();
    // Gives the explanation time to close and unload before the state is checked.
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Loaded(GameScenes::FryingPanExplanation));
    EXPECT_EQ(game->State().Value(), GameState::Guide);
    EXPECT_TRUE(Shown(game->gameView->startingGuide));
    // The list is fetched again because closing the explanation deals new kernels; the earlier
    // copy no longer describes the pan.
    EXPECT_TRUE(game->cornManager->Corns()[0]->gameObject().activeInHierarchy());
    // The tutorial's window runs from 0.3 to 0.7 of the scale.
    EXPECT_FLOAT_EQ(game->thermalControl->coldValue(), 0.3f);
    EXPECT_FLOAT_EQ(game->thermalControl->hotValue(), 0.7f);
    Touch();
    EXPECT_EQ(game->State().Value(), GameState::Playing);
    EXPECT_TRUE(Shown(game->gameView->fire));
    EXPECT_TRUE(Shown(game->thermoMeter));
}

TEST_F(CookingGame, AFingerHeldAtTheStartDoesNotPlayItsReleaseDoes) {
    // Pressed before the scene exists, so the game never sees the finger go down, and a held press
    // alone is no change.
    input.Press({270, 480});
    PopcornGameManager* game = OpenCooking();
    ASSERT_NE(game, nullptr);
    rt.StepFrames(5);
    EXPECT_EQ(game->State().Value(), GameState::Guide);
    EXPECT_FALSE(Loaded(GameScenes::FryingPanExplanation));
    EXPECT_FALSE(Shown(game->thermoMeter));
    input.Release({270, 480});
    rt.StepFrames(2);
    EXPECT_EQ(game->State().Value(), GameState::Playing);
}

TEST_F(CookingGame, TheResultOpensAfterTheDelayAndARestartPlaysAgainWithNewKernels) {
    PopcornGameManager* game = OpenCooking();
    ASSERT_NE(game, nullptr);
    Touch();
    // Sets the grade directly instead of playing the heat out. The state changes within the call,
    // while the result scene waits for its delay.
    game->cornManager->SetResult(CornResult::Good);
    EXPECT_EQ(game->State().Value(), GameState::Result);
    EXPECT_TRUE(Shown(game->gameView->streamEffect));
    EXPECT_FALSE(Shown(game->gameView->fire));
    // The steps add up to 1.0 s and then 1.4 s, one on each side of the 1.2 s delay.
    rt.StepSeconds(1.0f);
    EXPECT_FALSE(Loaded(GameScenes::CookingResults));
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(Loaded(GameScenes::CookingResults));
    auto handed = LocalCacheManager::Load<PopcornGameManager::ResultData>(PopcornGameManager::CookingResultDataTag);
    EXPECT_EQ(handed.result, CornResult::Good);
    EXPECT_EQ(handed.rarity->id, Pan(1)->rarity);

    // Kept only to compare addresses; the restart replaces the kernels, so it must not be
    // dereferenced afterwards.
    const Corn* before = game->cornManager->Corns()[0];
    // Calls the callback the game left in the cache for the result screen, which is how a replay
    // is started from there.
    LocalCacheManager::Load<std::function<void()>>(PopcornGameManager::RestartCallbackTag)();
    rt.StepFrames(2);
    EXPECT_EQ(game->State().Value(), GameState::Guide);
    EXPECT_TRUE(Shown(game->gameView->startingGuide));
    EXPECT_NE(game->cornManager->Corns()[0], before);
    Touch();
    EXPECT_EQ(game->State().Value(), GameState::Playing);
}

TEST_F(CookingGame, AResetWithinTheDelayCancelsTheHandOff) {
    PopcornGameManager* game = OpenCooking();
    ASSERT_NE(game, nullptr);
    Touch();
    game->cornManager->SetResult(CornResult::Failure);
    rt.StepSeconds(0.5f);
    game->ResetGame();
    // Brings the time since the grade to 2.0 s, well past 1.2 s, so a hand-off still pending would
    // have shown itself.
    rt.StepSeconds(1.5f);
    EXPECT_FALSE(Loaded(GameScenes::CookingResults));
}

TEST_F(CookingGame, TheCharacterSweatsOnlyWhenHotAndFlowersOnlyInTheWindow) {
    PopcornGameManager* game = OpenCooking();
    ASSERT_NE(game, nullptr);
    PopcornGameView& view = *game->gameView;
    struct Case { ThermalCondition condition; bool sweat, flower; };
    // Cold shows neither mark, so each call must also switch off what the condition before it
    // switched on.
    for (auto [condition, sweat, flower] : {Case{ThermalCondition::Hot, true, false}, {ThermalCondition::Yellow, false, true},
                                            {ThermalCondition::Cold, false, false}}) {
        view.ChangeCharacterState(condition);
        EXPECT_EQ(Shown(view.characterSweat), sweat) << ToString(condition);
        EXPECT_EQ(Shown(view.characterFlower), flower) << ToString(condition);
    }
    // A value outside the enum has to throw instead of leaving the character in its last look.
    EXPECT_THROW(view.ChangeCharacterState(static_cast<ThermalCondition>(7)), std::out_of_range);
}

}  // namespace
}  // namespace popshop

namespace popshop {
namespace {

// A suite name of its own for the panel, with the same fixture.
class TuningPanel : public CookingGame {};

TEST_F(TuningPanel, EditsGoIntoTheHeatAtOnceAndARestartKeepsThem) {
    PopcornGameManager* game = OpenCooking();
    ASSERT_NE(game, nullptr);
    auto* panel = Find<MainGameDebugView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->view->activeSelf());
    // The parameter rows checked below are filled by this call, so it comes before any of them is
    // read.
    panel->Initialize();
    const auto pan = Pan(1);
    ASSERT_EQ(panel->panDataParameters.size(), MainGameDebugView::ParameterCount);
    // Rows are reached by position, 6 for yellowSize and 0 for panFactor; reordering the panel's
    // parameters means changing these indices.
    EXPECT_FLOAT_EQ(panel->panDataParameters[6]->Value(), pan->yellowSize);

    // One slider move must reach the running heat, the panel's own pan copy and the text field.
    // 0.25 is exact in binary, so the text can be compared literally.
    panel->panDataParameters[6]->slider->SetValue(0.25f);  // yellowSize
    rt.StepFrames(2);
    EXPECT_FLOAT_EQ(game->thermalControl->yellowSize, 0.25f);
    EXPECT_FLOAT_EQ(panel->debugPanData.yellowSize, 0.25f);
    EXPECT_EQ(panel->debugPanData.id, pan->id);
    EXPECT_EQ(panel->panDataParameters[6]->inputField->text(), "0.25");

    panel->panDataParameters[0]->inputField->SetText("0.125");  // panFactor, typed
    // Setting the text does not stand for finishing the entry, so the end-of-edit event is raised
    // by hand.
    panel->panDataParameters[0]->inputField->onEndEdit.Invoke("0.125");
    rt.StepFrames(2);
    EXPECT_FLOAT_EQ(game->thermalControl->panFactor, 0.125f);

    panel->gameResetButton->Press();
    rt.StepFrames(2);
    EXPECT_EQ(game->State().Value(), GameState::Guide);
    // The reset must start from the edited values; falling back to the cached pan would bring back
    // its own yellowSize.
    EXPECT_FLOAT_EQ(game->thermalControl->yellowSize, 0.25f);
    // A restart from the panel has to leave the game running at normal speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace popshop
