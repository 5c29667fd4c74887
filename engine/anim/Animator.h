// Plays an AnimatorController on its object: keeps this object's parameter values and, per
// layer, the current state and its time; poses the object and its children from the state's
// clip; fires the clip's events and the state behaviours. Animators update once a frame after
// every component's Update, by scaled frame time times `speed` (0 freezes them).
// Parameters and states are named by string or by id (Animator::StringToHash), e.g.
//   static const int kPutOut = Animator::StringToHash("PutOut");
//   animator.SetTrigger(kPutOut);
//   animator.Play("Base Layer.SoilLight", 0, 0.f);
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    // Time in the state in clip lengths: 0.5 halfway through, 2.25 a quarter into the third loop.
    float normalizedTime = 0.f;
    float length = 0.f;  // seconds of one pass of the state's clip (at the state's speed 1)
    float speed = 1.f;
    bool loop = false;
    bool IsName(std::string_view name) const;  // short or full-path name
};

struct AnimatorClipInfo {
    AnimationClipPtr clip;
    float weight = 1.f;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    static int StringToHash(std::string_view name);

    const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
    // Sets the controller; every parameter takes its default and each layer its default state.
    void SetController(AnimatorControllerPtr controller);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Parameters; an unknown name or id is logged and ignored (reads give 0 / false).
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    bool HasParameter(int id) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Switches the layer (-1: the first layer that has the state) to the state at once. With
    // kKeepTime a state that is already current goes on; otherwise it starts at normalizedTime.
    // The pose follows at the next animator update. An unknown state is logged and ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // The behaviours of type T on this animator's states (its own instances).
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const Layer& layer : layers_)
            for (const auto& list : layer.behaviours)
                for (const auto& b : list)
                    if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
        return found;
    }
    template <class T>
    T* GetBehaviour() const {
        auto all = GetBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Moves the animation on by `seconds` now (the engine calls this every frame).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        int hash;
        AnimatorControllerParameterType type;
        float f = 0.f;
        int i = 0;
        bool b = false;  // bools and triggers
    };
    struct Layer {
        int state = -1;
        float time = 0.f;      // seconds into the state, speed applied
        bool entered = false;  // the state's enter has been announced
        bool fresh = true;     // not updated since it started: events at its start time still fire
        unsigned switches = 0; // counts state changes, so an update sees one made by an event
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };
    ParameterValue* Find(int id, const char* what);
    const ParameterValue* Find(int id) const;
    float StateLength(int layerIndex) const;
    AnimatorStateInfo InfoOf(int layerIndex) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    bool TryTransitions(int layerIndex);
    void Switch(int layerIndex, int state, float normalizedTime);
    // False when an event switched the animator off or moved the layer to another state.
    bool FireEvents(int layerIndex, const AnimationClip& clip, float from, float to, bool includeStart);
    void Announce(int layerIndex, int which);  // 0 enter, 1 update, 2 exit

    AnimatorControllerPtr controller_;
    std::vector<ParameterValue> parameters_;
    std::vector<Layer> layers_;
    float speed_ = 1.f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
