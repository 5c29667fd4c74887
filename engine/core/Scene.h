// A loaded scene: a name, the ordered list of its root objects, and its place in the load
// order. Scenes are made by the scene manager from registered builders (see SceneManager.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Increases with every load; the find order of scenes follows it.
    std::uint64_t loadOrder() const { return loadOrder_; }
    bool isLoaded() const { return loaded_; }
    bool isPersistent() const { return persistent_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

    // A new root object in this scene.
    GameObject& CreateObject(std::string name);

private:
    friend class Runtime;
    friend class Object;
    friend class Transform;
    friend class GameObject;
    friend class Lifecycle;
    Scene(std::string name, std::uint64_t loadOrder, bool persistent)
        : name_(std::move(name)), loadOrder_(loadOrder), persistent_(persistent) {}

    std::string name_;
    std::uint64_t loadOrder_;
    bool persistent_;
    bool loaded_ = true;
    std::vector<Transform*> roots_;
};

}  // namespace engine
