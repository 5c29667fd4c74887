/*
 * Compares color edits, hex color codes, string slices and bool-to-number results with literal
 * expected values. The color edits start from one constant base color and return a new color, so
 * the checks do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/BoolExtensions.h"
#include "core/ColorExtensions.h"

namespace popshop {
namespace {

using CE = ColorExtensions;
using engine::Color;

TEST(ColorExtensions, ColorCodesRoundHalvesToEven) {
    struct Case { Color c; const char* code; };
    const Case cases[] = {
        {Color(1, 0.5f, 0, 0.3f), "#FF8000"},  // 127.5 goes up to the even 128
        {Color(0.3f, 0.7f, 0.1f), "#4CB21A"},  // 76.5, 178.5 and 25.5 go to 76, 178 and 26
        {Color(0, 0, 0), "#000000"},           // leading zeros stay
        {Color(1, 1, 1, 0), "#FFFFFF"},        // alpha is not written
        {Color(2, -1, 0.0039215689f), "#FF0001"},  // channels are clamped first
    };
    for (const auto& c : cases) EXPECT_EQ(CE::ToColorCode(c.c), c.code);
}

// Channels are compared within a tolerance because float sums such as 0.4 + 0.1 need not equal the
// literal exactly.
void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-6f);
    EXPECT_NEAR(got.g, want.g, 1e-6f);
    EXPECT_NEAR(got.b, want.b, 1e-6f);
    EXPECT_NEAR(got.a, want.a, 1e-6f);
}

TEST(ColorExtensions, ChannelEditsClamp) {
    const Color base(0.2f, 0.4f, 0.6f, 0.2f);
    ExpectColor(CE::SetA(base, 1.7f), Color(0.2f, 0.4f, 0.6f, 1));
    ExpectColor(CE::AddA(base, -0.5f), Color(0.2f, 0.4f, 0.6f, 0));
    ExpectColor(CE::SetR(base, -3), Color(0, 0.4f, 0.6f, 0.2f));
    ExpectColor(CE::AddG(base, 0.1f), Color(0.2f, 0.5f, 0.6f, 0.2f));
    ExpectColor(CE::AddB(base, 0.9f), Color(0.2f, 0.4f, 1, 0.2f));
    ExpectColor(CE::SetG(CE::SetB(base, 0), 0.9f), Color(0.2f, 0.9f, 0, 0.2f));
    // Add works channel by channel and includes alpha: 0.2 + 0.9 is capped to 1, while green stays
    // 0.5.
    ExpectColor(CE::Add(base, Color(0.9f, 0.1f, 0.5f, 0.9f)), Color(1, 0.5f, 1, 1));
    ExpectColor(CE::invisibleWhite, Color(1, 1, 1, 0));
}

TEST(ColorExtensions, Slice) {
    EXPECT_EQ(CE::Slice("#fb6346", 1), "fb6346");
    EXPECT_EQ(CE::Slice("#fb6346", 0), "#fb634");
    // A slice is six characters long. Start 1 uses up the seven-character text, and start 2 would
    // leave five, so it throws instead of returning a shorter text.
    EXPECT_THROW(CE::Slice("#fb6346", 2), std::out_of_range);
    EXPECT_THROW(CE::Slice("", 1), std::out_of_range);
}

TEST(BoolExtensions, Numbers) {
    EXPECT_EQ(BoolExtensions::ToInt(true), 1);
    EXPECT_EQ(BoolExtensions::ToInt(false), 0);
    EXPECT_EQ(BoolExtensions::ToIntPlusMinus(true), 1);
    EXPECT_EQ(BoolExtensions::ToIntPlusMinus(false), -1);
}

}  // namespace
}  // namespace popshop
