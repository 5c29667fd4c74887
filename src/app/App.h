// The popshop application: starts the platform layer (data folder, settings, preferences) and
// the engine runtime, the renderer (a window, or an offscreen frame with --headless, drawn only
// for the frames captured) and the sound (the device for a window, silent when none opens or
// headless), runs frames until asked to stop, writes the --screenshot PNG of frame --at-frame,
// then stops cleanly. Without a display it says so and stops instead of running unseen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "replay/InputScript.h"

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
    // start (no window without --headless included), the preferences could not be saved, or a
    // screenshot was not written; 2 for a --script that cannot be read or has a bad line, or a
    // language without texts.
    int Run();

private:
    // The platform, the --script, the texts and their language; the exit code of what failed,
    // or 0.
    int StartServices(std::optional<InputScript>& script) const;
    // Null (after a line saying why) when no renderer starts or no window can be shown.
    std::unique_ptr<engine::render::SdlRenderBackend> MakeBackend() const;
    void StartSound() const;  // the one place the sound backend is chosen
    int RunGame(engine::render::SdlRenderBackend& backend, std::optional<InputScript> script);
    bool StopServices() const;  // false when the preferences could not be saved

    void StartGame();
    long CaptureFrame() const;
    AppOptions options_;
    AppStart start_;
};

}  // namespace popshop
