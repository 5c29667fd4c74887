// Input system: turns a frame's raw events into pointer and key state and runs the event system.
#include "engine/input/InputSystem.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
InputSystem*& CurrentSlot() {
    static InputSystem* current = nullptr;
    return current;
}
}  // namespace

InputSystem::InputSystem(InputSource& source) : previous_(CurrentSlot()), source_(&source) {
    CurrentSlot() = this;
    system_ = FrameLoop::AddSystem(FramePhase::Input, "input", [this] { Step(Time::frameCount()); });
}

InputSystem::~InputSystem() {
    if (Runtime::TryCurrent()) FrameLoop::RemoveSystem(system_);
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

InputSystem* InputSystem::current() { return CurrentSlot(); }

void InputSystem::Step(int frame) {
    down_.fill(false);
    up_.fill(false);
    text_.clear();
    Vector2 before = pointer_.position;
    pointer_.pressedThisFrame = pointer_.releasedThisFrame = false;

    incoming_.clear();
    incoming_.swap(heldBack_);
    source_->Poll(frame, incoming_);
    for (std::size_t i = 0; i < incoming_.size(); ++i) {
        if (WaitsForNextFrame(incoming_[i])) {
            heldBack_.assign(incoming_.begin() + static_cast<std::ptrdiff_t>(i), incoming_.end());
            break;
        }
        Apply(incoming_[i]);
    }
    pointerDelta_ = pointer_.position - before;
    events_.Process(pointer_);
}

// One press and one release per frame at most, and never a release in its own press's frame:
// a second press waits for the next frame, so the event system sees every tap, and a release
// that came within the frame of its press (a touchpad's tap-to-click sends both within
// milliseconds) waits too, so the pointer or key reads as held for one frame and code watching
// the held state change sees the tap.
bool InputSystem::WaitsForNextFrame(const InputEvent& e) const {
    switch (e.kind) {
    case InputEvent::Kind::PointerDown: return pointer_.pressedThisFrame || pointer_.releasedThisFrame;
    case InputEvent::Kind::PointerUp: return pointer_.pressedThisFrame || pointer_.releasedThisFrame;
    case InputEvent::Kind::KeyUp: return e.key != KeyCode::None && e.key != KeyCode::Count && down_[Index(e.key)];
    default: return false;
    }
}

void InputSystem::Apply(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::PointerDown:
        if (pointer_.held) break;  // already down: a second finger is ignored
        pointer_.held = true;
        pointer_.pressedThisFrame = true;
        pointer_.position = pointer_.pressPosition = e.position;
        break;
    case InputEvent::Kind::PointerMove:
        pointer_.position = e.position;
        break;
    case InputEvent::Kind::PointerUp:
        if (!pointer_.held) break;
        pointer_.held = false;
        pointer_.releasedThisFrame = true;
        pointer_.position = pointer_.releasePosition = e.position;
        break;
    case InputEvent::Kind::KeyDown:
        if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
        if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
        held_[Index(e.key)] = true;
        break;
    case InputEvent::Kind::KeyUp:
        if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
        if (held_[Index(e.key)]) up_[Index(e.key)] = true;
        held_[Index(e.key)] = false;
        break;
    case InputEvent::Kind::Text:
        text_ += e.text;
        break;
    }
}

// --- the game-facing facade -------------------------------------------------------------

bool Input::GetMouseButton(int button) {
    auto* s = InputSystem::current();
    return button == 0 && s && s->pointer().held;
}
bool Input::GetMouseButtonDown(int button) {
    auto* s = InputSystem::current();
    return button == 0 && s && s->pointer().pressedThisFrame;
}
bool Input::GetMouseButtonUp(int button) {
    auto* s = InputSystem::current();
    return button == 0 && s && s->pointer().releasedThisFrame;
}
Vector3 Input::mousePosition() {
    auto* s = InputSystem::current();
    return s ? Vector3(s->pointer().position) : Vector3{};
}

int Input::touchCount() {
    auto* s = InputSystem::current();
    return s && (s->pointer().held || s->pointer().releasedThisFrame) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) throw std::out_of_range("no touch with that index");
    const auto& p = InputSystem::current()->pointer();
    Touch t;
    t.position = p.position;
    t.deltaPosition = InputSystem::current()->pointerDelta();
    if (p.pressedThisFrame) t.phase = TouchPhase::Began;
    else if (p.releasedThisFrame) t.phase = TouchPhase::Ended;
    else if (t.deltaPosition.sqrMagnitude() > 0.f) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::multiTouchEnabled() {
    auto* s = InputSystem::current();
    return s && s->multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    if (auto* s = InputSystem::current()) s->multiTouchEnabled = enabled;
}

bool Input::GetKey(KeyCode key) {
    auto* s = InputSystem::current();
    return s && key != KeyCode::Count && s->key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    auto* s = InputSystem::current();
    return s && key != KeyCode::Count && s->keyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    auto* s = InputSystem::current();
    return s && key != KeyCode::Count && s->keyUp(key);
}
std::string Input::inputString() {
    auto* s = InputSystem::current();
    return s ? s->text() : std::string{};
}

}  // namespace engine
