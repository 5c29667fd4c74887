// The float number formats the large-number texts are written with.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/NumberFormat.h"

namespace popshop {
namespace {

TEST(FloatNumberText, SevenDigitsThenHalvesAwayFromZero) {
    struct Case { float value; int decimals; bool grouped; const char* want; };
    const Case cases[] = {
        {12.5f, 0, false, "13"},
        {-12.5f, 0, false, "-13"},
        {0.5f, 0, false, "1"},
        {0.05f, 1, false, "0.1"},
        {0.04f, 1, false, "0.0"},
        {-0.04f, 1, false, "0.0"},        // rounds to zero: no sign
        {999.99f, 1, true, "1,000.0"},    // 999.9900 rounds up across the point
        {1234567.f, 2, true, "1,234,567.00"},
        {123456789.f, 0, true, "123,456,800"},  // digits past the seventh are zeros
        {0.f, 2, false, "0.00"},
        {1.005f, 2, false, "1.01"},       // 1.005000 at seven digits, then half up
        {5000.f, 1, false, "5000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FormatNumber(c.value, (c.grouped ? "N" : "F") + std::to_string(c.decimals)), c.want)
            << c.value << " F" << c.decimals;
}

}  // namespace
}  // namespace popshop
