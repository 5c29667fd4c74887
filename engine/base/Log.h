// Engine log: info/warning/error lines, a global on/off switch and a replaceable sink, so tests can
// read what was logged. Messages are plain text; nothing here formats or interprets them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Off drops every line, errors included (release builds switch logging off at start-up).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // An empty sink restores the default, which writes to stderr. Returns the previous sink.
    // Lines reach the sink one at a time under the log's lock, so a sink must not log itself.
    static Sink SetSink(Sink sink);
};

// Collects every line written while it lives (and turns logging on for that time); the previous
// sink and switch come back when it goes. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // True when some line of this level (any level if none is given) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    Log::Sink previousSink_;
    bool previousEnabled_;
};

}  // namespace engine
