// Command-line table and parser.
#include "CommandLine.h"

#include <charconv>
#include <climits>
#include <functional>
#include <regex>
#include <set>
#include <stdexcept>

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"

namespace popshop {

namespace {

// One row of the table that both the parser and the help text read. The apply function checks the
// value and stores it, throwing CommandLineError on a bad one; a flag's apply is handed an empty
// string.
struct OptionSpec {
    const char* name;
    const char* valueName;  // null for a flag
    const char* help;
    std::function<void(AppOptions&, const std::string&)> apply;
};

// The parse must end exactly at the end of the text, so "12x" is refused, as are a leading space,
// a plus sign and a number too large for long. "-5" does parse and is turned away by the sign
// check.
long ParseCount(const std::string& option, const std::string& text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        throw CommandLineError(option + " needs a whole number of 0 or more, not \"" + text + "\"");
    return value;
}

// "2027-01-05T12:00:00+09:00" (or "...Z"): a local time and its offset from UTC.
ClockStart ParseClock(const std::string& text) {
    // Groups 1 to 6 are the date and time, 7 is the whole zone, 8 its sign, 9 and 10 its hours and
    // minutes. The pattern checks only the shape, so month 13 still matches.
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(Z|([+-])(\d{2}):(\d{2})))");
    std::smatch m;
    const std::string wrong = "--clock needs a local time and its offset such as 2027-01-05T12:00:00+09:00, not \"" +
                              text + "\"";
    if (!std::regex_match(text, m, form)) throw CommandLineError(wrong);
    auto number = [&](int i) { return std::stoi(m[i].str()); };
    ClockStart start;
    // With "Z" groups 8 to 10 are empty, and number() would throw on them, so they are read only
    // for a numeric offset.
    if (m[7] != "Z") {
        const int hours = number(9), minutes = number(10);
        if (hours > 14 || minutes > 59) throw CommandLineError(wrong);
        // The sign covers hours and minutes together: "-03:30" gives -210.
        start.offsetMinutes = (m[8] == "-" ? -1 : 1) * (hours * 60 + minutes);
    }
    try {
        const engine::DateTime local(number(1), number(2), number(3), number(4), number(5), number(6));
        // UTC is the local time minus its offset: 12:00 at +09:00 has 540 minutes, so 32400
        // seconds come off and 03:00 UTC remains. The cast keeps the product in 64 bits.
        start.utcTicks = local.Ticks() - static_cast<std::int64_t>(start.offsetMinutes) * 60 * engine::kTicksPerSecond;
        engine::DateTime(start.utcTicks, engine::DateTimeKind::Utc);  // within the calendar in UTC too
    } catch (const std::out_of_range&) {
        throw CommandLineError(wrong);
    }
    return start;
}

std::string NonEmpty(const std::string& option, const std::string& text) {
    if (text.empty()) throw CommandLineError(option + " needs a non-empty value");
    return text;
}

// Built once and kept for the whole run, so pointers to its rows stay valid. The row order is the
// order of the help.
const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options{
        {"--data-dir", "DIR", "folder for saves and preferences (default: $XDG_DATA_HOME/popshop)",
         [](AppOptions& o, const std::string& v) { o.dataDir = NonEmpty("--data-dir", v); }},
        {"--settings", "FILE", "settings file laid over the built-in one",
         [](AppOptions& o, const std::string& v) { o.settingsFile = NonEmpty("--settings", v); }},
        {"--headless", nullptr, "run without a window",
         [](AppOptions& o, const std::string&) { o.headless = true; }},
        {"--frames", "N", "run N frames at a fixed 1/60 s step, then quit",
         [](AppOptions& o, const std::string& v) { o.frames = ParseCount("--frames", v); }},
        {"--screenshot", "FILE", "write a PNG of one frame (see --at-frame), then quit",
         [](AppOptions& o, const std::string& v) { o.screenshot = NonEmpty("--screenshot", v); }},
        {"--at-frame", "N", "the frame --screenshot captures (default 1)",
         [](AppOptions& o, const std::string& v) {
             o.atFrame = ParseCount("--at-frame", v);
             if (*o.atFrame < 1) throw CommandLineError("--at-frame counts frames from 1");
         }},
        {"--script", "FILE", "replay the taps, moves and keys of an input script",
         [](AppOptions& o, const std::string& v) { o.script = NonEmpty("--script", v); }},
        {"--language", "NAME", "show the texts in this language (English, Japanese; default: the system's)",
         [](AppOptions& o, const std::string& v) { o.language = NonEmpty("--language", v); }},
        {"--push", "NAME", "start as if opened from a notification: coin, sale or autocook",
         [](AppOptions& o, const std::string& v) {
             // Checked here so that a wrong name stops the command line instead of reaching the
             // game's launch.
             if (v != "coin" && v != "sale" && v != "autocook")
                 throw CommandLineError("--push takes coin, sale or autocook, not \"" + v + "\"");
             o.push = v;
         }},
        {"--clock", "TIME", "start the game clock at this local time (2027-01-05T12:00:00+09:00)",
         [](AppOptions& o, const std::string& v) { o.clock = ParseClock(v); }},
        {"--seed", "N", "seed every random draw of the game: one seed and one script give one save",
         [](AppOptions& o, const std::string& v) {
             const long seed = ParseCount("--seed", v);
             // Compared while still a long, before the cast to int could change the value:
             // 2147483648 is refused, 2147483647 is kept.
             if (seed > INT_MAX) throw CommandLineError("--seed needs a number up to " + std::to_string(INT_MAX));
             o.seed = static_cast<int>(seed);
         }},
        {"--help", nullptr, "show this help and quit", [](AppOptions& o, const std::string&) { o.help = true; }},
    };
    return options;
}

}  // namespace

// Expects the arguments without the program name, which would be refused as an unexpected
// argument. The first error throws, so no partly filled options are returned.
AppOptions ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first "=" only, so "--data-dir=a=b" gives the value "a=b". "--frames="
        // gives an empty value, not a missing one, and ParseCount refuses it.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const OptionSpec* known = nullptr;
        for (const auto& option : Options())
            if (arg == option.name) known = &option;
        if (!known) {
            if (arg.rfind("-", 0) == 0) throw CommandLineError("unknown option " + arg);
            throw CommandLineError("unexpected argument \"" + arg + "\"");
        }
        // Keyed by the table's name after the split, so "--frames 5 --frames=6" counts as a
        // repeat.
        if (!seen.insert(known->name).second) throw CommandLineError(std::string(known->name) + " is given twice");
        std::string value;
        // An inline value wins; otherwise the next argument is consumed whatever it looks like,
        // and i moves past it. That is why "--frames -5" gets ParseCount's message, not one about
        // an unknown option.
        if (known->valueName) {
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < args.size())
                value = args[++i];
            else
                throw CommandLineError(std::string(known->name) + " needs a value (" + known->valueName + ")");
        } else if (inlineValue) {
            throw CommandLineError(std::string(known->name) + " takes no value");
        }
        known->apply(options, value);
    }
    // Tested after the loop because the two options may come in either order.
    if (options.atFrame && !options.screenshot) throw CommandLineError("--at-frame needs --screenshot FILE");
    return options;
}

std::string UsageText(const std::string& program) {
    std::string text = "usage: " + program + " [options]\n\noptions:\n";
    for (const auto& option : Options()) {
        std::string left = std::string("  ") + option.name + (option.valueName ? std::string(" ") + option.valueName : "");
        // Only shorter text is padded, since resize would cut a longer one. "  --data-dir DIR" has
        // 16 characters and gains 4 spaces, lining up the help column.
        if (left.size() < 20) left.resize(20, ' ');
        text += left + " " + option.help + "\n";
    }
    return text;
}

}  // namespace popshop
