// Masks: the raycast test against the mask's rectangle.
#include "engine/ui/Mask.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& MaskBase::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) throw std::logic_error("a UI mask needs a RectTransform on its object");
    return *rt;
}

bool MaskBase::IsRaycastLocationValid(Vector2 screenPoint) const {
    return rectTransform().ContainsWorldPoint(screenPoint);
}

}  // namespace engine::ui
