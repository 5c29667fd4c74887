/*
 * Works out the wall clock afresh from the start tick plus the summed seconds, so that rounding to
 * whole ticks does not build up.
 */
#include "SteppedClock.h"

#include <cmath>

#include "engine/base/DateTime.h"

namespace popshop {

std::int64_t SteppedClock::UtcNowTicks() const {
    return startUtcTicks_ + static_cast<std::int64_t>(std::llround(seconds_ * static_cast<double>(engine::kTicksPerSecond)));
}

std::int64_t SteppedClock::LocalOffsetTicks(std::int64_t utcTicks) const {
    return engine::DateTime::LocalOffsetAtUtc(utcTicks).Ticks();
}

}  // namespace popshop
