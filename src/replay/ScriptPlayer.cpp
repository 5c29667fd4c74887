// Script player: due steps become input events; screenshots wait for the drawn frame.
#include "replay/ScriptPlayer.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace popshop {

namespace {
// Fixed steps of 1/60 s add up in floats; a step "at 2.5" must not slip a frame for that.
constexpr double kTimeTolerance = 1e-4;
}  // namespace

// Replays a parsed script: each Poll turns the steps that have come due into input events and
// keeps the rest for later. The second half of a tap or key press waits in a list for the next
// Poll. Screenshots are only noted during Poll and written by a system that runs after rendering,
// so Poll has to come before the frame is drawn.
double ScriptPlayer::UnscaledTime() { return engine::Time::unscaledTime(); }

// Reading the clock for start_ needs clock_ to be initialised already. Times count from this
// moment: if the clock reads 3 now, "at 2.5" falls due at 5.5. The registered system holds this
// pointer, so the player must stay at its address.
ScriptPlayer::ScriptPlayer(InputScript script, FrameSize frame, Clock clock)
    : steps_(std::move(script.steps)), frame_(frame), clock_(std::move(clock)), start_(clock_()) {
    afterRender_ = engine::FrameLoop::AddSystem(engine::FramePhase::AfterRender, "script screenshots",
                                                [this] { WriteScreenshots(); });
}

ScriptPlayer::~ScriptPlayer() {
    // The system is removed only while a runtime still exists, since the player may outlive it.
    if (engine::Runtime::TryCurrent()) engine::FrameLoop::RemoveSystem(afterRender_);
}

// Steps whose moment has passed count as due, so a skipped frame delays them instead of losing
// them. At 2.49995 s a step "at 2.5" is already due, thanks to the tolerance.
bool ScriptPlayer::IsDue(const ScriptStep& step, int frame, double now) const {
    return step.atTime ? step.seconds <= now + kTimeTolerance : step.frame <= frame;
}

void ScriptPlayer::Poll(int frame, std::vector<engine::InputEvent>& events) {
    // Releases from the previous Poll go out first, ahead of this frame's new events. The list
    // must be emptied before Play adds to it again.
    events.insert(events.end(), releases_.begin(), releases_.end());
    releases_.clear();
    const double now = clock_() - start_;
    std::vector<ScriptStep> later;
    for (auto& step : steps_) {
        if (IsDue(step, frame, now))
            Play(step, events);
        else
            later.push_back(std::move(step));
    }
    steps_ = std::move(later);
}

// In a frame 960 high, a script y of 700 becomes 260.
void ScriptPlayer::Play(const ScriptStep& step, std::vector<engine::InputEvent>& events) {
    using Action = ScriptStep::Action;
    using engine::InputEvent;
    // The engine's screen points start at the bottom-left, y up.
    const engine::Vector2 point{step.point.x, static_cast<float>(frame_.height) - step.point.y};
    switch (step.action) {
    case Action::Down: events.push_back(InputEvent::PointerDown(point)); break;
    case Action::Up: events.push_back(InputEvent::PointerUp(point)); break;
    case Action::Move: events.push_back(InputEvent::PointerMove(point)); break;
    case Action::Tap:
        events.push_back(InputEvent::PointerDown(point));
        releases_.push_back(InputEvent::PointerUp(point));
        break;
    case Action::Key:
        events.push_back(InputEvent::KeyDown(step.key));
        releases_.push_back(InputEvent::KeyUp(step.key));
        break;
    case Action::KeyDown: events.push_back(InputEvent::KeyDown(step.key)); break;
    case Action::KeyUp: events.push_back(InputEvent::KeyUp(step.key)); break;
    case Action::Screenshot:
        // Played in the input phase, before this frame is drawn: ask for its picture.
        if (engine::RenderSystem* renderer = engine::RenderSystem::Current()) renderer->RasterizeNextFrame();
        // The file is noted even without a renderer, so that WriteScreenshots reports the failure.
        screenshots_.push_back(step.file);
        break;
    case Action::Quit: engine::Application::Quit(); break;
    }
}

void ScriptPlayer::WriteScreenshots() {
    if (screenshots_.empty()) return;
    engine::RenderSystem* renderer = engine::RenderSystem::Current();
    for (const auto& file : screenshots_) {
        if (!renderer) {
            engine::Log::Error("script: no renderer to take the screenshot " + file);
            failed_ = true;
        } else if (!renderer->CaptureFrame().SavePng(file)) {
            failed_ = true;  // SavePng has logged why
        }
    }
    // Cleared after failures too, so a file is tried once, while failed_ stays set.
    screenshots_.clear();
}

}  // namespace popshop
