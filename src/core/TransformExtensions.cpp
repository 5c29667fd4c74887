// Hierarchy edits, name searches, distance checks and bounds of TransformExtensions.
#include "core/TransformExtensions.h"

#include "core/Vector3Extensions.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"

namespace popshop {

using engine::Transform;
using engine::Vector3;

// Destroying at once is what ends the loop: each pass must lower childCount(), and a deferred
// destroy would leave the count unchanged and spin forever. Index 0 stays valid because the
// remaining children move down.
void TransformExtensions::DestroyAllChildrens(Transform& t) {
    while (t.childCount() > 0) engine::Object::DestroyImmediate(&t.GetChild(0).gameObject());
}

void TransformExtensions::AddChild(Transform& t, Transform& child) {
    // The parent is set first, since the local values below are measured against whichever parent
    // the child has at that moment.
    child.SetParent(&t);
    child.SetLocalPosition(Vector3::zero());
    child.SetLocalEulerAngles(Vector3::zero());
    child.SetLocalScale(Vector3::one());
}

void TransformExtensions::AddChildKeepState(Transform& t, Transform& child) {
    // Read before SetParent, while the values still describe the old placement. Only the local
    // scale is kept, so under a parent of scale 2 a child from an unscaled parent doubles in world
    // size.
    const Vector3 position = child.position();
    const Vector3 angles = child.eulerAngles();
    const Vector3 scale = child.localScale();
    child.SetParent(&t);
    child.SetPosition(position);
    child.SetEulerAngles(angles);
    child.SetLocalScale(scale);
}

bool TransformExtensions::FindChildByName(const Transform& t, std::string_view name,
                                          const TransformCallback& callback) {
    for (Transform* child : Children(t)) {
        if (child->gameObject().name() == name) {
            // Returning right after the callback means that of several children sharing the name
            // only the first in child order is reported.
            callback(*child);
            return true;
        }
    }
    return false;
}

bool TransformExtensions::FindChildrensByName(const Transform& t, std::string_view name,
                                              const TransformCallback& callback) {
    if (FindChildByName(t, name, callback)) return true;
    // Each child's whole subtree is searched before the next sibling's, so with children A and B a
    // match at A/x/Target wins over the shallower B/Target.
    for (Transform* child : Children(t))
        if (FindChildrensByName(*child, name, callback)) return true;
    return false;
}

bool TransformExtensions::FindParentByName(const Transform& t, std::string_view name,
                                           const TransformCallback& callback) {
    // Starts at the parent, so t's own name is not tested and a root object gives false without
    // calling back.
    for (Transform* p = t.parent(); p; p = p->parent()) {
        if (p->gameObject().name() == name) {
            callback(*p);
            return true;
        }
    }
    return false;
}

bool TransformExtensions::FindParentByContainsName(const Transform& t, std::string_view name,
                                                   const TransformCallback& callback) {
    for (Transform* p = t.parent(); p; p = p->parent()) {
        // The match is case-sensitive and may sit anywhere in the name. An empty name is found in
        // every string, so it picks the direct parent.
        if (p->gameObject().name().find(name) != std::string::npos) {
            callback(*p);
            return true;
        }
    }
    return false;
}

void TransformExtensions::AllChildrens(const Transform& t, const TransformCallback& callback) {
    for (Transform* child : Children(t)) {
        // The callback runs before this child's own children are listed, so objects it adds
        // beneath the child are visited too. It must not destroy the child, which the next line
        // still uses.
        callback(*child);
        AllChildrens(*child, callback);
    }
}

void TransformExtensions::SetLayer(Transform& t, int layer) {
    // AllChildrens skips t itself, so its object is set separately.
    t.gameObject().SetLayer(layer);
    AllChildrens(t, [layer](Transform& child) { child.gameObject().SetLayer(layer); });
}

void TransformExtensions::SetLayer(Transform& t, std::string_view layerName) {
    SetLayer(t, engine::LayerMask::NameToLayer(layerName));
}

namespace {

float Square(float f) { return f * f; }

}  // namespace

bool TransformExtensions::NearCheck(const Transform& t1, const Transform& t2, float max) {
    return Vector3Extensions::NearCheck(t1.position(), t2.position(), max);
}
bool TransformExtensions::NearCheck(const Transform& t, Vector3 p, float max) {
    return Vector3Extensions::NearCheck(t.position(), p, max);
}
bool TransformExtensions::NearCheckX(const Transform& t1, const Transform& t2, float max) {
    // Comparing squares ignores the sign of the difference without a square root. The limit is
    // inclusive: x of 5 and 2 with max 3 gives 9 <= 9, true.
    return Square(t1.position().x - t2.position().x) <= max * max;
}
bool TransformExtensions::NearCheckY(const Transform& t1, const Transform& t2, float max) {
    return Square(t1.position().y - t2.position().y) <= max * max;
}
bool TransformExtensions::NearCheckZ(const Transform& t1, const Transform& t2, float max) {
    return Square(t1.position().z - t2.position().z) <= max * max;
}
bool TransformExtensions::LocalNearCheck(const Transform& t1, const Transform& t2, float max) {
    // Each local position is relative to its own parent, so the result is a real distance only
    // when both share a parent.
    return Vector3Extensions::NearCheck(t1.localPosition(), t2.localPosition(), max);
}
bool TransformExtensions::LocalNearCheck(const Transform& t, Vector3 p, float max) {
    return Vector3Extensions::NearCheck(t.localPosition(), p, max);
}
bool TransformExtensions::LocalNearCheckX(const Transform& t1, const Transform& t2, float max) {
    return Square(t1.localPosition().x - t2.localPosition().x) <= max * max;
}
bool TransformExtensions::LocalNearCheckY(const Transform& t1, const Transform& t2, float max) {
    return Square(t1.localPosition().y - t2.localPosition().y) <= max * max;
}
bool TransformExtensions::LocalNearCheckZ(const Transform& t1, const Transform& t2, float max) {
    return Square(t1.localPosition().z - t2.localPosition().z) <= max * max;
}

float TransformExtensions::ForwardToTargetPositionXZAngle(const Transform& t, Vector3 targetPosition) {
    // The forward axis is turned into world space to match the world positions used with it.
    const Vector3 forward = t.TransformDirection(Vector3::forward());
    return Vector3Extensions::ForwardToTargetPositionXZAngle(t.position(), forward, targetPosition);
}

float TransformExtensions::ForwardToTargetPositionXZAngle(const Transform& t, const Transform& target) {
    return ForwardToTargetPositionXZAngle(t, target.position());
}

Bounds TransformExtensions::TransformBounds(const Transform& t, const Bounds& bounds) {
    const Vector3 center = t.TransformPoint(bounds.center);
    // The size is twice the way from the moved centre to the moved max corner. With an unrotated t
    // at (5,5,5) and scale 3, a box at the origin of size 2 has its corner go from 1 to 8, giving
    // (8 - 5) * 2 = 6 per axis.
    return {center, (t.TransformPoint(bounds.max()) - center) * 2.f};
}

Bounds TransformExtensions::InverseTransformBounds(const Transform& t, const Bounds& bounds) {
    const Vector3 center = t.InverseTransformPoint(bounds.center);
    return {center, (t.InverseTransformPoint(bounds.max()) - center) * 2.f};
}

std::string TransformExtensions::GetPath(const Transform& t) {
    std::string path = t.gameObject().name();
    // Built from the leaf upward by prepending: "Button", "Panel/Button", "Root/Panel/Button".
    // Siblings with equal names yield equal paths.
    for (const Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

}  // namespace popshop
