// Glyph pages: shelf packing and opening pages.
#include "engine/render/GlyphPages.h"

#include <algorithm>
#include <bit>

namespace engine::render {

void GlyphPages::Open(int side) {
    pages_.push_back(std::make_unique<Texture2D>(Image(side, side), "glyph atlas"));
    shelves_.clear();
}

GlyphPages::Placement GlyphPages::Place(int w, int h) {
    const int cellW = w + kPadding, cellH = h + kPadding;
    for (;;) {
        if (!pages_.empty()) {
            Texture2D* page = pages_.back().get();
            const int side = page->width();
            // The first shelf the picture fits, not one far taller than it.
            for (Shelf& shelf : shelves_)
                if (cellH <= shelf.height && cellH * 4 >= shelf.height * 3 && shelf.x + cellW <= side) {
                    PixelRect rect{shelf.x, shelf.y, w, h};
                    shelf.x += cellW;
                    return {page, rect};
                }
            const int top = shelves_.empty() ? kPadding : shelves_.back().y + shelves_.back().height;
            if (top + cellH <= side && kPadding + cellW <= side) {
                shelves_.push_back({top, cellH, kPadding + cellW});
                return {page, {kPadding, top, w, h}};
            }
        }
        const int next = pages_.empty() ? kFirstPage : kLargestPage;
        // A picture larger than a page gets a page of its own size; a fresh page always holds it.
        Open(std::max(next, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(cellW, cellH) + kPadding)))));
    }
}

}  // namespace engine::render
