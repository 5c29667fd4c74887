/*
 * Checks the 2D vector helpers against hand-worked results: signed angles, rotations, component
 * arithmetic, distance limits and random rotation. TargetAngle is positive when the target lies
 * clockwise of the vector, whereas a positive RotateDeg turns counter-clockwise. Trigonometric
 * results are compared within a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Vector2Extensions.h"
#include "engine/base/Random.h"

namespace popshop {
namespace {

using V2 = Vector2Extensions;
using engine::Vector2;

void ExpectVector(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
}

TEST(Vector2Extensions, SignedAngles) {
    struct Case { Vector2 vector, target; float angle; };
    // A zero vector gives 0, exactly opposite vectors give +180 rather than -180, and lengths do
    // not affect the angle.
    const Case cases[] = {
        {{0, 1}, {1, 0}, 90},
        {{1, 0}, {0, 1}, -90},
        {{0, 0}, {1, 0}, 0},
        {{-1, 0}, {1, 0}, 180},
        {{1, 1}, {2, 0}, 45},
        {{3, -3}, {1, 0}, -45},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(V2::TargetAngle(c.vector, c.target), c.angle, 1e-4f) << c.vector.x << "," << c.vector.y;
    // Forward (0, 1) at the origin, target to the right: the target lies 90° clockwise of forward.
    EXPECT_NEAR(V2::ForwardToTargetPositionAngle({1, 1}, {0, 1}, {3, 1}), 90, 1e-4f);
}

TEST(Vector2Extensions, RotationsAndProducts) {
    ExpectVector(V2::RotateDeg({1, 0}, 90), {0, 1});
    ExpectVector(V2::RotateRad({0, 2}, 3.1415927f), {0, -2});
    ExpectVector(V2::Mul({2, 3}, {4, 5}), {8, 15});
    ExpectVector(V2::Div({8, 15}, {4, 5}), {2, 3});
    // From the inside out: (1, 1) becomes (1, 3), then (5, 3), then (6, 4).
    ExpectVector(V2::Add(V2::SetX(V2::AddY({1, 1}, 2), 5), 1), {6, 4});
    EXPECT_FLOAT_EQ(V2::Cross({1, 0}, {0, 1}), 1);
    EXPECT_FLOAT_EQ(V2::MagnitudeNotSqrt({3, 4}), 25);
    // The distance is exactly 5, so the limit itself counts as near.
    EXPECT_TRUE(V2::NearCheck({0, 0}, {3, 4}, 5));
    EXPECT_FALSE(V2::NearCheck({0, 0}, {3, 4}, 4.99f));
    const engine::Vector3 xz = V2::ToVector3XZ({2, 7});
    EXPECT_EQ(xz.x, 2);
    EXPECT_EQ(xz.y, 0);
    EXPECT_EQ(xz.z, 7);
}

TEST(Vector2Extensions, RandomRotationStaysInItsRange) {
    engine::Random::InitState(9);
    for (int i = 0; i < 200; ++i) {
        const Vector2 v = V2::RandomRotateDeg({1, 0}, 30);
        EXPECT_NEAR(v.magnitude(), 1, 1e-5f);
        // The turn can go either way, so the signed angle is compared by size.
        EXPECT_LE(std::fabs(V2::TargetAngle(v, {1, 0})), 30.001f);
    }
}

}  // namespace
}  // namespace popshop
