// What a pointer handler is told: where the pointer is and was pressed, how far it moved this
// frame, what it is over, what took the press and the drag, and whether a click is still due.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Raycaster;

// One object under the pointer, from the UI or from the world.
struct RaycastResult {
    Handle<GameObject> gameObject;
    const Raycaster* module = nullptr;
    bool isUi = false;               // UI hits come before world hits
    float passOrder = 0.f;           // UI drawn in a later pass is in front: overlays after cameras
    int sortingOrder = 0;            // the canvas's (or sprite's) order: higher is in front
    std::uint64_t sceneOrder = 0;    // later scenes are in front of earlier ones
    int canvasIndex = 0;             // canvases of one scene: later in the hierarchy is in front
    int depth = 0;                   // draw order inside a canvas: higher is in front
    float distance = 0.f;            // world hits: nearer first
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    GameObject* object() const { return gameObject.get(); }
};

// True when a is in front of b (so a comes first in a raycast list).
bool RaycastResultInFront(const RaycastResult& a, const RaycastResult& b);

struct PointerEventData {
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement since the last frame (at a drag's end: its last movement)
    Vector2 pressPosition;
    Handle<GameObject> pointerEnter;     // the object the pointer is over (while pressed)
    Handle<GameObject> pointerPress;     // the object that took the press
    Handle<GameObject> rawPointerPress;  // the object hit when pressed, handler or not
    Handle<GameObject> pointerDrag;      // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Handle<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a slider turns it off to follow the pointer at once
    int clickCount = 0;
    bool used = false;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
    void Use() { used = true; }
};

}  // namespace engine
