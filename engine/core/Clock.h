// Where the engine reads time from: real seconds since start-up (monotonic), the UTC wall clock
// and the local zone offset. The system clock is the real one; tests use TestClock, which only
// moves when told to.
#pragma once

#include <cstdint>

namespace engine {

// UTC wall-clock values are 100-ns ticks since 0001-01-01 00:00 UTC, the same unit DateTime uses.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    virtual double RealSeconds() const = 0;                       // since start-up
    virtual std::int64_t UtcNowTicks() const = 0;
    // Local time minus UTC at the given UTC instant, in ticks.
    virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double RealSeconds() const override;
    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;

private:
    std::int64_t startNanos_;
};

// Starts at real time 0 and UTC 2020-01-01 00:00 with a zero offset.
class TestClock final : public Clock {
public:
    double RealSeconds() const override { return realSeconds_; }
    std::int64_t UtcNowTicks() const override { return utcTicks_; }
    std::int64_t LocalOffsetTicks(std::int64_t) const override { return offsetTicks_; }

    // Real time and the wall clock move on together.
    void Advance(double seconds);
    void SetUtcNow(std::int64_t ticks) { utcTicks_ = ticks; }
    void SetLocalOffset(std::int64_t ticks) { offsetTicks_ = ticks; }

private:
    double realSeconds_ = 0.0;
    std::int64_t utcTicks_ = kUnixEpochTicks + 1'577'836'800LL * kTicksPerSecond;
    std::int64_t offsetTicks_ = 0;
};

}  // namespace engine
