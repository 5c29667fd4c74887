// An animator controller built in code: parameters (trigger, bool, int, float), layers of
// states, each state with its clip, speed, behaviours and outgoing transitions, plus "any
// state" transitions per layer. Controllers are shared; each Animator keeps its own values.
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("PutOut", AnimatorControllerParameterType::Trigger);
//   auto& layer = c->AddLayer("Base Layer");
//   auto& wait = layer.AddState("Wait", waitClip);
//   auto& put = layer.AddState("PutOut", putClip);
//   wait.AddTransition("PutOut").AddCondition(AnimatorConditionMode::If, "PutOut");
//   put.AddTransition("Wait").SetExitTime(1.f);
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    int parameterHash = 0;
    float threshold = 0.f;
};

class AnimatorStateTransition {
public:
    explicit AnimatorStateTransition(std::string destination);

    // Triggers used by the conditions are consumed when the transition is taken.
    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, std::string parameter, float threshold = 0.f);
    // Taken only once the state's normalised time has reached `exitTime` (1 = the clip's end).
    AnimatorStateTransition& SetExitTime(float exitTime);
    // Where the destination starts, as a normalised time.
    AnimatorStateTransition& SetOffset(float normalizedOffset);
    // Any-state transitions only: may it restart the state that is already current?
    AnimatorStateTransition& SetCanTransitionToSelf(bool can);

    const std::string& destination() const { return destination_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    bool hasExitTime() const { return hasExitTime_; }
    float exitTime() const { return exitTime_; }
    float offset() const { return offset_; }
    bool canTransitionToSelf() const { return canTransitionToSelf_; }

private:
    std::string destination_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1.f;
    float offset_ = 0.f;
    bool canTransitionToSelf_ = true;
};

class AnimatorState {
public:
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    AnimatorState(std::string name, AnimationClipPtr clip, const std::string& layerName);

    const std::string& name() const { return name_; }
    int nameHash() const { return nameHash_; }          // of the short name
    int fullPathHash() const { return fullPathHash_; }  // of "Layer.State"
    const AnimationClipPtr& motion() const { return clip_; }
    float speed() const { return speed_; }
    AnimatorState& SetSpeed(float speed) { speed_ = speed; return *this; }

    AnimatorStateTransition& AddTransition(std::string destination);
    const std::deque<AnimatorStateTransition>& transitions() const { return transitions_; }

    // A behaviour of type T (made anew for each animator).
    template <class T, class... Args>
    AnimatorState& AddBehaviour(Args... args) {
        behaviours_.push_back([args...] { return std::make_unique<T>(args...); });
        return *this;
    }
    const std::vector<BehaviourFactory>& behaviours() const { return behaviours_; }

private:
    std::string name_;
    int nameHash_;
    int fullPathHash_;
    AnimationClipPtr clip_;
    float speed_ = 1.f;
    std::deque<AnimatorStateTransition> transitions_;
    std::vector<BehaviourFactory> behaviours_;
};

class AnimatorControllerLayer {
public:
    explicit AnimatorControllerLayer(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The first state added is the default unless another is named.
    AnimatorState& AddState(std::string name, AnimationClipPtr clip = nullptr);
    void SetDefaultState(std::string_view name);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);

    const std::vector<std::unique_ptr<AnimatorState>>& states() const { return states_; }
    const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return anyState_; }
    int defaultStateIndex() const { return default_; }
    // A state by short or full-path name or by either hash; -1 when none.
    int FindState(std::string_view name) const;
    int FindState(int hash) const;

private:
    std::string name_;
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::deque<AnimatorStateTransition> anyState_;
    int default_ = 0;
};

class AnimatorController {
public:
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string name);

    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<std::unique_ptr<AnimatorControllerLayer>>& layers() const { return layers_; }
    AnimatorControllerLayer& layer(int index) const { return *layers_.at(static_cast<std::size_t>(index)); }

private:
    std::deque<AnimatorControllerParameter> parameters_;
    std::vector<std::unique_ptr<AnimatorControllerLayer>> layers_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
