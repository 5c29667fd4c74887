// Application facade over the current runtime.
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace engine {

// Only raises a flag on the current runtime; nothing is stopped inside this call.
void Application::Quit() { Runtime::Current().quitRequested = true; }
bool Application::isQuitRequested() { return Runtime::Current().quitRequested; }

void Application::SetPaused(bool paused) {
    Runtime& runtime = Runtime::Current();
    // Notifies only on a change, so a host that reports the same state twice does not trigger a
    // second notification.
    if (runtime.paused != paused) runtime.NotifyPause(paused);
}

void Application::SetFocused(bool focused) {
    Runtime& runtime = Runtime::Current();
    if (runtime.focused != focused) runtime.NotifyFocus(focused);
}

bool Application::isPaused() { return Runtime::Current().paused; }
bool Application::isFocused() { return Runtime::Current().focused; }
// Stored as given, with no range check here.
void Application::SetTargetFrameRate(int fps) { Runtime::Current().targetFrameRate = fps; }
int Application::targetFrameRate() { return Runtime::Current().targetFrameRate; }

}  // namespace engine
