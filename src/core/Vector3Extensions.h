// Vector3Extensions: component edits, distance checks, rounding, rotations about the axes and
// angles in the XZ plane of 3-vectors, and a random direction inside a cone.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace popshop {

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // Diagonals of component 0.8509035 (not unit length).
    static constexpr Vector3 upright{0.8509035f, 0.8509035f, 0.f};
    static constexpr Vector3 upleft{-0.8509035f, 0.8509035f, 0.f};
    static constexpr Vector3 downright{0.8509035f, -0.8509035f, 0.f};
    static constexpr Vector3 downleft{-0.8509035f, -0.8509035f, 0.f};

    static Vector3 SetX(Vector3 v, float f) { return {f, v.y, v.z}; }
    static Vector3 SetY(Vector3 v, float f) { return {v.x, f, v.z}; }
    static Vector3 SetZ(Vector3 v, float f) { return {v.x, v.y, f}; }
    static Vector3 AddX(Vector3 v, float f) { return {v.x + f, v.y, v.z}; }
    static Vector3 AddY(Vector3 v, float f) { return {v.x, v.y + f, v.z}; }
    static Vector3 AddZ(Vector3 v, float f) { return {v.x, v.y, v.z + f}; }
    static Vector3 MulX(Vector3 v, float f) { return {v.x * f, v.y, v.z}; }
    static Vector3 MulY(Vector3 v, float f) { return {v.x, v.y * f, v.z}; }
    static Vector3 MulZ(Vector3 v, float f) { return {v.x, v.y, v.z * f}; }
    static Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Div(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
    static Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
    static float MagnitudeNotSqrt(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

    static bool NearCheck(Vector3 a, Vector3 b, float max) { return MagnitudeNotSqrt(a - b) <= max * max; }
    static bool NearCheck(Vector3 a, Vector3 b, float min, float max) {
        const float d = MagnitudeNotSqrt(a - b);
        return min * min <= d && d <= max * max;
    }
    static bool NearCheckX(Vector3 a, Vector3 b, float max) { return Square(a.x - b.x) <= max * max; }
    static bool NearCheckY(Vector3 a, Vector3 b, float max) { return Square(a.y - b.y) <= max * max; }
    static bool NearCheckZ(Vector3 a, Vector3 b, float max) { return Square(a.z - b.z) <= max * max; }

    static Vector3 Center(Vector3 a, Vector3 b) { return a + (b - a) * 0.5f; }
    // The shorter (longer) of the two; b when they are as long.
    static Vector3 Min(Vector3 a, Vector3 b) { return MagnitudeNotSqrt(a) < MagnitudeNotSqrt(b) ? a : b; }
    static Vector3 Max(Vector3 a, Vector3 b) { return MagnitudeNotSqrt(a) > MagnitudeNotSqrt(b) ? a : b; }
    // Each component of a + b to the nearest integer, halves to the even one.
    static Vector3 Round(Vector3 a, Vector3 b);
    static Vector3 FixIfNaN(Vector3 v);

    static Vector3 RotateXRad(Vector3 v, float angle);
    static Vector3 RotateYRad(Vector3 v, float angle);
    static Vector3 RotateZRad(Vector3 v, float angle);
    static Vector3 RotateXDeg(Vector3 v, float angle);
    static Vector3 RotateYDeg(Vector3 v, float angle);
    static Vector3 RotateZDeg(Vector3 v, float angle);
    // About Z, then X, then Y (degrees).
    static Vector3 Rotate(Vector3 v, Vector3 eulerAngles);

    // Signed angle from the XZ of (targetPosition - position) to forward.
    static float ForwardToTargetPositionXZAngle(Vector3 position, Vector2 forward, Vector3 targetPosition);
    static float ForwardToTargetPositionXZAngle(Vector3 position, Vector3 forward, Vector3 targetPosition);
    // Signed angle from the XZ of vector to forward.
    static float ForwardToVectorXZAngle(Vector2 forward, Vector3 vector);
    static float ForwardToVectorXZAngle(Vector3 forward, Vector3 vector);

    // v tilted about up by a random angle in 0..conicAngle, then spun about forward by 0..360.
    static Vector3 RandomInsideCone(Vector3 v, Vector3 up, Vector3 forward, float conicAngle);
    // The same about the transform's up and forward directions.
    static Vector3 RandomInsideCone(Vector3 v, const engine::Transform& transform, float conicAngle);

private:
    static float Square(float f) { return f * f; }
};

}  // namespace popshop
