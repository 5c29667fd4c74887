// Animated sibling order.
#include "shell/presentation/AnimateHierarchyOrder.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace popshop {

// Applies a float order to the object's sibling index. Starting from the current index means an
// update before any change moves nothing.
void AnimateHierarchyOrder::Awake() { siblingOrder = static_cast<float>(transform().GetSiblingIndex()); }

void AnimateHierarchyOrder::UpdateOrder(int order) {
    siblingOrder = static_cast<float>(order);
    UpdateOrder();
}

void AnimateHierarchyOrder::UpdateOrder() {
    siblingOrder = engine::Mathf::Round(siblingOrder);
    const int order = static_cast<int>(siblingOrder);
    if (order == transform().GetSiblingIndex()) return;
    transform().SetSiblingIndex(order);
    // Reads back what the engine accepted: asking for 9 among four siblings leaves 3 in the field.
    siblingOrder = static_cast<float>(transform().GetSiblingIndex());
}

}  // namespace popshop
