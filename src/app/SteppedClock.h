// The clock of runs that must repeat (--frames, --script) or start at a chosen moment (--clock):
// real time and the wall clock move on by each frame's step, from the start given or the
// system's now at launch, so the dates the game reads follow its frames.
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace popshop {

class SteppedClock final : public engine::Clock {
public:
    explicit SteppedClock(std::int64_t startUtcTicks) : startUtcTicks_(startUtcTicks) {}

    double RealSeconds() const override { return seconds_; }
    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;  // the process's time zone

    void Advance(double seconds) { seconds_ += seconds; }

private:
    std::int64_t startUtcTicks_;
    double seconds_ = 0.0;
};

}  // namespace popshop
