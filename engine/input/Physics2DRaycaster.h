// Lets the event system hit 2D colliders in the world: put it on a camera, and a pointer over
// the camera's viewport reaches the colliders under it (on the camera's culling layers and the
// event mask), nearest first. UI always lies in front of what it finds.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/Raycaster.h"

namespace engine {

class Physics2DRaycaster : public Component, public Raycaster {
public:
    int eventMask = -1;  // layers that take pointer events

    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
