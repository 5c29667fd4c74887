// Scenes by name: a registry of scene builders, single and additive loads, unloads, the active
// scene and the loaded-scene count. Requests are carried out at the start of the next frame:
//   LoadScene(name)          single: destroys every object outside the persistent scene
//                            (additive dialogs included); the new scene becomes the active one
//   LoadSceneAsync(name)     additive: the new scene joins the loaded ones
//   UnloadSceneAsync(name)   destroys the newest loaded copy of that scene; unloading a scene
//                            that is not loaded completes without doing anything
// sceneCount() counts the loaded scenes plus the additive loads requested and not yet done; a
// scene counts until its unload completes. The persistent scene never counts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // Process-wide registry; registering a name again replaces its builder.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static void UnregisterScene(std::string_view name);
    static bool IsSceneRegistered(std::string_view name);

    // An unknown name logs an error and changes nothing (the operation never completes).
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    static AsyncOperation UnloadSceneAsync(std::string_view name);

    static Scene& GetActiveScene();
    // Only a loaded, non-persistent scene can be active; returns false otherwise.
    static bool SetActiveScene(Scene& scene);
    static int sceneCount();
    // Loaded scenes (not the persistent one) in load order.
    static std::vector<Scene*> GetLoadedScenes();
    // The newest loaded scene of that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    static Scene& persistentScene();
};

}  // namespace engine
