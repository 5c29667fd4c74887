// Masks clip what is drawn below them to their rectangle, and refuse raycasts outside it.
// Mask uses the graphic on its object as the mask shape (drawn only when showMaskGraphic);
// RectMask2D clips to its rectangle without a graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine::ui {

class RectTransform;

class MaskBase : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    RectTransform& rectTransform() const;
};

class Mask : public MaskBase {
public:
    bool showMaskGraphic = true;
};

class RectMask2D : public MaskBase {};

}  // namespace engine::ui
