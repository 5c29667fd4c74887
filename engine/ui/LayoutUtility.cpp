// Layout utility: the winning value of an object's layout elements.
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {
// Answers how much room an object asks for by choosing one value among its layout elements. Each
// getter hands Property a reader for width (axis 0) or height (any other axis) and a fallback of
// 0. Nothing is calculated here: a layout group, for example, returns the totals stored by its
// last calculation, so that pass has to come first.
template <class Read>
float Property(const RectTransform& rect, Read read, float fallback) {
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (const auto& [component, e] : UiParts::Of(rect.gameObject()).layoutElements) {
        if (component->IsDestroying() || !component->enabled()) continue;
        int priority = e->layoutPriority();
        if (priority < best) continue;
        float v = read(*e);
        // A negative value leaves best untouched, so a lower priority can still win. With -1 at
        // priority 1 and 80 and 120 at priority 0, the result is 120, as the larger value wins a
        // tie.
        if (v < 0.f) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.f)
                                : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.f);
    // A minimum of 50 with a preferred size of 30 gives 50, and an object that states only a
    // minimum prefers that.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.f);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    // One enabled ignorer that says yes is enough; disabled or dying ones have no say.
    for (const auto& part : UiParts::Of(rect.gameObject()).ignorers)
        if (!part.component->IsDestroying() && part.component->enabled())
            if (auto* i = dynamic_cast<const ILayoutIgnorer*>(part.component); i && i->ignoreLayout()) return true;
    return false;
}

}  // namespace engine::ui
