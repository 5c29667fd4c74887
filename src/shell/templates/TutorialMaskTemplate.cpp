// Backdrop, hole and arrow of the tutorial mask, and the arrow's bobbing animation.
#include "shell/templates/TutorialMaskTemplate.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialObjectMask.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {
namespace {

engine::ui::RectTransform& Rect(engine::GameObject& object, engine::Vector2 size) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// The arrow's picture bobs toward its target and back; "Under" turns it over to point down at a
// target below it and bob downwards.
engine::AnimationClipPtr Bob(const char* name, float towardTarget, float turn) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // Rises to the peak at 0.4 s and returns to 0 at 0.8 s; equal first and last values let the
    // loop repeat without a jump.
    engine::AnimationCurve bob{{0.f, 0.f}, {TutorialArrow::BobSeconds / 2.f, towardTarget}, {TutorialArrow::BobSeconds, 0.f}};
    clip->SetCurve(TutorialArrow::GraphicName, engine::AnimatedProperty::LocalPositionY, bob);
    // The turn is written as a constant for the whole clip, so each state sets its own facing and
    // does not inherit the angle left by the other.
    clip->SetCurve(TutorialArrow::GraphicName, engine::AnimatedProperty::LocalEulerZ,
                   engine::AnimationCurve::Constant(0.f, TutorialArrow::BobSeconds, turn));
    clip->SetLength(TutorialArrow::BobSeconds);
    clip->SetLooping(true);
    return clip;
}

engine::AnimatorControllerPtr BuildArrowController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter(TutorialObjectMask::Under, engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Up", Bob("tutorial_arrow_up", TutorialArrow::BobHeight, 0.f));
    // The height is negative because local Y is measured in the parent's space: turning the
    // picture by 180 degrees does not reverse its movement, so the clip must go to -14 itself.
    layer.AddState("Under", Bob("tutorial_arrow_under", -TutorialArrow::BobHeight, 180.f));
    // Reachable from any state, but not from itself, so firing the trigger again does not restart
    // the bob. No transition leads back to "Up".
    layer.AddAnyStateTransition("Under")
        .AddCondition(engine::AnimatorConditionMode::If, TutorialObjectMask::Under)
        .SetCanTransitionToSelf(false);
    return controller;
}

}  // namespace

// Built on the first call and then shared by all masks, so a change made to this controller would
// reach each of them.
const engine::AnimatorControllerPtr& TutorialArrow::Controller() {
    static const engine::AnimatorControllerPtr controller = BuildArrowController();
    return controller;
}

void RegisterTutorialMaskTemplate() {
    engine::ObjectTemplates::Register(TutorialManager::DefaultMaskPrefab, [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        // Anchors at opposite corners with a zero size delta make the mask exactly as large as its
        // parent, whatever that size is.
        rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect.SetSizeDelta({0.f, 0.f});
        auto& backdrop = root.AddComponent<engine::ui::Image>();
        backdrop.color = engine::Color(0.f, 0.f, 0.f, 0.6f);

        auto& holeObject = engine::GameObject::Create("Hole", &root.transform());
        // Only a starting size; the mask component receives the hole below.
        Rect(holeObject, {100.f, 100.f});
        auto& holeImage = holeObject.AddComponent<engine::ui::Image>();
        holeImage.sprite = engine::SpriteLibrary::LoadOrPlaceholder("Shapes/RoundedSquare");
        auto& hole = holeObject.AddComponent<engine::ui::Unmask>();
        // Refits in every late update, after ordinary updates have moved things, so the hole keeps
        // up with a moving target.
        hole.fitOnLateUpdate = true;
        // The backdrop image would otherwise take every tap; this filter lets those inside the
        // hole pass to the control beneath.
        root.AddComponent<engine::ui::UnmaskRaycastFilter>().targetUnmask = hole;

        auto& arrowObject = engine::GameObject::Create("Arrow", &root.transform());
        Rect(arrowObject, {90.f, 90.f});
        // The child must carry GraphicName, because the clips find what they animate by that name,
        // relative to the object with the animator.
        auto& arrowImage = ui::Fill(arrowObject.transform(), TutorialArrow::GraphicName)
                               .gameObject()
                               .AddComponent<engine::ui::Image>();
        arrowImage.sprite = engine::SpriteLibrary::LoadOrPlaceholder("Shapes/Arrow");
        arrowImage.color = engine::Color(1.f, 0.85f, 0.2f, 1.f);
        // The arrow can overlap the target, so its picture must not catch the tap meant for it.
        arrowImage.raycastTarget = false;
        auto& arrow = arrowObject.AddComponent<engine::ui::Unmask>();
        arrow.showUnmaskGraphic = true;
        // Sits on the arrow object, the picture's parent, so the curves move the child and leave
        // the arrow's own position to the mask.
        auto& arrowAnimator = arrowObject.AddComponent<engine::Animator>();
        arrowAnimator.SetController(TutorialArrow::Controller());

        auto& mask = root.AddComponent<TutorialObjectMask>();
        mask.unmask = hole;
        mask.unmaskArrow = arrow;
        mask.unMaskImage = holeImage;
        mask.backgroundImage = backdrop;
        mask.arrowAnimator = TriggerOn(arrowAnimator);
    });
}

}  // namespace popshop
