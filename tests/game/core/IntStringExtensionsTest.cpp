/*
 * Checks helpers that turn integers into texts and digits, pick weighted indices, and read
 * versions, numbers, colours and layers out of strings. Most tests run a small table of input and
 * expected result. The string half also fixes how bad input is reported: number and version
 * parsing throw FormatError, while colours and layer names answer with a fallback value that the
 * caller has to recognise.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/IntExtensions.h"
#include "core/StringExtensions.h"
#include "engine/base/Bytes.h"

using popshop::FormatError;
using popshop::IntExtensions;
using popshop::StringExtensions;

TEST(IntExtensions, ChineseNumerals) {
    struct Case { int64_t number; const char* text; };
    // Places holding zero are skipped, so 20305 reads 二万三百五. A leading 一 is dropped before 十, 百
    // and 千 but kept before 万, 億 and 兆. Negative numbers fall back to ordinary digits.
    for (auto [number, text] : {Case{0, "〇"}, {-12, "-12"}, {7, "七"}, {10, "十"}, {11, "十一"}, {110, "百十"},
                                {1100, "千百"}, {10000, "一万"}, {10010, "一万十"}, {20305, "二万三百五"},
                                {100000000, "一億"}, {123456789, "一億二千三百四十五万六千七百八十九"},
                                {1000000000000LL, "一兆"}})
        EXPECT_EQ(IntExtensions::ToChineseNumerals(number), text) << number;
    EXPECT_EQ(IntExtensions::ToChineseNumerals(21), "二十一");
}

TEST(IntExtensions, MetricPrefixCutsTheDigitsBehindThePoint) {
    struct Case { uint64_t value; const char* text; };
    // Cutting instead of rounding keeps 1999999 at 1.9M, so the text does not promise more than is
    // there. Below 1000 there is no decimal, and the last row is the largest 64-bit value.
    for (auto [value, text] : {Case{0, "0"}, {999, "999"}, {1000, "1.0k"}, {1999999, "1.9M"}, {12345678, "12.3M"},
                               {5000000000ULL, "5.0G"}, {18446744073709551615ULL, "18.4E"}})
        EXPECT_EQ(IntExtensions::ToMetricPrefix(value), text) << value;
}

TEST(IntExtensions, DigitsAndTexts) {
    struct Case { int value, i, digit; };
    // Digits count from 1 at the right, so place 3 of 4321 is 3. Place 0 and places past the last
    // digit give 0, and digits of a negative number carry its sign.
    for (auto [value, i, digit] : {Case{4321, 3, 3}, {4321, 0, 0}, {4321, 1, 1}, {4321, 5, 0}, {-45, 1, -5}, {-45, 2, -4}})
        EXPECT_EQ(IntExtensions::PickUp(value, i), digit) << value << " " << i;
    EXPECT_EQ(IntExtensions::ToTimeString(125), "02:05");
    // Minutes do not roll over into hours: 6000 seconds are 100 minutes.
    EXPECT_EQ(IntExtensions::ToTimeString(6000), "100:00");
    EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(1234567), "1,234,567");
    EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(-1000), "-1,000");
    EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(999), "999");
}

TEST(IntExtensions, WeightedChoiceNeverPicksAZeroRatio) {
    engine::RandomGenerator random(7);
    int counts[3] = {};
    // The weights add up to 4, so a draw here has something to pick and the result can index
    // counts directly.
    for (int i = 0; i < 4000; ++i) ++counts[IntExtensions::RandomChooseRatio(random, {1, 0, 3})];
    EXPECT_EQ(counts[1], 0);
    // Weight 1 of 4 expects a quarter. Over 4000 draws the standard deviation is about 0.007, so
    // 0.03 leaves more than four of them.
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
    // With no weight to choose from the answer is -1, which a caller must check before using it as
    // an index.
    EXPECT_EQ(IntExtensions::RandomChooseRatio(random, {0, 0}), -1);
    EXPECT_THROW(IntExtensions::RandomChooseRatio(random, {-2, 1}), std::invalid_argument);
    for (int i = 0; i < 50; ++i) {
        const int sign = IntExtensions::RandomPlusMinus();
        EXPECT_TRUE(sign == 1 || sign == -1);
    }
}

TEST(StringExtensions, CompareVersion) {
    struct Case { const char* a; const char* b; int result; };
    // Parts are compared as numbers, so 1.02 equals 1.2. The result is the difference of the first
    // unequal parts, 2 - 10 = -8, so callers should test its sign and not compare it with 1 or -1.
    // Equal texts give 0 even when they are not numbers.
    for (auto [a, b, result] : {Case{"1.2.10", "1.2.9", 1}, {"1.2", "1.2.1", -1}, {"1.2.1", "1.2", 1}, {"1.02", "1.2", 0},
                                {"2.0", "10.0", -8}, {"x.y", "x.y", 0}, {"", "", 0}})
        EXPECT_EQ(StringExtensions::CompareVersion(a, b), result) << a << " vs " << b;
    for (auto [a, b] : {std::pair{"1.a", "1.2"}, {"1.1.0", ""}, {"1..2", "1.0.2"}})
        EXPECT_THROW(StringExtensions::CompareVersion(a, b), FormatError) << a << " vs " << b;
}

TEST(StringExtensions, IntegersAndVersions) {
    EXPECT_EQ(StringExtensions::ToInt(" -42 "), -42);
    EXPECT_THROW(StringExtensions::ToInt("4x"), FormatError);
    // 3,000,000,000 does not fit an int and is refused, not wrapped.
    EXPECT_THROW(StringExtensions::ToInt("3000000000"), FormatError);
    EXPECT_EQ(StringExtensions::ToIntList(std::string("1,2,30")), (std::vector<int>{1, 2, 30}));
    // An absent text is an empty list, but an empty item between two commas is an error.
    EXPECT_TRUE(StringExtensions::ToIntList(std::nullopt).empty());
    EXPECT_THROW(StringExtensions::ToIntList(std::string("1,,2")), FormatError);
    EXPECT_TRUE(StringExtensions::IsVersion("v1.2.3-beta"));
    EXPECT_FALSE(StringExtensions::IsVersion("1.2"));
}

TEST(StringExtensions, CompressedTextRoundTripsWithLineBreaks) {
    std::string text;
    // The changing numbers keep the text from packing into less than one 76-character line, so
    // there is a break to find.
    for (int i = 0; i < 200; ++i) text += "ポップコーン " + std::to_string(i * 7919) + " ";
    const std::string packed = StringExtensions::Compression(text);
    EXPECT_EQ(StringExtensions::DeCompression(packed), text);
    const size_t firstBreak = packed.find("\r\n");
    ASSERT_NE(firstBreak, std::string::npos);
    EXPECT_EQ(firstBreak, 76u);
    EXPECT_EQ(StringExtensions::DeCompression(StringExtensions::Compression("")), "");
    EXPECT_THROW(StringExtensions::DeCompression("@@not base64@@"), engine::DecodeError);
}

TEST(StringExtensions, PictographsAreWhatShiftJisCannotHold) {
    // Half-width katakana belong to Shift JIS and must not count as pictographs.
    EXPECT_FALSE(StringExtensions::CheckPictograph("ポップコーン ABC ｱｲｳ"));
    EXPECT_TRUE(StringExtensions::CheckPictograph("popcorn 🍿"));
}

TEST(StringExtensions, ColoursFromHtmlTextsElseMagenta) {
    struct Case { const char* text; engine::Color want; };
    const engine::Color magenta{1.f, 0.f, 1.f, 1.f};
    // Three or four digits are shorthand with one digit per channel, so #ff00 is yellow with alpha
    // 0. Hex digits without the # are not accepted, and 80 as alpha is 128 of 255.
    for (auto [text, want] : {Case{"#ff0000", {1.f, 0.f, 0.f, 1.f}}, {"#00ff0080", {0.f, 1.f, 0.f, 128 / 255.f}},
                              {"#fff", {1.f, 1.f, 1.f, 1.f}}, {"white", {1.f, 1.f, 1.f, 1.f}},
                              {"", magenta}, {"ff0000", magenta}, {"#ff00", {1.f, 1.f, 0.f, 0.f}},
                              {"#gg0000", magenta}, {"no colour", magenta}})
        EXPECT_EQ(StringExtensions::ToColor(text), want) << text;
}

TEST(StringExtensions, LayerNamesAndMasks) {
    EXPECT_EQ(StringExtensions::ToLayer("UI"), 5);
    EXPECT_EQ(StringExtensions::ToLayer("No Such Layer"), -1);
    EXPECT_EQ(StringExtensions::ToLayerMask("Default"), 1);
    EXPECT_EQ(StringExtensions::ToLayerMask("UI"), 1 << 5);
    // A name that is no layer lands on bit 31, the int's sign bit.
    EXPECT_EQ(StringExtensions::ToLayerMask("No Such Layer"), std::numeric_limits<int>::min());
    // The masks are joined by OR: bits 0, 4 and 5 make 49.
    EXPECT_EQ(StringExtensions::ToLayerMask(std::vector<std::string>{"Default", "UI", "Water"}), 1 | 1 << 4 | 1 << 5);
    EXPECT_EQ(StringExtensions::ToLayerMask(std::vector<std::string>{}), 0);
}
