// Where input comes from: the window's SDL events, or a script of events at given frames (tests
// and the replay of recorded taps). The input system asks its source once per frame.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened before this frame (frame numbers start at 1).
    virtual void Poll(int frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
