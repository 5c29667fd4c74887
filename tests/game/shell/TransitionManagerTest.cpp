// Scene switching: the list of additive scenes, Exists timing, the reset, jump ids and the
// shared dialog close.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/rx/Subject.h"
#include "shell/DialogClosing.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace popshop {
namespace {

using Entry = TransitionManager::Entry;
using testing::StreamRuntime;

// Fixture that starts each test with the empty scene Main loaded and a manager at hand. Scene
// loads and unloads finish on a later frame, so the tests step the runtime after each request
// before they look at the result.
class Transitions : public ::testing::Test {
protected:
    void SetUp() override {
        testing::RegisterEmptyScenes();
        // The manager is made before the single load of Main and the pointer is used after it, so
        // the manager has to outlive a scene change. The pointer doesn't own it.
        manager = &testing::MakeTransitionManager();
        engine::SceneManager::LoadScene("Main");
        rt.StepFrame();
    }
    // Asks the engine, not the manager, how many loaded scenes carry this name; each comparison
    // adds 0 or 1. Tests set this count beside loadedSceneList() because the two can differ, for
    // instance after a single load.
    int Copies(const std::string& name) {
        int n = 0;
        for (auto* scene : engine::SceneManager::GetLoadedScenes()) n += scene->name() == name;
        return n;
    }
    StreamRuntime rt;
    TransitionManager* manager = nullptr;
};

TEST(GameScenesNames, AreTheMemberNamesExactly) {
    EXPECT_EQ(ToString(GameScenes::Title), "Title");
    EXPECT_EQ(ToString(GameScenes::marketing), "marketing");
    EXPECT_EQ(ToString(GameScenes::ApplicationExitConfirmDialog), "ApplicationExitConfirmDialog");
    EXPECT_EQ(ToString(GameScenes::MiniGameNotReleased), "MiniGameNotReleased");
    // Pins the number as well as the name: inserting or reordering an enumerator before this one
    // shifts it and fails here.
    EXPECT_EQ(static_cast<int>(GameScenes::MiniGameNotReleased), 45);
    // Round trip from number to name and back. It needs the values to run from 0 to
    // GameScenesCount - 1 without gaps, since a gap would have no name to parse back.
    for (int i = 0; i < GameScenesCount; ++i)
        EXPECT_EQ(ParseGameScenes(ToString(static_cast<GameScenes>(i))), static_cast<GameScenes>(i)) << i;
    EXPECT_EQ(ParseGameScenes("Marketing"), std::nullopt);  // case counts
    EXPECT_EQ(ParseGameScenes("SampleScene"), std::nullopt);
    // A value outside the enum is written as its decimal number instead of failing.
    EXPECT_EQ(ToString(static_cast<GameScenes>(99)), "99");
}

TEST_F(Transitions, AnAdditiveLoadIsListedWhenItCompletesAndDuplicatesAreKept) {
    // The request alone changes nothing that can be seen: the list stays empty and Exists stays
    // false until the next frame completes the load.
    manager->LoadSceneAdditive(GameScenes::SettingsDialog, SceneType::Default);
    EXPECT_TRUE(manager->loadedSceneList().empty());
    EXPECT_FALSE(manager->Exists(GameScenes::SettingsDialog));
    rt.StepFrame();
    EXPECT_EQ(manager->loadedSceneList(), (std::vector<Entry>{{SceneType::Default, GameScenes::SettingsDialog}}));
    EXPECT_TRUE(manager->Exists(GameScenes::SettingsDialog));

    // Loading a scene that is already open is accepted and gives a second entry and a second copy
    // in the engine.
    manager->LoadSceneAdditive(GameScenes::SettingsDialog, SceneType::Default);
    rt.StepFrame();
    EXPECT_EQ(manager->loadedSceneList().size(), 2u);
    EXPECT_EQ(Copies("SettingsDialog"), 2);

    // One unload takes away one entry and one copy, so both counts go from 2 to 1 once the frame
    // has run.
    manager->UnloadScene(GameScenes::SettingsDialog);
    EXPECT_TRUE(manager->Exists(GameScenes::SettingsDialog));  // not from the call, from the completion
    rt.StepFrame();
    EXPECT_EQ(manager->loadedSceneList().size(), 1u);
    EXPECT_EQ(Copies("SettingsDialog"), 1);
}

TEST_F(Transitions, UnloadRemovesTheFirstMatchWhateverItsTypeAndAlwaysCallsBack) {
    manager->LoadSceneAdditive(GameScenes::Mission, SceneType::Default);
    manager->LoadSceneAdditive(GameScenes::ApplicationExitConfirmDialog, SceneType::ManualUnloadOnly);
    rt.StepFrame();
    // The second Mission has another type than the first, so the list afterwards shows which of
    // the two was removed. The entries are now Mission/Default, the exit dialog,
    // Mission/ManualUnloadOnly, and unloading Mission drops the first of them.
    manager->LoadSceneAdditive(GameScenes::Mission, SceneType::ManualUnloadOnly);
    rt.StepFrame();

    int calls = 0;
    manager->UnloadScene(GameScenes::Mission, [&] { ++calls; });
    rt.StepFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->loadedSceneList(),
              (std::vector<Entry>{{SceneType::ManualUnloadOnly, GameScenes::ApplicationExitConfirmDialog},
                                  {SceneType::ManualUnloadOnly, GameScenes::Mission}}));

    // Information was never loaded. The callback still runs, taking calls from 1 to 2, and the
    // list keeps its two entries, so a caller may wait on the callback without checking Exists
    // first.
    manager->UnloadScene(GameScenes::Information, [&] { ++calls; });
    rt.StepFrame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(manager->loadedSceneList().size(), 2u);
}

TEST_F(Transitions, ASingleLoadLeavesTheListAlone) {
    manager->LoadSceneAdditive(GameScenes::Information);
    rt.StepFrame();
    // The single load throws the additive scene out of the engine without telling the list, which
    // from then on names a scene that has no copy loaded.
    manager->LoadScene(GameScenes::CornField);
    rt.StepFrame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "CornField");
    EXPECT_EQ(Copies("Information"), 0);
    EXPECT_EQ(manager->loadedSceneList().size(), 1u);  // as the game has it: only unloads shrink it
}

TEST_F(Transitions, ResetKeepsOnlyManualUnloadOnlyEntriesInTheirOrder) {
    const std::vector<Entry> loads{{SceneType::Default, GameScenes::Mission},
                                   {SceneType::ManualUnloadOnly, GameScenes::ApplicationExitConfirmDialog},
                                   {SceneType::Default, GameScenes::Information},
                                   {SceneType::ManualUnloadOnly, GameScenes::Update},
                                   {SceneType::Default, GameScenes::Mission}};
    // One frame per load makes the loads complete in the table's order, which the comparison after
    // the reset relies on.
    for (auto [type, scene] : loads) {
        manager->LoadSceneAdditive(scene, type);
        rt.StepFrame();
    }
    // The list is trimmed within the call, before any frame runs, while the scenes themselves go
    // during the following frames. Of the five entries the second and fourth stay, in that order.
    auto reset = manager->ResetScene();
    EXPECT_EQ(manager->loadedSceneList(),
              (std::vector<Entry>{{SceneType::ManualUnloadOnly, GameScenes::ApplicationExitConfirmDialog},
                                  {SceneType::ManualUnloadOnly, GameScenes::Update}}));
    rt.StepFrames(3);
    EXPECT_FALSE(reset.IsRunning());
    // Mission was loaded twice under type Default, and both copies have to be gone.
    EXPECT_EQ(Copies("Mission"), 0);
    EXPECT_EQ(Copies("Information"), 0);
    EXPECT_EQ(Copies("ApplicationExitConfirmDialog"), 1);
    EXPECT_EQ(manager->loadedSceneList().size(), 2u);
}

// -1 stands for no jump id. The two ids are stored apart, and setting the same value twice is
// harmless.
TEST_F(Transitions, JumpIdsStartEmptyAndKeepWhatIsSet) {
    EXPECT_EQ(manager->JumpId(), -1);
    EXPECT_EQ(manager->JumpId2(), -1);
    manager->SetJumpId(7);
    manager->SetJumpId(7);
    manager->SetJumpId2(3);
    EXPECT_EQ(manager->JumpId(), 7);
    EXPECT_EQ(manager->JumpId2(), 3);
}

// A dialog controller wired the way every dialog of the game is.
class SampleDialog : public engine::Component {
public:
    engine::Subject<engine::Unit> closeClicks;
    std::vector<std::string> triggers;
    int callbacks = 0;

protected:
    // The subscription is made in Start, so a click sent before the component's first frame would
    // find no listener. The parent is handed over as the object to shrink, which means the dialog
    // has to sit below its scene's root. The lambdas capture this, so the component must live
    // until the callback has run.
    void Start() override {
        DialogClosing::OnFirstClick(*this, closeClicks.AsObservable(), [this] {
            DialogClosing::CloseScene(
                *this, transform().parent(), [this](const std::string& t) { triggers.push_back(t); },
                GameScenes::Information, [this] { ++callbacks; });
        });
    }
};

TEST_F(Transitions, ADialogClosesOnceWithItsCallbackAQuarterSecondAfterTheFirstClick) {
    manager->LoadSceneAdditive(GameScenes::Information);
    rt.StepFrame();
    auto* root = engine::SceneManager::GetSceneByName("Information")->GetRootGameObjects()[0];
    // The dialog goes under the scene's root because the root's scale is what the test checks
    // after the click.
    auto& content = engine::GameObject::Create("Window", &root->transform());
    auto& dialog = content.AddComponent<SampleDialog>();
    // Runs the dialog's Start, which has to subscribe before the clicks below.
    rt.StepFrame(0.05f);

    // Two clicks in a row: the second must not add another trigger or callback. Scale and trigger
    // are checked with no frame in between, as both take effect during the click itself.
    dialog.closeClicks.OnNext(engine::Unit{});
    dialog.closeClicks.OnNext(engine::Unit{});
    EXPECT_EQ(root->transform().localScale(), engine::Vector3::zero());
    EXPECT_EQ(dialog.triggers, std::vector<std::string>{"CloseTrigger"});
    rt.StepFrames(4, 0.05f);  // 0.2 s
    EXPECT_EQ(dialog.callbacks, 0);
    rt.StepFrame(0.05f);  // 0.25 s
    EXPECT_EQ(dialog.callbacks, 1);
    // The callback comes before the scene is gone: the entry is still listed at 0.25 s and
    // disappears within the next three frames.
    EXPECT_TRUE(manager->Exists(GameScenes::Information));
    rt.StepFrames(3, 0.05f);
    EXPECT_FALSE(manager->Exists(GameScenes::Information));
    EXPECT_EQ(Copies("Information"), 0);
}

}  // namespace
}  // namespace popshop
