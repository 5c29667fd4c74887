// Input scripts: every step form reads into the step it names, and a bad line is refused with
// its line number and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "replay/InputScript.h"

namespace popshop {
namespace {

using Action = ScriptStep::Action;
using engine::KeyCode;

// Each row spells out the expected value of every field, so a form is also checked for what it
// leaves alone: a key step keeps its point at 0,0 and a tap keeps its file empty. SCOPED_TRACE
// puts the script line into a failure's output.
TEST(InputScript, ReadsEveryStepForm) {
    struct Case {
        const char* line;
        bool atTime;
        long frame;
        double seconds;
        Action action;
        float x, y;
        KeyCode key;
        const char* file;
    };
    // The rows also cover the tolerated text around a step: blanks before it, a # comment after it
    // and a trailing carriage return. A screenshot's file runs over the blank in "my title.png"
    // instead of ending there.
    const Case cases[] = {
        {"frame 120 down 270 480", false, 120, 0, Action::Down, 270, 480, KeyCode::None, ""},
        {"frame 1 up 0 0", false, 1, 0, Action::Up, 0, 0, KeyCode::None, ""},
        {"at 2.5 move 539 959.5", true, 0, 2.5, Action::Move, 539, 959.5f, KeyCode::None, ""},
        {"  at 0 tap 10 20   # leading blanks and a comment", true, 0, 0, Action::Tap, 10, 20, KeyCode::None, ""},
        {"at 4 key Escape", true, 0, 4, Action::Key, 0, 0, KeyCode::Escape, ""},
        {"frame 9 keydown Space\r", false, 9, 0, Action::KeyDown, 0, 0, KeyCode::Space, ""},
        {"frame 9 keyup RightArrow", false, 9, 0, Action::KeyUp, 0, 0, KeyCode::RightArrow, ""},
        {"frame 400 screenshot shots/my title.png", false, 400, 0, Action::Screenshot, 0, 0, KeyCode::None,
         "shots/my title.png"},
        {"at 10 quit", true, 0, 10, Action::Quit, 0, 0, KeyCode::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        InputScript script = ParseInputScript(std::string("# header\n\n") + c.line, "t");
        ASSERT_EQ(script.steps.size(), 1u);
        const ScriptStep& step = script.steps[0];
        EXPECT_EQ(step.line, 3);
        EXPECT_EQ(step.atTime, c.atTime);
        EXPECT_EQ(step.frame, c.frame);
        EXPECT_DOUBLE_EQ(step.seconds, c.seconds);
        EXPECT_EQ(step.action, c.action);
        EXPECT_FLOAT_EQ(step.point.x, c.x);
        EXPECT_FLOAT_EQ(step.point.y, c.y);
        EXPECT_EQ(step.key, c.key);
        EXPECT_EQ(step.file, c.file);
    }
}

// The order of the text wins over the order of time: the step for frame 2 stays last although
// frame 5 is listed before it.
TEST(InputScript, KeepsStepsInFileOrder) {
    InputScript script = ParseInputScript("frame 5 tap 1 1\nat 0.5 key Space\nframe 2 quit\n", "t");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].action, Action::Tap);
    EXPECT_EQ(script.steps[1].action, Action::Key);
    EXPECT_EQ(script.steps[2].action, Action::Quit);
    EXPECT_EQ(script.steps[2].line, 3);
}

TEST(InputScript, RefusesABadLineWithItsNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"frame 1 tap 1 1\nwait 3 tap 1 1", "s.txt:2: a step starts with \"frame N\" or \"at SECONDS\", not \"wait\""},
        {"frame 0 tap 1 1", "s.txt:1: frames count from 1"},
        {"frame -3 tap 1 1", "s.txt:1: frames count from 1"},
        {"frame 1.5 tap 1 1", "s.txt:1: frame number must be a number, not \"1.5\""},
        {"frame ten tap 1 1", "s.txt:1: frame number must be a number, not \"ten\""},
        {"at -1 tap 1 1", "s.txt:1: a time cannot be negative"},
        {"at nan tap 1 1", "s.txt:1: time must be a number, not \"nan\""},
        {"at 1", "s.txt:1: missing action"},
        {"\n\n# c\nat 1 jump 1 1", "s.txt:4: unknown action \"jump\""},
        {"at 1 tap 10", "s.txt:1: missing y"},
        {"at 1 tap 10 x", "s.txt:1: y must be a number, not \"x\""},
        {"at 1 tap 540 10", "s.txt:1: point 540,10 lies outside the 540x960 frame"},
        {"at 1 down 10 -1", "s.txt:1: point 10,-1 lies outside the 540x960 frame"},
        {"at 1 move 4855560000 2.5", "s.txt:1: point 4.85556e+09,2.5 lies outside the 540x960 frame"},
        {"at 1 key", "s.txt:1: missing key name"},
        {"at 1 key escape", "s.txt:1: unknown key \"escape\""},
        {"at 1 screenshot", "s.txt:1: missing screenshot file"},
        {"at 1 tap 1 1 2", "s.txt:1: unexpected \"2\" after the step"},
        {"at 1 quit now", "s.txt:1: unexpected \"now\" after the step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseInputScript(c.text, "s.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            // Only the start of the text has to match, so a message may go on after the expected
            // part. A text that is too short still fails, because substr then returns less than
            // the expected message.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message) << e.what();
        }
    }
}

// Both points would get the opposite answer from the 540x960 frame: 1000,1000 lies outside it but
// inside 1080x1920, and 100,400 lies inside it but below the bottom of 375x300.
TEST(InputScript, PointsAreCheckedAgainstTheGivenFrame) {
    EXPECT_NO_THROW(ParseInputScript("at 1 tap 1000 1000", "t", {1080, 1920}));
    EXPECT_THROW(ParseInputScript("at 1 tap 100 400", "t", {375, 300}), InputScriptError);
}

TEST(InputScript, LoadsAFileAndNamesAnUnreadableOne) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(::testing::TempDir()) / "popshop_input_script_test.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file) << "frame 3 tap 5 6\nat 1 bogus\n";
    try {
        LoadInputScript(file);
        ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the full path and the line number.
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ":2: unknown action \"bogus\"", 0), 0u) << e.what();
    }
    // Opening the file again truncates it, so the bad second line is gone and one step remains.
    std::ofstream(file) << "frame 3 tap 5 6\n";
    EXPECT_EQ(LoadInputScript(file).steps.size(), 1u);
    fs::remove(file);
    EXPECT_THROW(LoadInputScript(file), InputScriptError);
}

}  // namespace
}  // namespace popshop
