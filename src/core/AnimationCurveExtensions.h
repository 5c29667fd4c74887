// AnimationCurveExtensions: the two shared ease-in-out curves and the largest and smallest key
// value of a curve.
#pragma once

#include "engine/anim/AnimationCurve.h"

namespace popshop {

class AnimationCurveExtensions {
public:
    AnimationCurveExtensions() = delete;

    // 0 at time 0 to 1 at time 1 with flat ends (3u² − 2u³), holding its ends outside 0..1.
    static const engine::AnimationCurve& Smooth01();
    // The same from 1 down to 0.
    static const engine::AnimationCurve& Smooth10();

    // The largest key value, never below 0 (0 for a curve without keys).
    static float GetMax(const engine::AnimationCurve& curve);
    // The smallest key value, the largest finite float for a curve without keys.
    static float GetMin(const engine::AnimationCurve& curve);
};

}  // namespace popshop
