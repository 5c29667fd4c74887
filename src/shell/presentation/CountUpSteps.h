// The number a count-up shows at progress t: the 32-bit float lerp on the way (truncated toward
// zero for whole numbers), and exactly the target once t reaches 1, so a large target is never
// shown one float step off.
#pragma once

#include "core/InfiniteFloat.h"
#include "engine/core/Math.h"

namespace popshop::countup {

inline int At(int from, int to, float t) {
    if (t >= 1.f) return to;
    return static_cast<int>(engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), t));
}

inline float At(float from, float to, float t) { return t >= 1.f ? to : engine::Mathf::Lerp(from, to, t); }

inline InfiniteFloat At(const InfiniteFloat& from, const InfiniteFloat& to, float t) {
    return t >= 1.f ? to : InfiniteFloat::Lerp(from, to, engine::Mathf::Clamp01(t));
}

}  // namespace popshop::countup
