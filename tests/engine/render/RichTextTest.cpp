// Rich-text colour tags: what is coloured, what stays literal text.
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

namespace engine::render {
namespace {

std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) out += static_cast<char>(c);
        else out += "?";  // the cases below keep non-ASCII out of the expected texts
    }
    return out;
}

// "text|#rrggbbaa" per run, for a compact comparison.
std::vector<std::string> Describe(const std::vector<TextRun>& runs) {
    std::vector<std::string> out;
    for (const TextRun& run : runs) {
        Color32 c(run.color);
        char hex[10];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        out.push_back(Utf8(run.text) + "|" + hex);
    }
    return out;
}

TEST(RichText, ColourTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"plain", {"plain|000000ff"}},
        {"a<color=#ff0000ff>b</color>c", {"a|000000ff", "b|ff0000ff", "c|000000ff"}},
        {"<color=#00ff00>x<color=#0000ff80>y</color>z</color>", {"x|00ff00ff", "y|0000ff80", "z|00ff00ff"}},
        {"<color=#f00>r</color>", {"r|ff0000ff"}},
        {"<color=red>r</color>", {"r|ff0000ff"}},
        // Not understood: stays as written.
        {"<b>x</b>", {"<b>x</b>|000000ff"}},
        {"<color=#zz0000>x", {"<color=#zz0000>x|000000ff"}},
        {"a < b", {"a < b|000000ff"}},
        {"</color>x", {"</color>x|000000ff"}},
        // An unclosed tag colours the rest.
        {"<color=#ffffffff>rest", {"rest|ffffffff"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text, Color::black())), c.want) << c.text;
}

TEST(RichText, TagsAreTextWhenRichTextIsOff) {
    auto runs = ParseRichText("<color=#ff0000ff>x</color>", Color::white(), false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(Utf8(runs[0].text), "<color=#ff0000ff>x</color>");
}

TEST(RichText, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("\xE3\x82\xB3\xE3\x83\xBC\xE3\x83\xB3"), U"コーン");
    EXPECT_EQ(DecodeUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("\xE3\x82"), U"\uFFFD\uFFFD");  // cut short at the end
    EXPECT_EQ(StripRichText("<color=#123456>\xE3\x82\xB3</color>!"), "\xE3\x82\xB3!");
}

}  // namespace
}  // namespace engine::render
