// Input script parser: splits each line into words and checks every one, naming the line.
#include "replay/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace popshop {

namespace {

using Action = ScriptStep::Action;

// Turns the text of an input script into a list of steps in file order, or throws InputScriptError
// at the first bad line. Loading reads the whole file and passes it to the parser, which cuts it
// into lines, drops comments and gives each remaining line to a LineReader. ParseLine then takes
// the words from left to right: when, which action, and the arguments that the action's table row
// calls for.
struct ActionSpec {
    const char* word;
    Action action;
    enum class Args { Point, Key, File, None } args;
};

// The last column picks the branch in ParseLine that reads the arguments. The two error messages
// there list these words by hand, so a new row has to be added to them too.
constexpr ActionSpec kActions[] = {
    {"down", Action::Down, ActionSpec::Args::Point},      {"up", Action::Up, ActionSpec::Args::Point},
    {"move", Action::Move, ActionSpec::Args::Point},      {"tap", Action::Tap, ActionSpec::Args::Point},
    {"key", Action::Key, ActionSpec::Args::Key},          {"keydown", Action::KeyDown, ActionSpec::Args::Key},
    {"keyup", Action::KeyUp, ActionSpec::Args::Key},      {"screenshot", Action::Screenshot, ActionSpec::Args::File},
    {"quit", Action::Quit, ActionSpec::Args::None},
};

struct KeyName {
    const char* name;
    engine::KeyCode key;
};

// Names match exactly, including case. No row may map to KeyCode::None, which ParseLine takes to
// mean that nothing matched.
constexpr KeyName kKeys[] = {
    {"Space", engine::KeyCode::Space},         {"Escape", engine::KeyCode::Escape},
    {"Return", engine::KeyCode::Return},       {"Backspace", engine::KeyCode::Backspace},
    {"Delete", engine::KeyCode::Delete},       {"LeftArrow", engine::KeyCode::LeftArrow},
    {"RightArrow", engine::KeyCode::RightArrow},
};

// Holds one line's words and a position that only moves forward. It copies the words, so it does
// not depend on the script's text after construction.
class LineReader {
public:
    LineReader(const std::string& name, int line, std::string_view text) : name_(name), line_(line) {
        // Splitting on whitespace also swallows the '\r' of Windows line endings.
        std::istringstream words{std::string(text)};
        for (std::string word; words >> word;) words_.push_back(word);
    }
    [[noreturn]] void Fail(const std::string& message) const {
        throw InputScriptError(name_ + ":" + std::to_string(line_) + ": " + message);
    }
    // True only for a line that had no words at all, whereas done() is also true once all words
    // have been taken.
    bool empty() const { return words_.empty(); }
    bool done() const { return next_ >= words_.size(); }
    const std::string& Next(const char* what) {
        if (done()) Fail("missing " + std::string(what));
        return words_[next_++];
    }
    // The words left, joined by single spaces (file names).
    std::string Rest(const char* what) {
        // Taking the first word through Next makes a missing file name an error. Runs of spaces
        // inside a name shrink to one.
        std::string rest = Next(what);
        while (!done()) rest += " " + words_[next_++];
        return rest;
    }
    // The whole word must be used up: "12px" stops at 'p' and fails, and so does "2.5" when a
    // whole number is wanted. Values out of range come back as an error, and the finite check
    // turns away "inf" and "nan", which from_chars accepts for floating types.
    template <class T>
    T Number(const char* what) {
        const std::string& word = Next(what);
        T value{};
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(value)))
            Fail(std::string(what) + " must be a number, not \"" + word + "\"");
        return value;
    }

private:
    std::string name_;
    int line_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// A coordinate as the message shows it: whole pixels without a fraction, any size.
std::string NumberText(float value) {
    // A stream prints 270 as "270", where std::to_string would give "270.000000".
    std::ostringstream text;
    text << value;
    return text.str();
}

// Relies on the caller having skipped empty lines. Fail never returns, so the code after each
// check can count on it having passed.
ScriptStep ParseLine(LineReader& reader, FrameSize frame) {
    ScriptStep step;
    const std::string when = reader.Next("\"frame N\" or \"at SECONDS\"");
    if (when == "frame") {
        step.frame = reader.Number<long>("frame number");
        if (step.frame < 1) reader.Fail("frames count from 1");
    } else if (when == "at") {
        step.atTime = true;
        step.seconds = reader.Number<double>("time");
        if (step.seconds < 0) reader.Fail("a time cannot be negative");
    } else {
        reader.Fail("a step starts with \"frame N\" or \"at SECONDS\", not \"" + when + "\"");
    }

    const std::string word = reader.Next("action (down, up, move, tap, key, keydown, keyup, screenshot, quit)");
    const ActionSpec* known = nullptr;
    for (const auto& candidate : kActions)
        if (word == candidate.word) known = &candidate;
    if (!known) reader.Fail("unknown action \"" + word + "\" (down, up, move, tap, key, keydown, keyup, screenshot, quit)");
    step.action = known->action;

    switch (known->args) {
    case ActionSpec::Args::Point: {
        const float x = reader.Number<float>("x");
        const float y = reader.Number<float>("y");
        // The far edges are outside: in a 540x960 frame x 539 is accepted and 540 is not.
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
            reader.Fail("point " + NumberText(x) + "," + NumberText(y) + " lies outside the " +
                        std::to_string(frame.width) + "x" + std::to_string(frame.height) + " frame");
        step.point = {x, y};
        break;
    }
    case ActionSpec::Args::Key: {
        const std::string name = reader.Next("key name");
        for (const auto& key : kKeys)
            if (name == key.name) step.key = key.key;
        if (step.key == engine::KeyCode::None)
            reader.Fail("unknown key \"" + name + "\" (Space, Escape, Return, Backspace, Delete, LeftArrow, RightArrow)");
        break;
    }
    case ActionSpec::Args::File: step.file = reader.Rest("screenshot file"); break;
    case ActionSpec::Args::None: break;
    }
    // Words are known to be left here, so Rest cannot fail on its empty label. A line such as
    // "frame 5 quit now" is reported with "now".
    if (!reader.done()) reader.Fail("unexpected \"" + reader.Rest("") + "\" after the step");
    return step;
}

}  // namespace

InputScript ParseInputScript(std::string_view text, const std::string& name, FrameSize frame) {
    InputScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // The "<=" allows a last pass over the empty line after a final newline, which is then
    // skipped. On the last line start becomes size + 1 and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before anything is skipped, so blank and comment lines keep the reported numbers
        // true to the file.
        ++lineNumber;
        // Any '#' starts a comment, so a screenshot name cannot contain one.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        LineReader reader(name, lineNumber, line);
        if (reader.empty()) continue;
        ScriptStep step = ParseLine(reader, frame);
        step.line = lineNumber;
        script.steps.push_back(std::move(step));
    }
    return script;
}

InputScript LoadInputScript(const std::filesystem::path& file, FrameSize frame) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputScriptError(file.string() + ": cannot read the script");
    std::ostringstream text;
    // An empty file sets the fail state on the string stream, not on the file, and gives a script
    // without steps.
    text << in.rdbuf();
    if (in.bad()) throw InputScriptError(file.string() + ": cannot read the script");
    return ParseInputScript(text.str(), file.string(), frame);
}

}  // namespace popshop
