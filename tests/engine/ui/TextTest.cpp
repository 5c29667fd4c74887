// Text markup and line breaking: colour tags become coloured runs (and malformed ones stay as
// text), lines break at spaces, between wide characters, and inside words too long to fit.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::Color;
using namespace engine::ui;

TEST(RichText, ColourTagsMakeRuns) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Color>> want;
    };
    const Color base = Color::white();
    const Color red{1, 0, 0, 1};
    const Color clear{1, 1, 1, 0};
    // The cases fix these rules: a closing tag returns to the enclosing colour, so z is red again;
    // three digits are a short form and a fourth pair is alpha; bold and size tags vanish without
    // splitting a run. A colour that can't be read stays as text while its closing tag is still
    // dropped, as is a closing tag with nothing open.
    for (auto& c : {Case{"plain", {{"plain", base}}},
                    Case{"a<color=#ff0000>b</color>c", {{"a", base}, {"b", red}, {"c", base}}},
                    Case{"<color=#ffffff00>hidden</color>", {{"hidden", clear}}},
                    Case{"<color=red>x<color=#fff>y</color>z</color>", {{"x", red}, {"y", base}, {"z", red}}},
                    Case{"<b>bold</b> <size=30>big</size>", {{"bold big", base}}},
                    Case{"1 < 2 <color=#zzz>x</color>", {{"1 < 2 <color=#zzz>x", base}}},
                    Case{"</color>stray", {{"stray", base}}}}) {
        auto runs = RichText::Parse(c.text, base);
        // Stops the test on a mismatch, since the loop indexes both lists by the same `i`.
        ASSERT_EQ(runs.size(), c.want.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.want[i].first) << c.text;
            EXPECT_EQ(runs[i].color, c.want[i].second) << c.text;
        }
    }
    EXPECT_EQ(RichText::StripTags("<color=#fb6346>12</color>/30"), "12/30");
}

// "one two" takes 6 * 11 + 6 = 72 pixels and " three" would make it 133, past 100, so the line
// breaks there and the space is dropped. Ten letters in 50 pixels break after four (44, where five
// need 55), and wide characters after two (40, where three need 60).
TEST(TextLayout, BreaksLinesToFitTheWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At font size 20: narrow characters 11 px, spaces 6 px, wide characters 20 px.
    for (auto& c : {Case{"one two three", 100, {"one two", "three"}},
                    Case{"one two three", 1000, {"one two three"}},
                    Case{"line\nbreak", 1000, {"line", "break"}},
                    Case{"abcdefghij", 50, {"abcd", "efgh", "ij"}},
                    Case{"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a", 50,
                         {"\xe3\x81\x82\xe3\x81\x84", "\xe3\x81\x86\xe3\x81\x88", "\xe3\x81\x8a"}},
                    Case{"<color=#ff0000>red words</color> here", 60, {"red", "words", "here"}}}) {
        TextLayoutSettings s;
        s.fontSize = 20;
        s.width = c.width;
        auto result = LayoutText(c.text, s);
        std::vector<std::string> lines;
        // `plain()` gives the line's text without markup, so a tag neither shows up in a line nor
        // takes up width.
        for (auto& line : result.lines) lines.push_back(line.plain());
        EXPECT_EQ(lines, c.lines) << c.text;
        // Each line adds 23 pixels at font size 20, so three lines make 69.
        EXPECT_FLOAT_EQ(result.height, 23.f * static_cast<float>(c.lines.size())) << c.text;
    }
}

// The break falls inside the coloured span: "red words" needs 94 pixels and has 60. The second
// line must therefore open with a red run of its own.
TEST(TextLayout, KeepsColoursAcrossLinesAndMeasuresUnwrapped) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.width = 60;
    auto result = LayoutText("<color=#ff0000>red words</color>", s);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1].runs.at(0).color, (Color{1, 0, 0, 1}));
    s.wrap = false;
    // Four letters and a space: 44 + 6 = 50 pixels.
    EXPECT_FLOAT_EQ(LayoutText("ab cd", s).width, 4 * 11.f + 6.f);
}

}  // namespace
