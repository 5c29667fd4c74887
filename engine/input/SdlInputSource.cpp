// SDL input: mouse, first finger, keys and text into input events.
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include "engine/render/SdlRenderBackend.h"

namespace engine {

namespace {
// Translates SDL events into InputEvents and buffers them until the next frame. The listener added
// in the constructor passes events to HandleEvent, which filters them, converts positions with
// ToScreen and key codes with ToKey, and appends to pending_; Poll then moves the buffer out in
// arrival order. Mouse and finger feed the same primary pointer, and finger_ holds the one finger
// being followed, or -1.
KeyCode ToKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
    }
}
}  // namespace

SdlInputSource::SdlInputSource(render::SdlRenderBackend& window)
    : window_(window), listener_(render::SdlRenderBackend::AddEventListener([this](const SDL_Event& e) { HandleEvent(e); })) {}

// The listener's lambda captures this, so it has to be gone before the object is.
SdlInputSource::~SdlInputSource() { render::SdlRenderBackend::RemoveEventListener(listener_); }

Vector2 SdlInputSource::ToScreen(float windowX, float windowY) const {
    Vector2 frame = window_.WindowToFrame({windowX, windowY});
    // Flips y, which runs down from the top until here: in a frame 720 high, y 20 becomes 700.
    return {frame.x, static_cast<float>(window_.frameHeight()) - frame.y};
}

bool SdlInputSource::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report a touch as mouse events; those carry SDL_TOUCH_MOUSEID and are
        // dropped, since the finger events below already cover the touch.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return false;
        pending_.push_back(e.type == SDL_MOUSEBUTTONDOWN
                               ? InputEvent::PointerDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)))
                               : InputEvent::PointerUp(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        pending_.push_back(InputEvent::PointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        int ww = window_.frameWidth(), wh = window_.frameHeight();
        // The fractions are scaled by the window's own size, as ToScreen expects window
        // coordinates; the frame size stands in when no window has that id.
        if (SDL_Window* w = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(w, &ww, &wh);
        Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        long long id = static_cast<long long>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            if (finger_ != -1) return true;  // one finger only
            finger_ = id;
            pending_.push_back(InputEvent::PointerDown(p));
        } else if (id == finger_) {
            if (e.type == SDL_FINGERUP) {
                // Frees the slot, so the next finger to go down becomes the pointer.
                finger_ = -1;
                pending_.push_back(InputEvent::PointerUp(p));
            } else {
                pending_.push_back(InputEvent::PointerMove(p));
            }
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode key = ToKey(e.key.keysym.sym);
        // An auto-repeat of a known key is claimed but not queued, so a held key gives one
        // KeyDown; unknown keys are left unclaimed.
        if (key == KeyCode::None || e.key.repeat) return key != KeyCode::None;
        pending_.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        return true;
    }
    case SDL_TEXTINPUT:
        pending_.push_back(InputEvent::Text(e.text.text));
        return true;
    default:
        return false;
    }
}

void SdlInputSource::Poll(int, std::vector<InputEvent>& events) {
    for (auto& e : pending_) events.push_back(std::move(e));
    pending_.clear();
}

}  // namespace engine
