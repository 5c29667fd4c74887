// Screen state with the host's values as defaults.
#include "shell/GameScreen.h"

#include <optional>

namespace popshop {
namespace {

// Holds the screen overrides in one shared State; a value that is set wins, and an empty one falls
// back to the host each time it is read. Splash state, rotation and the listener have no host
// fallback.
struct State {
    std::optional<int> width, height;
    std::optional<engine::Rect> safeArea;
    std::optional<engine::DeviceOrientation> orientation;
    bool splashFinished = true;
    ScreenRotation rotation;
    std::function<void(int, int)> listener;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

// value_or evaluates its argument first, so the host is asked even when an override is set.
int GameScreen::width() { return S().width.value_or(static_cast<int>(engine::Host().ScreenWidthPixels())); }
int GameScreen::height() { return S().height.value_or(static_cast<int>(engine::Host().ScreenHeightPixels())); }

engine::Rect GameScreen::safeArea() {
    // The default follows width() and height(), so it reflects SetSize; an area that was set
    // explicitly is not rescaled.
    return S().safeArea.value_or(engine::Rect(0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())));
}

engine::DeviceOrientation GameScreen::orientation() { return S().orientation.value_or(engine::Host().Orientation()); }
bool GameScreen::isSplashFinished() { return S().splashFinished; }
ScreenRotation& GameScreen::rotation() { return S().rotation; }

void GameScreen::SetResolution(int width, int height, bool) {
    SetSize(width, height);
    // Called after the size is stored, so width() and height() already give the new values inside
    // the listener. SetSize alone does not notify.
    if (S().listener) S().listener(width, height);
}

void GameScreen::OnResolutionChanged(std::function<void(int, int)> listener) { S().listener = std::move(listener); }

void GameScreen::Reset() {
    // The listener is moved out and put back because replacing the State would drop it.
    auto listener = std::move(S().listener);
    S() = State{};
    S().listener = std::move(listener);
}

void GameScreen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}
void GameScreen::SetSafeArea(engine::Rect area) { S().safeArea = area; }
void GameScreen::SetOrientation(engine::DeviceOrientation orientation) { S().orientation = orientation; }
void GameScreen::SetSplashFinished(bool finished) { S().splashFinished = finished; }

}  // namespace popshop
