// The input system: at the start of every frame it reads its source's events, updates the
// pointer and key state that Input reports, and runs the event system. One is made beside the
// runtime (the app over SDL, a test over ScriptedInput); the newest living one is current.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {

class InputSystem {
public:
    // Registers its step in the current runtime's input phase.
    explicit InputSystem(InputSource& source);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* current();

    void SetSource(InputSource& source) { source_ = &source; }
    EventSystem& eventSystem() { return events_; }

    // Reads the source and dispatches pointer events; the frame loop calls it.
    void Step(int frame);

    // This frame's state.
    const PointerFrame& pointer() const { return pointer_; }
    bool key(KeyCode k) const { return held_[Index(k)]; }
    bool keyDown(KeyCode k) const { return down_[Index(k)]; }
    bool keyUp(KeyCode k) const { return up_[Index(k)]; }
    const std::string& text() const { return text_; }
    Vector2 pointerDelta() const { return pointerDelta_; }
    bool multiTouchEnabled = false;

private:
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    bool WaitsForNextFrame(const InputEvent& event) const;
    void Apply(const InputEvent& event);

    InputSystem* previous_;
    InputSource* source_;
    EventSystem events_;
    SystemId system_;
    PointerFrame pointer_;
    Vector2 pointerDelta_;
    std::vector<InputEvent> incoming_;
    std::vector<InputEvent> heldBack_;
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::string text_;
};

}  // namespace engine
