// Scripted input: hands out the queued events when their frame comes.
#include "engine/input/ScriptedInput.h"

namespace engine {

// Stores scripted events with the frame set by At and lets Poll move out those that are due, in
// the order they were queued, keeping the rest.
ScriptedInput& ScriptedInput::Queue(InputEvent event) {
    queued_.push_back({frame_, std::move(event)});
    return *this;
}

ScriptedInput& ScriptedInput::Tap(Vector2 position) {
    Press(position);
    if (frame_ > 0) {
        queued_.push_back({frame_ + 1, InputEvent::PointerUp(position)});
    } else {
        // The press has frame 0 and goes out in the next poll; that poll raises -1 to 0, so the
        // release follows one poll later.
        queued_.push_back({-1, InputEvent::PointerUp(position)});
    }
    return *this;
}

void ScriptedInput::Poll(int frame, std::vector<InputEvent>& events) {
    std::vector<Timed> later;
    for (auto& timed : queued_) {
        // An event whose frame has already passed goes out at once.
        if (timed.frame == 0 || (timed.frame > 0 && timed.frame <= frame)) {
            events.push_back(std::move(timed.event));
        } else {
            if (timed.frame < 0) ++timed.frame;  // one poll closer
            later.push_back(std::move(timed));
        }
    }
    queued_ = std::move(later);
}

}  // namespace engine
