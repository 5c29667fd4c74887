// Temporary log seam for platform code until the engine's own log is merged in: lines go to
// stderr, and tests can read them through a sink.
#pragma once

#include <functional>
#include <string_view>

namespace engine::platform_log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
Sink SetSink(Sink sink);

}  // namespace engine::platform_log
