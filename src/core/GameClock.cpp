#include "core/GameClock.h"

namespace popshop {

namespace {
std::optional<engine::DateTime> pinnedUtcNow;
}

engine::DateTime GameClock::UtcNow() { return pinnedUtcNow ? *pinnedUtcNow : engine::DateTime::SystemUtcNow(); }

void GameClock::SetUtcNowForTesting(std::optional<engine::DateTime> utcNow) {
    pinnedUtcNow = utcNow ? std::optional(engine::DateTime::SpecifyKind(*utcNow, engine::DateTimeKind::Utc))
                          : std::nullopt;
}

}  // namespace popshop
