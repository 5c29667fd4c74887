// Cut-out mask: fitting the hole and letting the pointer through it.
#include "engine/ui/Unmask.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Lays a hole over a target rectangle and answers whether a point falls inside it. FitTo does the
// placing, called once by SetFitTarget or each late update, and the backdrop's filter asks
// Contains to decide whether to let the pointer through.
RectTransform& Unmask::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) throw std::logic_error("a cut-out mask needs a RectTransform on its object");
    return *rt;
}

void Unmask::SetFitTarget(RectTransform* target) {
    fitTarget = target;
    if (target) FitTo(*target);
}

void Unmask::FitTo(RectTransform& target) {
    RectTransform& hole = rectTransform();
    Rect r = target.rect();
    // The hole's size in its own space: the target's size in world units over the hole's
    // parent scale.
    Vector3 targetScale = target.lossyScale();
    Vector3 parentScale = hole.parent() ? hole.parent()->lossyScale() : Vector3::one();
    auto divide = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
    // A target 200 wide at scale 1.5, with the hole's parent at scale 3, gives a width of 100. A
    // zero parent scale gives size 0.
    Vector2 size{divide(r.width * targetScale.x, parentScale.x), divide(r.height * targetScale.y, parentScale.y)};
    // With both anchors at one point, the size delta is the size itself.
    hole.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    hole.SetPivot(target.pivot());
    hole.SetSizeDelta(size);
    // The size above allows only for the parent's scale, so the hole's own must be one.
    hole.SetLocalScale(Vector3::one());
    hole.SetRotation(target.rotation());
    // Position comes last, as anchors and pivot affect where the rectangle sits.
    hole.SetPosition(target.position());
}

bool Unmask::Contains(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    return rectTransform().ContainsWorldPoint(screenPoint);
}

void Unmask::LateUpdate() {
    if (fitOnLateUpdate)
        if (RectTransform* target = fitTarget.get()) FitTo(*target);
}

bool UnmaskRaycastFilter::IsRaycastLocationValid(Vector2 screenPoint) const {
    const Unmask* hole = targetUnmask.get();
    // Without a hole, or with a disabled one, the backdrop takes the pointer everywhere.
    return !hole || !hole->Contains(screenPoint);
}

}  // namespace engine::ui
