// Copying through PixelRow's blend, the rows of a rectangle in one call; mirrored rows are
// read backwards into a small buffer first.
#include "engine/render/SoftwareBlit.h"

#include <algorithm>

#include "engine/render/PixelBlend.h"
#include "engine/render/PixelRow.h"

namespace engine::render {

namespace {

// The blend mode is resolved once, outside the row loop. The area must already lie inside the
// target, because nothing is checked here.
void FillRows(ArgbImage& target, PixelRect area, std::uint32_t colour, BlendMode mode) {
    pixel::WithBlendMode(mode, [&]<BlendMode Mode>() {
        for (int y = area.y; y < area.y + area.height; ++y) pixel::PutRun<Mode>(target.row(y) + area.x, area.width, colour);
    });
}

}  // namespace

// Copies pixel for pixel without scaling: the size comes from blit.to, and the target side alone
// is clipped. The source must therefore hold that many pixels from blit.from on.
void DrawBlit(ArgbImage& target, PixelRect clip, const Blit& blit) {
    PixelRect area = Intersect(Intersect(clip, {0, 0, target.width(), target.height()}), blit.to);
    if (area.width <= 0 || area.height <= 0) return;
    if (!blit.source) {
        FillRows(target, area, blit.tint, blit.blend);
        return;
    }
    pixel::Tint tint = pixel::TintOf(blit.tint);
    int dx = area.x - blit.to.x;
    // Pixels clipped off at the left shift the start. With from.x 0, a width of 8 and 3 pixels
    // cut, reading starts at column 3, or at 8 - 1 - 3 = 4 when mirrored.
    int sx = blit.flipX ? blit.from.x + blit.to.width - 1 - dx : blit.from.x + dx;
    const int firstRow = blit.flipY ? blit.from.y + blit.to.height - 1 - (area.y - blit.to.y) : blit.from.y + area.y - blit.to.y;
    if (!blit.flipX) {
        // A negative stride walks up the source from its last needed row.
        const std::ptrdiff_t srcStride = blit.flipY ? -std::ptrdiff_t{blit.source->width()} : blit.source->width();
        pixel::BlendRows(blit.blend, tint, blit.tint, target.row(area.y) + area.x, target.width(),
                         blit.source->row(firstRow) + sx, srcStride, area.width, area.height);
        return;
    }
    constexpr int kChunk = 256;
    std::uint32_t reversed[kChunk];
    for (int y = area.y; y < area.y + area.height; ++y) {
        int dy = y - blit.to.y;
        int sy = blit.flipY ? blit.from.y + blit.to.height - 1 - dy : blit.from.y + dy;
        const std::uint32_t* src = blit.source->row(sy) + sx;
        std::uint32_t* dst = target.row(y) + area.x;
        for (int done = 0; done < area.width; done += kChunk) {
            int n = std::min(kChunk, area.width - done);
            // Reads leftwards from sx in pieces: a width of 600 goes as 256, 256 and 88.
            for (int i = 0; i < n; ++i) reversed[i] = src[-(done + i)];
            pixel::BlendRow(blit.blend, tint, blit.tint, dst + done, reversed, n);
        }
    }
}

}  // namespace engine::render
