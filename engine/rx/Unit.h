// The value of a stream that only says "it happened" (a tap, a harvest swipe, a tick).
#pragma once

namespace engine {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine
