// The app's frame loops: fixed-step or real-time frames, the --screenshot capture, stop requests.
#include "FrameRunner.h"
#include "SteppedClock.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"

namespace popshop {

namespace {
// Atomic because the handler can interrupt the loops at almost any point. Nothing sets it back to
// false, so after one signal a later loop ends before its first frame.
std::atomic<bool> g_stopSignal{false};
extern "C" void OnStopSignal(int) { g_stopSignal = true; }
}  // namespace

FrameRunner::FrameRunner(engine::render::SdlRenderBackend& backend, engine::Runtime& runtime,
                         engine::RenderSystem& renderer, std::optional<FrameCapture> capture,
                         SteppedClock* steppedClock)
    : backend_(backend), runtime_(runtime), renderer_(renderer), capture_(std::move(capture)), steppedClock_(steppedClock) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

// The stop test comes before each frame, so a count of 0 or a stop already pending runs none.
void FrameRunner::RunFixedFrames(long frames, float step) {
    for (long frame = 0; frame < frames && !StopAsked(); ++frame) RunFrame(step);
}

void FrameRunner::RunFixedStepsInRealTime(float step, const engine::Clock& pace) {
    double due = pace.RealSeconds();
    while (!StopAsked()) {
        const double now = pace.RealSeconds();
        if (now < due) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
        // Counted on from the last due time, not from now, so lateness is made up. With a step of
        // 0.02 s and a first frame lasting 0.05 s, the frames due at 0.02 and 0.04 run without a
        // sleep, and the next waits for 0.06.
        due += step;
        RunFrame(step);
    }
}

void FrameRunner::RunRealTime(const engine::Clock& clock) {
    double last = clock.RealSeconds();
    while (!StopAsked()) {
        int fps = engine::Application::targetFrameRate();
        // A target rate of 0 or less gives a length of 0, so the loop never sleeps.
        double frameLength = fps > 0 ? 1.0 / fps : 0.0;
        double now = clock.RealSeconds();
        if (now - last < frameLength)
            std::this_thread::sleep_for(std::chrono::duration<double>(frameLength - (now - last)));
        // Read again so that the delta includes the sleep.
        now = clock.RealSeconds();
        RunFrame(static_cast<float>(now - last));
        last = now;
    }
}

void FrameRunner::RunFrame(float delta) {
    // Compared before the frame runs, so frame 1 is matched while the count still stands at 0.
    const bool captureFrame = capture_ && engine::Time::frameCount() + 1 == capture_->frame;
    if (captureFrame) renderer_.RasterizeNextFrame();
    backend_.PumpEvents();
    if (steppedClock_) steppedClock_->Advance(delta);
    runtime_.RunFrame(delta);
    if (captureFrame) {
        // Set even when saving fails, so that endsRun still stops the run and captureMissed stays
        // false.
        captured_ = true;
        if (!renderer_.CaptureFrame().SavePng(capture_->file)) captureFailed_ = true;  // SavePng has logged why
    }
}

bool FrameRunner::StopAsked() const {
    return g_stopSignal.load() || engine::Application::isQuitRequested() || (captured_ && capture_->endsRun);
}

}  // namespace popshop
