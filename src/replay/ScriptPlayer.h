// Plays an input script into the engine as its input source: each frame it hands the input
// system the steps that have come due (by frame number or by unscaled time), turns frame points
// into screen points, releases taps and keys one frame later, writes the screenshots the script
// asks for once their frame is drawn (asking the renderer to draw that frame, which a headless
// run otherwise skips), and asks the app to quit at a quit step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/input/InputSource.h"
#include "replay/InputScript.h"

namespace popshop {

class ScriptPlayer final : public engine::InputSource {
public:
    // A running count of seconds; "at" steps count from its reading when the player is made
    // (the start of the run, in the app).
    using Clock = std::function<double()>;

    // Hooks the screenshot writer into the current runtime's after-render phase.
    ScriptPlayer(InputScript script, FrameSize frame, Clock clock = UnscaledTime);
    ~ScriptPlayer() override;
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    void Poll(int frame, std::vector<engine::InputEvent>& events) override;

    // Steps not yet played.
    std::size_t pending() const { return steps_.size(); }
    // A screenshot that could not be taken or written (the log says why).
    bool failed() const { return failed_; }

private:
    static double UnscaledTime();
    bool IsDue(const ScriptStep& step, int frame, double now) const;
    void Play(const ScriptStep& step, std::vector<engine::InputEvent>& events);
    void WriteScreenshots();

    std::vector<ScriptStep> steps_;
    FrameSize frame_;
    Clock clock_;
    double start_;
    std::vector<engine::InputEvent> releases_;  // the second half of taps and keys, next frame
    std::vector<std::string> screenshots_;      // due this frame, written after it is drawn
    engine::SystemId afterRender_;
    bool failed_ = false;
};

}  // namespace popshop
