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

// Which of the engine's graphics a Graphic is (its subclasses included), so drawing picks the
// way to draw it without a chain of type tests per graphic per frame.
enum class GraphicKind { Other, Image, RawImage, Text };

class Graphic : public Component {
public:
    explicit Graphic(GraphicKind kind = GraphicKind::Other) : kind_(kind) {}
    GraphicKind kind() const { return kind_; }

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
    // The same with the groups' alpha already known (a walk down the tree carries it).
    Color drawColor(float groupAlpha) const;

    // Whether the point passes every raycast filter from here up (stopping at a canvas that
    // sorts itself).
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    void Update() override;

private:
    GraphicKind kind_;
    Color fadeFrom_, fadeTo_;
    float fadeDuration_ = 0.f, fadeElapsed_ = 0.f;
    bool fadeRealtime_ = true;
    bool fading_ = false;
    Color tint_ = Color::white();
};

}  // namespace engine::ui
