// Object templates: the table by resource path and Instantiate.
#include "engine/core/ObjectTemplate.h"

#include <map>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Templates are kept by pointer so a reference handed out stays put while others register.
std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>>& Table() {
    static std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> table;
    return table;
}

// Resumes waking even when the template's builder throws.
struct WakeHold {
    Runtime& runtime;
    explicit WakeHold(Runtime& r) : runtime(r) { runtime.SuspendWake(); }
    ~WakeHold() { runtime.ResumeWake(); }
};

// The builder runs on a root that already has its name and parent. Position and rotation come
// after it and so override what it set on the root; a null pointer leaves the builder's value
// alone.
GameObject& Build(const ObjectTemplate& source, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    Runtime& runtime = Runtime::Current();
    // Lives until return, so waking resumes only after the components, children and placement are
    // all in.
    WakeHold hold(runtime);
    GameObject& clone = GameObject::Create(source.name + "(Clone)", parent);
    if (source.build) source.build(clone);
    if (position) clone.transform().SetPosition(*position);
    if (rotation) clone.transform().SetRotation(*rotation);
    return clone;
}

// An unregistered path is logged and gives null, but a malformed one throws ResourcePathError from
// the check inside LoadTemplate.
const ObjectTemplate* FindOrLog(std::string_view path) {
    const ObjectTemplate* found = Resources::LoadTemplate(path);
    if (!found) Log::Error("no object template at " + std::string(path));
    return found;
}
}  // namespace

const ObjectTemplate& ObjectTemplates::Register(std::string path, std::function<void(GameObject&)> build) {
    // Checked first, so a refused path leaves the table untouched.
    Resources::CheckPath(path);
    auto slash = path.rfind('/');
    // For "Popcorns/0001" the last slash is at 8, so the name is the text from 9 on, "0001". A
    // path without a slash is its own name.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto& slot = Table()[path];
    // Registering a path again assigns into the existing ObjectTemplate instead of allocating
    // another, so references and pointers handed out earlier stay valid and show the new builder.
    if (!slot) slot = std::make_unique<ObjectTemplate>();
    *slot = ObjectTemplate{path, std::move(name), std::move(build)};
    return *slot;
}

// Destroys the template, so pointers and references to it must not be used afterwards. An unknown
// path is ignored.
void ObjectTemplates::Unregister(std::string_view path) {
    auto it = Table().find(path);
    if (it != Table().end()) Table().erase(it);
}

const ObjectTemplate* ObjectTemplates::Find(std::string_view path) {
    // The table's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = Table().find(path);
    return it == Table().end() ? nullptr : it->second.get();
}

GameObject& Object::Instantiate(const ObjectTemplate& source, Transform* parent) {
    return Build(source, parent, nullptr, nullptr);
}

GameObject& Object::Instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(source, parent, &position, &rotation);
}

// Null means that nothing is registered under the path; the overloads taking a template return a
// reference because they have no such case.
GameObject* Object::Instantiate(std::string_view templatePath, Transform* parent) {
    const ObjectTemplate* source = FindOrLog(templatePath);
    return source ? &Build(*source, parent, nullptr, nullptr) : nullptr;
}

GameObject* Object::Instantiate(std::string_view templatePath, Vector3 position, Quaternion rotation, Transform* parent) {
    const ObjectTemplate* source = FindOrLog(templatePath);
    return source ? &Build(*source, parent, &position, &rotation) : nullptr;
}

}  // namespace engine
