// Input from the SDL window: the left mouse button, or the first finger on a touch screen, as
// the primary pointer (other buttons and fingers are ignored); Space, Escape and the Android
// back button (as Escape), and the editing keys; typed text. It listens to the window's event
// pump while it exists and hands the events to the input system once a frame, with window
// points turned into screen pixels (origin bottom-left) through the window's letterbox.
//   auto window = render::SdlRenderBackend::CreateWindowed();
//   SdlInputSource source(*window);
//   InputSystem input(source);
#pragma once

#include <vector>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine::render {
class SdlRenderBackend;
}

namespace engine {

class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(render::SdlRenderBackend& window);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // True when the event was input (pointer, key or text) and has been taken.
    bool HandleEvent(const SDL_Event& event);
    void Poll(int frame, std::vector<InputEvent>& events) override;

private:
    Vector2 ToScreen(float windowX, float windowY) const;

    render::SdlRenderBackend& window_;
    int listener_;
    std::vector<InputEvent> pending_;
    long long finger_ = -1;  // the finger being followed, when it is not the mouse
};

}  // namespace engine
