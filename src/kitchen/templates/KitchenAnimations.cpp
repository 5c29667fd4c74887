// Kitchen animator controllers.
#include "kitchen/templates/KitchenAnimations.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace popshop::kitchen {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using ClipPtr = std::shared_ptr<engine::AnimationClip>;

// A brother's face on "Sprite", bobbing by `bob` units (0: still).
ClipPtr Face(const std::string& name, const std::string& sprite, float length, float bob) {
    auto clip = engine::AnimationClip::Make(name, length, true);
    // A single key holds one picture for the whole clip, so the face changes only when the state
    // does.
    clip->SetSpriteKeys("Sprite", {{0.f, sprite}});
    // Rises to bob at half the length and returns to 0, so the loop closes smoothly: the 0.5 s
    // Flame clip peaks at 0.12 after 0.25 s. A bob of 0 still keys the height, which brings the
    // sprite back down if a bobbing state was interrupted.
    clip->SetCurve("Sprite", AnimatedProperty::LocalPositionY, AnimationCurve({{0.f, 0.f}, {length / 2, bob}, {length, 0.f}}));
    return clip;
}

// The same curve on both axes keeps the picture's proportions.
void Scale(engine::AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.SetCurve(path, AnimatedProperty::LocalScaleX, curve);
    clip.SetCurve(path, AnimatedProperty::LocalScaleY, curve);
}

// Each state is reached from any other by the trigger of its name; the first is where it starts.
engine::AnimatorControllerPtr Machine(const std::vector<std::pair<std::string, ClipPtr>>& states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    for (const auto& [name, clip] : states) {
        layer.AddState(name, clip);
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
        // Firing the trigger of the state already playing does not restart its clip, so a repeated
        // request causes no jerk.
        layer.AddAnyStateTransition(name).AddCondition(engine::AnimatorConditionMode::If, name).SetCanTransitionToSelf(false);
    }
    return controller;
}

}  // namespace

// The machine is built on the first call and returned unchanged afterwards. Normal comes first in
// the list and is therefore the starting face.
const engine::AnimatorControllerPtr& BlueBrotherController() {
    static const auto controller = Machine({
        {"Normal", Face("kitchen_blue_normal", "Shell/Brothers/Blue_Normal", 1.6f, 0.04f)},
        {"Tired", Face("kitchen_blue_tired", "Shell/Brothers/Blue_Tired", 2.f, 0.f)},
        {"Flame", Face("kitchen_blue_flame", "Shell/Brothers/Blue_Cheer", 0.5f, 0.12f)},
        {"Sleep", Face("kitchen_blue_sleep", "Shell/Brothers/Blue_CloseEye", 2.f, 0.02f)},
    });
    return controller;
}

// Starts in Stay. Stay and Normal have the same picture, length and bob, so they look alike, yet
// each answers to its own trigger. The livelier states bob faster and higher: Vitality takes 0.3 s
// for 0.16, Stay 1.6 s for 0.03.
const engine::AnimatorControllerPtr& PinkBrotherController() {
    static const auto controller = Machine({
        {"Stay", Face("kitchen_pink_stay", "Shell/Brothers/Pink_Normal", 1.6f, 0.03f)},
        {"Walk", Face("kitchen_pink_walk", "Shell/Brothers/Pink_Smile", 0.4f, 0.1f)},
        {"Vitality", Face("kitchen_pink_vitality", "Shell/Brothers/Pink_Cheer", 0.3f, 0.16f)},
        {"Sleep", Face("kitchen_pink_sleep", "Shell/Brothers/Pink_Sweat", 2.f, 0.f)},
        {"Normal", Face("kitchen_pink_normal", "Shell/Brothers/Pink_Normal", 1.6f, 0.03f)},
    });
    return controller;
}

const engine::AnimatorControllerPtr& PhoneController() {
    static const auto controller = [] {
        auto wait = engine::AnimationClip::Make("phone_wait", 1.f, true);
        // The flat curve has a purpose: it holds the angle at 0, so a phone that leaves Ring in
        // mid-swing, say at 12 degrees, stands straight again.
        wait->SetCurve("Picture", AnimatedProperty::LocalEulerZ, AnimationCurve::Constant(0.f, 1.f, 0.f));
        auto ring = engine::AnimationClip::Make("phone_ring", 0.4f, true);
        // Swings 12 degrees to either side and is upright at 0, 0.2 and 0.4 s, so the end of one
        // swing joins the start of the next.
        ring->SetCurve("Picture", AnimatedProperty::LocalEulerZ,
                       AnimationCurve({{0.f, 0.f}, {0.1f, 12.f}, {0.2f, 0.f}, {0.3f, -12.f}, {0.4f, 0.f}}));
        return Machine({{"Wait", wait}, {"Ring", ring}});
    }();
    return controller;
}

const engine::AnimatorControllerPtr& BalloonController() {
    static const auto controller = [] {
        // This clip has no curves, so Idle animates nothing itself.
        auto idle = engine::AnimationClip::Make("balloon_idle", 1.f, true);
        auto speech = engine::AnimationClip::Make("balloon_speech", 0.8f, true);
        // Swells from 0.9 to 1.08 at 0.4 s and shrinks back; equal end values make the repeated
        // pulse continuous.
        Scale(*speech, "Picture", AnimationCurve({{0.f, 0.9f}, {0.4f, 1.08f}, {0.8f, 0.9f}}));
        return Machine({{"Idle", idle}, {"Speech", speech}});
    }();
    return controller;
}

// Cook is the only state, so the machine starts in it and needs no trigger to begin.
const engine::AnimatorControllerPtr& CookerController() {
    static const auto controller = [] {
        auto cook = engine::AnimationClip::Make("cooker_cook", 0.6f, true);
        Scale(*cook, "Picture", AnimationCurve({{0.f, 1.f}, {0.3f, 1.06f}, {0.6f, 1.f}}));
        return Machine({{"Cook", cook}});
    }();
    return controller;
}

}  // namespace popshop::kitchen
