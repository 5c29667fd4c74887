// Canvas group: alpha and interaction through the chain of groups.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {
// Calls visit for each enabled group from the object up, until a group ignores its parents.
template <class Visit>
void ForEachGroup(const Transform& from, Visit visit) {
    for (const Transform* t = &from; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : UiParts::Of(t->gameObject()).groups) {
            if (g->IsDestroying() || !g->enabled()) continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const Transform& from) {
    float alpha = 1.f;
    ForEachGroup(from, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

float CanvasGroup::GroupAlphaAt(const std::vector<CanvasGroup*>& groups, float parentAlpha) {
    float alpha = 1.f;
    bool ignoreParents = false;
    for (const CanvasGroup* g : groups) {
        if (g->IsDestroying() || !g->enabled()) continue;
        alpha *= g->alpha;
        ignoreParents = ignoreParents || g->ignoreParentGroups;
    }
    return ignoreParents ? alpha : alpha * parentAlpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object.transform(), [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

}  // namespace engine::ui
