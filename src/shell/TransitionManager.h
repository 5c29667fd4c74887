// The one place through which scenes open and close: a screen replaces everything loaded, a
// dialog loads additively and is listed with its SceneType until it unloads again. Also carries
// the two jump ids a screen sets before sending the player to fetch a missing item.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Routine.h"
#include "shell/GameScenes.h"

namespace popshop {

class TransitionManager : public SingletonBehaviour<TransitionManager> {
public:
    using Entry = std::pair<SceneType, GameScenes>;

    // Single load, carried out by the engine at the start of the next frame; the list is untouched.
    void LoadScene(GameScenes scene);
    // Loads additively; the entry is appended when the load completes (a second copy is allowed).
    void LoadSceneAdditive(GameScenes scene, SceneType sceneType = SceneType::Default);
    // Unloads the newest copy; when done removes the first matching entry and runs the callback.
    void UnloadScene(GameScenes scene);
    void UnloadScene(GameScenes scene, std::function<void()> callback);
    // Unloads every Default entry, newest first; ManualUnloadOnly entries stay.
    engine::Coroutine ResetScene();

    bool Exists(GameScenes scene) const;
    const std::vector<Entry>& loadedSceneList() const { return loadedSceneList_; }

    int JumpId() const { return jumpId_; }
    void SetJumpId(int id) {
        if (jumpId_ != id) jumpId_ = id;
    }
    int JumpId2() const { return jumpId2_; }
    void SetJumpId2(int id) {
        if (jumpId2_ != id) jumpId2_ = id;
    }

private:
    engine::Routine LoadSceneAdditiveSteps(GameScenes scene, SceneType sceneType);
    engine::Routine UnloadSceneSteps(GameScenes scene, std::function<void()> callback);
    engine::Routine ResetSceneSteps();

    std::vector<Entry> loadedSceneList_;
    int jumpId_ = -1;
    int jumpId2_ = -1;
};

}  // namespace popshop
