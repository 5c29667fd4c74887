// The system clock (monotonic real time, UTC wall clock, zone offset) and the test clock.
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SystemClock::SystemClock() : startNanos_(SteadyNanos()) {}

double SystemClock::RealSeconds() const { return static_cast<double>(SteadyNanos() - startNanos_) * 1e-9; }

std::int64_t SystemClock::UtcNowTicks() const {
    // Only "now" goes through std::chrono here; it is far from the year-1 edge.
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + static_cast<std::int64_t>(micros) * 10;
}

std::int64_t SystemClock::LocalOffsetTicks(std::int64_t utcTicks) const {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

void TestClock::Advance(double seconds) {
    realSeconds_ += seconds;
    utcTicks_ += static_cast<std::int64_t>(seconds * static_cast<double>(kTicksPerSecond));
}

}  // namespace engine
