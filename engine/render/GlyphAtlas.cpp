// Glyph atlas: rendering through SDL_ttf and trimming to the ink.
#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine::render {

// Renders the glyphs of one font at one size when they are first asked for, and packs their inked
// part into the shared pages. Each character has a slot remembering whether the font provides it
// and what was rendered, so either question is put to SDL_ttf once. Lookups find the slot, check
// it if need be, and reach Render through Glyph.
GlyphAtlas::GlyphAtlas(TTF_Font* font, int pixelSize, GlyphPages& pages)
    : font_(font), pixelSize_(pixelSize), pages_(pages) {
    if (font_) {
        ascent_ = TTF_FontAscent(font_);
        lineSkip_ = TTF_FontLineSkip(font_);
    }
}

GlyphAtlas::Slot& GlyphAtlas::SlotFor(char32_t c) { return c < ascii_.size() ? ascii_[c] : others_[c]; }

bool GlyphAtlas::Provides(Slot& slot, char32_t c) {
    if (!slot.providedKnown) {
        slot.provided = font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c));
        slot.providedKnown = true;
    }
    return slot.provided;
}

bool GlyphAtlas::Provides(char32_t c) { return Provides(SlotFor(c), c); }

const AtlasGlyph* GlyphAtlas::LookUpProvidedGlyph(char32_t c) {
    Slot& slot = SlotFor(c);
    return Provides(slot, c) ? &Glyph(slot, c) : nullptr;
}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t c) { return Glyph(SlotFor(c), c); }

const AtlasGlyph& GlyphAtlas::Glyph(Slot& slot, char32_t c) {
    if (!slot.rendered) {
        // Set before rendering, so a character that fails is not tried again and keeps the glyph
        // as Render left it.
        slot.rendered = true;
        if (font_) Render(c, slot.glyph);
    }
    return slot.glyph;
}

void GlyphAtlas::Render(char32_t c, AtlasGlyph& glyph) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &glyph.advance) != 0)
        glyph.advance = 0;
    // The ordinary and the full-width space need only their advance, so they take no room on a
    // page.
    if (c == U' ' || c == U'\u3000') return;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // RGBA32 fixes the byte order as r, g, b, a on every platform, which is why coverage is read
    // at offset 3. Rows are stepped by pitch, as they may be padded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    auto coverage = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(rgba->pixels)[static_cast<std::size_t>(y) * rgba->pitch + x * 4 + 3];
    };
    // The bounds start inside out, so x1 is still -1 after the scan if no pixel has ink.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (coverage(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 >= 0) {
        // Both bounds are inclusive: ink from column 3 to 7 is 5 wide.
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        const GlyphPages::Placement cell = pages_.Place(w, h);
        Image& pixels = cell.page->mutablePixels();
        // White pixels with the coverage as alpha leave the colour of the text to the vertices.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.at(cell.rect.x + x, cell.rect.y + y) = {255, 255, 255, coverage(x0 + x, y0 + y)};
        cell.page->Apply();
        glyph.page = cell.page;
        glyph.rect = cell.rect;
        // The page width divides both axes, which relies on pages being square.
        const float side = static_cast<float>(cell.page->width());
        glyph.uv = {static_cast<float>(cell.rect.x) / side, static_cast<float>(cell.rect.y) / side,
                    static_cast<float>(w) / side, static_cast<float>(h) / side};
        // Trimming moved the corner, so the offsets record where the ink began in the untrimmed
        // glyph picture.
        glyph.offsetX = x0;
        glyph.offsetY = y0;
        ++rendered_;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace engine::render
