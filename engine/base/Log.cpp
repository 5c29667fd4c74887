// Engine log: a mutex-guarded sink so lines from platform threads do not interleave.
#include "engine/base/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Empty means stderr; Write tests this for each line.
    Log::Sink sink;
    bool enabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteToStderr(LogLevel level, std::string_view message) {
    // A string_view need not end in a null byte, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

// The lock is held through the sink call, not just while the state is read. That keeps lines whole
// and in order, and means that once SetSink returns, the old sink is no longer running.
void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.enabled) return;
    if (state.sink)
        state.sink(level, message);
    else
        WriteToStderr(level, message);
}

void Log::SetEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.enabled = enabled;
}

bool Log::IsEnabled() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // After the swap the parameter holds the previous sink, ready to be returned.
    std::swap(state.sink, sink);
    return sink;
}

// Captured lines have their own lock: a test may read them while another thread logs.
struct LogCapture::State {
    std::mutex mutex;
    std::vector<LogEntry> entries;
};

// The switch is read before anything changes, so the destructor can put it back. The sink captures
// its own shared_ptr to the entries rather than `this`, so they live as long as any copy of the
// sink does.
LogCapture::LogCapture() : state_(std::make_shared<State>()), previousEnabled_(Log::IsEnabled()) {
    auto state = state_;
    previousSink_ = Log::SetSink([state](LogLevel level, std::string_view message) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back({level, std::string(message)});
    });
    Log::SetEnabled(true);
}

// Each capture restores what it found, so nested captures must end in reverse order; otherwise an
// older sink would replace a newer one.
LogCapture::~LogCapture() {
    Log::SetSink(std::move(previousSink_));
    Log::SetEnabled(previousEnabled_);
}

// Returns a copy made under the lock, so both Contains overloads can search it while other threads
// go on logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& entry : Entries())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& entry : Entries())
        if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

}  // namespace engine
