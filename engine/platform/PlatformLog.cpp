// Temporary log seam for platform code (see PlatformLog.h).
#include "engine/platform/PlatformLog.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine::platform_log {
namespace {

// Every line goes through Write, which gives it to the installed sink or, when there is none,
// prints it to stderr with a level tag.
Sink g_sink;

void Write(Level level, std::string_view line) {
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    // A string_view need not end in a null byte, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Info(std::string_view line) { Write(Level::Info, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }
Sink SetSink(Sink sink) { return std::exchange(g_sink, std::move(sink)); }

}  // namespace engine::platform_log
