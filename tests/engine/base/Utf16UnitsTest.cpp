// UTF-16 unit counts over UTF-8 text, and cuts that never split a character.
#include "engine/base/Utf16Units.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf16Units, CountsUnitsAndCutsOnlyBetweenCharacters) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length("ポップ"), 3);       // three bytes each, one unit each
    EXPECT_EQ(Utf16Length("a😀b"), 4);         // a surrogate pair is two units
    EXPECT_EQ(Utf16Length("\xff" "a"), 2);     // a stray byte counts as one
    struct Case {
        const char* text;
        int units;
        std::size_t bytes;
    };
    for (auto [text, units, bytes] : {Case{"ポップ", 2, 6}, {"a😀b", 1, 1}, {"a😀b", 2, 1}, {"a😀b", 3, 5},
                                      {"a😀b", 9, 6}, {"abc", 0, 0}, {"abc", -1, 0}})
        EXPECT_EQ(Utf8BytesOfUtf16Units(text, units), bytes) << text << " " << units;
}

}  // namespace
}  // namespace engine
