/*
 * Checks the 3D vector helpers on small tables and single cases: rounding, turns about the axes,
 * distance checks, component edits, angles on the ground plane and random directions in a cone.
 * ExpectVector compares component by component, and its optional text names the table row that
 * failed. The cone test draws from a seeded generator, so its directions repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Vector3Extensions.h"
#include "engine/base/Random.h"

namespace popshop {
namespace {

using V3 = Vector3Extensions;
using engine::Vector3;

void ExpectVector(Vector3 got, Vector3 want, const char* what = "") {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

TEST(Vector3Extensions, RoundHalvesToEven) {
    // Round works on the sum a + b. A half goes to the even neighbour: 0.5 gives 0 and 2.5 gives
    // 2, but 1.5 gives 2 and 3.5 gives 4.
    struct Case { Vector3 a, b, want; };
    const Case cases[] = {
        {{0.5f, 1.5f, -0.5f}, {0, 0, 0}, {0, 2, 0}},
        {{2.5f, 3.5f, -2.5f}, {0, 0, 0}, {2, 4, -2}},
        {{0.2f, 0.7f, 1.4f}, {0.3f, 0.8f, 0.1f}, {0, 2, 2}},  // a + b is 0.5, 1.5, 1.5
        {{-1.6f, 7.49f, 0}, {0, 0, 0}, {-2, 7, 0}},
    };
    for (const auto& c : cases) ExpectVector(V3::Round(c.a, c.b), c.want);
    // ExpectVector cannot tell -0 from 0, so the sign bit is read directly.
    EXPECT_TRUE(std::signbit(V3::Round({-0.5f, 0, 0}, {0, 0, 0}).x)) << "minus a half rounds to -0";
}

TEST(Vector3Extensions, AxisRotations) {
    struct Case { Vector3 got, want; const char* what; };
    const Case cases[] = {
        {V3::RotateXDeg({0, 1, 0}, 90), {0, 0, 1}, "y to z about X"},
        {V3::RotateYDeg({0, 0, 1}, 90), {1, 0, 0}, "z to x about Y"},
        {V3::RotateZDeg({1, 0, 0}, 90), {0, 1, 0}, "x to y about Z"},
        {V3::RotateZRad({0, 1, 0}, 3.1415927f), {0, -1, 0}, "half turn"},
        // Z first, then X, then Y: x -> y (Z) -> z (X) -> x (Y).
        {V3::Rotate({1, 0, 0}, {90, 90, 90}), {1, 0, 0}, "the order of the three turns"},
        {V3::Rotate({1, 0, 0}, {90, 0, 90}), {0, 0, 1}, "Z then X"},
    };
    for (const auto& c : cases) ExpectVector(c.got, c.want, c.what);
}

TEST(Vector3Extensions, ChecksAndEdits) {
    EXPECT_TRUE(V3::NearCheck({0, 0, 0}, {1, 2, 2}, 3));
    EXPECT_FALSE(V3::NearCheck({0, 0, 0}, {1, 2, 2}, 2.9f));
    // With two limits the distance must lie between them: 3 fits 3 to 4 but falls short of 3.1.
    EXPECT_TRUE(V3::NearCheck({0, 0, 0}, {1, 2, 2}, 3, 4));
    EXPECT_FALSE(V3::NearCheck({0, 0, 0}, {1, 2, 2}, 3.1f, 4));
    // Only the height difference of 1 counts; the gaps of 9 in x and z are ignored.
    EXPECT_TRUE(V3::NearCheckY({0, 5, 0}, {9, 6, 9}, 1));
    EXPECT_FLOAT_EQ(V3::MagnitudeNotSqrt({1, 2, 2}), 9);
    ExpectVector(V3::Center({0, 0, 0}, {2, 4, 6}), {1, 2, 3});
    ExpectVector(V3::Min({3, 0, 0}, {0, 0, 3}), {0, 0, 3}, "equal lengths give b");
    ExpectVector(V3::Max({1, 0, 0}, {0, 2, 0}), {0, 2, 0});
    ExpectVector(V3::FixIfNaN({NAN, 1, NAN}), {0, 1, 0});
    // From the inside out: (4, 1, 1), then (4, 3, 1), then (4, 3, 3).
    ExpectVector(V3::MulZ(V3::AddY(V3::SetX({1, 1, 1}, 4), 2), 3), {4, 3, 3});
    ExpectVector(V3::Div(V3::Mul({1, 2, 3}, {2, 2, 2}), {1, 2, 3}), {2, 2, 2});
    EXPECT_FLOAT_EQ(V3::upright.x, 0.8509035f);
    EXPECT_FLOAT_EQ(V3::downleft.y, -0.8509035f);
}

TEST(Vector3Extensions, XZAngles) {
    // Facing +z, a target on +x lies a quarter turn clockwise seen from above.
    EXPECT_NEAR(V3::ForwardToTargetPositionXZAngle({0, 5, 0}, Vector3{0, 0, 1}, {3, 9, 0}), 90, 1e-4f);
    EXPECT_NEAR(V3::ForwardToTargetPositionXZAngle({0, 0, 0}, engine::Vector2{0, 1}, {0, 0, 4}), 0, 1e-4f);
    // From +x to +z is a quarter turn the other way, hence the minus sign; the height of 7 plays
    // no part.
    EXPECT_NEAR(V3::ForwardToVectorXZAngle(Vector3{1, 0, 0}, {0, 7, 1}), -90, 1e-4f);
}

TEST(Vector3Extensions, RandomInsideConeStaysInTheCone) {
    engine::Random::InitState(4);
    const Vector3 up{0, 1, 0}, forward{0, 0, 1};
    for (int i = 0; i < 200; ++i) {
        const Vector3 v = V3::RandomInsideCone(forward, up, forward, 20);
        EXPECT_NEAR(v.magnitude(), 1, 1e-4f);
        // Both vectors have unit length, so their dot product is the cosine. Rounding can push it
        // just above 1, where acos would return NaN, so it is capped first.
        const float angle = std::acos(std::fmin(1.f, Vector3::Dot(v, forward))) * 57.29578f;
        EXPECT_LE(angle, 20.01f);
    }
}

}  // namespace
}  // namespace popshop
