// The event system's view of the UI: every graphic of every screen-space canvas that takes
// raycasts and lies under the point (and passes its masks, groups and cut-outs), tagged with
// its canvas's order, scene and draw depth so that the frontmost comes first.
#pragma once

#include "engine/input/Raycaster.h"

namespace engine::ui {

class UiRaycaster final : public Raycaster {
public:
    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const override;
};

}  // namespace engine::ui
