// Screen state shared by the renderer, the window and game code.
#include "engine/render/Screen.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Keeps the screen's size, full-screen flag, safe-area insets and orientation in one shared state
// object. SetResolution only records a request with the frame it was made in.
// ApplyPendingResolution, which width() and height() also run, puts it into effect once the frame
// count has passed that frame. SetCurrentSize writes the size at once and drops a waiting request.
struct PendingResolution {
    int width, height;
    bool fullScreen;
    int requestFrame;
};

struct ScreenState {
    int width = 540, height = 960;
    bool fullScreen = false;
    SafeAreaInsets insets;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::optional<PendingResolution> pending;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

// Without a runtime the frame reads as 0, so a request made then waits for a frame count above 0.
int CurrentFrame() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->time().frameCount : 0;
}
}  // namespace

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = false;
bool Screen::autorotateToLandscapeRight = false;

int Screen::width() {
    ApplyPendingResolution();
    return State().width;
}

int Screen::height() {
    ApplyPendingResolution();
    return State().height;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) throw std::invalid_argument("Screen::SetResolution: sizes must be at least 1");
    // A second request replaces the first and restarts the wait.
    State().pending = PendingResolution{width, height, fullScreen, CurrentFrame()};
}

bool Screen::fullScreen() { return State().fullScreen; }

bool Screen::ApplyPendingResolution() {
    ScreenState& s = State();
    // A request made in frame 10 holds off for the rest of that frame and is taken by the first
    // call in frame 11.
    if (!s.pending || CurrentFrame() <= s.pending->requestFrame) return false;
    // Compares the size alone, so a switch of full screen at the same size returns false.
    bool changed = s.width != s.pending->width || s.height != s.pending->height;
    s.width = s.pending->width;
    s.height = s.pending->height;
    s.fullScreen = s.pending->fullScreen;
    s.pending.reset();
    return changed;
}

void Screen::SetCurrentSize(int width, int height) {
    State().width = width;
    State().height = height;
    State().pending.reset();
}

Rect Screen::safeArea() {
    const SafeAreaInsets& i = State().insets;
    float w = static_cast<float>(width()), h = static_cast<float>(height());
    // Insets wider than the screen give a size of 0, not a negative one: 100 across with 60 on
    // both sides yields 0.
    return {i.left, i.bottom, std::max(0.f, w - i.left - i.right), std::max(0.f, h - i.top - i.bottom)};
}

void Screen::SetSafeAreaInsets(SafeAreaInsets insets) { State().insets = insets; }

ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

void Screen::Reset() {
    // Also drops a waiting request; the autorotate flags live outside ScreenState and are restored
    // separately.
    State() = ScreenState{};
    autorotateToPortrait = autorotateToPortraitUpsideDown = true;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = false;
}

}  // namespace engine
