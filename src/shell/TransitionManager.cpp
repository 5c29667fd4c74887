// Scene switching: single loads, additive dialog loads and unloads with their list entries.
#include "shell/TransitionManager.h"

#include <algorithm>

#include "core/ActionExtensions.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"

namespace popshop {

// Switches scenes through the engine's scene manager and keeps the list of additively loaded ones.
// Additive loads and unloads run as coroutines that wait for the engine's operation before they
// touch loadedSceneList_, so Exists turns true only after a load has finished. ResetScene works
// the other way round: it starts the unloads and drops their entries itself, without waiting for
// the engine.
void TransitionManager::LoadScene(GameScenes scene) {
    engine::SceneManager::LoadScene(ToString(scene), engine::LoadSceneMode::Single);
}

void TransitionManager::LoadSceneAdditive(GameScenes scene, SceneType sceneType) {
    StartCoroutine(LoadSceneAdditiveSteps(scene, sceneType));
}

void TransitionManager::UnloadScene(GameScenes scene) { UnloadScene(scene, ActionExtensions::EmptyAction); }

void TransitionManager::UnloadScene(GameScenes scene, std::function<void()> callback) {
    StartCoroutine(UnloadSceneSteps(scene, std::move(callback)));
}

engine::Coroutine TransitionManager::ResetScene() { return StartCoroutine(ResetSceneSteps()); }

bool TransitionManager::Exists(GameScenes scene) const {
    return std::any_of(loadedSceneList_.begin(), loadedSceneList_.end(),
                       [scene](const Entry& e) { return e.second == scene; });
}

engine::Routine TransitionManager::LoadSceneAdditiveSteps(GameScenes scene, SceneType sceneType) {
    co_await engine::SceneManager::LoadSceneAsync(ToString(scene), engine::LoadSceneMode::Additive);
    loadedSceneList_.emplace_back(sceneType, scene);
}

engine::Routine TransitionManager::UnloadSceneSteps(GameScenes scene, std::function<void()> callback) {
    co_await engine::SceneManager::UnloadSceneAsync(ToString(scene));
    // The search comes after the wait because the list can change meanwhile. ResetSceneSteps, for
    // one, may already have removed the entry, and then nothing is erased.
    auto found = std::find_if(loadedSceneList_.begin(), loadedSceneList_.end(),
                              [scene](const Entry& e) { return e.second == scene; });
    if (found != loadedSceneList_.end()) loadedSceneList_.erase(found);
    // Runs even when no entry was found. Calling an empty std::function would throw, hence the
    // test.
    if (callback) callback();
}

engine::Routine TransitionManager::ResetSceneSteps() {
    std::vector<engine::Coroutine> started;
    // Walking backwards keeps the erase below from shifting entries still to be visited. With
    // Default, ManualUnloadOnly, Default, index 2 goes, 1 is skipped, 0 goes, and the manual entry
    // remains.
    for (int i = static_cast<int>(loadedSceneList_.size()) - 1; i >= 0; --i) {
        const Entry entry = loadedSceneList_[static_cast<std::size_t>(i)];
        if (entry.first == SceneType::ManualUnloadOnly) continue;
        started.push_back(StartCoroutine(UnloadSceneSteps(entry.second, ActionExtensions::EmptyAction)));
        loadedSceneList_.erase(loadedSceneList_.begin() + i);
    }
    // Waiting starts only after every unload has been started, so they can overlap; the coroutine
    // ResetScene returned ends once all of them are done.
    for (engine::Coroutine routine : started) co_await routine;
}

}  // namespace popshop
