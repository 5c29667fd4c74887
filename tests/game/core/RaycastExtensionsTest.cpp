/*
 * Checks that a cone cast finds nothing here, and that filtering a prepared hit list by angle
 * works on its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/RaycastExtensions.h"

namespace popshop {
namespace {

TEST(RaycastExtensions, TheFlatWorldHasNothingToSweep) {
    EXPECT_TRUE(RaycastExtensions::ConeCastAll({0, 0, 0}, {0, 0, 1}, 30, 1, 100).empty());
}

TEST(RaycastExtensions, ConeKeepsHitsStrictlyInsideTheAngleInOrder) {
    std::vector<RaycastHit> hits(4);
    hits[0].point = {0, 0, 10};   // straight ahead
    hits[1].point = {10, 0, 0};   // 90° off
    hits[2].point = {2, 0, 1};    // about 63° off
    hits[3].point = {1, 0, 3};    // about 18° off
    hits[3].distance = 3;
    // The angle is measured from the forward axis, so 45 keeps the hits at 0° and 18° and drops
    // 63° and 90°.
    const auto inside = RaycastExtensions::InsideCone(hits, {0, 0, 0}, {0, 0, 1}, 45);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0].point, hits[0].point);
    // The distance comes along, so the hit is passed on with more than its point.
    EXPECT_EQ(inside[1].distance, 3);
}

}  // namespace
}  // namespace popshop
