// Graphic: colour, tint fades and the raycast filter walk.
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) throw std::logic_error("a UI graphic needs a RectTransform on its object");
    return *rt;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = tint_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    if (duration <= 0.f || !gameObject().activeInHierarchy()) {
        fading_ = false;
        tint_ = to;
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.f;
    fadeRealtime_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1.f, 1.f, 1.f, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::SetTint(Color tint) {
    fading_ = false;
    tint_ = tint;
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeRealtime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1.f) fading_ = false;
}

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::GroupAlpha(transform());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    bool ignoreParentGroups = false;
    for (const Transform* t = &transform(); t; ) {
        bool continueUp = true;
        for (auto& c : t->gameObject().components()) {
            if (c->IsDestroying() || !c->enabled()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->overrideSorting) continueUp = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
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
