// Helpers for render tests: where the ink is in a picture, and its colour; a two-texel texture.
#pragma once

#include <algorithm>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine::render::test {

// The smallest rectangle of pixels whose alpha is above `threshold`; width 0 when there are none.
inline PixelRect InkBounds(const Image& image, int threshold = 64) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y).a > threshold) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Two texels, red then blue, sampled nearest: where each lands shows placement and mirroring.
inline std::unique_ptr<Texture2D> RedThenBlue() {
    auto pair = std::make_unique<Texture2D>(2, 1);
    pair->SetPixel(0, 0, Color::red());
    pair->SetPixel(1, 0, Color::blue());
    pair->filterMode = FilterMode::Point;
    pair->Apply();
    return pair;
}

inline int InkPixels(const Image& image, int threshold = 64) {
    return static_cast<int>(std::count_if(image.pixels().begin(), image.pixels().end(),
                                          [&](Rgba8 p) { return p.a > threshold; }));
}

}  // namespace engine::render::test
