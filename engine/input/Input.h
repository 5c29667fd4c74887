// Input as game code reads it: the primary pointer (left mouse or one finger; button 0 only),
// whether it is held, went down or went up this frame, its position in screen pixels (origin
// bottom-left), the same pointer seen as a touch, and keys. Escape is the back key. Without a
// running input system everything reads as released.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // The primary pointer as a touch: one while it is held or lifted this frame, else none.
    static int touchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range for an index past touchCount
    // Only one finger is ever followed; the flag is kept for callers that switch it off.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool backKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // Text typed this frame (UTF-8).
    static std::string inputString();
};

}  // namespace engine
