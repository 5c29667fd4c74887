// The shared dialog backdrop and its fade controller.
#include "shell/templates/DialogBackdrop.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "shell/DialogClosing.h"
#include "shell/scenes/ShellUi.h"
#include "shell/templates/AnimatedGraphics.h"

namespace popshop {

namespace {

// A dialog's backdrop is a transparent black image whose alpha is driven by two clips. The
// controller is built once and shared, while Make gives each backdrop its own animator. The
// animator's alpha reaches the image through GraphicColorTarget, and the trigger names come from
// DialogClosing.
engine::AnimationClipPtr Fade(const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // Only alpha is animated, so the image keeps its black. The curve ends exactly at the clip's
    // length, which lets the fade reach its final value.
    clip->SetCurve("", engine::AnimatedProperty::ColorA, engine::AnimationCurve::EaseInOut(0.f, from, seconds, to));
    clip->SetLength(seconds);
    return clip;
}

engine::AnimatorControllerPtr BuildController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter(DialogClosing::OpenTrigger, engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter(DialogClosing::CloseTrigger, engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    // Added first, this is the state the animator starts in, so a new backdrop fades in without a
    // trigger.
    layer.AddState("Open", Fade("backdrop_open", 0.f, DialogBackdrop::ShownAlpha, DialogBackdrop::OpenSeconds));
    layer.AddState("Close", Fade("backdrop_close", DialogBackdrop::ShownAlpha, 0.f, DialogBackdrop::CloseSeconds));
    // Barring a transition to itself keeps a repeated trigger from restarting a fade that is
    // already playing or done.
    layer.AddAnyStateTransition("Open")
        .AddCondition(engine::AnimatorConditionMode::If, DialogClosing::OpenTrigger)
        .SetCanTransitionToSelf(false);
    layer.AddAnyStateTransition("Close")
        .AddCondition(engine::AnimatorConditionMode::If, DialogClosing::CloseTrigger)
        .SetCanTransitionToSelf(false);
    return controller;
}

}  // namespace

const engine::AnimatorControllerPtr& DialogBackdrop::Controller() {
    static const engine::AnimatorControllerPtr controller = BuildController();
    return controller;
}

engine::Animator& DialogBackdrop::Make(engine::Transform& parent) {
    auto& rect = ui::Fill(parent, "Backdrop");
    auto& image = rect.gameObject().AddComponent<engine::ui::Image>();
    // Starting at alpha 0 matches the first value of the opening fade, so the screen does not
    // flash dark before the animator's first step.
    image.color = engine::Color(0.f, 0.f, 0.f, 0.f);
    rect.gameObject().AddComponent<GraphicColorTarget>();
    auto& animator = rect.gameObject().AddComponent<engine::Animator>();
    animator.SetController(Controller());
    return animator;
}

}  // namespace popshop
