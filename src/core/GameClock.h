// "Now" as the game's stored times need it: the current UTC and local date-time and the 64-bit
// binary form every writer of the progress record's times stores. The reading comes from the
// engine runtime's wall clock (so a test runtime, or a run that steps its clock with the frames,
// moves the game's dates), or from the system clock when no runtime exists. Tests may pin it.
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
    // Whole seconds from `from` to a stored UTC time, truncated toward zero (negative once it has
    // passed) and held to what an int takes: a time never set lies some 64 billion seconds back.
    static int SecondsUntil(int64_t utcBinary, engine::DateTime from);
    static int SecondsUntil(int64_t utcBinary) { return SecondsUntil(utcBinary, UtcNow()); }

    // Pins the clock for tests (a UTC reading); nullopt returns to the runtime's clock.
    static void SetUtcNowForTesting(std::optional<engine::DateTime> utcNow);
};

}  // namespace popshop
