// Rounding, axis rotations, XZ angles and cone draws of 3-vectors.
#include "core/Vector3Extensions.h"

#include <cmath>

#include "core/Vector2Extensions.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"

namespace popshop {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
}  // namespace

// The sum is rounded, not the two operands: 0.5 and 2 add to 2.5, which rounds to 2 in the default
// floating-point rounding mode.
engine::Vector3 Vector3Extensions::Round(Vector3 a, Vector3 b) {
    const Vector3 s = a + b;
    return {std::nearbyint(s.x), std::nearbyint(s.y), std::nearbyint(s.z)};
}

// Works on each component alone and lets infinities through: (NaN, 2, inf) becomes (0, 2, inf).
engine::Vector3 Vector3Extensions::FixIfNaN(Vector3 v) {
    return {std::isnan(v.x) ? 0.f : v.x, std::isnan(v.y) ? 0.f : v.y, std::isnan(v.z) ? 0.f : v.z};
}

engine::Vector3 Vector3Extensions::RotateXRad(Vector3 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x, v.y * c - v.z * s, v.z * c + v.y * s};
}

// A positive angle turns +Z towards +X: (0, 0, 1) by pi/2 becomes (1, 0, 0). Read as an (x, z)
// pair, that is the opposite sense to Vector2Extensions::RotateRad.
engine::Vector3 Vector3Extensions::RotateYRad(Vector3 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

engine::Vector3 Vector3Extensions::RotateZRad(Vector3 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.y * c + v.x * s, v.z};
}

engine::Vector3 Vector3Extensions::RotateXDeg(Vector3 v, float angle) { return RotateXRad(v, angle * kDeg2Rad); }
engine::Vector3 Vector3Extensions::RotateYDeg(Vector3 v, float angle) { return RotateYRad(v, angle * kDeg2Rad); }
engine::Vector3 Vector3Extensions::RotateZDeg(Vector3 v, float angle) { return RotateZRad(v, angle * kDeg2Rad); }

// The innermost call runs first, and changing the nesting changes the result. With angles (0, 90,
// 90), (1, 0, 0) goes to (0, 1, 0) about Z and stays there about Y; Y first would end at (0, 0,
// -1).
engine::Vector3 Vector3Extensions::Rotate(Vector3 v, Vector3 eulerAngles) {
    return RotateYDeg(RotateXDeg(RotateZDeg(v, eulerAngles.z), eulerAngles.x), eulerAngles.y);
}

// Measuring from the target to forward gives an angle that suits RotateYDeg: with forward (0, 1)
// and the target towards +X the result is +90, and turning (0, 0, 1) by 90 about Y gives (1, 0,
// 0).
float Vector3Extensions::ForwardToTargetPositionXZAngle(Vector3 position, Vector2 forward, Vector3 targetPosition) {
    return Vector2Extensions::SignedAngle(ToVector2XZ(targetPosition - position), forward);
}

float Vector3Extensions::ForwardToTargetPositionXZAngle(Vector3 position, Vector3 forward, Vector3 targetPosition) {
    return ForwardToTargetPositionXZAngle(position, ToVector2XZ(forward), targetPosition);
}

float Vector3Extensions::ForwardToVectorXZAngle(Vector2 forward, Vector3 vector) {
    return Vector2Extensions::SignedAngle(ToVector2XZ(vector), forward);
}

float Vector3Extensions::ForwardToVectorXZAngle(Vector3 forward, Vector3 vector) {
    return ForwardToVectorXZAngle(ToVector2XZ(forward), vector);
}

// The tilt must come before the spin, since spinning a v that lies along forward would leave it
// unchanged.
engine::Vector3 Vector3Extensions::RandomInsideCone(Vector3 v, Vector3 up, Vector3 forward, float conicAngle) {
    const float spin = engine::Random::Range(0.f, 360.f);
    const float tilt = engine::Random::Range(0.f, conicAngle);
    const Vector3 tilted = engine::Quaternion::AngleAxis(tilt, up) * v;
    return engine::Quaternion::AngleAxis(spin, forward) * tilted;
}

engine::Vector3 Vector3Extensions::RandomInsideCone(Vector3 v, const engine::Transform& transform, float conicAngle) {
    return RandomInsideCone(v, transform.TransformDirection(Vector3::up()), transform.TransformDirection(Vector3::forward()),
                            conicAngle);
}

}  // namespace popshop
