// Glyph atlas: rendering through SDL_ttf, trimming to the ink and shelf packing into pages.
#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>

namespace engine::render {

namespace {
int PageSideFor(int pixelSize) {
    // About a hundred glyphs of pixelSize fit a square of 8 x pixelSize on a side.
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(1, pixelSize) * 8))),
                      GlyphAtlas::kSmallestPage, GlyphAtlas::kLargestPage);
}
}  // namespace

GlyphAtlas::GlyphAtlas(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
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

const AtlasGlyph* GlyphAtlas::FirstProvidedGlyph(char32_t c) {
    Slot& slot = SlotFor(c);
    return Provides(slot, c) ? &Glyph(slot, c) : nullptr;
}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t c) { return Glyph(SlotFor(c), c); }

const AtlasGlyph& GlyphAtlas::Glyph(Slot& slot, char32_t c) {
    if (!slot.rendered) {
        slot.rendered = true;
        if (font_) Render(c, slot.glyph);
    }
    return slot.glyph;
}

void GlyphAtlas::Render(char32_t c, AtlasGlyph& glyph) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &glyph.advance) != 0)
        glyph.advance = 0;
    if (c == U' ' || c == U'\u3000') return;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    auto coverage = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(rgba->pixels)[static_cast<std::size_t>(y) * rgba->pitch + x * 4 + 3];
    };
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (coverage(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 >= 0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        auto [page, cell] = Place(w + kPadding, h + kPadding);
        Image& pixels = pages_[static_cast<std::size_t>(page)]->mutablePixels();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.at(cell.x + x, cell.y + y) = {255, 255, 255, coverage(x0 + x, y0 + y)};
        pages_[static_cast<std::size_t>(page)]->Apply();
        glyph.page = page;
        glyph.rect = {cell.x, cell.y, w, h};
        const float side = static_cast<float>(pages_[static_cast<std::size_t>(page)]->width());
        glyph.uv = {static_cast<float>(cell.x) / side, static_cast<float>(cell.y) / side, static_cast<float>(w) / side,
                    static_cast<float>(h) / side};
        glyph.offsetX = x0;
        glyph.offsetY = y0;
        ++rendered_;
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

void GlyphAtlas::OpenPage(int side) {
    pages_.push_back(std::make_unique<Texture2D>(Image(side, side), "glyph atlas"));
    shelves_.clear();
}

std::pair<int, PixelRect> GlyphAtlas::Place(int w, int h) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!pages_.empty()) {
            const int side = pages_.back()->width();
            const int page = pageCount() - 1;
            // The lowest shelf the glyph fits, not one far taller than it.
            for (Shelf& shelf : shelves_)
                if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= side) {
                    PixelRect cell{shelf.x, shelf.y, w, h};
                    shelf.x += w;
                    return {page, cell};
                }
            const int top = shelves_.empty() ? kPadding : shelves_.back().y + shelves_.back().height;
            if (top + h <= side && kPadding + w <= side) {
                shelves_.push_back({top, h, kPadding + w});
                return {page, {kPadding, top, w, h}};
            }
        }
        const int next = pages_.empty() ? PageSideFor(pixelSize_) : std::min(pages_.back()->width() * 2, kLargestPage);
        // A glyph larger than a page gets a page of its own size.
        OpenPage(std::max(next, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(w, h) + kPadding)))));
    }
    return {pageCount() - 1, {kPadding, kPadding, w, h}};  // unreachable: a new page always holds it
}

}  // namespace engine::render
