// Scene manager facade and the scene-builder table.
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

namespace {
// Keeps the process-wide table of scene builders and forwards the other scene calls to the current
// Runtime. Loads and unloads only queue a request there, and the table is read again when a load
// is carried out, so a name must stay registered until then. Registration works without a runtime,
// while the forwarded calls throw std::logic_error if none exists. The table is built on first
// use, so it is ready even for calls made during static initialization.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(std::string name, SceneBuilder builder) { Builders()[std::move(name)] = std::move(builder); }

void SceneRegistry::Unregister(std::string_view name) {
    // The transparent std::less<> lets find take a string_view without building a string.
    auto it = Builders().find(name);
    if (it != Builders().end()) Builders().erase(it);
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    SceneRegistry::Register(std::move(name), std::move(builder));
}
void SceneManager::UnregisterScene(std::string_view name) { SceneRegistry::Unregister(name); }
bool SceneManager::IsSceneRegistered(std::string_view name) { return SceneRegistry::Find(name) != nullptr; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // The operation is not handed back, so callers who need to wait should use LoadSceneAsync.
    Runtime::Current().RequestLoad(std::string(name), mode, AsyncOperation());
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    AsyncOperation op;
    Runtime::Current().RequestLoad(std::string(name), mode, op);
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    AsyncOperation op;
    Runtime::Current().RequestUnload(std::string(name), op);
    return op;
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }
bool SceneManager::SetActiveScene(Scene& scene) { return Runtime::Current().SetActiveScene(scene); }
int SceneManager::sceneCount() { return Runtime::Current().sceneCount(); }
Scene& SceneManager::persistentScene() { return Runtime::Current().persistentScene(); }

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> scenes;
    for (auto& s : Runtime::Current().loadedScenes()) scenes.push_back(s.get());
    return scenes;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    auto& scenes = Runtime::Current().loadedScenes();
    // Walks from the back because later loads are appended, so the newest copy wins.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        if ((*it)->name() == name) return it->get();
    return nullptr;
}

}  // namespace engine
