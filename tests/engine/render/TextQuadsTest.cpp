// Texts drawn as atlas glyph quads through the SDL software backend look like the same texts
// rasterised into one picture and drawn as a sprite (how texts were drawn before the atlas):
// the same glyphs in the same places, wrapped and cut alike, in the same colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/TextQuads.h"
#include "engine/render/Texture2D.h"

namespace engine::render {
namespace {

// Each sample text is produced twice from the same settings, once by RasterizeText as a single
// picture and once by TextQuads as glyph quads. Both are drawn at the same place over the same
// backdrop by one backend, and the two frames are compared pixel by pixel. A count of inked pixels
// makes sure that two blank frames can't pass as equal. A second test needs no backend and reads
// the colours and positions of the quads' vertices directly.
constexpr Color kBackdrop{0.99f, 0.93f, 0.80f, 1.f};
// Whole numbers, so that the picture, drawn at its own size, lands exactly on the pixel grid.
constexpr Vector2 kAt{17.f, 11.f};

// Starts a new frame and clears it all, so nothing of the previous text is left when the backend
// is used again.
Image Draw(SdlRenderBackend& backend, const DrawList& list) {
    backend.BeginFrame();
    backend.Clear(kBackdrop);
    backend.Draw(list);
    return backend.ReadPixels();
}

struct Difference {
    int largest = 0;     // channel levels
    int pixels = 0;      // differing by more than a few levels
};

// Walks a's pixels and uses the same index in b, so both images must have the same size; here both
// are read from one backend. Alpha is not compared.
Difference Compare(const Image& a, const Image& b) {
    Difference d;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Rgba8 p = a.pixels()[i], q = b.pixels()[i];
        const int off = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        d.largest = std::max(d.largest, off);
        // A pixel 4 levels off is let through and one 5 off is counted; the test allows no counted
        // pixels.
        d.pixels += off > 4;
    }
    return d;
}

int InkedPixels(const Image& frame) {
    const Rgba8 backdrop = ToRgba8(kBackdrop);
    return static_cast<int>(std::count_if(frame.pixels().begin(), frame.pixels().end(), [&](Rgba8 p) {
        // The three channel differences are summed, so faint glyph edges at 60 or below don't
        // count as ink.
        return std::abs(p.r - backdrop.r) + std::abs(p.g - backdrop.g) + std::abs(p.b - backdrop.b) > 60;
    }));
}

TEST(TextQuads, DrawLikeTheRasterisedPicture) {
    auto backend = SdlRenderBackend::CreateHeadless(360, 240);
    struct Case {
        const char* name;
        const char* text;
        int size;
        Vector2 box;
        bool wrap;
        TextAnchor alignment;
        FontStyle style;
    };
    // The Japanese line has no spaces, so it can wrap only between characters. The last case has
    // three lines at size 26 in a box 50 high, which forces a cut.
    const Case cases[] = {
        {"latin", "Popcorn shop 123", 24, {}, false, TextAnchor::UpperLeft, FontStyle::Normal},
        {"bold", "Caramel x3", 30, {}, false, TextAnchor::UpperLeft, FontStyle::Bold},
        {"wrapped", "one two three four five six seven", 22, {150, 140}, true, TextAnchor::MiddleCenter, FontStyle::Normal},
        {"rich", "<color=#ff0000ff>Red</color> and <color=#0000ff80>blue</color>!", 28, {}, false, TextAnchor::UpperLeft,
         FontStyle::Normal},
        {"japanese", "ポップコーンを売りましょう", 22, {160, 0}, true, TextAnchor::UpperRight, FontStyle::Normal},
        {"mixed", "コーン x3 全角ＡＢＣ", 30, {}, false, TextAnchor::UpperLeft, FontStyle::Normal},
        {"cut at the box", "Supercalifragilistic\nsecond line\nthird", 26, {120, 50}, true, TextAnchor::UpperCenter,
         FontStyle::Normal},
    };
    for (const Case& c : cases) {
        TextSettings s;
        s.fontSize = c.size;
        s.fontStyle = c.style;
        s.color = {0.25f, 0.15f, 0.1f, 1.f};
        s.box = c.box;
        s.wrap = c.wrap;
        s.alignment = c.alignment;

        Texture2D picture(RasterizeText(c.text, s), "picture");
        // The picture is drawn one texel to a pixel, and point sampling keeps neighbouring texels
        // from mixing.
        picture.filterMode = FilterMode::Point;
        DrawList asPicture;
        asPicture.AddRect(&picture, {kAt.x, kAt.y, static_cast<float>(picture.width()), static_cast<float>(picture.height())},
                          {0, 0, 1, 1}, Color::white());
        const Image want = Draw(*backend, asPicture);

        TextQuads quads;
        quads.Update(c.text, s);
        // The size must match too, since anything placed by it would otherwise shift.
        EXPECT_EQ(quads.size(), Vector2(static_cast<float>(picture.width()), static_cast<float>(picture.height()))) << c.name;
        DrawList asQuads;
        quads.Draw(asQuads, kAt, {1, 0}, {0, 1}, Color::white());
        const Image got = Draw(*backend, asQuads);

        EXPECT_GT(InkedPixels(want), 100) << c.name << ": the picture shows the text";
        const Difference d = Compare(want, got);
        EXPECT_LE(d.largest, 8) << c.name;
        EXPECT_EQ(d.pixels, 0) << c.name << ": pixels off by more than a few levels";
    }
}

TEST(TextQuads, TintMultipliesTheGlyphColours) {
    TextSettings s;
    s.fontSize = 20;
    s.color = Color::white();
    TextQuads quads;
    quads.Update("<color=#ff8000ff>A</color>B", s);
    ASSERT_EQ(quads.quadCount(), 2u);
    DrawList list;
    // The position is fractional on purpose, so the whole-number checks below show that upright
    // quads are snapped. Each glyph has four vertices, so v[0] belongs to A and v[4] to B. For A,
    // green is 128 * 0.5 = 64 and alpha 255 * 0.5 rounds to 128.
    quads.Draw(list, {0.4f, 0.6f}, {1, 0}, {0, 1}, {1.f, 0.5f, 1.f, 0.5f});
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[0].color, (Rgba8{255, 64, 0, 128})) << "the tag's orange, halved in green and alpha";
    EXPECT_EQ(v[4].color, (Rgba8{255, 128, 255, 128})) << "the text's white, tinted";
    EXPECT_EQ(v[0].position.x, std::round(v[0].position.x)) << "upright at one to one: on whole pixels";
    EXPECT_EQ(v[0].position.y, std::round(v[0].position.y));

    // Turned or scaled, the quads follow the axes exactly.
    DrawList turned;
    // The same laid-out quads are drawn again without another Update. The text now runs down the
    // screen at twice the size, so a glyph's top edge keeps its x and grows in y.
    quads.Draw(turned, {100.25f, 50.5f}, {0, 2}, {-2, 0}, Color::white());
    const Vertex& topLeft = turned.vertices()[0];
    const Vertex& topRight = turned.vertices()[1];
    EXPECT_FLOAT_EQ(topRight.position.x, topLeft.position.x);
    EXPECT_GT(topRight.position.y, topLeft.position.y);
}

}  // namespace
}  // namespace engine::render
