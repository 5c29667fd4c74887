#include "core/GameClock.h"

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

void GameClock::SetUtcNowForTesting(std::optional<engine::DateTime> utcNow) {
    pinnedUtcNow = utcNow ? std::optional(engine::DateTime::SpecifyKind(*utcNow, engine::DateTimeKind::Utc))
                          : std::nullopt;
}

}  // namespace popshop
