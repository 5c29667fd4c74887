// Plugs the UI into the frame: registers the UI raycaster with the event system and, late in
// every frame, fits the screen-space canvases to the screen and rebuilds the layouts. Made
// once beside the runtime (after it), like the input system.
#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::ui {

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Canvas fitting and layouts now (also run by the frame's late phase).
    static void UpdateCanvases();

private:
    UiRaycaster raycaster_;
    SystemId lateUpdate_;
};

}  // namespace engine::ui
