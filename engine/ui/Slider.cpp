// Slider: value, visuals and pointer dragging.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Axis.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the starting value within the limits without telling listeners.
    Set(value_, false);
    // Needed as well because Set returns early when the value was already valid.
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    float c = Mathf::Clamp(v, minValue_, maxValue_);
    // Halves round away from zero, so 2.5 within 0..10 becomes 3.
    return wholeNumbers_ ? std::round(c) : c;
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    // Setting the same value again, or one that clamps to it, redraws nothing and reports nothing.
    if (next == value_) return;
    value_ = next;
    // Done before the event, so listeners find the fill and handle already in place.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // The value can stay the same while its share of the range changes: 5 is half of 0..10 but a
    // quarter of 0..20. Listeners hear only of a changed value.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it counts as the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        auto* image = fill->GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            // A filled image keeps its anchors at the full area and shows the value through its
            // fill amount.
            image->SetFillAmount(n);
        } else if (reversed()) {
            // At 0.3 the fill spans 0.7..1, growing from the far end.
            AxisRef(min, a) = 1.f - n;
        } else {
            AxisRef(max, a) = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        // Equal anchors pin the handle to one point along the axis while it still stretches across
        // the other.
        AxisRef(min, a) = AxisRef(max, a) = reversed() ? 1.f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.get();
    RectTransform* fill = fillRect.get();
    // The handle's parent is the track, with the fill's parent as a substitute. With neither there
    // is nothing to measure against.
    RectTransform* area = handle ? handle->parentRectTransform() : fill ? fill->parentRectTransform() : nullptr;
    if (!area) return;
    const int a = axis();
    Rect r = area->rect();
    if (AxisOf(r.size(), a) <= 0.f) return;
    Vector2 local = area->InverseTransformPoint({eventData.position.x, eventData.position.y, area->position().z});
    // On a track 200 long, a pointer 150 from its start with a grab offset of 10 gives 140 / 200 =
    // 0.7, or 7 in a range of 0..10.
    local = local - r.position() - grabOffset_;
    float t = Mathf::Clamp01(AxisOf(local, a) / AxisOf(r.size(), a));
    SetNormalizedValue(reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // Returns before the base method, so an unusable slider does not record the press.
    if (!MayDrag()) return;
    Selectable::OnPointerDown(eventData);
    // Cleared first so that a press on the track is not shifted by an earlier grab.
    grabOffset_ = {};
    RectTransform* handle = handleRect.get();
    if (handle && handle->ContainsWorldPoint(eventData.position)) {
        Vector2 local = handle->InverseTransformPoint({eventData.position.x, eventData.position.y, handle->position().z});
        // Grabbing the handle only stores the distance from its centre; the value stays until the
        // pointer moves.
        grabOffset_ = local - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked at each step, so a slider switched off in mid-drag stops following the pointer.
    if (MayDrag()) UpdateDrag(eventData);
}

// Lets small pointer movements change the value without first passing the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine::ui
