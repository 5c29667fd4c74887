// Text layout and rasterising with the system fonts (DejaVu Sans, IPA Gothic).
#include <gtest/gtest.h>

#include "engine/render/TextRasterizer.h"
#include "engine/render/RenderTestSupport.h"

namespace engine::render {
namespace {

// Checks text layout and drawing through measurable results instead of reference images: glyph and
// line counts, image sizes, ink pixels and the colour of nearly opaque pixels. Tests take black
// settings from this helper, change the box, wrapping or alignment where needed, and pass them to
// LayoutText, MeasureText or RasterizeText. Font faces come from the shared FontLibrary instance,
// so two lookups can be compared directly.
TextSettings Settings(int size = 24) {
    TextSettings s;
    s.fontSize = size;
    s.color = Color::black();
    return s;
}

TEST(TextRasterizer, DrawsLatinAndJapaneseGlyphs) {
    struct Case { const char* text; };
    for (auto [text] : {Case{"Popcorn"}, Case{"ポップコーン"}, Case{"全角ＡＢＣ"}, Case{"コーン x3"}}) {
        Image image = RasterizeText(text, Settings());
        EXPECT_GT(image.width(), 20) << text;
        EXPECT_GT(test::InkPixels(image), 40) << text << ": no ink, the glyphs are missing";
    }
    // Japanese glyphs come from the fallback face, which draws real shapes, not missing-glyph boxes.
    TextLayout layout = LayoutText("ポ", Settings());
    ASSERT_EQ(layout.glyphs.size(), 1u);
    // The 24 has to match the default size of Settings(), because faces are looked up by size as
    // well as by kind.
    EXPECT_EQ(layout.glyphs[0].font, FontLibrary::Instance().Face(FontFace::Japanese, 24));
}

TEST(TextRasterizer, SizesAreCachedAndScaleTheText) {
    Vector2 small = MeasureText("Shop", Settings(20));
    Vector2 large = MeasureText("Shop", Settings(40));
    // Doubling the size from 20 to 40 should double the width; anything from 1.8 to 2.2 passes, so
    // glyph widths need not scale exactly.
    EXPECT_NEAR(large.x / small.x, 2.f, 0.2f);
    EXPECT_EQ(FontLibrary::Instance().Face(FontFace::Regular, 20), FontLibrary::Instance().Face(FontFace::Regular, 20));
}

TEST(TextRasterizer, WrapsAtSpacesAndBetweenJapaneseCharacters) {
    TextSettings s = Settings();
    s.wrap = true;
    s.box = {120, 0};
    struct Case { const char* text; int minLines; };
    // The Japanese text has no spaces, so its second line can only come from a break between
    // characters.
    for (auto [text, minLines] : {Case{"one two three four five", 3}, Case{"ポップコーンを売りましょう", 2}}) {
        TextLayout layout = LayoutText(text, s);
        EXPECT_GE(layout.lineCount, minLines) << text;
        EXPECT_LE(layout.preferredSize.x, 120.f) << text;
    }
    EXPECT_EQ(LayoutText("one\ntwo", Settings()).lineCount, 2);
    s.wrap = false;
    // The box is still 120 wide here, so the single line shows that wrap, not the box, decides.
    EXPECT_EQ(LayoutText("one two three four five", s).lineCount, 1);
}

TEST(TextRasterizer, AlignsTheTextInsideItsBox) {
    struct Case { TextAnchor anchor; bool right; bool bottom; };
    for (auto [anchor, right, bottom] : {Case{TextAnchor::UpperLeft, false, false}, {TextAnchor::LowerRight, true, true},
                                         {TextAnchor::MiddleCenter, false, false}}) {
        TextSettings s = Settings();
        s.box = {200, 100};
        s.alignment = anchor;
        Image image = RasterizeText("Hi", s);
        ASSERT_EQ(image.width(), 200);
        ASSERT_EQ(image.height(), 100);
        PixelRect ink = test::InkBounds(image);
        if (anchor == TextAnchor::MiddleCenter) {
            EXPECT_NEAR(ink.x + ink.width / 2, 100, 6);
            // "Hi" has no descender, so its ink need not sit in the middle of its line; the
            // vertical tolerance is wider for that reason.
            EXPECT_NEAR(ink.y + ink.height / 2, 50, 10);
        } else {
            // 100 and 50 are the middle of the 200x100 box, so this tells which half the ink
            // starts in.
            EXPECT_EQ(ink.x > 100, right);
            EXPECT_EQ(ink.y > 50, bottom);
        }
    }
}

TEST(TextRasterizer, AHugeBoxIsCutToATextureSize) {
    TextSettings s = Settings();
    s.box = {1e7f, 20};
    Image image = RasterizeText("wide", s);
    // Only the side that is too long is cut; the height of 20 stays as asked.
    EXPECT_EQ(image.width(), 4096);
    EXPECT_EQ(image.height(), 20);
}

TEST(TextRasterizer, ColourTagsColourTheirGlyphs) {
    TextSettings s = Settings(32);
    Image image = RasterizeText("<color=#ff0000ff>I</color><color=#0000ffff>I</color>", s);
    bool sawRed = false, sawBlue = false;
    for (Rgba8 p : image.pixels()) {
        // Soft glyph edges have partial alpha, so only nearly opaque pixels are judged by colour.
        if (p.a < 200) continue;
        sawRed |= p.r > 200 && p.b < 50;
        sawBlue |= p.b > 200 && p.r < 50;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlue);
}

}  // namespace
}  // namespace engine::render
