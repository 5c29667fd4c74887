// Rotations and signed angles of 2-vectors.
#include "core/Vector2Extensions.h"

#include <cmath>

#include "engine/base/Random.h"

namespace popshop {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
}  // namespace

// For an angle of pi/2 the cosine is about 0 and the sine 1, so (1, 0) becomes (0, 1).
engine::Vector2 Vector2Extensions::RotateRad(Vector2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vector2 Vector2Extensions::RotateDeg(Vector2 v, float angle) { return RotateRad(v, angle * kDeg2Rad); }

engine::Vector2 Vector2Extensions::RandomRotateRad(Vector2 v, float randomAngle) {
    return RotateRad(v, engine::Random::Range(-randomAngle, randomAngle));
}

engine::Vector2 Vector2Extensions::RandomRotateDeg(Vector2 v, float randomAngle) {
    return RotateDeg(v, engine::Random::Range(-randomAngle, randomAngle));
}

// The cross product carries the sign and the dot product tells angles below 90 degrees from those
// above: from (1, 0) to (0, 1) they are 1 and 0, which gives 90, and swapping the arguments gives
// -90.
float Vector2Extensions::SignedAngle(Vector2 from, Vector2 to) {
    const Vector2 a = from.normalized(), b = to.normalized();
    return std::atan2(Cross(a, b), Dot(a, b)) * kRad2Deg;
}

// The arguments swap on the way to SignedAngle, so TargetAngle((0, 1), (1, 0)) is +90.
float Vector2Extensions::TargetAngle(Vector2 vector, Vector2 targetVector) { return SignedAngle(targetVector, vector); }

float Vector2Extensions::ForwardToTargetPositionAngle(Vector2 position, Vector2 forward, Vector2 targetPosition) {
    return TargetAngle(forward, targetPosition - position);
}

}  // namespace popshop
