// UI system: frame hooks for canvases, layouts and raycasts.
#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

// Ties the raycaster and the late-frame layout step to this object's lifetime.
UiSystem::UiSystem() {
    EventSystem::AddRaycaster(raycaster_);
    lateUpdate_ = FrameLoop::AddSystem(FramePhase::LateUpdate, "ui.layout", [] { UpdateCanvases(); });
}

UiSystem::~UiSystem() {
    // The runtime may already be gone at this point; the frame loop is then left alone.
    if (Runtime::TryCurrent()) FrameLoop::RemoveSystem(lateUpdate_);
    EventSystem::RemoveRaycaster(raycaster_);
}

void UiSystem::UpdateCanvases() {
    // Canvases are fitted first, so layouts are rebuilt from the current screen size.
    for (Canvas* canvas : std::vector<Canvas*>(Canvas::allCanvases())) canvas->UpdateScreenRect();
    LayoutRebuilder::RebuildAll();
}

}  // namespace engine::ui
