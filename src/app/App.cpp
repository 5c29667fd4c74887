// Run loop of the app: platform start, engine runtime, frames, clean stop.
#include "App.h"
#include "AppInput.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/audio/AudioBackend.h"
#include "engine/base/Localization.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/audio/AudioBackend.h"
#include "engine/ui/UiSystem.h"
#include "shell/LanguageChoice.h"
#include "shell/scenes/ShellScenes.h"

namespace popshop {

namespace {
constexpr float kFixedFrameStep = 1.f / 60.f;
constexpr int kScreenWidth = 540, kScreenHeight = 960;  // portrait

std::atomic<bool> g_stopSignal{false};
extern "C" void OnStopSignal(int) { g_stopSignal = true; }
}  // namespace

void App::StartGame() {
    RegisterGame();
    if (start_.registerMore) start_.registerMore();
    engine::StartupHooks::RunAll();  // once per launch, before the first scene loads
    if (engine::SceneManager::IsSceneRegistered(start_.firstScene)) engine::SceneManager::LoadScene(start_.firstScene);
}

long App::CaptureFrame() const { return options_.atFrame.value_or(1); }

std::unique_ptr<engine::render::SdlRenderBackend> App::MakeBackend() const {
    try {
        if (!options_.headless) return engine::render::SdlRenderBackend::CreateWindowed(kScreenWidth, kScreenHeight);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "popshop: no window (%s); running headless\n", e.what());
    }
    try {
        return engine::render::SdlRenderBackend::CreateHeadless(kScreenWidth, kScreenHeight);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "popshop: cannot start the renderer: %s\n", e.what());
        return nullptr;
    }
}

int App::Run() {
    std::optional<InputScript> script;
    try {
        if (options_.script) script = LoadInputScript(*options_.script, {kScreenWidth, kScreenHeight});
    } catch (const InputScriptError& e) {
        std::fprintf(stderr, "popshop: %s\n", e.what());
        return 2;
    }
    try {
        engine::StartPlatform({.dataDir = options_.dataDir, .settingsFile = options_.settingsFile, .resourceRoot = {}});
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
    std::unique_ptr<engine::render::SdlRenderBackend> backend = MakeBackend();
    if (!backend) return 1;

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::AudioBackend::UseSdlMixer();  // no sound device: logged, and the game plays silently
    engine::SystemClock clock;
    int exitCode = 0;
    {
        engine::Runtime runtime(clock);
        engine::RenderSystem renderer(*backend);
        AppInput input(*backend, std::move(script));
        engine::ui::UiSystem ui;  // canvases fitted, laid out and hit-tested each frame
        if (!options_.headless) engine::AudioBackend::UseSdlMixer();
        StartGame();
        bool captured = false;
        auto runFrame = [&](float delta) {
            backend->PumpEvents();
            runtime.RunFrame(delta);
            if (options_.screenshot && engine::Time::frameCount() == CaptureFrame()) {
                captured = true;
                if (!renderer.CaptureFrame().SavePng(*options_.screenshot)) exitCode = 1;
            }
        };
        // A screenshot run without --frames ends once the picture is taken.
        auto stopAsked = [&] {
            return g_stopSignal.load() || engine::Application::isQuitRequested() ||
                   (captured && !options_.frames);
        };
        if (options_.frames || (options_.screenshot && options_.headless)) {
            long frames = options_.frames ? *options_.frames : CaptureFrame();
            for (long frame = 0; frame < frames && !stopAsked(); ++frame) runFrame(kFixedFrameStep);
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
                runFrame(static_cast<float>(now - last));
                last = now;
            }
        }
        runtime.NotifyQuit();
        if (input.scriptFailed()) exitCode = 1;
        if (options_.screenshot && !captured) {
            std::fprintf(stderr, "popshop: frame %ld was never reached; no screenshot written\n", CaptureFrame());
            exitCode = 1;
        }
    }
    engine::AudioBackend::Use(nullptr);  // closes the sound device while SDL is still up
    if (!engine::StopPlatform()) {
        std::fprintf(stderr, "popshop: the preferences could not be saved (see the log)\n");
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace popshop
