// The popshop command line: options, their parser and the usage text. The options are one table,
// so later options (screenshots, tap scripts) are one more row.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace popshop {

// The moment --clock starts the game at: an instant and the local offset it was written with.
struct ClockStart {
    std::int64_t utcTicks = 0;  // 100-ns ticks since 0001-01-01 UTC
    int offsetMinutes = 0;      // local time minus UTC
};

struct AppOptions {
    std::optional<std::string> dataDir;       // --data-dir DIR
    std::optional<std::string> settingsFile;  // --settings FILE
    bool headless = false;                    // --headless
    std::optional<long> frames;               // --frames N
    std::optional<std::string> screenshot;    // --screenshot FILE
    std::optional<long> atFrame;              // --at-frame N (1 or more; the first frame by default)
    std::optional<std::string> script;        // --script FILE (input to replay; see replay/InputScript.h)
    std::optional<std::string> language;      // --language NAME (a table in assets/localization)
    std::optional<std::string> push;          // --push coin|sale|autocook (a launch from a notification)
    std::optional<ClockStart> clock;          // --clock 2027-01-05T12:00:00+09:00
    std::optional<int> seed;                  // --seed N
    bool help = false;                        // --help
};

// A bad command line; the message says what is wrong, for the player.
struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts "--name value" and "--name=value". Throws CommandLineError for an unknown option, a
// missing or malformed value, an option given twice, a stray argument, or --at-frame without
// --screenshot.
AppOptions ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText(const std::string& program);

}  // namespace popshop
