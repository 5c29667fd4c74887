// A component that can refuse a raycast at a screen point for the graphics on its object and
// below it (canvas groups that do not block, masks outside their rectangle, the cut-out hole).
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine::ui
