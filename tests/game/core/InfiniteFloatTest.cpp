/*
 * Builds large numbers, each a float mantissa with a decimal exponent called the index, and checks
 * how they are stored, combined, compared, converted and printed. Several tests walk a table of
 * cases whose last text becomes the failure message, so a broken row names itself. ExpectParts is
 * the shared check of the stored form: from 1 upwards the index moves in steps of three and the
 * mantissa stays below 1000, while below 1 the form is plain scientific. Arithmetic, comparison
 * and text tests lean on that form, so a fault in normalising can show up in them too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/InfiniteFloat.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"

namespace popshop {
namespace {

using IF = InfiniteFloat;

// The index must match exactly, because one step off is a factor of ten, while the mantissa may
// drift by float rounding. The margin grows with the expected value, about 0.01 for 999, and the
// fixed 1e-6 leaves some room when zero is expected.
void ExpectParts(const IF& n, float value, int64_t index, const std::string& what) {
    EXPECT_NEAR(n.Value(), value, std::fabs(value) * 1e-5f + 1e-6f) << what;
    EXPECT_EQ(n.Index(), index) << what;
}

TEST(InfiniteFloat, NormalisesToMantissaAndIndex) {
    struct Case { IF n; float value; int64_t index; const char* what; };
    // (1, 4) is 10,000: 4 is no multiple of three, so the index drops to 3 and the mantissa grows
    // to 10. Below 1 there are no such steps, and 0.05 becomes 5 at index -2. Zero ends at index 0
    // whatever index it is given, so it has one stored form.
    const Case cases[] = {
        {IF(1234.5f, 0), 1.2345f, 3, "1234.5"},
        {IF(999.f, 0), 999.f, 0, "999"},
        {IF(0.5f, 0), 5.f, -1, "0.5"},
        {IF(0.05f, 0), 5.f, -2, "0.05"},
        {IF(0.f, 12), 0.f, 0, "zero at any index"},
        {IF(0.f, -7), 0.f, 0, "zero at a negative index"},
        {IF::CreateInstance(1, 4), 10.f, 3, "(1, 4) aligned down to index 3"},
        {IF(2.f, -4), 2.f, -4, "negative index is decimal scientific"},
        {IF(-1234.5f, 0), -1.2345f, 3, "negative number"},
        {IF(-0.5f, 0), -5.f, -1, "negative below 1"},
        {IF(5000.f, -1), 500.f, 0, "500"},
        {IF(uint64_t{12'345'678'901'234}), 12.345678f, 12, "unsigned integer"},
        {IF(uint64_t{1'000'000'000}), 1.f, 9, "10^9 reaches the float whole"},
    };
    for (const auto& c : cases) ExpectParts(c.n, c.value, c.index, c.what);
}

TEST(InfiniteFloat, UnsignedStartDropsDigitsBeyondTheBillion) {
    // 12,345,678,901,234 becomes 12,345,678 at index 6 before the float conversion.
    const IF n(uint64_t{12'345'678'901'234});
    // A float holds whole numbers exactly up to 16,777,216, so 12,345,678 converts without loss
    // and plain equality can be used here instead of a margin.
    EXPECT_EQ(n, IF(12'345'678.f, 6));
}

TEST(InfiniteFloat, SumsFromBelowOneStayNormal) {
    // A small number's negative index carries the sum up past 1000 before the index is aligned.
    struct Case { IF n; float value; int64_t index; const char* what; };
    // Worked at index -1, 0.5 + 999.9 is 10,004. Raising the index to 0 leaves 1000.4, which needs
    // one more step to become 1.0004 at index 3. The last row, 999.99, is the near miss that must
    // not take that step.
    const Case cases[] = {
        {IF(0.5f, 0) + 999.9f, 1.0004f, 3, "0.5 + 999.9"},
        {IF(0.05f, 0) + 9999.9f, 9.99995f, 3, "0.05 + 9999.9"},
        {IF::CreateInstance(999'999.f, -2), 9.99999f, 3, "(999999, -2)"},
        {IF::CreateInstance(-999'999.f, -2), -9.99999f, 3, "(-999999, -2)"},
        {IF::CreateInstance(99'999.f, -2), 999.99f, 0, "(99999, -2) stays at index 0"},
    };
    for (const auto& c : cases) ExpectParts(c.n, c.value, c.index, c.what);
    const IF sum = IF(0.5f, 0) + 999.9f;
    // Between positive numbers the larger index wins, so a sum left as 1000.4 at index 0 would
    // rank below 1 at index 3.
    EXPECT_TRUE(sum > IF(1.f, 3)) << "1000.4 is above 1000";
    EXPECT_EQ(sum.ToString(), "1.0K");
}

// Only the mantissa is replaced and the index survives: infinity at index 6 turns into 1 at index
// 6.
TEST(InfiniteFloat, NonFiniteMantissaBecomesOneWithAWarning) {
    struct Case { float value; const char* warning; };
    for (auto [value, warning] : {Case{INFINITY, "float value is Infinity."},
                                  Case{NAN, "float value is NaN."}}) {
        // The capture has to exist before the call that logs, and a new one per value means a
        // message can only come from this pass.
        engine::LogCapture log;
        const IF n = IF::CreateInstance(value, 6);
        ExpectParts(n, 1.f, 6, warning);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, warning));
    }
    engine::LogCapture log;
    // The mantissas give 5 / 0, which is infinity, and the indices give 3 - 0 = 3, so the quotient
    // is 1 at index 3 and nothing is thrown.
    ExpectParts(IF(5.f, 3) / IF(0.f, 0), 1.f, 3, "division by zero");
    EXPECT_TRUE(log.Contains("float value is Infinity."));
}

TEST(InfiniteFloat, Arithmetic) {
    struct Case { IF got; float value; int64_t index; const char* what; };
    // Results come back normalised: 2e3 times 5e7 is 1e11, stored as 100 at index 9. The rows at
    // index -50 hold a number too small for a float, so adding zero must keep it while adding 5
    // swallows it. Lerp does not clamp its factor: 2 between 0 and 1000 gives 2000.
    const Case cases[] = {
        {IF(999.f, 0) + IF(1.f, 0), 1.f, 3, "999 + 1 carries into the next index"},
        {IF(1.f, 3) + IF(500.f, 0), 1.5f, 3, "smaller index scaled down"},
        {IF(500.f, 0) + IF(1.f, 3), 1.5f, 3, "operands either way"},
        {IF(500.f, 0) - IF(1.f, 3), -500.f, 0, "subtraction keeps the order"},
        {IF(1.f, 3) - IF(1.f, 3), 0.f, 0, "difference of equals is zero"},
        {IF(2.f, 3) * IF(3.f, 6), 6.f, 9, "product adds indices"},
        {IF(6.f, 9) / IF(3.f, 6), 2.f, 3, "quotient subtracts indices"},
        {IF(1.f, 3) + 500.f, 1.5f, 3, "plus a float"},
        {500.f + IF(1.f, 3), 1.5f, 3, "float plus"},
        {IF(1.f, 3) - 500.f, 500.f, 0, "minus a float"},
        {2000.f - IF(1.f, 3), 1.f, 3, "float minus"},
        {IF(2.f, 3) * 4.f, 8.f, 3, "times a float"},
        {IF(8.f, 3) / 4.f, 2.f, 3, "by a float"},
        {1.f / IF(2.f, 0), 5.f, -1, "float by"},
        {IF(2.f, 3) * 5.0e7, 100.f, 9, "times a double"},
        {IF(1.f, 9) / 2.5e3, 400.f, 3, "by a double"},
        {1.0e6 / IF(4.f, 3), 250.f, 0, "double by"},
        {IF(5.f, -50) + 5.f, 5.f, 0, "a tiny number plus a float"},
        {IF(5.f, -50) - 5.f, -5.f, 0, "a tiny number minus a float"},
        {5.f - IF(5.f, -50), 5.f, 0, "a float minus a tiny number"},
        {IF(5.f, -50) + 0.f, 5.f, -50, "a tiny number plus zero"},
        {0.f - IF(5.f, -50), -5.f, -50, "zero minus a tiny number"},
        {IF::Lerp(IF::Zero(), IF(1000.f, 0), 0.5f), 500.f, 0, "lerp half way"},
        {IF::Lerp(IF::Zero(), IF(1000.f, 0), 2.f), 2.f, 3, "lerp extrapolates"},
    };
    for (const auto& c : cases) ExpectParts(c.got, c.value, c.index, c.what);
}

TEST(InfiniteFloat, ComparesLargeNumbers) {
    struct Case { IF a, b; bool greater, less; const char* what; };
    // Zero is stored at index 0 and a half at index -1, so ranking by index alone would put zero
    // above a half. Signs matter as well: -5000 has the larger index but lies below -999.
    const Case cases[] = {
        {IF(5.f, 3), IF(999.f, 0), true, false, "larger index wins"},
        {IF(2.f, 3), IF(3.f, 3), false, true, "same index compares values"},
        {IF(-5.f, 3), IF(1.f, 0), false, true, "negative is never above positive"},
        {IF(-5.f, 3), IF(-999.f, 0), false, true, "for negatives the larger index is smaller"},
        {IF(-1.f, 0), IF(-2.f, 0), true, false, "negatives at the same index"},
        {IF::Zero(), IF(0.5f, 0), false, true, "zero below a half"},
        {IF::Zero(), IF(-0.5f, 0), true, false, "zero above minus a half"},
        {IF(0.5f, 0), IF(0.05f, 0), true, false, "below 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a > c.b, c.greater) << c.what;
        EXPECT_EQ(c.a < c.b, c.less) << c.what;
        // The swapped form must agree with a > b, and >= and <= must be the exact opposites of <
        // and >.
        EXPECT_EQ(c.b < c.a, c.greater) << c.what;
        EXPECT_EQ(c.a >= c.b, !c.less) << c.what;
        EXPECT_EQ(c.a <= c.b, !c.greater) << c.what;
    }
    // No pair in the table is equal, so the equal case of >= and <= is checked here.
    EXPECT_TRUE(IF(3.f, 3) >= IF(3.f, 3));
    EXPECT_TRUE(IF(3.f, 3) <= IF(3.f, 3));
}

TEST(InfiniteFloat, ComparesWithFloats) {
    struct Case { IF a; float f; bool greater, less; const char* what; };
    // 5e-50 lies below the smallest positive float, about 1.4e-45. A comparison that first turned
    // the number into a float would see zero, and the rows against 0 would fail.
    const Case cases[] = {
        {IF(5.f, 3), 4999.f, true, false, "5000 above 4999"},
        {IF(5.f, 3), 6000.f, false, true, "5000 below 6000"},
        {IF(-5.f, 3), 1.f, false, true, "negative below a positive float"},
        {IF(5.f, -50), 0.f, true, false, "a tiny positive number is above zero"},
        {IF(5.f, -50), 1.f, false, true, "a tiny number is below one"},
        {IF(-5.f, -50), 0.f, false, true, "a tiny negative number is below zero"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a > c.f, c.greater) << c.what;
        EXPECT_EQ(c.a < c.f, c.less) << c.what;
        // With the float on the left the expected flags swap sides: f < a is the same question as
        // a > f.
        EXPECT_EQ(c.f < c.a, c.greater) << c.what;
        EXPECT_EQ(c.f > c.a, c.less) << c.what;
        EXPECT_EQ(c.a >= c.f, !c.less) << c.what;
        EXPECT_EQ(c.f >= c.a, !c.greater) << c.what;
    }
    EXPECT_TRUE(IF(5.f, 3) >= 5000.f);
    EXPECT_TRUE(5000.f <= IF(5.f, 3));
}

TEST(InfiniteFloat, Functions) {
    ExpectParts(IF(7.f, 6).Pow(0), 1.f, 0, "pow 0 is one");
    ExpectParts(IF(2.f, 0).Pow(10), 1.024f, 3, "pow 10");
    EXPECT_NEAR(IF(10.f, 0).Pow(-2).ToFloat(), 0.01f, 1e-8f) << "pow -2 of 10";
    // Index 3 cannot be halved evenly, so the odd power of ten has to go into the mantissa: the
    // root of 4000 is 63.245553 at index 0. Index 6 halves cleanly to 3.
    ExpectParts(IF(4.f, 3).Sqrt(), 63.245553f, 0, "sqrt 4000");
    ExpectParts(IF(4.f, 6).Sqrt(), 2.f, 3, "sqrt 4e6");
    ExpectParts(IF(0.25f, 0).Sqrt(), 5.f, -1, "sqrt 0.25");
    ExpectParts(IF(-4.f, 0).Sqrt(), 0.f, 0, "sqrt of a negative is zero");
    ExpectParts(IF::Factorial(0), 1.f, 0, "0!");
    ExpectParts(IF::Factorial(10), 3.6288f, 6, "10!");
    ExpectParts(IF(123.456f, 0).Floor(), 123.f, 0, "floor");
    ExpectParts(IF(-0.5f, 0).Floor(), -1.f, 0, "floor of a negative");
    // 1.5 at index 9 is 1,500,000,000, so the .5 is not a fraction of the number and cutting the
    // mantissa to 1 would lose half a billion.
    ExpectParts(IF(1.5f, 9).Floor(), 1.5f, 9, "large numbers are whole already");
    // Log is the natural logarithm, about 6.908 here. These last three go through ToFloat and
    // allow a wider margin than ExpectParts does.
    EXPECT_NEAR(IF(1000.f, 0).Log().ToFloat(), std::log(1000.f), 1e-3f);
    EXPECT_NEAR(IF(2.f, 0).Exp().ToFloat(), std::exp(2.f), 1e-3f);
    EXPECT_NEAR(IF(9.f, 0).Pow(0.5f).ToFloat(), 3.f, 1e-3f);
}

TEST(InfiniteFloat, ConversionsSaturate) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr uint64_t kULongMax = std::numeric_limits<uint64_t>::max();
    struct Case { IF n; int floorToInt; uint64_t toULong; };
    // 3e9 is above the int maximum of 2,147,483,647 and sticks there, yet fits the unsigned type
    // unchanged. Negative numbers become 0 as unsigned, and FloorToInt rounds down, so -2.5 gives
    // -3.
    const Case cases[] = {
        {IF(123.456f, 0), 123, 123},
        {IF(1.5f, 9), 1'500'000'000, 1'500'000'000},
        {IF(3.f, 9), kIntMax, 3'000'000'000},
        {IF(1.f, 30), kIntMax, kULongMax},
        {IF(-3.f, 12), kIntMin, 0},
        {IF(-2.5f, 0), -3, 0},
        {IF(0.5f, 0), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.n.FloorToInt(), c.floorToInt) << c.n.Value() << "e" << c.n.Index();
        EXPECT_EQ(c.n.ToULong(), c.toULong) << c.n.Value() << "e" << c.n.Index();
    }
    EXPECT_FLOAT_EQ(IF(1.5f, 3).ToFloat(), 1500.f);
}

TEST(InfiniteFloat, UnitTexts) {
    struct Case { IF n; std::string text, whole; };
    // ToString cuts downwards to one decimal: 12.56 gives 12.5 and -1234.5 gives -1.3K.
    // ToStringInt rounds numbers that take no unit, so 999.99 becomes 1,000 with its comma.
    const Case cases[] = {
        {IF::Zero(), "0.0", "0"},
        {IF(12.56f, 0), "12.5", "13"},
        {IF(999.99f, 0), "999.9", "1,000"},
        {IF(1234.5f, 0), "1.2K", "1.2K"},
        {IF(-1234.5f, 0), "-1.3K", "-1.3K"},
        {IF(12'345.f, 0), "12.3K", "12.3K"},
        {IF(12'345'678.f, 0), "12.3M", "12.3M"},
        {IF(1.5f, 18), "1.5e18", "1.5e18"},
        {IF(0.5f, 0), "5.00e-1", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.n.ToString(), c.text);
        EXPECT_EQ(c.n.ToStringInt(1, 3), c.whole) << c.text;
    }
    EXPECT_EQ(IF(1234.5f, 0).ToString(2, 3), "1.23K");
    // The second argument is the exponent from which units begin: with 6, a number in the
    // thousands is still written out with commas.
    EXPECT_EQ(IF(1234.5f, 0).ToString(1, 6), "1,234.5");
    EXPECT_EQ(IF(1234.5f, 0).ToString({"", "k"}), "1.2k");
    // The list has a unit for thousands but none for millions, so the text falls back to an
    // exponent.
    EXPECT_EQ(IF(1.5f, 6).ToString({"", "k"}), "1.5e6");
    EXPECT_EQ(engine::Format("{0} coins", IF(1234.5f, 0)), "1.2K coins") << "composite formats use ToString()";
}

TEST(InfiniteFloat, NumbersBelowOneNeverTakeAUnit) {
    // A minimum exponent at or below the number's own would put 0.5 in a unit slot.
    for (int minIndex : {0, -1, -5}) {
        EXPECT_EQ(IF(0.5f, 0).ToString(1, minIndex), "5.00e-1") << minIndex;
        EXPECT_EQ(IF(0.002f, 0).ToString(1, minIndex), "2.00e-3") << minIndex;
        EXPECT_EQ(IF(0.002f, 0).ToStringInt(1, minIndex), "0") << minIndex;
    }
}

TEST(InfiniteFloat, MyriadTexts) {
    struct Case { IF n; std::string text, whole; };
    // Units change every four digits instead of every three, so 5000 has no unit and no comma, and
    // 12,345,678 is cut to 1234.5万.
    const Case cases[] = {
        {IF(123.f, 0), "123.0", "123"},
        {IF(5000.f, 0), "5000.0", "5000"},
        {IF(12'345.f, 0), "1.2万", "1.2万"},
        {IF(123'456.f, 0), "12.3万", "12.3万"},
        {IF(12'345'678.f, 0), "1234.5万", "1234.5万"},
        {IF(3.4f, 8), "3.4億", "3.4億"},
        {IF(1.f, 52), "1.00極+1", "1.00極+1"},
        {IF(0.5f, 0), "5.0極+-1", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.n.ToChineseNumerals(), c.text);
        EXPECT_EQ(c.n.ToChineseNumeralsInt(), c.whole) << c.text;
    }
}

TEST(InfiniteFloat, MyriadTextCountsPastTheTableItWasGiven) {
    const std::vector<std::string> units{"", "万", "億"};
    EXPECT_EQ(IF(3.4f, 8).ToChineseNumerals(units, "億"), "3.4億");
    // Past the table the exponent counts from four times its length, less one.
    EXPECT_EQ(IF(1.f, 12).ToChineseNumerals(units, "億"), "1.00億+1");
    // Three units give 4 * 3 - 1 = 11, so exponent 13 prints as +2, with one digit before the
    // point.
    EXPECT_EQ(IF(2.5f, 13).ToChineseNumerals(units, "億"), "2.50億+2");
    EXPECT_EQ(IF(0.5f, 0).ToChineseNumerals(units, "億"), "5.0億+-1");
}

}  // namespace
}  // namespace popshop
