// Starting scroll position by item.
#include "shell/presentation/ScrollNormalizedPositionInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace popshop {

// Counts the active children of the content and derives one position from that count, which is
// applied to either axis, both or neither.
void ScrollNormalizedPositionInitializer::Start() {
    auto* scroll = GetComponent<engine::ui::ScrollRect>();
    auto* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    int active = 0;
    for (engine::Transform* child : content->children())
        if (child->gameObject().activeSelf()) ++active;
    if (active < 2) return;
    // The check above keeps the divisor at 1 or more. With firstIndex 0 and 5 active items this is
    // 1 / 4 = 0.25, so the vertical position becomes 0.75.
    const float position = static_cast<float>(firstIndex + 1) / static_cast<float>(active - 1);
    if (initializeHorizontal) scroll->SetHorizontalNormalizedPosition(position);
    if (initializeVertical) scroll->SetVerticalNormalizedPosition(1.f - position);
}

}  // namespace popshop
