// The popshop application: starts the platform layer (data folder, settings, preferences) and
// the engine runtime, runs frames until asked to stop, then stops cleanly. Headless for now:
// the window arrives with the renderer.
#pragma once

#include "CommandLine.h"

namespace popshop {

class App {
public:
    explicit App(AppOptions options) : options_(std::move(options)) {}
    // The process exit code: 0 after a clean stop, 1 when the platform could not start or the
    // preferences could not be saved.
    int Run();

private:
    void StartGame();
    AppOptions options_;
};

}  // namespace popshop
