#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/CompositeFormat.h"
#include "engine/base/Random.h"

using engine::Format;
using engine::FormatError;

namespace {
// A game value with its own text, as a large-number type would have.
struct Badge {
    int level;
    std::string ToString(std::string_view format) const {
        return "Lv" + Format(format.empty() ? "{0}" : "{0:" + std::string(format) + "}", level);
    }
};
}  // namespace

TEST(CompositeFormat, ItemsTakeIndexAlignmentAndFormat) {
    EXPECT_EQ(Format("Item/ProductName{0:0000}", 7), "Item/ProductName0007");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 2, 5), "02:05");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(Format("[{0 , 4 :F1}]", 2.25), "[ 2.3]");
    EXPECT_EQ(Format("[{0,4}]", "円"), "[   円]");  // width counts characters, not bytes
    EXPECT_EQ(Format("{{0}} {{{0}}} }}", 1), "{0} {1} }");
    EXPECT_EQ(Format("{0:#,0} coins", int64_t{12345678901}), "12,345,678,901 coins");
    EXPECT_EQ(Format("{0}", uint64_t{18446744073709551615ULL}), "18446744073709551615");
    EXPECT_EQ(Format("{0} {1}", 0.5f, 0.1), "0.5 0.1");
    EXPECT_EQ(Format("{0} {1}", true, 'x'), "True x");
    EXPECT_EQ(Format("no items"), "no items");
    // A list of arguments built ahead (copied into the vector) formats the same.
    const std::vector<engine::FormatArg> args{engine::FormatArg('x'), engine::FormatArg(3)};
    EXPECT_EQ(engine::FormatList("{0}{1}", args), "x3");
    EXPECT_EQ(Format("100% %s %n"), "100% %s %n");
}

TEST(CompositeFormat, TimesAndOwnTypes) {
    EXPECT_EQ(Format("{0}{1:g}", "Left ", engine::TimeSpan::FromSeconds(10799)), "Left 2:59:59");
    EXPECT_EQ(Format("{0:hh\\:mm}", engine::TimeSpan(1, 2, 0)), "01:02");
    const engine::DateTime day(2026, 3, 7, 9, 5, 0);
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm}", day), "2026-03-07 09:05");
    EXPECT_EQ(Format("{0} / {0:D3}", Badge{4}), "Lv4 / Lv004");
}

TEST(CompositeFormat, MalformedFormatsAndMissingArgumentsThrow) {
    for (const char* format : {"{", "}", "{0", "{0,", "{0,-", "{0:D2", "{a}", "{ 0}", "{-1}", "{0,}", "{0,x}",
                               "{0:{}", "{0 x}", "abc}", "{1}", "{1000000}", "{0,1000000}", "{0:Z}"})
        EXPECT_THROW(Format(format, 5), FormatError) << format;
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(Format("{0:hh:mm}", engine::TimeSpan(1, 2, 0)), FormatError);
    EXPECT_THROW(Format("{0}"), FormatError);
}

// Localisation texts reach the formatter unchecked: any jumble of format characters either formats
// or throws FormatError, for every kind of argument.
TEST(CompositeFormat, ArbitraryFormatStringsOnlyEverThrowFormatError) {
    constexpr std::string_view alphabet = "{}{}0123,:-;.#%'\"\\EeDdXxFNGRhmsfyMHtzK ";
    engine::RandomGenerator random(2024);
    const engine::DateTime day(2026, 3, 7, 9, 5, 0);
    const engine::TimeSpan span(1, 2, 3);
    int formatted = 0;
    for (int i = 0; i < 20000; ++i) {
        // Half the cases are one well-formed item around a jumbled pattern, to reach every
        // argument's own pattern reader.
        const bool item = i % 2 == 0;
        std::string format = item ? "{" + std::to_string(random.Next(0, 7)) + ":" : "";
        const int length = random.Next(1, 14);
        for (int c = 0; c < length; ++c) {
            const char next = alphabet[random.Next(item ? 4 : 0, static_cast<int>(alphabet.size()))];
            format += next;
        }
        if (item) format += "}";
        try {
            Format(format, -1234.5678, 42, 0.5f, span, day, int64_t{-7}, "text");
            ++formatted;
        } catch (const FormatError&) {
        }
    }
    EXPECT_GT(formatted, 100);
}
