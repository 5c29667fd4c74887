// An input source fed by code: pointer presses, moves and releases and keys at given frames, or
// at the next frame. Tests drive the UI with it, and the command line's tap script replays
// through it.
//   ScriptedInput input;
//   input.Tap({100, 200});            // down in the next frame, up in the one after
//   input.At(30).Press({10, 10});     // down in frame 30
#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
    // The frame the next queued events belong to; 0 (the default) means the next polled frame.
    ScriptedInput& At(int frame) {
        frame_ = frame;
        return *this;
    }
    ScriptedInput& Press(Vector2 position) { return Queue(InputEvent::PointerDown(position)); }
    ScriptedInput& Move(Vector2 position) { return Queue(InputEvent::PointerMove(position)); }
    ScriptedInput& Release(Vector2 position) { return Queue(InputEvent::PointerUp(position)); }
    ScriptedInput& KeyDown(KeyCode key) { return Queue(InputEvent::KeyDown(key)); }
    ScriptedInput& KeyUp(KeyCode key) { return Queue(InputEvent::KeyUp(key)); }
    ScriptedInput& Type(std::string text) { return Queue(InputEvent::Text(std::move(text))); }
    // Down in one frame and up in the next (at the given frame, or the next two polled ones).
    ScriptedInput& Tap(Vector2 position);

    void Poll(int frame, std::vector<InputEvent>& events) override;
    // Events still waiting for their frame.
    std::size_t pending() const { return queued_.size(); }

private:
    struct Timed {
        int frame;  // 0: the next poll; negative: the poll after the next (-n: n polls on)
        InputEvent event;
    };
    ScriptedInput& Queue(InputEvent event);

    int frame_ = 0;
    std::vector<Timed> queued_;
};

}  // namespace engine
