// Graphic: colour, tint fades and the raycast filter walk.
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

// Throws instead of returning null, so callers can use the reference without a check.
RectTransform& Graphic::rectTransform() const {
    auto* rt = UiParts::Of(gameObject()).rect;
    if (!rt) throw std::logic_error("a UI graphic needs a RectTransform on its object");
    return *rt;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Starting from the present tint leaves a channel that was not picked at the value it has now,
    // even when another fade was moving it.
    Color to = tint_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    // Update divides by the duration, so zero must not get that far. An object inactive in the
    // hierarchy takes the target at once.
    if (duration <= 0.f || !gameObject().activeInHierarchy()) {
        fading_ = false;
        tint_ = to;
        return;
    }
    // A fade begun during another starts at the tint reached so far, so the colour does not jump.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.f;
    fadeRealtime_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is only a filler, as useRGB is false.
    CrossFadeColor({1.f, 1.f, 1.f, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::SetTint(Color tint) {
    // A fade left running would overwrite this tint on the next Update.
    fading_ = false;
    tint_ = tint;
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeRealtime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Clamping makes a long frame land on the target: 0.3 s elapsed of 0.2 s gives 1, not 1.5.
    float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1.f) fading_ = false;
}

Color Graphic::drawColor() const { return drawColor(CanvasGroup::GroupAlpha(transform())); }

Color Graphic::drawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    bool ignoreParentGroups = false;
    for (const Transform* t = &transform(); t; ) {
        const UiParts& parts = UiParts::Of(t->gameObject());
        // Such a canvas ends the walk only after the filters on its own object have been asked.
        bool continueUp = !(parts.canvas && parts.canvas->enabled() && parts.canvas->overrideSorting);
        for (const auto& [component, filter] : parts.filters) {
            if (component->IsDestroying() || !component->enabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // Once a group has cut off its parents, later groups are skipped, but filters of
                // other kinds are still asked. The group that sets the flag is itself still tested
                // below.
                if (ignoreParentGroups) continue;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        t = continueUp ? t->parent() : nullptr;
    }
    return true;
}

}  // namespace engine::ui
