// Layout utility: the winning value of an object's layout elements.
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
template <class Read>
float Property(const RectTransform& rect, Read read, float fallback) {
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (auto& c : rect.gameObject().components()) {
        if (c->IsDestroying() || !c->enabled()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        int priority = e->layoutPriority();
        if (priority < best) continue;
        float v = read(*e);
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
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.f);
}

bool LayoutUtility::IsIgnored(const RectTransform& rect) {
    for (auto& c : rect.gameObject().components())
        if (!c->IsDestroying() && c->enabled())
            if (auto* i = dynamic_cast<const ILayoutIgnorer*>(c.get()); i && i->ignoreLayout()) return true;
    return false;
}

}  // namespace engine::ui
