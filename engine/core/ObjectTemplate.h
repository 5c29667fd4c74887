// Object templates: code that builds an object hierarchy, registered under a resource path
// ("Popcorns/0001", "DontDestroyObject") and cloned with Object::Instantiate.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct ObjectTemplate {
    std::string path;  // "Popcorns/0001"
    std::string name;  // the last part of the path: "0001"
    // Fills in the clone's root (already named, placed and parented): components, children.
    std::function<void(GameObject& root)> build;
};

class ObjectTemplates {
public:
    // Process-wide; registering a path again replaces its template. Throws ResourcePathError
    // for a path that Resources would refuse.
    static const ObjectTemplate& Register(std::string path, std::function<void(GameObject&)> build);
    static void Unregister(std::string_view path);
    // The template under this path, or null.
    static const ObjectTemplate* Find(std::string_view path);
};

}  // namespace engine
