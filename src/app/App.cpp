// Run loop of the app: platform start, engine runtime, frames, clean stop.
#include "App.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"

namespace popshop {

namespace {
constexpr float kFixedFrameStep = 1.f / 60.f;
constexpr const char* kFirstScene = "Title";

std::atomic<bool> g_stopSignal{false};
extern "C" void OnStopSignal(int) { g_stopSignal = true; }
}  // namespace

void App::StartGame() {
    engine::StartupHooks::RunAll();  // once per launch, before the first scene loads
    if (engine::SceneManager::IsSceneRegistered(kFirstScene)) engine::SceneManager::LoadScene(kFirstScene);
}

int App::Run() {
    try {
        engine::StartPlatform({.dataDir = options_.dataDir, .settingsFile = options_.settingsFile, .resourceRoot = {}});
    } catch (const engine::PlatformError& e) {
        std::fprintf(stderr, "popshop: %s\n", e.what());
        return 1;
    }
    engine::Resources::SetRoot(engine::DefaultResourceRoot());
    if (!options_.headless)
        std::fprintf(stderr, "popshop: the game window arrives with the renderer; running headless for now\n");

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::SystemClock clock;
    int exitCode = 0;
    {
        engine::Runtime runtime(clock);
        StartGame();
        auto stopAsked = [&] { return g_stopSignal.load() || engine::Application::isQuitRequested(); };
        if (options_.frames) {
            for (long frame = 0; frame < *options_.frames && !stopAsked(); ++frame) runtime.RunFrame(kFixedFrameStep);
        } else {
            // Real time, paced to the target frame rate.
            double last = clock.RealSeconds();
            while (!stopAsked()) {
                int fps = engine::Application::targetFrameRate();
                double frameLength = fps > 0 ? 1.0 / fps : 0.0;
                double now = clock.RealSeconds();
                if (now - last < frameLength)
                    std::this_thread::sleep_for(std::chrono::duration<double>(frameLength - (now - last)));
                now = clock.RealSeconds();
                runtime.RunFrame(static_cast<float>(now - last));
                last = now;
            }
        }
        runtime.NotifyQuit();
    }
    if (!engine::StopPlatform()) {
        std::fprintf(stderr, "popshop: the preferences could not be saved (see the log)\n");
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace popshop
