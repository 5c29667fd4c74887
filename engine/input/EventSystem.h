// The event system: once a frame it raycasts the primary pointer through every registered
// raycaster (UI canvases, topmost first, then the world's 2D colliders) and sends pointer
// down/up/enter/exit/click and begin-drag/drag/end-drag to the hit object or its parents.
// It keeps the selected object and answers "is the pointer over UI".
//
// The pointer behaves like a finger: enter and exit happen only while it is pressed (a finger
// sliding onto an object enters it; hovering a mouse without a press does nothing), and
// releasing it leaves whatever it was over.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class GameObject;
class Raycaster;

// The primary pointer for one frame, as the input system saw it.
struct PointerFrame {
    Vector2 position;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 pressPosition;    // where the press of this frame went down
    Vector2 releasePosition;  // where the release of this frame went up
};

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The newest living event system (the previous one comes back when it goes), or null.
    static EventSystem* current();

    // Raycasters are process-wide: every event system asks all of them.
    static void AddRaycaster(const Raycaster& raycaster);
    static void RemoveRaycaster(const Raycaster& raycaster);

    // Every hit under the position, front first; each hit names its object.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

    // Whether the frontmost thing under the pointer is UI (the pointer's last position).
    bool IsPointerOverGameObject() const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object (OnDeselect) and selects the new one (OnSelect); null clears.
    void SetSelectedGameObject(GameObject* object);

    // Pixels the pointer must travel from the press before a drag begins.
    int pixelDragThreshold = 10;

    // One frame of pointer handling (the input system calls it after reading the input).
    void Process(const PointerFrame& pointer);
    const PointerEventData& pointerData() const { return data_; }

private:
    void Raycast(Vector2 position);
    void HandleEnterExit(GameObject* newEnter);
    void PressDown(GameObject* over);
    void ReleaseUp(GameObject* over);
    void ProcessDrag();
    void DeselectIfSelectionChanged(GameObject* over);

    EventSystem* previous_;
    PointerEventData data_;
    Vector2 lastPosition_;
    Vector2 lastDragDelta_;
    bool wasHeld_ = false;
    Handle<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
