// Placing the tutorial arrow and the cut-out on a target.
#include "shell/TutorialObjectMask.h"

#include "core/ColorExtensions.h"

#include "engine/core/GameObject.h"

namespace popshop {
namespace {

// Fits the mask's hole to a target and places the arrow beside it. Both SetTargetArrow overloads
// put the arrow on the target, push it along its own vertical axis, then give it the target's
// rotation and centred anchors. The RectTransform one also matches pivot and scale, using
// DivideScale, which leaves a component undivided where the divisor is zero. Setters whose handle
// is empty do nothing.
engine::Vector3 DivideScale(engine::Vector3 a, engine::Vector3 b) {
    auto part = [](float x, float y) { return y != 0.f ? x / y : x; };
    return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

}  // namespace

engine::ui::RectTransform* TutorialObjectMask::Arrow() const {
    engine::ui::Unmask* arrow = unmaskArrow.get();
    return arrow ? &arrow->rectTransform() : nullptr;
}

void TutorialObjectMask::SetTarget(engine::ui::RectTransform& target) {
    if (auto* hole = unmask.get()) {
        hole->SetFitTarget(&target);
        hole->FitTo(target);
    }
}

void TutorialObjectMask::SetSprite(engine::SpritePtr sprite) {
    if (auto* image = unMaskImage.get()) image->sprite = std::move(sprite);
}

void TutorialObjectMask::SetArrowActive(bool active) {
    if (auto* arrow = Arrow()) arrow->gameObject().SetActive(active);
}

void TutorialObjectMask::SetBGAlpha(float a) {
    if (auto* image = backgroundImage.get()) image->color = ColorExtensions::SetA(image->color, a);  // within 0..1
}

void TutorialObjectMask::SetTargetArrow(engine::ui::RectTransform& target, bool isFlip, float offset) {
    engine::ui::RectTransform* arrow = Arrow();
    if (!arrow) return;
    // With equal pivots, the position copied next refers to the same relative point in both
    // rectangles.
    arrow->SetPivot(target.pivot());
    arrow->SetPosition(target.position());
    // An arrow 80 high, a target 120 high and an offset of 10 give 40 + 60 + 10 = 110: up when
    // flipped, down otherwise.
    const float distance = 0.5f * arrow->rect().height + 0.5f * target.rect().height + offset;
    // The push uses the rotation the arrow has before it takes the target's below, so swapping
    // these steps would change where it lands.
    arrow->SetPosition(arrow->position() + arrow->rotation() * engine::Vector3(0.f, isFlip ? distance : -distance, 0.f));
    arrow->SetRotation(target.rotation());
    if (isFlip && arrowAnimator) arrowAnimator(Under);
    const engine::Vector3 parentScale = arrow->parent() ? arrow->parent()->lossyScale() : engine::Vector3::one();
    // Local scale is multiplied by the parent's, so that is divided out first: target 2 under a
    // parent of 0.5 gives 4, and 4 * 0.5 is 2 again.
    arrow->SetLocalScale(DivideScale(target.lossyScale(), parentScale));
    arrow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

void TutorialObjectMask::SetTargetArrow(engine::Transform& target, bool isFlip, float offset) {
    engine::ui::RectTransform* arrow = Arrow();
    if (!arrow) return;
    arrow->SetPosition(target.position());
    // A plain transform has no rectangle, so only the arrow's half height counts: height 80 and
    // offset 10 give 50.
    const float distance = 0.5f * arrow->rect().height + offset;
    arrow->SetPosition(arrow->position() + arrow->rotation() * engine::Vector3(0.f, isFlip ? distance : -distance, 0.f));
    arrow->SetRotation(target.rotation());
    if (isFlip && arrowAnimator) arrowAnimator(Under);
    arrow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

}  // namespace popshop
