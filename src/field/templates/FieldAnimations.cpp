/*
 * Builds trigger-driven animator controllers from keyframes written in code. Each getter makes its
 * clips, passes them with a resting clip to TriggerController and keeps the result in a local
 * static, so it is built on the first call and shared from then on. A change made to a returned
 * controller therefore reaches every object using it. Resting clips key the same property as the
 * other states, which is what brings an object back to its normal look.
 */
#include "field/templates/FieldAnimations.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace popshop::field {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Keyframe;

// Both scale axes of `path` along one curve.
void Scale(engine::AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.SetCurve(path, AnimatedProperty::LocalScaleX, curve);
    clip.SetCurve(path, AnimatedProperty::LocalScaleY, curve);
}

// The length is given apart from the curve and should equal the time of its last key, as in "Grow"
// with 0.3 for both; a shorter clip would cut the movement off.
engine::AnimationClipPtr ScaleClip(const std::string& name, const std::string& path, AnimationCurve curve,
                                   float length, bool loop = false) {
    auto clip = engine::AnimationClip::Make(name, length, loop);
    Scale(*clip, path, curve);
    return clip;
}

}  // namespace

// Transitions find their states by name, so the names in the list must differ from each other and
// from the resting one.
engine::AnimatorControllerPtr TriggerController(const std::string& rest, engine::AnimationClipPtr restClip,
                                                const std::vector<TriggerState>& states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState(rest, std::move(restClip));
    controller->AddParameter(rest, engine::AnimatorControllerParameterType::Trigger);
    // Without this, firing the resting trigger while already at rest would start the resting clip
    // again.
    layer.AddAnyStateTransition(rest).AddCondition(engine::AnimatorConditionMode::If, rest).SetCanTransitionToSelf(false);
    for (const auto& state : states) {
        controller->AddParameter(state.name, engine::AnimatorControllerParameterType::Trigger);
        auto& added = layer.AddState(state.name, state.clip);
        // Exit time 1 is the end of the clip in normalised time, and no condition is added, so the
        // return happens by itself. A state that is not one-shot stays until another trigger
        // fires.
        if (state.oneShot) added.AddTransition(rest).SetExitTime(1.f);
        layer.AddAnyStateTransition(state.name).AddCondition(engine::AnimatorConditionMode::If, state.name);
    }
    return controller;
}

const engine::AnimatorControllerPtr& SeedlingStageController() {
    // Both states leave oneShot at its default of true. "Save" shrinks to 0.7 and then falls back
    // to "Idle", whose constant curve restores scale 1.
    static const auto controller = TriggerController(
        "Idle", ScaleClip("seedling_idle", "Sprite", AnimationCurve::Constant(0.f, 0.1f, 1.f), 0.1f),
        {{"Grow", ScaleClip("seedling_grow", "Sprite", AnimationCurve({{0.f, 0.4f}, {0.18f, 1.15f}, {0.3f, 1.f}}), 0.3f)},
         {"Save", ScaleClip("seedling_save", "Sprite", AnimationCurve({{0.f, 1.f}, {0.25f, 0.7f}}), 0.25f)}});
    return controller;
}

const engine::AnimatorControllerPtr& MachineController() {
    static const auto controller = TriggerController(
        "Wait", ScaleClip("machine_wait", "Sprite", AnimationCurve::Constant(0.f, 0.1f, 1.f), 0.1f),
        {{"PutOut", [] {
              auto clip = engine::AnimationClip::Make("machine_putout", 0.24f, true);
              // The axes move against each other, wider by 1.06 while flattened to 0.93 at 0.12 s,
              // so ScaleClip with its single curve does not fit. First and last keys are equal,
              // which lets the loop run without a jump.
              clip->SetCurve("Sprite", AnimatedProperty::LocalScaleX, AnimationCurve({{0.f, 1.f}, {0.12f, 1.06f}, {0.24f, 1.f}}));
              clip->SetCurve("Sprite", AnimatedProperty::LocalScaleY, AnimationCurve({{0.f, 1.f}, {0.12f, 0.93f}, {0.24f, 1.f}}));
              return clip;
          }(),
          false}});
    return controller;
}

const engine::AnimatorControllerPtr& CounterController() {
    // The clips key "Body" and none of the states is one-shot. That matters for "Disappear": it
    // ends at scale 0, and a return to "Wait" would set 1 and make the counter visible again.
    static const auto controller = TriggerController(
        "Wait", ScaleClip("counter_wait", "Body", AnimationCurve::Constant(0.f, 0.1f, 1.f), 0.1f),
        {{"Appear", ScaleClip("counter_appear", "Body", AnimationCurve({{0.f, 0.2f}, {0.15f, 1.2f}, {0.25f, 1.f}}), 0.25f), false},
         {"Add", ScaleClip("counter_add", "Body", AnimationCurve({{0.f, 1.f}, {0.07f, 1.18f}, {0.15f, 1.f}}), 0.15f), false},
         {"Disappear", ScaleClip("counter_disappear", "Body", AnimationCurve({{0.f, 1.f}, {0.25f, 0.f}}), 0.25f), false}});
    return controller;
}

const engine::AnimatorControllerPtr& SoilLightController() {
    static const auto controller = [] {
        auto wait = engine::AnimationClip::Make("soil_wait", 0.1f);
        // A constant alpha of 0 keeps the glow dark at rest and clears whatever value the pulse
        // was left at.
        wait->SetCurve("Glow", AnimatedProperty::ColorA, AnimationCurve::Constant(0.f, 0.1f, 0.f));
        auto light = engine::AnimationClip::Make("soil_light", 1.2f, true);
        light->SetCurve("Glow", AnimatedProperty::ColorA, AnimationCurve({{0.f, 0.25f}, {0.6f, 0.85f}, {1.2f, 0.25f}}));
        return TriggerController("Wait", wait, {{"SoilLight", light, false}});
    }();
    return controller;
}

const engine::AnimatorControllerPtr& BrotherController() {
    static const auto controller = [] {
        // Raises the sprite to the given height at half the length and back: "Walk" is at 0.1
        // after 0.15 s and at 0 again after 0.3 s. Idle passes height 0, which holds the sprite at
        // its base line.
        auto bob = [](const char* name, float length, float height) {
            auto clip = engine::AnimationClip::Make(name, length, true);
            clip->SetCurve("Sprite", AnimatedProperty::LocalPositionY,
                           AnimationCurve({{0.f, 0.f}, {length / 2, height}, {length, 0.f}}));
            return clip;
        };
        return TriggerController("Idle", bob("brother_idle", 1.f, 0.f),
                                 {{"Farming", bob("brother_farming", 0.5f, 0.18f), false},
                                  {"Walk", bob("brother_walk", 0.3f, 0.1f), false}});
    }();
    return controller;
}

}  // namespace popshop::field
