// Layout rebuilder: the two-axis pass over layout trees.
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

// Keeps one process-wide list of layout controllers and runs the layout pass over the trees they
// head. For each axis, Rebuild first lets Calculate gather sizes from the leaves up, then lets
// Control apply them from the root down, so heights are calculated after widths are set.
// RebuildAll picks the roots out of the list, and the two conditional rebuilds decide by the
// marked flag and the frame number whether to call it. Registering, unregistering and marking set
// that flag.
struct RebuildState {
    std::vector<Component*> controllers;
    int builtFrame = -1;
    bool marked = true;
};

RebuildState& State() {
    static RebuildState state;
    return state;
}

template <class T>
std::vector<T*> Live(const std::vector<Part<T>>& parts) {
    std::vector<T*> found;
    for (const auto& [component, as] : parts)
        if (!component->IsDestroying() && component->isActiveAndEnabled()) found.push_back(as);
    return found;
}

bool HasGroup(const RectTransform& rect) {
    for (LayoutGroup* g : UiParts::Of(rect.gameObject()).layoutGroups)
        if (!g->IsDestroying() && g->isActiveAndEnabled()) return true;
    return false;
}

void Calculate(RectTransform& rect, int axis) {
    auto elements = Live(UiParts::Of(rect.gameObject()).layoutElements);
    // The walk stops at an object with neither a live element nor a live group. A controller
    // further down is still laid out, because IsRoot makes it a root when its parent has no group.
    if (elements.empty() && !HasGroup(rect)) return;
    // Children go first, since a group's totals are built from the sizes its children report.
    for (Transform* child : rect.children())
        if (auto* c = UiParts::Of(child->gameObject()).rect) Calculate(*c, axis);
    for (ILayoutElement* e : elements) axis == 0 ? e->CalculateLayoutInputHorizontal() : e->CalculateLayoutInputVertical();
}

void Control(RectTransform& rect, int axis) {
    auto controllers = Live(UiParts::Of(rect.gameObject()).layoutControllers);
    if (controllers.empty()) return;
    // The object's own size first, then its groups place the children.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* c) { return dynamic_cast<ILayoutSelfController*>(c) != nullptr; });
    for (ILayoutController* c : controllers) axis == 0 ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    // Iterates over a copy of the child list, so a controller that adds or reorders children does
    // not invalidate the loop.
    for (Transform* child : std::vector<Transform*>(rect.children()))
        if (auto* c = UiParts::Of(child->gameObject()).rect) Control(*c, axis);
}

void Rebuild(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Control(root, axis);
    }
}

// A controller whose parent has no layout group starts a tree of its own.
bool IsRoot(Component& controller) {
    auto* rt = dynamic_cast<RectTransform*>(&controller.transform());
    if (!rt) return false;
    RectTransform* parent = rt->parentRectTransform();
    return !parent || !HasGroup(*parent);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform&) { State().marked = true; }

void LayoutRebuilder::RebuildAll() {
    auto& state = State();
    state.builtFrame = Time::frameCount();
    // Cleared before any layout runs, so a mark made during the pass survives and causes another
    // rebuild at the next check.
    state.marked = false;
    std::vector<RectTransform*> roots;
    // All roots are gathered before the first rebuild, so controllers that register or unregister
    // during layout do not disturb this loop.
    for (Component* c : state.controllers)
        if (c->isActiveAndEnabled() && IsRoot(*c)) {
            auto* rt = static_cast<RectTransform*>(&c->transform());
            // An object with both a group and a fitter is listed twice but must be rebuilt once.
            if (std::find(roots.begin(), roots.end(), rt) == roots.end()) roots.push_back(rt);
        }
    for (RectTransform* root : roots) Rebuild(*root);
}

void LayoutRebuilder::RebuildIfStale() {
    auto& state = State();
    if (state.marked || state.builtFrame != Time::frameCount()) RebuildAll();
}

void LayoutRebuilder::RebuildIfMarked() {
    if (State().marked) RebuildAll();
}

void LayoutRebuilder::Register(Component& controller) {
    auto& list = State().controllers;
    if (std::find(list.begin(), list.end(), &controller) == list.end()) list.push_back(&controller);
    State().marked = true;
}

void LayoutRebuilder::Unregister(Component& controller) {
    std::erase(State().controllers, &controller);
    State().marked = true;
}

}  // namespace engine::ui
