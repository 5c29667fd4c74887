// SDL events into input events: the left button and the first finger as the pointer (y turned
// to grow upwards), other buttons, mouse events made from touches and second fingers ignored,
// Escape and the Android back button as the back key; a click whose press and release come in
// one frame reads as held for that frame.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/TestRuntime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/SdlRenderBackend.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::Vector2;

// Hand-built SDL events enter the input code by two routes. One calls HandleEvent and Poll
// directly on a source over a headless 100 by 200 window. The other pushes events into SDL's own
// queue, pumps them through a real window and reads the static Input queries after each stepped
// frame. The three builders zero the event first and fill only the fields they take, so neighbours
// in a list differ just where their arguments say.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInputSource, TurnsWindowEventsIntoInputEvents) {
    auto window = engine::render::SdlRenderBackend::CreateHeadless(100, 200);
    engine::SdlInputSource source(*window);
    // Eleven events go in and six should come out. The right press and the touch-made release sit
    // between the real press and release, and finger 8 taps while finger 7 is still down, so a
    // leak would change both the count and the order.
    for (const SDL_Event& e : {Mouse(SDL_MOUSEBUTTONDOWN, 10, 50), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                               Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), Mouse(SDL_MOUSEBUTTONUP, 20, 60),
                               Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_a),
                               Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                               Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)})
        source.HandleEvent(e);
    std::vector<InputEvent> events;
    source.Poll(1, events);
    struct Want {
        InputEvent::Kind kind;
        Vector2 at;
        KeyCode key;
    };
    // Window y grows downwards, so it becomes 200 - y: 50 gives 150 and 60 gives 140. Fingers
    // arrive as fractions of the window: (0.5, 0.25) is pixel (50, 50), hence (50, 150).
    const Want want[] = {{InputEvent::Kind::PointerDown, {10, 150}, KeyCode::None}, {InputEvent::Kind::PointerUp, {20, 140}, KeyCode::None},
                         {InputEvent::Kind::KeyDown, {}, KeyCode::Escape},          {InputEvent::Kind::KeyUp, {}, KeyCode::Escape},
                         {InputEvent::Kind::PointerDown, {50, 150}, KeyCode::None}, {InputEvent::Kind::PointerUp, {50, 100}, KeyCode::None}};
    // Must stop the test on a mismatch, because the loop below indexes want by the number of
    // events.
    ASSERT_EQ(events.size(), std::size(want));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, want[i].kind) << i;
        EXPECT_EQ(events[i].position, want[i].at) << i;
        EXPECT_EQ(events[i].key, want[i].key) << i;
    }
    // Cleared by hand so that anything found after the second Poll was really handed out twice.
    events.clear();
    source.Poll(2, events);
    EXPECT_TRUE(events.empty());
}

TEST(SdlInputSource, AClickWithinOneFrameIsHeldForThatFrameAndReleasedInTheNext) {
    engine::TestRuntime runtime;
    std::unique_ptr<engine::render::SdlRenderBackend> window;
    // Opening a window throws where there is no display; the test then skips instead of failing.
    try {
        window = engine::render::SdlRenderBackend::CreateWindowed(540, 960, "test");
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << "no video driver here: " << e.what();
    }
    engine::SdlInputSource source(*window);
    engine::InputSystem input(source);
    // Drops what is already queued, such as the window events SDL posts on opening, so the click
    // comes first.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A touchpad's tap-to-click: press and release a few milliseconds apart, before one frame.
    for (SDL_Event e : {Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), Mouse(SDL_MOUSEBUTTONUP, 270, 480)})
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    std::vector<bool> held;
    bool wentDown = false, wentUp = false;
    for (int frame = 0; frame < 3; ++frame) {
        // Pumping comes before the step, so the frame about to run already sees the click.
        window->PumpEvents();
        runtime.StepFrame();
        held.push_back(engine::Input::GetMouseButton(0));
        wentDown = wentDown || engine::Input::GetMouseButtonDown(0);
        // A release counts only in a frame where the button no longer reads as held, so an "up"
        // reported together with the held frame 0 would not be enough.
        wentUp = wentUp || (engine::Input::GetMouseButtonUp(0) && !held.back());
    }
    EXPECT_EQ(held, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(wentDown);
    EXPECT_TRUE(wentUp);
    EXPECT_EQ(Vector2(engine::Input::mousePosition()), (Vector2{270, 480}));
}

}  // namespace
