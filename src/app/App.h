// The popshop application: starts the platform layer (data folder, settings, preferences) and
// the engine runtime, the renderer (a window, or an offscreen frame with --headless) and the sound
// device (silent when none opens), runs frames until asked to stop, writes the --screenshot PNG
// of frame --at-frame, then stops cleanly.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "CommandLine.h"

namespace engine::render {
class SdlRenderBackend;
}

namespace popshop {

// What the run starts with: the game's registrations are always made; a harness adds its own
// scenes and names another first scene.
struct AppStart {
    std::function<void()> registerMore;
    std::string firstScene = "Title";
};

class App {
public:
    explicit App(AppOptions options, AppStart start = {}) : options_(std::move(options)), start_(std::move(start)) {}
    // The process exit code: 0 after a clean stop, 1 when the platform or the renderer could not
    // start, the preferences could not be saved, or a screenshot was not written; 2 for a
    // --script that cannot be read or has a bad line.
    int Run();

private:
    void StartGame();
    std::unique_ptr<engine::render::SdlRenderBackend> MakeBackend() const;
    long CaptureFrame() const;
    AppOptions options_;
    AppStart start_;
};

}  // namespace popshop
