// The placement of a UI element: a rectangle inside its parent's rectangle, given by anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), a size delta (its size
// minus the anchored span) and an anchored position (the pivot's offset from the anchor point).
// It is the object's Transform: localPosition follows the anchored position, and when a
// rectangle changes size its children keep their anchored positions.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::ui {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge at `inset` from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const { return RectInParent(parentRect()); }
    // The same, given the parent's rectangle (for walks that already know it).
    Rect RectInParent(Rect parent) const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point (the canvas's pixels for screen-space UI) lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 point) const;

    // The parent's rectangle, or an empty one at the origin when the parent is no rectangle.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

private:
    Vector2 AnchorReference() const;
    // The parent seen last and what it was, so the walk up the rectangles stays cheap.
    mutable const Transform* seenParent_ = nullptr;
    mutable RectTransform* seenParentRect_ = nullptr;
    // Runs a change that may move the rectangle's edges, keeping the anchored positions of
    // this rectangle and of every rectangle below it.
    template <class Change>
    void Reshape(Change change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
};

}  // namespace engine::ui
