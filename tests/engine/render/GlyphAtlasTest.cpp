// Glyph atlases: each glyph kept as SDL_ttf draws it, shared by every text of its face and
// size, and glyph pages that fill up followed by new ones while placed glyphs stay put.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextQuads.h"
#include "engine/render/Texture2D.h"

namespace engine::render {
namespace {

TextSettings Settings(int size, FontStyle style = FontStyle::Normal) {
    TextSettings s;
    s.fontSize = size;
    s.fontStyle = style;
    return s;
}

TEST(GlyphAtlas, KeepsEachGlyphAsSdlTtfDrawsIt) {
    FontLibrary& fonts = FontLibrary::Instance();
    for (char32_t c : {U'A', U'g', U'j', U'.', U'ポ', U'漢', U'Ａ'}) {
        // Latin letters come from the regular face. A character that face lacks is looked up in
        // the Japanese one, so the loop covers both.
        GlyphAtlas* atlas = fonts.Atlas(fonts.HasGlyph(FontFace::Regular, c) ? FontFace::Regular : FontFace::Japanese, 30);
        ASSERT_NE(atlas, nullptr);
        const AtlasGlyph& glyph = atlas->Glyph(c);
        ASSERT_NE(glyph.page, nullptr) << static_cast<int>(c);
        const Image& page = glyph.page->pixels();

        // The reference is drawn with the atlas's own font object, so face and size agree. Only
        // alpha is compared, since it holds the glyph's coverage.
        SDL_Surface* drawn = TTF_RenderGlyph32_Blended(atlas->font(), static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
        ASSERT_NE(drawn, nullptr);
        // In this format alpha is the fourth byte of a pixel on every platform, which the + 3
        // below relies on. Rows are stepped by pitch because they may be padded.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        ASSERT_NE(rgba, nullptr);
        int mismatches = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                const int want = static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
                // The atlas stores only the inked rectangle, and the offsets place it within SDL's
                // surface. With an offset of 2, surface column 5 is ink column 3. Pixels outside
                // the rectangle must be blank in the reference.
                const int ix = x - glyph.offsetX, iy = y - glyph.offsetY;
                const bool inInk = ix >= 0 && iy >= 0 && ix < glyph.rect.width && iy < glyph.rect.height;
                const int got = inInk ? page.at(glyph.rect.x + ix, glyph.rect.y + iy).a : 0;
                mismatches += got != want;
            }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(mismatches, 0) << "glyph " << static_cast<int>(c);
        EXPECT_FLOAT_EQ(glyph.uv.x * static_cast<float>(page.width()), static_cast<float>(glyph.rect.x));
    }
}

TEST(GlyphAtlas, TextsOfOneFaceAndSizeShareItsGlyphs) {
    FontLibrary& fonts = FontLibrary::Instance();
    GlyphAtlas* atlas = fonts.Atlas(FontFace::Regular, 37);
    ASSERT_NE(atlas, nullptr);
    TextQuads first, second;
    // The font library is shared by the whole process, so other tests may have filled this atlas
    // already. Only the difference in count can be checked.
    const int before = atlas->glyphCount();
    first.Update("Pop", Settings(37));
    const int glyphs = atlas->glyphCount();
    EXPECT_LE(glyphs - before, 3) << "P, o and p, unless an earlier text drew them";
    const Texture2D* page = atlas->Glyph(U'P').page;
    // Taken after the first text has placed its glyphs, so a later change could only come from the
    // second.
    const std::uint64_t version = page->version();

    second.Update("pop Pop", Settings(37));
    EXPECT_EQ(atlas->glyphCount(), glyphs) << "the second text needs no glyph of its own";
    EXPECT_EQ(page->version(), version) << "nothing new to upload";
    DrawList list;
    first.Draw(list, {0, 0}, {1, 0}, {0, 1}, Color::white());
    second.Draw(list, {0, 50}, {1, 0}, {0, 1}, Color::white());
    ASSERT_EQ(list.commands().size(), 1u) << "both texts in one batch from one page";
    EXPECT_EQ(list.commands()[0].texture, page);
    // Three letters in "Pop" and six in "pop Pop" give nine quads of six indices, 54 in all. The
    // space adds no quad.
    EXPECT_EQ(list.commands()[0].indexCount, 6u * 9u);  // nine glyphs with ink

    // Another size or style is another atlas.
    EXPECT_NE(fonts.Atlas(FontFace::Regular, 38), atlas);
    EXPECT_NE(fonts.Atlas(FontFace::Bold, 37), atlas);
    EXPECT_EQ(fonts.Atlas(FontFace::Regular, 37), atlas);
}

TEST(GlyphAtlas, FacesAndSizesShareThePages) {
    FontLibrary& fonts = FontLibrary::Instance();
    const Texture2D* latin = fonts.Atlas(FontFace::Regular, 19)->Glyph(U'Q').page;
    const Texture2D* japanese = fonts.Atlas(FontFace::Japanese, 19)->Glyph(U'ポ').page;
    const Texture2D* larger = fonts.Atlas(FontFace::Regular, 23)->Glyph(U'Q').page;
    // An atlas belongs to one face and size, but the pages belong to the library, so glyphs of
    // different atlases can lie side by side and be drawn from one texture.
    EXPECT_EQ(latin, japanese);
    EXPECT_EQ(latin, larger);
}

TEST(GlyphAtlas, FullPagesAreFollowedByLargerOnesAndPlacedGlyphsStay) {
    FontLibrary& fonts = FontLibrary::Instance();
    GlyphAtlas* atlas = fonts.Atlas(FontFace::Japanese, 48);
    ASSERT_NE(atlas, nullptr);
    // Copied by value to keep the placement as it was at first. A reference would follow any later
    // move, and the comparison at the end would prove nothing.
    const AtlasGlyph first = atlas->Glyph(U'一');
    ASSERT_NE(first.page, nullptr);
    const GlyphPages& pages = fonts.pages();
    // Earlier tests may have opened pages, so the goal is counted from here.
    const int opened = pages.pageCount();
    // Draws one character after another until two more pages have opened. The limit of 3000 ends
    // the loop if they never do, and the check after it then fails.
    for (char32_t c = U'一'; pages.pageCount() < opened + 2 && c < U'一' + 3000; ++c) atlas->Glyph(c);
    ASSERT_EQ(pages.pageCount(), opened + 2);
    EXPECT_EQ(pages.page(0).width(), GlyphPages::kFirstPage) << "a page never changes size";
    // Every page after the first opens at the largest size; they do not grow step by step.
    for (int i = 1; i < pages.pageCount(); ++i) EXPECT_EQ(pages.page(i).width(), GlyphPages::kLargestPage);
    const AtlasGlyph& again = atlas->Glyph(U'一');
    EXPECT_EQ(again.page, first.page);
    EXPECT_EQ(again.rect, first.rect);
    EXPECT_EQ(again.uv, first.uv);
}

}  // namespace
}  // namespace engine::render
