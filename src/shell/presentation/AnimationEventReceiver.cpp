// Animation-event hooks.
#include "shell/presentation/AnimationEventReceiver.h"

#include <stdexcept>

#include "core/ArrayExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "shell/presentation/TriggerSounds.h"

namespace popshop {

// Turns named animation events into sounds, vibrations, scene events and changes to the object.
// Awake stores the animator and registers a handler for each name; a handler takes the parameters
// its hook needs out of the event and calls it. The random sound hooks first pick a list through
// Group, then a name from it through GetRandom.
const std::string& AnimationEventReceiver::FilenameArray::GetRandom() const {
    return ArrayExtensions::RandomChoose(stringArray);
}

// The hash depends on the name alone, so it can be computed before Awake has found an animator.
AnimationEventReceiver::AnimationEventReceiver() : randomIntHash_(engine::Animator::StringToHash("RandomInt")) {}

void AnimationEventReceiver::Awake() {
    animator_ = GetComponent<engine::Animator>();
    using Event = engine::AnimationEvent;
    // Wraps a hook without parameters as an event handler that ignores the event's data. The
    // member pointer lets one lambda serve all such hooks.
    auto plain = [this](const char* name, void (AnimationEventReceiver::*hook)()) {
        RegisterAnimationEvent(name, [this, hook](const Event&) { (this->*hook)(); });
    };
    // The string is what a clip's event must match. Renaming the method alone changes nothing for
    // clips, while changing the string cuts them off.
    plain("OnEvent1", &AnimationEventReceiver::OnEvent1);
    plain("OnEvent2", &AnimationEventReceiver::OnEvent2);
    plain("OnEvent3", &AnimationEventReceiver::OnEvent3);
    plain("OnRandomInt", &AnimationEventReceiver::OnRandomInt);
    plain("OnPlayVibrationOnce", &AnimationEventReceiver::OnPlayVibrationOnce);
    plain("OnPlayVibrationOnceStrong", &AnimationEventReceiver::OnPlayVibrationOnceStrong);
    plain("OnPlayVibrationOnceWeak", &AnimationEventReceiver::OnPlayVibrationOnceWeak);
    plain("OnPlayVibrationDoubleStrong", &AnimationEventReceiver::OnPlayVibrationDoubleStrong);
    plain("OnPlayVibrationDoubleWeak", &AnimationEventReceiver::OnPlayVibrationDoubleWeak);
    plain("OnPlayVibrationTriple", &AnimationEventReceiver::OnPlayVibrationTriple);
    plain("DestroyObject", &AnimationEventReceiver::DestroyObject);
    plain("DisableObject", &AnimationEventReceiver::DisableObject);
    RegisterAnimationEvent("OnEventArray", [this](const Event& e) { OnEventArray(e.intParameter); });
    RegisterAnimationEvent("OnPlaySE", [this](const Event& e) { OnPlaySE(e.stringParameter); });
    // Each combination of parameters has its own event name, and the handler reads just the fields
    // that belong to it: here the string as file name and the integer as count.
    RegisterAnimationEvent("OnPlaySEMaxCount", [this](const Event& e) { OnPlaySEMaxCount(e.stringParameter, e.intParameter); });
    RegisterAnimationEvent("OnPlaySEVolume", [this](const Event& e) { OnPlaySEVolume(e.stringParameter, e.floatParameter); });
    RegisterAnimationEvent("OnPlayRandomSE", [this](const Event& e) { OnPlayRandomSE(e.intParameter); });
    RegisterAnimationEvent("OnPlayVoice", [this](const Event& e) { OnPlayVoice(e.stringParameter); });
    RegisterAnimationEvent("OnPlayVoiceMaxCount",
                           [this](const Event& e) { OnPlayVoiceMaxCount(e.stringParameter, e.intParameter); });
    RegisterAnimationEvent("OnPlayVoiceVolume",
                           [this](const Event& e) { OnPlayVoiceVolume(e.stringParameter, e.floatParameter); });
    RegisterAnimationEvent("OnPlayRandomVoice", [this](const Event& e) { OnPlayRandomVoice(e.intParameter); });
}

void AnimationEventReceiver::OnEvent1() {
    try {
        onEvent1.Invoke();
    } catch (const std::out_of_range& error) {
        // The path shows which object's listener failed. std::runtime_error is not related to
        // std::out_of_range, so a handler further up for the latter no longer catches it.
        throw std::runtime_error(TransformExtensions::GetPath(transform()) + " " + error.what());
    }
}

void AnimationEventReceiver::OnEventArray(int index) {
    // The size is cast to int so the comparison stays signed. With three events, 0 to 2 pass,
    // while -1 and 3 throw.
    if (index < 0 || index >= static_cast<int>(eventArray.size()))
        throw std::out_of_range("OnEventArray: index " + std::to_string(index) + " outside the " +
                                std::to_string(eventArray.size()) + " events");
    eventArray[static_cast<std::size_t>(index)].Invoke();
}

void AnimationEventReceiver::OnRandomInt() {
    // The upper bound is excluded: a minimum of 0 and a maximum of 3 give 0, 1 or 2. Without an
    // animator no number is drawn.
    if (auto* animator = animator_.get()) animator->SetInteger(randomIntHash_, engine::Random::Range(randomIntMin, randomIntMax));
}

// Finds the group for a random sound. With two groups, 1 gives the second, 2 gives null, which the
// callers treat as silence, and -1 throws. The pointer refers into the given vector, so it must
// not be kept across changes to that vector.
const AnimationEventReceiver::FilenameArray* AnimationEventReceiver::Group(const std::vector<FilenameArray>& groups,
                                                                           int index) {
    if (index < 0) throw std::out_of_range("random sound group " + std::to_string(index) + " is negative");
    if (index >= static_cast<int>(groups.size())) return nullptr;
    return &groups[static_cast<std::size_t>(index)];
}

void AnimationEventReceiver::OnPlaySE(const std::string& filename) { trigger::PlaySE(filename); }
void AnimationEventReceiver::OnPlaySEMaxCount(const std::string& filename, int maxCount) {
    trigger::PlaySE(filename, maxCount);
}
void AnimationEventReceiver::OnPlaySEVolume(const std::string& filename, float volume) {
    // The 0 fills the count's place, the argument OnPlaySEMaxCount sets, so that the volume can
    // follow as the third.
    trigger::PlaySE(filename, 0, volume);
}
void AnimationEventReceiver::OnPlayRandomSE(int index) {
    // The null test is what makes an index past the last group play nothing.
    if (const FilenameArray* group = Group(randomPlaySEFilenames, index)) trigger::PlaySE(group->GetRandom());
}
void AnimationEventReceiver::OnPlayVoice(const std::string& filename) { trigger::PlayVoice(filename); }
void AnimationEventReceiver::OnPlayVoiceMaxCount(const std::string& filename, int maxCount) {
    trigger::PlayVoice(filename, maxCount);
}
void AnimationEventReceiver::OnPlayVoiceVolume(const std::string& filename, float volume) {
    trigger::PlayVoice(filename, 0, volume);
}
void AnimationEventReceiver::OnPlayRandomVoice(int index) {
    // Indexes the voice groups, which are separate from the effect groups, so the same number can
    // select unrelated lists.
    if (const FilenameArray* group = Group(randomPlayVoiceFilenames, index)) trigger::PlayVoice(group->GetRandom());
}

// The six vibration hooks differ only in the type they pass. Each needs its own method because
// plain hands no event data on.
void AnimationEventReceiver::OnPlayVibrationOnce() { trigger::Vibrate(VibrationType::Once); }
void AnimationEventReceiver::OnPlayVibrationOnceStrong() { trigger::Vibrate(VibrationType::OnceStrong); }
void AnimationEventReceiver::OnPlayVibrationOnceWeak() { trigger::Vibrate(VibrationType::OnceWeak); }
void AnimationEventReceiver::OnPlayVibrationDoubleStrong() { trigger::Vibrate(VibrationType::DoubleStrong); }
void AnimationEventReceiver::OnPlayVibrationDoubleWeak() { trigger::Vibrate(VibrationType::DoubleWeak); }
void AnimationEventReceiver::OnPlayVibrationTriple() { trigger::Vibrate(VibrationType::Triple); }

void AnimationEventReceiver::DestroyObject() { engine::Object::Destroy(gameObject()); }
// Unlike after DestroyObject, the object remains and can be made active again.
void AnimationEventReceiver::DisableObject() { gameObject().SetActive(false); }

}  // namespace popshop
