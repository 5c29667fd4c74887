// Base of everything a canvas draws (images, raw images, texts): a colour, whether it takes
// raycasts, and the renderer tint that selectables cross-fade (drawn colour = colour x tint x
// the canvas groups' alpha). A raycast hits a graphic inside its rectangle unless a filter on
// it or a parent refuses the point.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest enabled canvas at or above this object, or null.
    Canvas* canvas() const;

    // The tint multiplied into the drawn colour; fades over `duration` seconds (real time
    // when ignoreTimeScale). useAlpha / useRGB pick which channels change.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const { return tint_; }
    void SetTint(Color tint);
    bool isFading() const { return fading_; }

    // colour x tint x canvas-group alpha.
    Color drawColor() const;

    // Whether the point passes every raycast filter from here up (stopping at a canvas that
    // sorts itself).
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    void Update() override;

private:
    Color fadeFrom_, fadeTo_;
    float fadeDuration_ = 0.f, fadeElapsed_ = 0.f;
    bool fadeRealtime_ = true;
    bool fading_ = false;
    Color tint_ = Color::white();
};

}  // namespace engine::ui
