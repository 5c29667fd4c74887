// Evaluating particle settings.
#include "engine/render/ParticleCurves.h"

namespace engine {

// Builds each kind of particle setting and reads it back. The factories fill the fields their mode
// needs, and Evaluate chooses by mode, so the two must change together.
MinMaxCurve MinMaxCurve::TwoConstants(float min, float max) {
    MinMaxCurve c;
    c.mode = ParticleSystemCurveMode::TwoConstants;
    c.constantMin = min;
    c.constantMax = max;
    return c;
}

MinMaxCurve MinMaxCurve::Curve(float multiplier, AnimationCurve curve) {
    MinMaxCurve c;
    c.mode = ParticleSystemCurveMode::Curve;
    c.curveMultiplier = multiplier;
    c.curveMax = std::move(curve);
    return c;
}

MinMaxCurve MinMaxCurve::TwoCurves(float multiplier, AnimationCurve min, AnimationCurve max) {
    MinMaxCurve c;
    c.mode = ParticleSystemCurveMode::TwoCurves;
    c.curveMultiplier = multiplier;
    c.curveMin = std::move(min);
    c.curveMax = std::move(max);
    return c;
}

float MinMaxCurve::Evaluate(float t, float random) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant: return constantMax;
        // Bounds 2 and 6 with random 0.25 give 3.
        case ParticleSystemCurveMode::TwoConstants: return Mathf::LerpUnclamped(constantMin, constantMax, random);
        case ParticleSystemCurveMode::Curve: return curveMax.Evaluate(t) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            // Both curves are read at the same t and blended before scaling: 0.2 and 0.6 at random
            // 0.5 with multiplier 10 give 4.
            return Mathf::LerpUnclamped(curveMin.Evaluate(t), curveMax.Evaluate(t), random) * curveMultiplier;
    }
    return 0.f;
}

}  // namespace engine
