// The back key: the handler stack, the fallback, disabling, and the exit confirmation dialog.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/rx/Subject.h"
#include "shell/ApplicationExitConfirmDialogManager.h"
#include "shell/BackButtonManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace popshop {
namespace {

class BackKey : public ::testing::Test {
protected:
    // The scenes are registered before "Main" is loaded by name, and the back button manager sits
    // on the transition manager's object rather than in that scene.
    void SetUp() override {
        testing::RegisterEmptyScenes();
        transitions = &testing::MakeTransitionManager();
        back = &transitions->gameObject().AddComponent<BackButtonManager>();
        engine::SceneManager::LoadScene("Main");
        rt.StepFrame();
    }
    // Down and up each get their own frame, so the key is released again before the helper returns
    // and a second call counts as a new press.
    void PressBack() {
        input.KeyDown(engine::KeyCode::Escape);
        rt.StepFrame();
        input.KeyUp(engine::KeyCode::Escape);
        rt.StepFrame();
    }
    testing::StreamRuntime rt;
    engine::ScriptedInput input;
    // Holds a reference to the scripted input, which must therefore be declared first: members are
    // built in order of declaration and destroyed in reverse.
    engine::InputSystem inputSystem{input};
    TransitionManager* transitions = nullptr;
    BackButtonManager* back = nullptr;
    std::vector<std::string> journal;
};

// The press takes "second" off the stack and runs it with true; PopAction then runs "first" with
// false. With the stack empty, another PopAction does nothing, not even the fallback, while a
// press does run the fallback.
TEST_F(BackKey, APressRunsOnlyTheNewestHandlerAndAnEmptyStackRunsTheFallback) {
    back->SetGenericAction([this] { journal.push_back("fallback"); });
    back->SetAction([this](bool byKey) { journal.push_back(std::string("first:") + (byKey ? "key" : "code")); });
    back->SetAction([this](bool byKey) { journal.push_back(std::string("second:") + (byKey ? "key" : "code")); });
    PressBack();
    EXPECT_EQ(journal, std::vector<std::string>{"second:key"});
    back->PopAction();
    EXPECT_EQ(journal.back(), "first:code");
    back->PopAction();  // empty: dropped
    PressBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"second:key", "first:code", "fallback"}));
}

TEST_F(BackKey, AFailingHandlerIsConsumedAndDisablingSilencesTheKey) {
    int fallbacks = 0;
    back->SetGenericAction([&] { ++fallbacks; });
    back->SetAction([](bool) { throw std::runtime_error("broken screen"); });
    // The exception must not leave the frame step. The handler is gone afterwards, and the
    // fallback does not run in its place.
    EXPECT_NO_THROW(PressBack());
    EXPECT_EQ(back->ActionCount(), 0u);
    EXPECT_EQ(fallbacks, 0);

    back->SetDisable();
    // A press while disabled is lost, not stored: after enabling, one more press brings the count
    // to 1 and not 2.
    PressBack();
    EXPECT_EQ(fallbacks, 0);
    back->SetEnable();
    PressBack();
    EXPECT_EQ(fallbacks, 1);

    int plain = 0;
    back->SetAction([&] { ++plain; });
    back->SetAction([&] { ++plain; });
    // Removes one of the two handlers without running it, so the following press leaves the count
    // at 1. PopAction, by contrast, runs what it removes.
    back->DestroyOneAction();
    PressBack();
    EXPECT_EQ(plain, 1);
    back->SetAction([&] { ++plain; });
    // The handler is dropped unrun and the stack is empty, so the press falls through to the
    // fallback, its second run in this test.
    back->DestroyAllAction();
    PressBack();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(fallbacks, 2);
}

// The exit dialog's controller on the scene's root, wired to test buttons.
struct ExitDialogScene {
    // The subjects live outside the scenes, so every copy of the dialog subscribes to the same
    // three and one click reaches all open copies.
    engine::Subject<engine::Unit> backClicks, closeClicks, exitClicks;
    std::vector<std::string> triggers;
    void Register() {
        // The builder keeps a pointer to this struct and runs at each load, so the struct must
        // outlive the last load of the dialog.
        engine::SceneManager::RegisterScene("ApplicationExitConfirmDialog", [this](engine::Scene& scene) {
            auto& root = scene.CreateObject("ApplicationExitConfirmDialog");
            auto& window = engine::GameObject::Create("Window", &root.transform());
            auto& dialog = window.AddComponent<ApplicationExitConfirmDialogManager>();
            dialog.backButton = backClicks.AsObservable();
            dialog.closeButton = closeClicks.AsObservable();
            dialog.exitButton = exitClicks.AsObservable();
            dialog.backgroundAnimator = [this](const std::string& t) { triggers.push_back(t); };
        });
    }
};

TEST_F(BackKey, EachPressOpensAnExitDialogThatClosesOnceAndExitQuits) {
    ExitDialogScene scene;
    scene.Register();
    // An open dialog does not keep the next press from reaching the fallback, which is why a
    // second press stacks a second copy.
    back->SetGenericAction(ApplicationExitConfirmDialogManager::ShowDialog);
    PressBack();
    rt.StepFrame();
    PressBack();  // a second copy over the first
    rt.StepFrame();
    ASSERT_EQ(transitions->loadedSceneList().size(), 2u);
    EXPECT_EQ(transitions->loadedSceneList()[0].first, SceneType::ManualUnloadOnly);

    scene.backClicks.OnNext({});  // both copies listen to the same test buttons
    scene.closeClicks.OnNext({});
    // Two clicks reach two copies, four signals in all, yet only two triggers are recorded: a copy
    // that is already closing ignores the second click.
    EXPECT_EQ(scene.triggers.size(), 2u);  // one per copy, not one per click
    rt.StepSeconds(0.25f);
    rt.StepFrames(3);
    EXPECT_TRUE(transitions->loadedSceneList().empty());

    PressBack();
    rt.StepFrame();
    // Also shows that closing the earlier copies with the back and close buttons did not ask the
    // application to quit.
    EXPECT_FALSE(engine::Application::isQuitRequested());
    scene.exitClicks.OnNext({});
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

}  // namespace
}  // namespace popshop
