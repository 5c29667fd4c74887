// Controls a subtree of UI at once: its alpha (multiplied down the tree), whether its
// selectables can be used, and whether it takes raycasts at all. A group that ignores its
// parents' groups starts the chain afresh.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace engine::ui {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2) const override { return blocksRaycasts; }

    // The product of the enabled groups' alphas from the object up.
    static float GroupAlpha(const Transform& from);
    // The same at an object with these groups whose parent's is `parentAlpha`, for walks that
    // carry it down a tree.
    static float GroupAlphaAt(const std::vector<CanvasGroup*>& groups, float parentAlpha);
    // False when an enabled group from the object up is not interactable.
    static bool GroupsAllowInteraction(const GameObject& object);
};

}  // namespace engine::ui
