// Building controllers: states, transitions, parameters, and state lookup by name or id.
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

#include "engine/anim/AnimatorHash.h"

namespace engine {

// Builds the data an animator runs on and finds states in it. Transitions keep their destination
// as a plain name that is not checked when added, so one may name a state added later. State,
// parameter and condition names are hashed while building, so a lookup by id only compares
// integers. The Add methods for states, transitions, parameters and layers return references into
// deques or heap objects, which stay valid as more are added.
AnimatorStateTransition::AnimatorStateTransition(std::string destination) : destination_(std::move(destination)) {}

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, std::string parameter,
                                                               float threshold) {
    // Hashed before the next line moves the string away.
    int hash = AnimatorStringToHash(parameter);
    conditions_.push_back({mode, std::move(parameter), hash, threshold});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetExitTime(float exitTime) {
    hasExitTime_ = true;
    exitTime_ = exitTime;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetOffset(float normalizedOffset) {
    offset_ = normalizedOffset;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::SetCanTransitionToSelf(bool can) {
    canTransitionToSelf_ = can;
    return *this;
}

// Members initialise in declaration order, so both hashes read name_ after it has been filled; the
// parameter is already moved from by then.
AnimatorState::AnimatorState(std::string name, AnimationClipPtr clip, const std::string& layerName)
    : name_(std::move(name)),
      nameHash_(AnimatorStringToHash(name_)),
      fullPathHash_(AnimatorStringToHash(layerName + "." + name_)),
      clip_(std::move(clip)) {}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    return transitions_.emplace_back(std::move(destination));
}

AnimatorState& AnimatorControllerLayer::AddState(std::string name, AnimationClipPtr clip) {
    // Checked before anything is stored, so a duplicate name throws and leaves the layer as it
    // was.
    if (FindState(name) >= 0) throw std::invalid_argument("animator layer " + name_ + " already has a state " + name);
    states_.push_back(std::make_unique<AnimatorState>(std::move(name), std::move(clip), name_));
    return *states_.back();
}

void AnimatorControllerLayer::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) throw std::invalid_argument("animator layer " + name_ + " has no state " + std::string(name));
    default_ = index;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    return anyState_.emplace_back(std::move(destination));
}

int AnimatorControllerLayer::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const std::string& short_ = states_[i]->name();
        if (name == short_) return static_cast<int>(i);
        // The full path is matched piece by piece without building a string. For "Base Layer.Wait"
        // the sizes must be 10 + 1 + 4 = 15 with the dot at index 10; testing the size first keeps
        // that index in range.
        if (name.size() == name_.size() + 1 + short_.size() && name.starts_with(name_) && name[name_.size()] == '.' &&
            name.ends_with(short_))
            return static_cast<int>(i);
    }
    return -1;
}

// Either hash matches, and the state added first wins.
int AnimatorControllerLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->nameHash() == hash || states_[i]->fullPathHash() == hash) return static_cast<int>(i);
    return -1;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.nameHash = AnimatorStringToHash(name);
    p.name = std::move(name);
    p.type = type;
    parameters_.push_back(p);
    return parameters_.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    layers_.push_back(std::make_unique<AnimatorControllerLayer>(std::move(name)));
    return *layers_.back();
}

}  // namespace engine
