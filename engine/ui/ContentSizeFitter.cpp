// Content size fitter: own size from own layout elements.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(*this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(*this); }

// Axis 0 is the width, any other value the height. Without a RectTransform, or with that axis
// Unconstrained, the rectangle keeps its size.
void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    // The anchors stay as they are; the rectangle is resized around them to reach the measured
    // size.
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui
