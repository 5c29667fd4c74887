// Command-line table and parser.
#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <set>

namespace popshop {

namespace {

struct OptionSpec {
    const char* name;
    const char* valueName;  // null for a flag
    const char* help;
    std::function<void(AppOptions&, const std::string&)> apply;
};

long ParseCount(const std::string& option, const std::string& text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        throw CommandLineError(option + " needs a whole number of 0 or more, not \"" + text + "\"");
    return value;
}

std::string NonEmpty(const std::string& option, const std::string& text) {
    if (text.empty()) throw CommandLineError(option + " needs a non-empty value");
    return text;
}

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
             if (v != "coin" && v != "sale" && v != "autocook")
                 throw CommandLineError("--push takes coin, sale or autocook, not \"" + v + "\"");
             o.push = v;
         }},
        {"--help", nullptr, "show this help and quit", [](AppOptions& o, const std::string&) { o.help = true; }},
    };
    return options;
}

}  // namespace

AppOptions ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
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
        if (!seen.insert(known->name).second) throw CommandLineError(std::string(known->name) + " is given twice");
        std::string value;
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
    if (options.atFrame && !options.screenshot) throw CommandLineError("--at-frame needs --screenshot FILE");
    return options;
}

std::string UsageText(const std::string& program) {
    std::string text = "usage: " + program + " [options]\n\noptions:\n";
    for (const auto& option : Options()) {
        std::string left = std::string("  ") + option.name + (option.valueName ? std::string(" ") + option.valueName : "");
        if (left.size() < 20) left.resize(20, ' ');
        text += left + " " + option.help + "\n";
    }
    return text;
}

}  // namespace popshop
