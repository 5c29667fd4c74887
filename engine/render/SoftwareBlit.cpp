// Row-by-row copying with the tint, blend and mirroring chosen at compile time.
#include "engine/render/SoftwareBlit.h"

#include <algorithm>

#include "engine/render/PixelBlend.h"

namespace engine::render {

namespace {

using pixel::Put;
using pixel::Tint;

template <BlendMode Mode, Tint T, bool FlipX>
void CopyRow(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t p = FlipX ? src[-i] : src[i];
        if constexpr (T == Tint::Alpha) p = pixel::ModulateAlpha(p, tint >> 24);
        if constexpr (T == Tint::Full) p = pixel::Modulate(p, tint);
        Put<Mode>(dst[i], p);
    }
}

using RowFn = void (*)(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);

template <BlendMode Mode, Tint T>
RowFn PickFlip(bool flipX) {
    return flipX ? &CopyRow<Mode, T, true> : &CopyRow<Mode, T, false>;
}

template <BlendMode Mode>
RowFn PickTint(Tint tint, bool flipX) {
    switch (tint) {
        case Tint::None: return PickFlip<Mode, Tint::None>(flipX);
        case Tint::Alpha: return PickFlip<Mode, Tint::Alpha>(flipX);
        case Tint::Full:
        case Tint::Shaded: break;
    }
    return PickFlip<Mode, Tint::Full>(flipX);
}

RowFn PickRow(BlendMode mode, Tint tint, bool flipX) {
    switch (mode) {
        case BlendMode::Alpha: return PickTint<BlendMode::Alpha>(tint, flipX);
        case BlendMode::Additive: return PickTint<BlendMode::Additive>(tint, flipX);
        case BlendMode::Multiply: return PickTint<BlendMode::Multiply>(tint, flipX);
        case BlendMode::Opaque: break;
    }
    return PickTint<BlendMode::Opaque>(tint, flipX);
}

void FillRows(ArgbImage& target, PixelRect area, std::uint32_t colour, BlendMode mode) {
    pixel::WithBlendMode(mode, [&]<BlendMode Mode>() {
        for (int y = area.y; y < area.y + area.height; ++y) pixel::PutRun<Mode>(target.row(y) + area.x, area.width, colour);
    });
}

}  // namespace

void DrawBlit(ArgbImage& target, PixelRect clip, const Blit& blit) {
    PixelRect area = Intersect(Intersect(clip, {0, 0, target.width(), target.height()}), blit.to);
    if (area.width <= 0 || area.height <= 0) return;
    if (!blit.source) {
        FillRows(target, area, blit.tint, blit.blend);
        return;
    }
    RowFn copy = PickRow(blit.blend, pixel::TintOf(blit.tint), blit.flipX);
    int dx = area.x - blit.to.x;
    int sx = blit.flipX ? blit.from.x + blit.to.width - 1 - dx : blit.from.x + dx;
    for (int y = area.y; y < area.y + area.height; ++y) {
        int dy = y - blit.to.y;
        int sy = blit.flipY ? blit.from.y + blit.to.height - 1 - dy : blit.from.y + dy;
        copy(target.row(y) + area.x, blit.source->row(sy) + sx, area.width, blit.tint);
    }
}

}  // namespace engine::render
