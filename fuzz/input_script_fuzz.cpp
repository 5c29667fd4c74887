// libFuzzer target for the input-script parser (`popshop --script FILE`): any text is read into
// steps or refused with an InputScriptError that names its line. What is read must hold the
// parser's promises: frames from 1, times finite and not negative, points inside the frame, a
// key for every key step and a file for every screenshot.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "replay/InputScript.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const popshop::FrameSize frame{540, 960};
    popshop::InputScript script;
    try {
        script = popshop::ParseInputScript(text, "fuzz", frame);
    } catch (const popshop::InputScriptError& e) {
        Check(std::string_view(e.what()).rfind("fuzz:", 0) == 0);
        return 0;
    }
    using Action = popshop::ScriptStep::Action;
    int lastLine = 0;
    for (const auto& step : script.steps) {
        Check(step.line > lastLine);
        lastLine = step.line;
        if (step.atTime)
            Check(std::isfinite(step.seconds) && step.seconds >= 0);
        else
            Check(step.frame >= 1);
        switch (step.action) {
            case Action::Down: case Action::Up: case Action::Move: case Action::Tap:
                Check(step.point.x >= 0 && step.point.y >= 0 && step.point.x < frame.width && step.point.y < frame.height);
                break;
            case Action::Key: case Action::KeyDown: case Action::KeyUp:
                Check(step.key != engine::KeyCode::None);
                break;
            case Action::Screenshot: Check(!step.file.empty()); break;
            case Action::Quit: break;
        }
    }
    return 0;
}
