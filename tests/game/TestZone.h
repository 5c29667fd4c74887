// Test helpers: run a block under a fixed time zone and a pinned game clock.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/GameClock.h"

namespace popshop::testing {

// The zone belongs to the whole process, so scopes must nest and must not overlap between threads.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied at once, because `setenv` may invalidate the pointer. An unset variable leaves
        // the optional empty, which keeps it distinct from one set to "".
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read the changed variable.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// The end of the scope unpins the clock altogether; it does not bring back an outer pin.
class PinnedClock {
public:
    explicit PinnedClock(engine::DateTime utcNow) { Set(utcNow); }
    ~PinnedClock() { GameClock::SetUtcNowForTesting(std::nullopt); }
    void Set(engine::DateTime utcNow) { GameClock::SetUtcNowForTesting(utcNow); }
};

inline engine::DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::DateTime(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc);
}

}  // namespace popshop::testing
