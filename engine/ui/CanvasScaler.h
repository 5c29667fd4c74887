// Scales a screen-space canvas: either a constant factor, or from a reference resolution
// (750 x 1334 unless set), matching the screen's width (0), its height (1) or a blend of the
// two in log space, or expanding / shrinking to fit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution{750.f, 1334.f};
    float matchWidthOrHeight = 0.f;
    float scaleFactor = 1.f;  // ConstantPixelSize
    float referencePixelsPerUnit = 100.f;

    // The factor from canvas units to screen pixels for a screen of this size.
    float ComputeScaleFactor(Vector2 screen) const;
};

}  // namespace engine::ui
