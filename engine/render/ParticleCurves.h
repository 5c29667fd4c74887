// The values a particle system's settings take: a constant, a curve, a random pick between two
// constants or between two curves (MinMaxCurve), and a colour or a random pick between two
// colours (MinMaxGradient). Curves are read over the system's duration or a particle's life.
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.f, constantMax = 0.f;  // constantMax is the constant in Constant mode
    AnimationCurve curveMin, curveMax;            // curveMax is the curve in Curve mode
    float curveMultiplier = 1.f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: settings read like numbers
    static MinMaxCurve TwoConstants(float min, float max);
    static MinMaxCurve Curve(float multiplier, AnimationCurve curve);
    static MinMaxCurve TwoCurves(float multiplier, AnimationCurve min, AnimationCurve max);

    float constant() const { return constantMax; }
    const AnimationCurve& curve() const { return curveMax; }
    // At `t` (0..1 of the duration or lifetime) with `random` (0..1) picking between the bounds.
    float Evaluate(float t, float random = 1.f) const;
};

struct MinMaxGradient {
    Color colorMin = Color::white(), colorMax = Color::white();
    bool twoColors = false;

    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}  // NOLINT
    MinMaxGradient(Color a, Color b) : colorMin(a), colorMax(b), twoColors(true) {}
    Color color() const { return colorMax; }
    Color Evaluate(float random) const { return twoColors ? Color::Lerp(colorMin, colorMax, random) : colorMax; }
};

}  // namespace engine
