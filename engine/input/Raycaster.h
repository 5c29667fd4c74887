// Something the event system asks what lies under a screen point: the UI canvases, or the 2D
// colliders of the world. Raycasters register with the event system while they exist.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class Raycaster {
public:
    virtual ~Raycaster() = default;
    // Appends every hit under the screen point, in any order (the event system sorts them).
    virtual void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const = 0;
};

}  // namespace engine
