// The popshop application: starts the platform layer (data folder, settings, preferences) and
// the engine runtime, the renderer (a window, or an offscreen frame with --headless, drawn only
// for the frames captured) and the sound (the device for a window, silent when none opens or
// headless), runs frames until asked to stop, writes the --screenshot PNG of frame --at-frame,
// then stops cleanly. Without a display it says so and stops instead of running unseen.
#pragma once

#include <memory>
#include <optional>

#include "CommandLine.h"
#include "replay/InputScript.h"

namespace engine::render {
class SdlRenderBackend;
}

namespace popshop {

class App {
public:
    explicit App(AppOptions options) : options_(std::move(options)) {}
    // The process exit code: 0 after a clean stop, 1 when the platform or the renderer could not
    // start (no window without --headless included), the preferences could not be saved, or a
    // screenshot was not written; 2 for a --script that cannot be read or has a bad line, or a
    // language without texts.
    int Run();

private:
    // Each returns the exit code of its failure, or 0 / true when it went well.
    int StartServices(std::optional<InputScript>& script) const;
    std::unique_ptr<engine::render::SdlRenderBackend> MakeBackend() const;
    void StartSound() const;
    int RunGame(engine::render::SdlRenderBackend& backend, std::optional<InputScript> script);
    bool StopServices() const;

    void StartGame();
    long CaptureFrame() const;
    AppOptions options_;
};

}  // namespace popshop
