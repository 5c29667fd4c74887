// Canvas scaler: the canvas-unit-to-pixel factor.
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

// In ConstantPixelSize mode the screen is not looked at.
float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    // A side of zero or less gives 1, which keeps the divisions and logarithms below finite.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float w = screen.x / referenceResolution.x;
    float h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(w, h);
    case ScreenMatchMode::Shrink: return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // In log space opposite ratios cancel: w = 2 and h = 0.5 at match 0.5 give 1.
    return std::exp2(Mathf::LerpUnclamped(std::log2(w), std::log2(h), match));
}

}  // namespace engine::ui
