// Shared test helpers for the engine core: a component that writes its lifecycle calls into a
// journal, so tests can check what ran and in which order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace coretest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    explicit Recorder(Journal* j = nullptr) : journal(j) {}
    Journal* journal = nullptr;
    std::string label;  // empty: the object's name

    void Note(const std::string& what) {
        if (journal) journal->push_back((label.empty() ? name() : label) + "." + what);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// A recorder on a new root object of the active scene.
inline Recorder& AddRecorder(const std::string& name, Journal& journal) {
    auto& object = engine::GameObject::Create(name);
    return object.AddComponent<Recorder>(&journal);
}

// A component with no callbacks of its own, to start routines on.
class Host : public engine::Component {};

}  // namespace coretest
