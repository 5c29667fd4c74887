// Vector2Extensions: component edits, products, distance checks, rotations and signed angles of
// 2-vectors. Angles are degrees, positive counter-clockwise.
#pragma once

#include "engine/core/Math.h"

namespace popshop {

class Vector2Extensions {
public:
    Vector2Extensions() = delete;

    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector2 SetX(Vector2 v, float f) { return {f, v.y}; }
    static Vector2 SetY(Vector2 v, float f) { return {v.x, f}; }
    static Vector2 AddX(Vector2 v, float f) { return {v.x + f, v.y}; }
    static Vector2 AddY(Vector2 v, float f) { return {v.x, v.y + f}; }
    static Vector2 Add(Vector2 v, float f) { return {v.x + f, v.y + f}; }
    static Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Div(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float MagnitudeNotSqrt(Vector2 v) { return v.x * v.x + v.y * v.y; }
    static bool NearCheck(Vector2 a, Vector2 b, float max) { return MagnitudeNotSqrt(a - b) <= max * max; }
    static Vector3 ToVector3XZ(Vector2 v) { return {v.x, 0.f, v.y}; }

    static Vector2 RotateRad(Vector2 v, float angle);
    static Vector2 RotateDeg(Vector2 v, float angle);
    // A rotation by a random angle in -randomAngle..randomAngle (the engine's generator).
    static Vector2 RandomRotateRad(Vector2 v, float randomAngle);
    static Vector2 RandomRotateDeg(Vector2 v, float randomAngle);

    // Signed angle from targetVector to vector, -180..180; a zero vector gives 0.
    static float TargetAngle(Vector2 vector, Vector2 targetVector);
    static float ForwardToTargetPositionAngle(Vector2 position, Vector2 forward, Vector2 targetPosition);

    // Signed angle from `from` to `to` of the normalised vectors, in degrees.
    static float SignedAngle(Vector2 from, Vector2 to);
};

}  // namespace popshop
