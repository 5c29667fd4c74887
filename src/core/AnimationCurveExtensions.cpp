// The shared curves, made once, and the key walks.
#include "core/AnimationCurveExtensions.h"

#include <limits>

namespace popshop {

const engine::AnimationCurve& AnimationCurveExtensions::Smooth01() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
}

const engine::AnimationCurve& AnimationCurveExtensions::Smooth10() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    return curve;
}

float AnimationCurveExtensions::GetMax(const engine::AnimationCurve& curve) {
    // Starting at 0 means that keys of -3 and -1 give 0, not -1.
    float max = 0;
    for (const engine::Keyframe& key : curve.keys())
        if (key.value > max) max = key.value;
    return max;
}

float AnimationCurveExtensions::GetMin(const engine::AnimationCurve& curve) {
    // Any smaller key replaces this start value, so keys of 2 and 5 give 2. Only keys are
    // compared, not the curve between them.
    float min = std::numeric_limits<float>::max();
    for (const engine::Keyframe& key : curve.keys())
        if (key.value < min) min = key.value;
    return min;
}

}  // namespace popshop
