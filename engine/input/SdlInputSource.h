// Input from the SDL window: the left mouse button, or the first finger on a touch screen, as
// the primary pointer (other buttons and fingers are ignored); Space, Escape and the Android
// back button (as Escape), and the editing keys; typed text. The window's event pump hands
// each SDL event to HandleEvent; the input system collects them once a frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

class SdlInputSource final : public InputSource {
public:
    // The frame size in pixels, to turn SDL's top-left coordinates into bottom-left ones.
    using FrameSize = std::function<Vector2()>;
    explicit SdlInputSource(FrameSize frameSize);

    // True when the event was input (pointer, key or text) and has been taken.
    bool HandleEvent(const SDL_Event& event);
    void Poll(int frame, std::vector<InputEvent>& events) override;

private:
    Vector2 FromWindow(float x, float y) const;

    FrameSize frameSize_;
    std::vector<InputEvent> pending_;
    long long finger_ = -1;  // the finger being followed, when it is not the mouse
};

}  // namespace engine
