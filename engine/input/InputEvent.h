// One raw input happening, as a source reports it: the primary pointer going down, moving or
// going up at a screen position (pixels, origin bottom-left, y up), a key going down or up, or
// typed text. Events are applied in order at the start of a frame.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerMove;
    Vector2 position;          // pointer events
    KeyCode key = KeyCode::None;  // key events
    std::string text;          // text events (UTF-8)

    static InputEvent PointerDown(Vector2 p) { return {Kind::PointerDown, p, KeyCode::None, {}}; }
    static InputEvent PointerMove(Vector2 p) { return {Kind::PointerMove, p, KeyCode::None, {}}; }
    static InputEvent PointerUp(Vector2 p) { return {Kind::PointerUp, p, KeyCode::None, {}}; }
    static InputEvent KeyDown(KeyCode k) { return {Kind::KeyDown, {}, k, {}}; }
    static InputEvent KeyUp(KeyCode k) { return {Kind::KeyUp, {}, k, {}}; }
    static InputEvent Text(std::string t) { return {Kind::Text, {}, KeyCode::None, std::move(t)}; }
};

}  // namespace engine
