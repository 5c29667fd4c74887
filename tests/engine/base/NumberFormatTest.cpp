/*
 * Checks number formatting through tables of value, format and expected text. A format is either a
 * standard letter with an optional digit count or a custom pattern of digit placeholders.
 * Floating-point values are first reduced to the decimal digits their type can hold, 7 for float
 * and 15 for double, and then rounded to the requested places with halves away from zero; the R
 * format is the exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/FormatError.h"
#include "engine/base/NumberFormat.h"

using engine::FormatNumber;

namespace {
struct DoubleCase {
    double value;
    const char* format;
    const char* text;
};
// A separate type from DoubleCase so that the value reaches FormatNumber as a float. Widened to
// double, it would be formatted with 15 digits and 0.1f would show its stored error.
struct FloatCase {
    float value;
    const char* format;
    const char* text;
};
struct IntCase {
    int64_t value;
    const char* format;
    const char* text;
};
}  // namespace

// Two roundings happen in turn. 1.005 is stored slightly below that, becomes 1.00500000000000 at
// 15 digits, and only then rounds up to 1.01; rounding the stored value directly would give 1.00.
TEST(NumberFormat, HalvesRoundAwayFromZero) {
    const DoubleCase cases[] = {
        {0.5, "F0", "1"},
        {1.5, "F0", "2"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        {-0.125, "F2", "-0.13"},
        {2.5, "0", "3"},
        {-3.5, "0", "-4"},
        {12.5, "N0", "13"},
        {0.005, "0.00", "0.01"},
        {2.5, "#,0", "3"},
        {0.0125, "0.0%", "1.3%"},
        // Stored doubles just under the half still round up: 15 significant digits come first.
        {1.005, "F2", "1.01"},
        {2.675, "F2", "2.68"},
        {1.0000000000000002, "F15", "1.000000000000000"},
        // A value that rounds to zero loses its sign.
        {-0.001, "F2", "0.00"},
        {-0.4, "0", "0"},
        {-0.001, "N1", "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
}

// Digits past the seventh become zeros: 16777216 turns into 1.677722E7 and prints as 16777220.
// Without a format, 1e7 already switches to exponent form because it needs eight integer digits.
TEST(NumberFormat, FloatsKeepSevenSignificantDigits) {
    const FloatCase cases[] = {
        {123456789.f, "N0", "123,456,800"},
        {0.1f, "", "0.1"},
        {1.f / 3, "", "0.3333333"},
        {12.56f, "N0", "13"},
        {999.99f, "N1", "1,000.0"},
        {0.5f, "F2", "0.50"},
        {1e7f, "", "1E+07"},
        {16777216.f, "F0", "16777220"},
        {1.25f, "F1", "1.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
}

// The D count covers digits only, so -5 with D3 is -005, four characters long. INT64_MIN is
// included because its magnitude does not fit int64_t, so simply negating it would overflow.
TEST(NumberFormat, StandardFormatsOfIntegers) {
    const IntCase cases[] = {
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {0, "D", "0"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N", "-1,234.00"},
        {42, "F1", "42.0"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {12345, "G3", "1.23E+04"},
        {12345, "G", "12345"},
        {1234, "E2", "1.23E+003"},
        {-42, "", "-42"},
        {INT64_MIN, "", "-9223372036854775808"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
    // Hexadecimal writes the two's complement at the type's own width.
    EXPECT_EQ(FormatNumber(int32_t{-1}, "X"), "FFFFFFFF");
    // The 32-bit -1 gives eight digits and this one sixteen, so an int must not be widened before
    // it is written in hexadecimal.
    EXPECT_EQ(FormatNumber(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(FormatNumber(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
}

// Exponent form starts at 1e15 for large values and below 0.0001 for small ones. R skips the
// 15-digit step, so 0.1 + 0.2 shows all its digits instead of 0.3.
TEST(NumberFormat, DefaultAndGeneralTextsOfDoubles) {
    const DoubleCase cases[] = {
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3, "", "0.333333333333333"},
        {1e15, "", "1E+15"},
        {123456789012345.0, "", "123456789012345"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-1.5e-7, "g", "-1.5e-07"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.5, "R", "0.5"},
        {1234.5678, "E2", "1.23E+003"},
        {-0.0, "", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
    // Values that are not finite ignore the format entirely.
    EXPECT_EQ(FormatNumber(std::nan(""), "N2"), "NaN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "F0"), "-Infinity");
}

// Commas just before the point, or at the end of a pattern without one, each divide by 1000:
// 1234567 with "0,,.0" gives 1.2. Commas after the point do nothing. Semicolons split sections for
// positive, negative and zero; -0.001 uses the zero section because it is chosen after rounding,
// and an empty negative section falls back to the first with a minus sign.
TEST(NumberFormat, CustomPatterns) {
    const DoubleCase cases[] = {
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {-7, "0000", "-0007"},
        {1234567, "#,0", "1,234,567"},
        {0, "#,0", "0"},
        {999, "#,0", "999"},
        {1.5, "0.######", "1.5"},
        {2, "0.######", "2"},
        {0.1234567891, "0.######", "0.123457"},
        {0.256, "0%", "26%"},
        {0.5, "0 %", "50 %"},
        {1234, "#,##0,", "1"},
        {1234567, "0,,.0", "1.2"},
        {1234567, "0.0,,", "1234567.0"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {123.456, "#.##", "123.46"},
        {0.456, "#.##", ".46"},
        {100, "00.00", "100.00"},
        {1234567.891, "#,#.00", "1,234,567.89"},
        {5, "'#'0", "#5"},
        {5, "\\#0' pcs'", "#5 pcs"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {-0.001, "0.00;(0.00);zero", "zero"},
        {-5, "0;;zero", "-5"},
        {3, "x0x", "x3x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
    EXPECT_EQ(FormatNumber(42, "0000"), "0042");
    EXPECT_EQ(FormatNumber(1234567, "#,0"), "1,234,567");
}

TEST(NumberFormat, FormatsAValueCannotTakeAreErrors) {
    // D and X exist only for integers; the other two letters are unknown.
    for (const char* format : {"D2", "X", "Z", "Q1"})
        EXPECT_THROW(FormatNumber(1.5, format), engine::FormatError) << format;
    // R is the reverse case, accepted for doubles but refused for integers. The last two patterns
    // end inside a literal.
    for (const char* format : {"R", "Z", "0 'unclosed", "0\\"})
        EXPECT_THROW(FormatNumber(5, format), engine::FormatError) << format;
}
