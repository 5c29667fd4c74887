// Time facade over the current runtime's frame clock.
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Answers time queries from two sources in the current runtime: a TimeState record with the stored
// frame values, and the clock, which is read live. The state is looked up again on each access, so
// nothing is cached here. The setters write into that same record after checking or clamping their
// input.
TimeState& State() { return Runtime::Current().time(); }
}  // namespace

float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return State().smoothDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
    // The negated test also refuses NaN, for which every comparison is false.
    if (!(seconds > 0.f)) throw std::invalid_argument("the fixed step must be positive");
    State().fixedDeltaTime = seconds;
}

float Time::fixedUnscaledDeltaTime() {
    TimeState& t = State();
    // Real seconds between fixed steps: a 0.02 s step at scale 0.5 comes every 0.04 s. At scale 0
    // the plain step is returned, which avoids dividing by zero.
    return t.timeScale > 0.f ? t.fixedDeltaTime / t.timeScale : t.fixedDeltaTime;
}

float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale >= 0.f ? scale : 0.f; }  // NaN too
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, State().fixedDeltaTime); }

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() { return Runtime::Current().clock().RealSeconds(); }
int Time::frameCount() { return State().frameCount; }

std::int32_t Time::tickCount() {
    auto millis = static_cast<std::uint64_t>(std::floor(realtimeSinceStartupAsDouble() * 1000.0));
    // Narrowing through unsigned makes the count wrap: 2147483648 ms (about 24.9 days) reads as
    // -2147483648. Converting an out-of-range double straight to int32 would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(millis));
}

bool Time::inFixedTimeStep() { return State().inFixedStep; }

std::int64_t Time::UtcNowTicks() { return clock().UtcNowTicks(); }
std::int64_t Time::LocalOffsetTicks() { return clock().LocalOffsetTicks(clock().UtcNowTicks()); }
const Clock& Time::clock() { return Runtime::Current().clock(); }

}  // namespace engine
