// The input script that `popshop --script FILE` replays: one step per line, each at a frame or at
// a time since the run began, so a whole-game test or a bug report can play the same taps again.
//
//   # comments run from '#' to the end of the line; blank lines are skipped
//   frame 120 down 270 480      # pointer goes down at x 270, y 480 in frame 120
//   frame 121 move 280 470
//   frame 122 up 280 470
//   at 2.5 tap 270 700          # down in the first frame at or after 2.5 s, up in the next
//   at 4 key Escape             # key goes down, and up in the next frame
//   frame 300 keydown Space     # keydown / keyup for held keys
//   frame 330 keyup Space
//   frame 400 screenshot shots/settings.png   # PNG of that frame once it is drawn
//   at 10 quit                  # ends the run after that frame
//
// Points are pixels of the game's frame from its top-left corner, as in a screenshot. Times are
// seconds of unscaled game time; frames count from 1. Keys: Space, Escape (the back key), Return,
// Backspace, Delete, LeftArrow, RightArrow. Steps due in the same frame run in file order.
// Screenshot paths are taken from the working folder. A headless run without --frames goes on
// in real time until the script's quit (or a stop signal).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace popshop {

struct ScriptStep {
    enum class Action { Down, Up, Move, Tap, Key, KeyDown, KeyUp, Screenshot, Quit };
    bool atTime = false;  // due by `seconds` rather than by `frame`
    long frame = 0;
    double seconds = 0.0;
    Action action = Action::Tap;
    engine::Vector2 point;  // pointer steps: frame pixels from the top-left
    engine::KeyCode key = engine::KeyCode::None;
    std::string file;  // screenshot
    int line = 0;      // where it stands in the script, for messages
};

struct InputScript {
    std::vector<ScriptStep> steps;
};

// A script that cannot be read or has a bad line; the message reads "NAME:LINE: what is wrong".
struct InputScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FrameSize {
    int width = 540, height = 960;
};

// `name` only labels the messages. Points must lie inside the frame.
InputScript ParseInputScript(std::string_view text, const std::string& name, FrameSize frame = {});
InputScript LoadInputScript(const std::filesystem::path& file, FrameSize frame = {});

}  // namespace popshop
