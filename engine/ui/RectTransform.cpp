// Rect transform: anchors, pivot, size and anchored position over the Transform's local position.
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine::ui {

namespace {
// Computes a UI rectangle from its anchors, pivot and size delta, and maps anchored positions onto
// the Transform's local position. Only the local position is stored; the anchored position is its
// distance from AnchorReference, which depends on the parent's rectangle. Changing anchors, pivot
// or size would therefore shift the anchored positions here and below, so those setters go through
// Reshape, which records them, applies the change and writes them back. Rectangles are not cached:
// each request walks up the parents.
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The rectangles of a subtree whose placement hangs on their parents' rectangles, with the
// anchored position each must keep.
void Collect(RectTransform& rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(&rt, rt.anchoredPosition());
    // A plain Transform child ends the branch, because rectangles under it see an empty parent
    // rectangle and do not depend on this one.
    for (Transform* child : rt.children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) Collect(*c, out);
}
}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* p = parent();
    // The cast is repeated only when the parent pointer differs from the one seen last.
    if (p != seenParent_) {
        seenParent_ = p;
        seenParentRect_ = dynamic_cast<RectTransform*>(const_cast<Transform*>(p));
    }
    return seenParentRect_;
}

Rect RectTransform::parentRect() const {
    if (auto* p = parentRectTransform()) return p->rect();
    return {};
}

Rect RectTransform::RectInParent(Rect parent) const {
    // In a parent 400 wide, anchors 0.25 to 0.75 span 200, and a size delta of 20 makes the width
    // 220. With pivot 0.5 the left edge is at -110.
    Vector2 size = Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = parentRect();
    // The pivot also picks the point between the two anchors. For anchors 0 to 1 and pivot 0.5 in
    // a parent running from -200 to 200, the reference is -200 + 400 * 0.5 = 0.
    Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Mul(parent.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const { return Vector2(localPosition()) - AnchorReference(); }

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return {p.x, p.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Vector2 p = AnchorReference() + v;
    Vector3 now = localPosition();
    // Reshape calls this for a whole subtree, so rectangles that did not move skip the write.
    if (p.x == now.x && p.y == now.y) return;
    SetLocalPosition({p.x, p.y, now.z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector2 p = AnchorReference() + Vector2(v);
    SetLocalPosition({p.x, p.y, v.z});
}

template <class Change>
void RectTransform::Reshape(Change change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    // Must run before the change, as the old anchored positions cannot be derived afterwards. A
    // child kept at -10 from its parent's right edge moves from local x 90 to 190 when that edge
    // goes from 100 to 200.
    Collect(*this, kept);
    change();
    for (auto& [rt, anchored] : kept) rt->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    Reshape([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and leaves the upper-right one in place. With anchored position
    // 10, size delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20
    // gives offset 20, size delta 80 and position 20, so the maximum is still 60.
    Vector2 offset = v - offsetMin();
    Vector2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored + Mul(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    // The mirror case: the size grows by the offset and the pivot moves by its own share of it, so
    // offsetMin stays the same.
    Vector2 offset = v - offsetMax();
    Vector2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored + Mul(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = parentRect().size();
    Vector2 delta = sizeDelta_;
    // The part of the size that the anchors already supply. A size of 300 with anchors 0 to 1 in a
    // parent 400 wide needs a size delta of -100.
    float span = i == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x) : parentSize.y * (anchorMax_.y - anchorMin_.y);
    (i == 0 ? delta.x : delta.y) = size - span;
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.f : 0.f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    Vector2 anchored = anchoredPosition();
    if (horizontal) {
        // With both anchors on the edge the span is zero, so the size delta is the full size. The
        // other axis keeps its values.
        min.x = max.x = anchor;
        delta.x = size;
        // The inset is measured inwards to the near side, then on to the pivot. Inset 10, size 100
        // and pivot 0.5 give 60 from the left edge or -60 from the right.
        anchored.x = (end ? -inset - size * (1.f - pivot_.x) : inset + size * pivot_.x);
    } else {
        min.y = max.y = anchor;
        delta.y = size;
        anchored.y = (end ? -inset - size * (1.f - pivot_.y) : inset + size * pivot_.y);
    }
    SetAnchors(min, max);
    SetSizeDelta(delta);
    // The two calls above preserve the old anchored position, so the new one has to be written
    // separately.
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.f}, Vector3{r.xMin(), r.yMax(), 0.f}, Vector3{r.xMax(), r.yMax(), 0.f},
            Vector3{r.xMax(), r.yMin(), 0.f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint(c);
    return corners;
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    Vector3 scale = lossyScale();
    if (scale.x == 0.f || scale.y == 0.f) return false;  // a collapsed rectangle covers nothing
    Matrix4x4 inverse = worldToLocalMatrix();
    // Testing in local space takes rotation and scale into account.
    Vector3 local = inverse.MultiplyPoint({point.x, point.y, position().z});
    Rect r = rect();
    // Edges count as inside, so two touching rectangles both contain a point on their shared edge.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine::ui
