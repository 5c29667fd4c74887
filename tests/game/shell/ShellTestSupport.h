// Shared set-up for shell tests: a test runtime whose reactive streams run on its frame clock,
// a persistent object carrying the transition manager, and empty scenes registered by name.
#pragma once

#include <memory>
#include <string>

#include "core/LocalCacheManager.h"
#include "engine/core/Resources.h"
#include "engine/core/StartupHooks.h"
#include "app/GameRegistration.h"
#include "shell/scenes/ShellScenes.h"
#include "tests/game/StoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"
#include "shell/GameScenes.h"
#include "shell/TransitionManager.h"

namespace popshop::testing {

// The engine's runtime drives the streams itself now; the name stays for the shell's tests.
using StreamRuntime = engine::TestRuntime;

// Registers every scene of the game as an empty scene with one root named after it.
inline void RegisterEmptyScenes() {
    for (int i = 0; i < GameScenesCount; ++i) {
        const std::string name = ToString(static_cast<GameScenes>(i));
        engine::SceneManager::RegisterScene(name, [name](engine::Scene& scene) { scene.CreateObject(name); });
    }
}

// A persistent object with the transition manager on it.
inline TransitionManager& MakeTransitionManager() {
    auto& root = engine::GameObject::Create("DontDestroyObject");
    engine::Object::DontDestroyOnLoad(root);
    return root.AddComponent<TransitionManager>();
}

// The game as it launches, over the shipped resources and a fresh record: Launch registers it,
// runs the start-up hooks and opens the title.
class LaunchFixture : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        LocalCacheManager::Clear();
    }
    void TearDown() override {
        engine::StartupHooks::Clear();
        LocalCacheManager::Clear();
        engine::Resources::SetRoot(previousRoot_);
        RecordFixture::TearDown();
    }
    void Launch() {
        engine::StartupHooks::Clear();
        RegisterGame();
        engine::StartupHooks::RunAll();
        engine::SceneManager::LoadScene("Title");
        rt.StepFrame();
    }
    engine::TestRuntime rt;

private:
    std::filesystem::path previousRoot_;
};

}  // namespace popshop::testing
