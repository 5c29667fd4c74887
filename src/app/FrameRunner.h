// The app's frames: each one pumps the window's events and runs the game's frame, and the
// --screenshot frame is drawn in full and written once it has run. Frames run a fixed count at a
// fixed step (--frames, headless screenshots), at the fixed step paced to real time (--script),
// or in real time paced to the target frame rate, until a stop signal, Application::Quit, or, for
// a screenshot without --frames, the picture. A stepped clock, when given, moves on by each
// frame's step before the frame runs.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Clock;
class RenderSystem;
class Runtime;
}  // namespace engine
namespace engine::render {
class SdlRenderBackend;
}

namespace popshop {

class SteppedClock;

struct FrameCapture {
    std::string file;  // the PNG to write
    long frame = 1;    // the frame it shows
    bool endsRun = false;  // the run stops once it is written
};

class FrameRunner {
public:
    // Hooks SIGINT and SIGTERM as stop requests for as long as it runs frames.
    FrameRunner(engine::render::SdlRenderBackend& backend, engine::Runtime& runtime, engine::RenderSystem& renderer,
                std::optional<FrameCapture> capture, SteppedClock* steppedClock = nullptr);

    void RunFixedFrames(long frames, float step);
    // Frames of `step` each, no faster than real time on `pace`.
    void RunFixedStepsInRealTime(float step, const engine::Clock& pace);
    void RunRealTime(const engine::Clock& clock);

    // The screenshot was asked for but its frame never came, or it could not be written.
    bool captureMissed() const { return capture_ && !captured_; }
    bool captureFailed() const { return captureFailed_; }

private:
    void RunFrame(float delta);
    bool StopAsked() const;

    engine::render::SdlRenderBackend& backend_;
    engine::Runtime& runtime_;
    engine::RenderSystem& renderer_;
    std::optional<FrameCapture> capture_;
    SteppedClock* steppedClock_;
    bool captured_ = false;
    bool captureFailed_ = false;
};

}  // namespace popshop
