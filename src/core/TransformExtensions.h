// TransformExtensions: showing and hiding by scale, per-axis moves, emptying a list view, and
// finding components, children and parents in a fixed order. A view is shown with scale 1 and
// hidden with scale 0; a list view is emptied at once before it is filled again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace popshop {

// An axis-aligned box by centre and size.
struct Bounds {
    engine::Vector3 center;
    engine::Vector3 size;
    engine::Vector3 max() const { return center + size * 0.5f; }
    engine::Vector3 min() const { return center - size * 0.5f; }
};

class TransformExtensions {
public:
    TransformExtensions() = delete;

    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;

    // ---- scale ----
    static void SetLocalScale(Transform& t, float f) { t.SetLocalScale({f, f, f}); }
    static void AddLocalScale(Transform& t, float f) { t.SetLocalScale(t.localScale() + Vector3{f, f, f}); }
    static void SetLocalScaleX(Transform& t, float f) { t.SetLocalScale(WithAxis(t.localScale(), 0, f)); }
    static void SetLocalScaleY(Transform& t, float f) { t.SetLocalScale(WithAxis(t.localScale(), 1, f)); }
    static void SetLocalScaleZ(Transform& t, float f) { t.SetLocalScale(WithAxis(t.localScale(), 2, f)); }
    static void MulLocalScaleX(Transform& t, float f) { t.SetLocalScale(WithAxis(t.localScale(), 0, t.localScale().x * f)); }
    static void MulLocalScaleY(Transform& t, float f) { t.SetLocalScale(WithAxis(t.localScale(), 1, t.localScale().y * f)); }
    static void MulLocalScaleZ(Transform& t, float f) { t.SetLocalScale(WithAxis(t.localScale(), 2, t.localScale().z * f)); }

    // ---- world and local position, one axis ----
    static void SetPositionX(Transform& t, float f) { t.SetPosition(WithAxis(t.position(), 0, f)); }
    static void SetPositionY(Transform& t, float f) { t.SetPosition(WithAxis(t.position(), 1, f)); }
    static void SetPositionZ(Transform& t, float f) { t.SetPosition(WithAxis(t.position(), 2, f)); }
    static void AddPositionX(Transform& t, float f) { t.SetPosition(t.position() + Vector3{f, 0, 0}); }
    static void AddPositionY(Transform& t, float f) { t.SetPosition(t.position() + Vector3{0, f, 0}); }
    static void AddPositionZ(Transform& t, float f) { t.SetPosition(t.position() + Vector3{0, 0, f}); }
    static void SetLocalPositionX(Transform& t, float f) { t.SetLocalPosition(WithAxis(t.localPosition(), 0, f)); }
    static void SetLocalPositionY(Transform& t, float f) { t.SetLocalPosition(WithAxis(t.localPosition(), 1, f)); }
    static void SetLocalPositionZ(Transform& t, float f) { t.SetLocalPosition(WithAxis(t.localPosition(), 2, f)); }
    static void AddLocalPositionX(Transform& t, float f) { t.SetLocalPosition(t.localPosition() + Vector3{f, 0, 0}); }
    static void AddLocalPositionY(Transform& t, float f) { t.SetLocalPosition(t.localPosition() + Vector3{0, f, 0}); }
    static void AddLocalPositionZ(Transform& t, float f) { t.SetLocalPosition(t.localPosition() + Vector3{0, 0, f}); }

    // ---- world and local Euler angles (degrees), one axis ----
    static void SetEulerAnglesX(Transform& t, float f) { t.SetEulerAngles(WithAxis(t.eulerAngles(), 0, f)); }
    static void SetEulerAnglesY(Transform& t, float f) { t.SetEulerAngles(WithAxis(t.eulerAngles(), 1, f)); }
    static void SetEulerAnglesZ(Transform& t, float f) { t.SetEulerAngles(WithAxis(t.eulerAngles(), 2, f)); }
    static void AddEulerAnglesX(Transform& t, float f) { t.SetEulerAngles(t.eulerAngles() + Vector3{f, 0, 0}); }
    static void AddEulerAnglesY(Transform& t, float f) { t.SetEulerAngles(t.eulerAngles() + Vector3{0, f, 0}); }
    static void AddEulerAnglesZ(Transform& t, float f) { t.SetEulerAngles(t.eulerAngles() + Vector3{0, 0, f}); }
    static void SetLocalEulerAnglesX(Transform& t, float f) { t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), 0, f)); }
    static void SetLocalEulerAnglesY(Transform& t, float f) { t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), 1, f)); }
    static void SetLocalEulerAnglesZ(Transform& t, float f) { t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), 2, f)); }
    static void AddLocalEulerAnglesX(Transform& t, float f) { t.SetLocalEulerAngles(t.localEulerAngles() + Vector3{f, 0, 0}); }
    static void AddLocalEulerAnglesY(Transform& t, float f) { t.SetLocalEulerAngles(t.localEulerAngles() + Vector3{0, f, 0}); }
    static void AddLocalEulerAnglesZ(Transform& t, float f) { t.SetLocalEulerAngles(t.localEulerAngles() + Vector3{0, 0, f}); }

    // ---- hierarchy ----
    // Destroys every child's object at once (not at the end of the frame).
    static void DestroyAllChildrens(Transform& t);
    // Parents the child and resets its local position, angles and scale.
    static void AddChild(Transform& t, Transform& child);
    // Parents the child keeping its world position, world angles and local scale.
    static void AddChildKeepState(Transform& t, Transform& child);
    static void SetParentKeepState(Transform& t, Transform& parent) { AddChildKeepState(parent, t); }

    // ---- finding components (each hit goes to the callback; true when there was one) ----
    template <class T, class Callback>
    static bool FindComponent(const Transform& t, Callback&& callback) {
        T* found = t.gameObject().GetComponent<T>();
        if (!found) return false;
        callback(*found);
        return true;
    }
    template <class T, class Callback>
    static bool FindComponents(const Transform& t, Callback&& callback) {
        const auto found = t.gameObject().GetComponents<T>();
        for (T* c : found) callback(*c);
        return !found.empty();
    }
    // The first direct child that has one.
    template <class T, class Callback>
    static bool FindChildComponent(const Transform& t, Callback&& callback) {
        for (Transform* child : Children(t))
            if (FindComponent<T>(*child, callback)) return true;
        return false;
    }
    // One from each direct child that has one.
    template <class T, class Callback>
    static bool FindAllChildComponent(const Transform& t, Callback&& callback) {
        bool any = false;
        for (Transform* child : Children(t)) any |= FindComponent<T>(*child, callback);
        return any;
    }
    // The direct children first, then the same search inside each child in order.
    template <class T, class Callback>
    static bool FindChildrensComponent(const Transform& t, Callback&& callback) {
        if (FindChildComponent<T>(t, callback)) return true;
        for (Transform* child : Children(t))
            if (FindChildrensComponent<T>(*child, callback)) return true;
        return false;
    }
    // Every one below t, depth first, a child before its own children; t itself is not searched.
    template <class T, class Callback>
    static bool FindAllChildrensComponent(const Transform& t, Callback&& callback) {
        bool any = false;
        for (Transform* child : Children(t)) {
            any |= FindComponents<T>(*child, callback);
            any |= FindAllChildrensComponent<T>(*child, callback);
        }
        return any;
    }
    // The nearest ancestor that has one.
    template <class T, class Callback>
    static bool FindParentsComponent(const Transform& t, Callback&& callback) {
        for (Transform* p = t.parent(); p; p = p->parent())
            if (FindComponent<T>(*p, callback)) return true;
        return false;
    }
    // One from every ancestor that has one, from the parent upward.
    template <class T, class Callback>
    static bool FindAllParentsComponent(const Transform& t, Callback&& callback) {
        bool any = false;
        for (Transform* p = t.parent(); p; p = p->parent()) any |= FindComponent<T>(*p, callback);
        return any;
    }

    // ---- finding by name (exact, ordinal) ----
    using TransformCallback = std::function<void(Transform&)>;
    static bool FindChildByName(const Transform& t, std::string_view name, const TransformCallback& callback);
    // The direct children first, then inside each child in order.
    static bool FindChildrensByName(const Transform& t, std::string_view name, const TransformCallback& callback);
    static bool FindParentByName(const Transform& t, std::string_view name, const TransformCallback& callback);
    static bool FindParentByContainsName(const Transform& t, std::string_view name,
                                         const TransformCallback& callback);
    // Every descendant, depth first, a child before its own children.
    static void AllChildrens(const Transform& t, const TransformCallback& callback);

    // The layer of t's object and of every object below it.
    static void SetLayer(Transform& t, int layer);
    // By the layer's name; a name that is no layer sets -1, as the engine's lookup gives it.
    static void SetLayer(Transform& t, std::string_view layerName);

    // ---- distance checks: squared distances against max² ----
    static bool NearCheck(const Transform& t1, const Transform& t2, float max);
    static bool NearCheck(const Transform& t, Vector3 p, float max);
    static bool NearCheckX(const Transform& t1, const Transform& t2, float max);
    static bool NearCheckY(const Transform& t1, const Transform& t2, float max);
    static bool NearCheckZ(const Transform& t1, const Transform& t2, float max);
    static bool LocalNearCheck(const Transform& t1, const Transform& t2, float max);
    static bool LocalNearCheck(const Transform& t, Vector3 p, float max);
    static bool LocalNearCheckX(const Transform& t1, const Transform& t2, float max);
    static bool LocalNearCheckY(const Transform& t1, const Transform& t2, float max);
    static bool LocalNearCheckZ(const Transform& t1, const Transform& t2, float max);

    // Signed angle from the XZ of (target - t's position) to the XZ of t's forward direction.
    static float ForwardToTargetPositionXZAngle(const Transform& t, Vector3 targetPosition);
    static float ForwardToTargetPositionXZAngle(const Transform& t, const Transform& target);

    static Bounds TransformBounds(const Transform& t, const Bounds& bounds);
    static Bounds InverseTransformBounds(const Transform& t, const Bounds& bounds);

    // "Root/Panel/Button".
    static std::string GetPath(const Transform& t);

private:
    static Vector3 WithAxis(Vector3 v, int axis, float f) {
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = f;
        return v;
    }
    // A copy of the child list, so a callback may change the hierarchy while we walk it.
    static std::vector<Transform*> Children(const Transform& t) { return t.children(); }
};

}  // namespace popshop
