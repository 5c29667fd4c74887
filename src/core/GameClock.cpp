/*
 * Answers "now" from the first source at hand: a pinned test reading, then the current runtime's
 * clock, then the system clock, and measures how far a stored time lies from a given moment.
 */
#include "core/GameClock.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace popshop {

namespace {
std::optional<engine::DateTime> pinnedUtcNow;
}

engine::DateTime GameClock::UtcNow() {
    if (pinnedUtcNow) return *pinnedUtcNow;
    if (auto* runtime = engine::Runtime::TryCurrent())
        return engine::DateTime(runtime->clock().UtcNowTicks(), engine::DateTimeKind::Utc);
    return engine::DateTime::SystemUtcNow();
}

int GameClock::SecondsUntil(int64_t utcBinary, engine::DateTime from) {
    // The stored value is relabelled as UTC, not converted.
    const auto at = engine::DateTime::SpecifyKind(engine::DateTime::FromBinary(utcBinary), engine::DateTimeKind::Utc);
    // The clamp must come before the cast, since converting a double outside int's range is
    // undefined.
    const double seconds = std::clamp((at - from).TotalSeconds(), static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(seconds);
}

void GameClock::SetUtcNowForTesting(std::optional<engine::DateTime> utcNow) {
    pinnedUtcNow = utcNow ? std::optional(engine::DateTime::SpecifyKind(*utcNow, engine::DateTimeKind::Utc))
                          : std::nullopt;
}

}  // namespace popshop
