// Scroll view: dragging, inertia, elastic edges and the normalised position.
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Axis.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The spring used to pull elastic content back: critically damped, reaching the target in
// about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of zero from dividing by zero in the next step.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // The polynomial approximates e^x, so decay stays between 0 and 1 for any x from zero up and a
    // long frame cannot make the spring blow up.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the output has passed the target from either side: going from 0 to 10, an output
    // of 12 is cut back to 10 and the velocity becomes zero, so the content does not swing past
    // the edge.
    if ((originalTarget - current > 0.f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = dt > 0.f ? (output - originalTarget) / dt : 0.f;
    }
    return output;
}

// How far content dragged past an edge by `overStretching` actually moves: less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // The result approaches viewSize but never exceeds it and keeps the sign of the input. With a
    // view of 100, a pull of 20 moves the content about 9.9 and a pull of 100 about 35.5.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

// Falls back to the object's own rectangle while no viewport is set, and throws if the object has
// none, so callers can use the reference without a check.
RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) throw std::logic_error("a scroll view needs a RectTransform on its object");
    return *rt;
}

// Clearing hasPrevData_ makes the next LateUpdate with a content report the position even if
// nothing has moved.
void ScrollRect::OnEnable() {
    hasPrevData_ = false;
    UpdateBounds();
}

// The velocity belongs to the old content, so it is dropped before the bounds are measured again
// for the new one.
void ScrollRect::SetContent(RectTransform* newContent) {
    content = newContent;
    StopMovement();
    UpdateBounds();
}

// Works in the view's local space, so the result can be compared directly with the view's own
// rectangle. Without a content both corners are zero.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content.get();
    if (!c) return {};
    RectTransform& view = viewRect();
    Matrix4x4 toView = view.worldToLocalMatrix();
    // Starting from reversed extremes lets the first corner set both limits. Taking all corners
    // gives an upright box even when the content is rotated against the view.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vector3 corner : c->GetWorldCorners()) {
        Vector3 p = toView.MultiplyPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi};
}

// Must run after anything that moves or resizes the content or view, because the offset and
// position calculations read these cached bounds.
void ScrollRect::UpdateBounds() {
    Rect v = viewRect().rect();
    viewBounds_ = {v.position(), v.position() + v.size()};
    contentBounds_ = ContentBoundsInView();
    RectTransform* c = content.get();
    if (!c) return;
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 size = contentBounds_.size();
    Vector2 center = (contentBounds_.min + contentBounds_.max) * 0.5f;
    Vector2 excess = viewBounds_.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (AxisOf(excess, a) > 0.f) {
            // For a view spanning 0..100 and content at 60..100 with pivot 1, the excess is 60 and
            // the centre moves from 80 to 50. The bounds become 0..100, so short content resting
            // at the top needs no correction.
            AxisRef(center, a) -= AxisOf(excess, a) * (AxisOf(c->pivot(), a) - 0.5f);
            AxisRef(size, a) = AxisOf(viewBounds_.size(), a);
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that would bring the content back to the view's edges after it moved by delta,
// or zero on an axis that is switched off or still covers the view. It relies on current bounds
// and changes nothing.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min, max = contentBounds_.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        // With the view at 0..100 and the content's left edge at 15 after the move, the offset is
        // -15.
        if (min.x > viewBounds_.min.x) offset.x = viewBounds_.min.x - min.x;
        else if (max.x < viewBounds_.max.x) offset.x = viewBounds_.max.x - max.x;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        // The top edge is tested first, so it wins when both edges have gaps.
        if (max.y < viewBounds_.max.y) offset.y = viewBounds_.max.y - max.y;
        else if (min.y > viewBounds_.min.y) offset.y = viewBounds_.min.y - min.y;
    }
    return offset;
}

// A locked axis keeps its present coordinate whatever the caller asks for. The bounds are
// refreshed only after a real move, so they match the content when this returns.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

// Takes the pointer as world x and y at the view's depth. Measuring in the view and not in the
// content keeps the drag from being affected by the content's own movement.
Vector2 ScrollRect::LocalCursor(Vector2 screenPoint) const {
    RectTransform& view = viewRect();
    return view.InverseTransformPoint({screenPoint.x, screenPoint.y, view.position().z});
}

// Stops a glide that is still running before a drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Both start values are kept for the whole drag, so each step is computed from the start and
    // rounding errors do not add up.
    pointerStartLocalCursor_ = LocalCursor(eventData.position);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 pointerDelta = LocalCursor(eventData.position) - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The bounds describe where the content is now, so the delta is taken from its current
    // position and not from the drag's start.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content on the edge; subtracting the damped part lets it
        // stretch out again by less than the pointer moved.
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can carry on with the glide or the spring.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Layout has to be settled before measuring, or the edges would be taken from an outdated
    // content size.
    LayoutRebuilder::RebuildIfStale();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Skipped during a drag, when OnDrag places the content, and when there is neither a gap to
    // close nor speed left.
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{})) && dt > 0.f) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& speed = AxisRef(velocity_, a);
            if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0.f) {
                float now = AxisOf(c->anchoredPosition(), a);
                AxisRef(position, a) = SmoothDamp(now, now + AxisOf(offset, a), speed, elasticity, dt);
                // Below one unit per second the speed is cut to zero, so the movement ends instead
                // of creeping on.
                if (std::fabs(speed) < 1.f) speed = 0.f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame length: at 0.135,
                // a speed of 1000 falls to 135 after one second.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                AxisRef(position, a) += speed * dt;
            } else {
                speed = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide may have carried the position past an edge, so the offset is worked out
            // again for the new place.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.f) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out jerky pointer steps: a frame of 0.02 s takes a fifth of the new
        // velocity, and from 0.1 s on it is taken whole.
        velocity_ = Vector2::LerpUnclamped(velocity_, newVelocity, std::min(1.f, dt * 10.f));
    }
    if (!hasPrevData_ || prevContent_ != c || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        // Stored before the listeners run, so a move made by one of them is noticed in the next
        // frame.
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content.get();
    prevPosition_ = c ? c->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    // Kept only for comparison and never dereferenced here.
    prevContent_ = c;
    hasPrevData_ = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The getter refreshes the cached bounds even though it is const, so it is right between
    // frames too.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = contentBounds_.size().x - viewBounds_.size().x;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.f || Mathf::Approximately(hidden, 0.f)) return viewBounds_.min.x > contentBounds_.min.x ? 1.f : 0.f;
    return (viewBounds_.min.x - contentBounds_.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    float hidden = contentBounds_.size().y - viewBounds_.size().y;
    if (hidden <= 0.f || Mathf::Approximately(hidden, 0.f)) return viewBounds_.min.y > contentBounds_.min.y ? 1.f : 0.f;
    // Content at -50..250 in a view of 0..100 hides 200, which gives 50 / 200 = 0.25.
    return (viewBounds_.min.y - contentBounds_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Ignores the horizontal and vertical switches and does not clamp the value, so values outside
// 0..1 place the content past an edge.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    LayoutRebuilder::RebuildIfStale();
    UpdateBounds();
    float hidden = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
    // For a view of 0..100 and content 300 long, value 1 wants the minimum at -200, which puts the
    // far edge exactly at 100.
    float contentMin = AxisOf(viewBounds_.min, axis) - value * hidden;
    Vector3 local = c->localPosition();
    float& coordinate = axis == 0 ? local.x : local.y;
    float wanted = coordinate + contentMin - AxisOf(contentBounds_.min, axis);
    if (std::fabs(coordinate - wanted) > 0.01f) {
        coordinate = wanted;
        c->SetLocalPosition(local);
        // Otherwise a running glide would carry the content away from the position just set.
        AxisRef(velocity_, axis) = 0.f;
        UpdateBounds();
    }
}

}  // namespace engine::ui
