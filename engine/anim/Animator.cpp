// The animator's state machine: parameters, transitions, clip time, events and behaviours.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {

// Runs a state machine for each layer of a controller and poses the object from the current
// states' clips. SetController copies parameter defaults and creates the behaviours, and OnEnable
// puts the layers back to their default states. Advance then takes the layers in order: announce
// entry, move time, fire events, try transitions, sample the clip, update behaviours. Events and
// behaviours call out to other code that may play a state, swap the controller or disable the
// animator, so the steps compare against values saved beforehand. Parameters are shared by the
// layers.
int Animator::StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Matches either form of the name, as FindState callers also work by hash and not by text.
    int hash = AnimatorStringToHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // Values set under the old controller are dropped, even for parameters of the same name. With
    // a null controller the animator is left with no parameters or layers.
    parameters_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters())
        parameters_.push_back({p.nameHash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& layer : controller_->layers()) {
        Layer& l = layers_.emplace_back();
        // -1 marks a layer without states; code that indexes the state list must test for it
        // first.
        l.state = layer->states().empty() ? -1 : layer->defaultStateIndex();
        for (const auto& state : layer->states()) {
            // One list per state, empty or not, so that Announce can index the lists by state
            // number. The factories run here, giving this animator its own behaviour objects.
            auto& list = l.behaviours.emplace_back();
            for (const auto& make : state->behaviours()) list.push_back(make());
        }
    }
}

void Animator::OnEnable() {
    AnimatorSystem::Get().Add(*this);
    // Each time it comes back, every layer starts again from its default state.
    if (!controller_) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const auto& layer = controller_->layer(static_cast<int>(i));
        layers_[i].state = layer.states().empty() ? -1 : layer.defaultStateIndex();
        layers_[i].time = 0.f;
        // Entry is not announced here but at the start of the next Advance. Parameters keep their
        // values across a disable, and no exit is announced for the state that was left.
        layers_[i].entered = false;
        layers_[i].fresh = true;
    }
}

void Animator::OnDisable() {
    // Layers and parameters are left alone, so they can still be read while disabled; the reset
    // waits for OnEnable.
    if (auto* system = AnimatorSystem::Existing()) system->Remove(*this);
}

// --- parameters -------------------------------------------------------------------------

Animator::ParameterValue* Animator::Find(int id, const char* what) {
    for (ParameterValue& p : parameters_)
        if (p.hash == id) return &p;
    // The setters use this overload and warn about an unknown id. The const one stays silent, and
    // the getters then answer false or 0.
    Log::Warning(fmt::format("animator on {}: {} of an unknown parameter ({})", name(), what, id));
    return nullptr;
}

const Animator::ParameterValue* Animator::Find(int id) const {
    for (const ParameterValue& p : parameters_)
        if (p.hash == id) return &p;
    return nullptr;
}

bool Animator::HasParameter(int id) const { return Find(id) != nullptr; }

void Animator::SetTrigger(int id) {
    // A trigger shares the bool slot with Bool parameters and stays set until a transition that
    // names it is taken or ResetTrigger clears it.
    if (auto* p = Find(id, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = Find(id, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(int id, bool value) {
    if (auto* p = Find(id, "SetBool")) p->b = value;
}
bool Animator::GetBool(int id) const {
    auto* p = Find(id);
    return p && p->b;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = Find(id, "SetInteger")) p->i = value;
}
int Animator::GetInteger(int id) const {
    auto* p = Find(id);
    return p ? p->i : 0;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = Find(id, "SetFloat")) p->f = value;
}
float Animator::GetFloat(int id) const {
    auto* p = Find(id);
    return p ? p->f : 0.f;
}

// --- states -----------------------------------------------------------------------------

float Animator::StateLength(int layerIndex) const {
    // The layer index is not checked here; callers must pass a valid one. A state without a clip
    // has length 0.
    const Layer& layer = layers_[std::size_t(layerIndex)];
    if (layer.state < 0) return 0.f;
    const auto& clip = controller_->layer(layerIndex).states()[std::size_t(layer.state)]->motion();
    return clip ? clip->length() : 0.f;
}

AnimatorStateInfo Animator::InfoOf(int layerIndex) const {
    AnimatorStateInfo info;
    // A bad layer or a missing controller yields a default info, not an error.
    if (!controller_ || layerIndex < 0 || layerIndex >= layerCount()) return info;
    const Layer& layer = layers_[std::size_t(layerIndex)];
    if (layer.state < 0) return info;
    const AnimatorState& state = *controller_->layer(layerIndex).states()[std::size_t(layer.state)];
    info.fullPathHash = state.fullPathHash();
    info.shortNameHash = state.nameHash();
    info.length = StateLength(layerIndex);
    info.speed = state.speed();
    info.loop = state.motion() && state.motion()->isLooping();
    // Not wrapped for loops: 1.25 s into a 0.5 s clip reads 2.5, so exit times can count passes. A
    // state of zero length reads 0 until any time has passed and 1 after that, which lets an exit
    // time of up to 1 still be reached.
    info.normalizedTime = info.length > 0.f ? layer.time / info.length : (layer.time > 0.f ? 1.f : 0.f);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return InfoOf(layer); }

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount() || layers_[std::size_t(layer)].state < 0) return {};
    const auto& clip = controller_->layer(layer).states()[std::size_t(layers_[std::size_t(layer)].state)]->motion();
    if (!clip) return {};
    // The weight is fixed at 1, since a layer plays a single state with no blending.
    return {AnimatorClipInfo{clip, 1.f}};
}

bool Animator::HasState(int layer, int stateHash) const {
    return controller_ && layer >= 0 && layer < layerCount() && controller_->layer(layer).FindState(stateHash) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(AnimatorStringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) return;
    int found = -1;
    // A negative layer searches all layers in order and takes the first that has the state;
    // otherwise the loop looks at the given layer alone. A layer past the end finds nothing and
    // ends in the warning.
    for (int li = (layer < 0 ? 0 : layer); li < layerCount() && (layer < 0 || li == layer); ++li)
        if ((found = controller_->layer(li).FindState(stateHash)) >= 0) {
            layer = li;
            break;
        }
    if (found < 0) {
        Log::Warning(fmt::format("animator on {}: no state {} to play", name(), stateHash));
        return;
    }
    Layer& l = layers_[std::size_t(layer)];
    // Without an explicit time, playing the current state does nothing, so it can be called every
    // frame. Passing a time, even 0, restarts the state and announces exit and entry.
    if (normalizedTime == kKeepTime && found == l.state) return;
    Switch(layer, found, normalizedTime == kKeepTime ? 0.f : normalizedTime);
}

void Animator::Switch(int layerIndex, int state, float normalizedTime) {
    Layer& l = layers_[std::size_t(layerIndex)];
    // Comes before the state changes, because Announce addresses the behaviours of l.state. A
    // state whose entry was not announced gets no exit either.
    if (l.state >= 0 && l.entered) Announce(layerIndex, 2);
    l.state = state;
    // Needs the new l.state set first, as StateLength reads it. Normalized 0.5 of a 2 s clip
    // starts at 1 s; with no clip the time is 0.
    l.time = normalizedTime * StateLength(layerIndex);
    l.entered = true;
    l.fresh = true;
    // Lets FireEvents notice that an event caused a switch, even one back to the same state.
    ++l.switches;
    // Last, so that entry callbacks find the new state and time in place.
    Announce(layerIndex, 0);
}

void Animator::Announce(int layerIndex, int which) {
    Layer& l = layers_[std::size_t(layerIndex)];
    if (l.state < 0) return;
    // Taken once before the callbacks, so all behaviours in this round receive the same info even
    // if one of them changes the animator.
    AnimatorStateInfo info = InfoOf(layerIndex);
    // Behaviours of the state as it stands now (a callback may switch it).
    for (auto& behaviour : l.behaviours[std::size_t(l.state)]) {
        switch (which) {
            case 0: behaviour->OnStateEnter(*this, info, layerIndex); break;
            case 1: behaviour->OnStateUpdate(*this, info, layerIndex); break;
            default: behaviour->OnStateExit(*this, info, layerIndex); break;
        }
    }
}

// --- transitions ----------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // All conditions must hold; a transition without conditions passes. TryTransitions deals with
    // that case separately.
    for (const AnimatorCondition& c : t.conditions()) {
        const ParameterValue* p = Find(c.parameterHash);
        // An unknown parameter blocks the transition, even for IfNot.
        if (!p) return false;
        const bool isInt = p->type == AnimatorControllerParameterType::Int;
        const float value = isInt ? static_cast<float>(p->i) : p->f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = p->b; break;
            case AnimatorConditionMode::IfNot: holds = !p->b; break;
            case AnimatorConditionMode::Greater: holds = value > c.threshold; break;
            case AnimatorConditionMode::Less: holds = value < c.threshold; break;
            // Equality is for Int parameters; on a Float both Equals and NotEqual fail. The
            // threshold is stored as a float and loses its fraction here, so 2.7 compares as 2.
            case AnimatorConditionMode::Equals: holds = isInt && p->i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: holds = isInt && p->i != static_cast<int>(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    // Clears just the triggers this transition names. As layers share the parameters, a trigger
    // used by an earlier layer is gone when a later one looks.
    for (const AnimatorCondition& c : t.conditions())
        for (ParameterValue& p : parameters_)
            if (p.hash == c.parameterHash && p.type == AnimatorControllerParameterType::Trigger) p.b = false;
}

bool Animator::TryTransitions(int layerIndex) {
    const AnimatorControllerLayer& layer = controller_->layer(layerIndex);
    Layer& l = layers_[std::size_t(layerIndex)];
    // Read once, before any switch, so all transitions are judged at the same moment of the
    // current state.
    const float normalized = InfoOf(layerIndex).normalizedTime;
    auto take = [&](const AnimatorStateTransition& t, bool anyState) {
        int destination = layer.FindState(t.destination());
        // A real state named "Exit" wins; otherwise the name leads back to the layer's default
        // state.
        if (destination < 0 && t.destination() == "Exit") destination = layer.defaultStateIndex();
        if (destination < 0) return false;
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination on each update.
        if (anyState && destination == l.state && !t.canTransitionToSelf()) return false;
        // An exit time of 0.9 on a 2 s clip opens at 1.8 s and stays open, since normalized time
        // keeps growing over loops.
        if (t.hasExitTime() && normalized < t.exitTime()) return false;
        if (!t.hasExitTime() && t.conditions().empty()) return false;  // would fire every frame
        if (!ConditionsHold(t)) return false;
        // Before the switch, so a trigger set by an exit or entry callback is kept for the next
        // check.
        ConsumeTriggers(t);
        Switch(layerIndex, destination, t.offset());
        return true;
    };
    // Any-state transitions come before the state's own, each in list order. The first that passes
    // is taken and ends the search, so one call makes at most one switch.
    for (const auto& t : layer.anyStateTransitions())
        if (take(t, true)) return true;
    for (const auto& t : layer.states()[std::size_t(l.state)]->transitions())
        if (take(t, false)) return true;
    return false;
}

// --- the update -------------------------------------------------------------------------------

bool Animator::FireEvents(int layerIndex, const AnimationClip& clip, float from, float to, bool includeStart) {
    const float length = clip.length();
    // Playing backwards moves time from a higher to a lower value and fires nothing. True means
    // the caller may go on with this state.
    if (clip.events().empty() || to < from) return true;
    const AnimatorControllerPtr keep = controller_;
    const unsigned switches = layers_[std::size_t(layerIndex)].switches;
    // Each pass over the clip that [from, to] touches; times inside a pass are clip times.
    auto fireRange = [&](float a, float b, bool inclusive) {
        for (const AnimationEvent& e : clip.events()) {
            // The start is normally excluded because the previous step already fired events at
            // that time. A fresh state includes it, or an event at time 0 would be missed.
            if (!(inclusive ? e.time >= a : e.time > a) || e.time > b) continue;
            bool handled = false;
            // The call stands before the ||, so listeners after the first that handles the event
            // are still called.
            for (AnimationEventListener* listener : gameObject().GetComponents<AnimationEventListener>())
                handled = listener->ReceiveAnimationEvent(e) || handled;
            if (!handled)
                Log::Warning(fmt::format("animation event {} of {} on {} has no receiver", e.functionName, clip.name(),
                                         name()));
            // An event may switch the animator off, swap its controller or play another state.
            if (!isActiveAndEnabled() || controller_ != keep || layers_[std::size_t(layerIndex)].switches != switches)
                return false;
        }
        return true;
    };
    // Clamped to the clip's end: once `from` lies past it, the range is empty and nothing fires
    // again. Events placed beyond a set length do not fire.
    if (!clip.isLooping() || length <= 0.f) return fireRange(from, std::min(to, std::max(length, 0.f)), includeStart);
    int firstPass = static_cast<int>(std::floor(from / length));
    int lastPass = static_cast<int>(std::floor(to / length));
    // A step from 0.9 to 2.1 over a 1 s clip covers three passes: after 0.9 up to 1, then 0 to 1,
    // then 0 to 0.1. Later passes include their start, so events at 0 fire on each wrap.
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        float a = std::max(from - float(pass) * length, 0.f);
        float b = std::min(to - float(pass) * length, length);
        bool inclusive = pass == firstPass ? includeStart : true;
        if (!fireRange(a, b, inclusive)) return false;
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (!controller_) return;
    const AnimatorControllerPtr keep = controller_;  // events may swap the controller
    for (int li = 0; li < layerCount(); ++li) {
        Layer& l = layers_[std::size_t(li)];
        if (l.state < 0) continue;
        // First update after a reset: behaviours hear of the entry before any time passes. Switch
        // sets the flag itself, so its entry is not announced twice.
        if (!l.entered) {
            l.entered = true;
            Announce(li, 0);
        }
        const AnimatorState& state = *controller_->layer(li).states()[std::size_t(l.state)];
        const float from = l.time;
        // Left unwrapped, since events and exit times need the passes counted. Both speeds
        // multiply: 0.1 s at 2 and 0.5 adds 0.1.
        l.time += seconds * speed_ * state.speed();
        // Events go before transitions, so one near the clip's end fires before an exit time can
        // leave the state.
        if (state.motion() && !FireEvents(li, *state.motion(), from, l.time, l.fresh)) {
            // After a controller swap the remaining layer indices mean nothing, so the whole
            // update stops. If just the state changed, only this layer skips its pose.
            if (controller_ != keep || !isActiveAndEnabled()) return;
            continue;  // an event played another state: it starts fresh at the next update
        }
        // Must precede TryTransitions, which sets the flag again on a switch. The other way round,
        // a newly entered state would lose its events at the start.
        l.fresh = false;
        TryTransitions(li);
        // Looked up again because a transition may have changed the state; `state` above may be
        // the one just left.
        const AnimatorState& now = *controller_->layer(li).states()[std::size_t(l.state)];
        if (const auto& clip = now.motion()) {
            const float length = clip->length();
            float at = l.time;
            // Loops wrap (2.5 s into a 1 s clip samples 0.5) and other clips hold their last pose.
            // Backward play can go below 0, so the time is clamped there when sampled.
            if (length > 0.f) at = clip->isLooping() ? std::fmod(at, length) : std::min(at, length);
            // Each layer writes straight to the same hierarchy, so where two key the same property
            // the later layer wins.
            clip->SampleAnimation(transform(), std::max(at, 0.f));
        }
        // After sampling, so a behaviour can adjust the pose just written. A state entered by a
        // transition in this step gets its entry and its first update together.
        Announce(li, 1);
    }
}

}  // namespace engine
