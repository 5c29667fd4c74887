// Reading and writing one axis of a 2-vector by number (0 horizontal, 1 vertical), as layout
// and scrolling code walks both axes with one loop.
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

inline float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine::ui
