// Run loop of the app, in phases: services start, the renderer and sound are chosen, frames
// run (a fixed count or real time), services stop.
#include "App.h"
#include "AppInput.h"
#include "FrameRunner.h"
#include "SteppedClock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/audio/AudioBackend.h"
#include "core/RandomExtensions.h"
#include "engine/base/DateTime.h"
#include "engine/base/Localization.h"
#include "engine/base/Random.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/UiSystem.h"
#include "services/bridge/DesktopAdBridge.h"
#include "shell/LanguageChoice.h"
#include "app/GameRegistration.h"

namespace popshop {

namespace {
constexpr float kFixedFrameStep = 1.f / 60.f;
constexpr int kScreenWidth = 540, kScreenHeight = 960;  // portrait

// A POSIX zone of a fixed offset: "<+0900>-09:00" is nine hours ahead of UTC.
std::string FixedZone(int offsetMinutes) {
    const int minutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char zone[32];
    std::snprintf(zone, sizeof zone, "<%c%02d%02d>%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60,
                  offsetMinutes < 0 ? '+' : '-', minutes / 60, minutes % 60);
    return zone;
}
}  // namespace

int App::Run() {
    std::optional<InputScript> script;
    if (int failed = StartServices(script)) return failed;
    std::unique_ptr<engine::render::SdlRenderBackend> backend = MakeBackend();
    if (!backend) return 1;  // nothing was played, so nothing to save
    StartSound();
    int exitCode = RunGame(*backend, std::move(script));
    if (!StopServices()) exitCode = 1;
    return exitCode;
}

int App::StartServices(std::optional<InputScript>& script) const {
    // The game's local times are those of the --clock offset, whatever zone the machine is in.
    if (options_.clock) {
        setenv("TZ", FixedZone(options_.clock->offsetMinutes).c_str(), 1);
        tzset();
    }
    try {
        if (options_.script) script = LoadInputScript(*options_.script, {kScreenWidth, kScreenHeight});
    } catch (const InputScriptError& e) {
        std::fprintf(stderr, "popshop: %s\n", e.what());
        return 2;
    }
    try {
        engine::StartPlatform({.dataDir = options_.dataDir,
                               .settingsFile = options_.settingsFile,
                               .resourceRoot = {},
                               .hasWindow = !options_.headless});
    } catch (const engine::PlatformError& e) {
        std::fprintf(stderr, "popshop: %s\n", e.what());
        return 1;
    }
    engine::Resources::SetRoot(engine::DefaultResourceRoot());
    try {  // the texts of every language; a broken table is reported and its texts stay empty
        engine::Localization::LoadTablesFromFolder(engine::DefaultResourceRoot() / "localization");
    } catch (const engine::LocalizationError& e) {
        engine::Log::Error(e.what());
    }
    try {
        engine::Localization::SetCurrentLanguage(
            ChooseLanguage(options_.language, SystemLocale(), engine::Localization::Languages()));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "popshop: %s\n", e.what());
        return 2;
    }
    return 0;
}

std::unique_ptr<engine::render::SdlRenderBackend> App::MakeBackend() const {
    using engine::render::SdlRenderBackend;
    if (options_.headless) {
        try {
            return SdlRenderBackend::CreateHeadless(kScreenWidth, kScreenHeight);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "popshop: cannot start the renderer: %s\n", e.what());
            return nullptr;
        }
    }
    // A game nobody can see would run on unseen: without a display the player is told at once.
    std::string why;
    try {
        auto window = SdlRenderBackend::CreateWindowed(kScreenWidth, kScreenHeight);
        std::string driver;
        if (window->shownOnScreen(&driver)) return window;
        why = "the video driver \"" + driver + "\" has no display";
    } catch (const std::runtime_error& e) {
        why = e.what();
    }
    std::fprintf(stderr, "popshop: cannot open a window (%s); to run without a display, use --headless\n", why.c_str());
    return nullptr;
}

void App::StartSound() const {
    // Headless runs are silent and open no sound device; the mixer runs the same either way.
    // A window plays through the sound device, or silently (after a log line) without one.
    if (!options_.headless) engine::AudioBackend::UseSdlMixer();
}

void App::StartGame() {
    if (options_.seed) {  // the engine's draws and the list helpers' shared generator
        engine::Random::InitState(*options_.seed);
        RandomExtensions::Seed(*options_.seed);
    }
    RegisterGame();
    if (start_.registerMore) start_.registerMore();
    if (options_.push) DesktopAdBridge::SetLaunchPush(DesktopAdBridge::PushMessageFor(*options_.push));
    engine::StartupHooks::RunAll();  // once per launch, before the first scene loads
    if (engine::SceneManager::IsSceneRegistered(start_.firstScene)) engine::SceneManager::LoadScene(start_.firstScene);
}

long App::CaptureFrame() const { return options_.atFrame.value_or(1); }

int App::RunGame(engine::render::SdlRenderBackend& backend, std::optional<InputScript> script) {
    engine::SystemClock clock;
    // Runs that must repeat step their dates with their frames, from --clock or from now.
    const bool fixedSteps = options_.frames || options_.script || (options_.screenshot && options_.headless);
    std::optional<SteppedClock> stepped;
    if (fixedSteps || options_.clock) stepped.emplace(options_.clock ? options_.clock->utcTicks : clock.UtcNowTicks());
    engine::Runtime runtime(stepped ? static_cast<engine::Clock&>(*stepped) : clock);
    engine::RenderSystem renderer(backend);
    // Nobody sees a headless frame: only the frames captured are drawn.
    renderer.SetRasterizeOnDemand(options_.headless);
    AppInput input(backend, std::move(script));
    engine::ui::UiSystem ui;  // canvases fitted, laid out and hit-tested each frame
    StartGame();

    std::optional<FrameCapture> capture;
    // A screenshot run without --frames ends once the picture is taken.
    if (options_.screenshot) capture = FrameCapture{*options_.screenshot, CaptureFrame(), !options_.frames};
    FrameRunner frames(backend, runtime, renderer, capture, stepped ? &*stepped : nullptr);
    if (options_.frames || (options_.screenshot && options_.headless))
        frames.RunFixedFrames(options_.frames ? *options_.frames : CaptureFrame(), kFixedFrameStep);
    else if (options_.script)
        frames.RunFixedStepsInRealTime(kFixedFrameStep, clock);
    else
        frames.RunRealTime(clock);
    runtime.NotifyQuit();

    int exitCode = 0;
    if (input.scriptFailed() || frames.captureFailed()) exitCode = 1;
    if (frames.captureMissed()) {
        std::fprintf(stderr, "popshop: frame %ld was never reached; no screenshot written\n", CaptureFrame());
        exitCode = 1;
    }
    return exitCode;
}

bool App::StopServices() const {
    engine::AudioBackend::Use(nullptr);  // closes the sound device while SDL is still up
    if (engine::StopPlatform()) return true;
    std::fprintf(stderr, "popshop: the preferences could not be saved (see the log)\n");
    return false;
}

}  // namespace popshop
