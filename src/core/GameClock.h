// "Now" as the game's stored times need it: the current UTC and local date-time and the 64-bit
// binary form every writer of the progress record's times stores. Tests pin the time here.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"

namespace popshop {

class GameClock {
public:
    static engine::DateTime UtcNow();
    static engine::DateTime LocalNow() { return UtcNow().ToLocalTime(); }
    static int64_t UtcNowBinary() { return UtcNow().ToBinary(); }

    // Pins the clock for tests (a UTC reading); nullopt returns to the system clock.
    static void SetUtcNowForTesting(std::optional<engine::DateTime> utcNow);
};

}  // namespace popshop
