// The shell as the game runs it, with the real scenes: the start-up hook settles what the last
// run left pending, the title takes its tap from 2.1 s on and opens the kitchen once, the footer
// switches screens, the header opens the settings, and the back key opens the exit dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "shell/HeaderManager.h"
#include "shell/SoundManager.h"
#include "shell/Title.h"
#include "shell/TransitionManager.h"
#include "shell/scenes/ShellScenes.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace popshop {
namespace {

// Drives the launched game through scripted input. LaunchFixture registers the game, runs the
// start-up hooks and opens the title; the tests then step frames by hand, because taps, scene
// loads and dialogs take effect only as frames pass. A test calls Launch itself, so it can prepare
// the record first and have the hook or the title find it that way.
class ShellFlow : public testing::LaunchFixture {
protected:
    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    // Finds the button by name and presses it directly, not through a screen position, so a dialog
    // drawn over it does not matter here. The ASSERT leaves only this helper: the calling test
    // runs on and fails at its own checks as well.
    void Press(const char* button) {
        auto* object = engine::GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<engine::ui::Button>()->Press();
    }
    // Press and release fall in separate frames, so a tap costs two frames of the timings below.
    void Tap() {
        input.Press({270, 480});
        rt.StepFrame();
        input.Release({270, 480});
        rt.StepFrame();
    }
    // The title accepts a tap from 2.1 s on, so 2.2 s is just enough. The scene does not change
    // with the tap itself; the 0.3 s and the two frames let the delayed load finish.
    void GoToKitchen() {
        rt.StepSeconds(2.2f);
        Tap();
        rt.StepSeconds(0.3f);
        rt.StepFrames(2);
    }
    engine::ScriptedInput input;
    // Holds on to `input`, so `input` has to be declared before it: members are built in order of
    // declaration and destroyed in reverse.
    engine::InputSystem inputSystem{input};
    engine::ui::UiSystem ui;
};

TEST_F(ShellFlow, TheHookMovesWhatTheLastRunLeftPendingAndSaves) {
    {
        // The braces end the life of this reference together with the reset below, so no later
        // line can use it by mistake.
        GameData& data = GameDataManager::GameData();
        data.WaitAddCoin = 30;
        data.WaitAddHeart = 5;
        data.WaitAddStock = ProductStockData{1, ProductRarity::Gold, 3};
        GameDataManager::SaveGameData();
        GameDataManager::ResetForTesting();
    }
    // Read back from the saved record before the hook has run, so the pending 30 coins and 5
    // hearts are not yet part of these numbers.
    const int coinBefore = GameDataManager::GameData().Coin();
    const int heartBefore = GameDataManager::GameData().Heart;
    // Makes Launch start from the saved record, as a new run would, and not from the copy just
    // loaded for the two readings.
    GameDataManager::ResetForTesting();
    Launch();
    GameDataManager::ResetForTesting();  // what was saved
    const GameData& saved = GameDataManager::GameData();
    EXPECT_EQ(saved.Coin(), coinBefore + 30);
    EXPECT_EQ(saved.WaitAddCoin, 0);
    EXPECT_EQ(saved.Heart, heartBefore + 5);
    EXPECT_EQ(saved.WaitAddStock.Stock, 0);
    // The pending stock of 3 ends up as three separate shop entries. The ASSERT protects the index
    // on the next line.
    ASSERT_EQ(saved.ShopStock.size(), 3u);
    EXPECT_EQ(saved.ShopStock[0].Rarity, ProductRarity::Gold);
    EXPECT_TRUE(engine::Application::targetFrameRate() == 60);
}

TEST_F(ShellFlow, WithNothingPendingTheHookStillSavesOnce) {
    // The fresh record has no file yet, so the file seen after Launch can only have been written
    // during the launch, although nothing was waiting to be added.
    EXPECT_FALSE(std::filesystem::exists(File("Main_Data.tobrin")));
    Launch();
    EXPECT_TRUE(std::filesystem::exists(File("Main_Data.tobrin")));
}

TEST_F(ShellFlow, TheTitleShowsItsPromptThenTakesOneTapAndOpensTheKitchen) {
    Launch();
    auto* title = engine::Object::FindObjectOfType<Title>();
    ASSERT_NE(title, nullptr);
    engine::GameObject* prompt = title->startObject.get();
    ASSERT_NE(prompt, nullptr);
    rt.StepSeconds(1.f);
    EXPECT_FALSE(prompt->activeSelf());
    // 1.15 s in total: the prompt appears between 1 s and this point, well before a tap is
    // accepted.
    rt.StepSeconds(0.15f);
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_EQ(SoundManager::Instance().BgmFilePath(), "bgm_Main");
    Tap();  // before 2.1 s: ignored
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Active(), "Title");
    // The waits add up to 1 + 0.15 + 0.5 + 0.5 = 2.15 s, plus the frames of Launch and of the
    // first tap, so the next tap comes just after the 2.1 s limit.
    rt.StepSeconds(0.5f);
    Tap();
    ASSERT_FALSE(SoundManager::Instance().SESources().empty());
    // The tap sound is the first sign that the tap was taken, since the title stays the active
    // scene for a moment longer.
    EXPECT_EQ(SoundManager::Instance().SESources().back().Name(), "se_ButtonTap");
    // Two more taps during the wait before the load. If either were taken as well, the kitchen
    // would be opened again and the scene count below would not be 2.
    Tap();
    Tap();
    EXPECT_EQ(Active(), "Title");
    rt.StepSeconds(0.3f);
    rt.StepFrames(2);
    EXPECT_EQ(Active(), "Main");
    // A new game: the kitchen opens once, with its level-1 dialog over it.
    ASSERT_EQ(engine::SceneManager::GetLoadedScenes().size(), 2u);
    EXPECT_EQ(engine::SceneManager::GetLoadedScenes()[1]->name(), "StoreLevel");
}

TEST_F(ShellFlow, AClickWhosePressAndReleaseComeInOneFrameStartsTheGame) {
    Launch();
    rt.StepSeconds(2.5f);
    // Both events arrive before a single frame is stepped. Code that looked for a held finger from
    // frame to frame would miss this click.
    input.Press({270, 480}).Release({270, 480});  // a touchpad's tap-to-click
    rt.StepFrames(2);
    rt.StepSeconds(0.3f);
    rt.StepFrames(2);
    EXPECT_EQ(Active(), "Main");
}

TEST_F(ShellFlow, AFingerAlreadyDownStartsTheGameWhenLifted) {
    Launch();
    input.Press({100, 100});
    // The finger stays down across the 2.1 s limit. Holding it is not enough to leave the title;
    // the release after the limit is what counts, even though the press came before it.
    rt.StepSeconds(2.5f);
    EXPECT_EQ(Active(), "Title");
    input.Release({100, 100});
    rt.StepFrame();
    rt.StepSeconds(0.3f);
    rt.StepFrames(2);
    EXPECT_EQ(Active(), "Main");
}

TEST_F(ShellFlow, TheFooterSwitchesAmongTheSixScreens) {
    Launch();
    GoToKitchen();
    ASSERT_EQ(Active(), "Main");
    // Each trip starts from the screen the previous one opened, so each of those screens must
    // carry a footer with the next button. The kitchen comes last because the walk starts there,
    // and its button is then pressed from another screen.
    const std::pair<const char*, const char*> trips[] = {{"Button_Field", "CornField"},
                                                         {"Button_shop", "shopping"},
                                                         {"Button_Sale", "marketing"},
                                                         {"Button_Tanks", "ProductManagement"},
                                                         {"Button_Kitchen", "Main"}};
    for (auto [button, scene] : trips) {
        Press(button);
        rt.StepFrames(3);
        EXPECT_EQ(Active(), scene) << button;
    }
}

TEST_F(ShellFlow, SettingsOpenFromTheHeaderAndTheBackKeyOpensTheExitDialog) {
    Launch();
    GoToKitchen();
    Press("SettingButton");
    rt.StepFrames(3);
    EXPECT_TRUE(TransitionManager::Instance().Exists(GameScenes::SettingsDialog));
    Press("HowToPlayButton");
    rt.StepFrames(3);
    EXPECT_TRUE(TransitionManager::Instance().Exists(GameScenes::HowToPlay));

    // The key is held for one whole frame so that the press is seen, with the settings and
    // how-to-play dialogs opened before it.
    input.KeyDown(engine::KeyCode::Escape);
    rt.StepFrame();
    input.KeyUp(engine::KeyCode::Escape);
    rt.StepFrames(3);
    EXPECT_TRUE(TransitionManager::Instance().Exists(GameScenes::ApplicationExitConfirmDialog));
    // The back key only asks; the quit request comes from the dialog's own button.
    EXPECT_FALSE(engine::Application::isQuitRequested());
    Press("ExitButton");
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(ShellFlow, TheMissionDialogOpensFromTheHeaderAndHandsItsCloseBack) {
    Launch();
    // Past the kitchen's first play, with coins: the kitchen opens no dialog of its own.
    GameDataManager::GameData().FinishedFlags = TutorialFlag::FirstPlay;
    // Set after Launch but before the kitchen opens, so the kitchen already finds both values when
    // it decides on its dialogs.
    GameDataManager::GameData().coin = 10;
    GoToKitchen();
    Press("MissionButton");
    rt.StepFrames(3);
    auto* header = engine::Object::FindObjectOfType<HeaderManager>();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->IsOpenMission());
    ASSERT_TRUE(TransitionManager::Instance().Exists(GameScenes::Mission));
    Press("CloseButton");
    // 0.3 s outlasts the quarter second a dialog takes to close.
    rt.StepSeconds(0.3f);
    rt.StepFrames(2);
    EXPECT_FALSE(header->IsOpenMission());
    EXPECT_FALSE(TransitionManager::Instance().Exists(GameScenes::Mission));
    // Closing must also remove the callback's cache entry, or it would outlive the dialog it was
    // stored for.
    EXPECT_FALSE(LocalCacheManager::Exists("MissionManagerCallback"));
}

}  // namespace
}  // namespace popshop
