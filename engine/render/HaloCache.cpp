// CPU blur and the halo cache.
#include "engine/render/HaloCache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine::render {

namespace {

// Turns the alpha of a texture region into a one-colour glow texture and remembers the result.
// HaloFor rounds and clips its inputs into a Key, answers from a static map when it can, and
// otherwise pads the region, blurs it with BlurAlpha and recolours it. BlurAlpha runs BoxBlurLine
// over rows, then columns, twice. The line blur slides one running sum along, so a larger radius
// adds no work per output pixel.
void BoxBlurLine(const std::vector<float>& in, std::vector<float>& out, int radius) {
    int n = static_cast<int>(in.size());
    float sum = 0.f, scale = 1.f / (2 * radius + 1);
    // The clamp only keeps the index legal; the factor zeroes samples outside the line. With
    // radius 1, {0, 1, 0} starts at sum 1 and gives 1/3 in all three places.
    for (int i = -radius; i <= radius; ++i) sum += in[std::clamp(i, 0, n - 1)] * (i >= 0 && i < n);
    for (int i = 0; i < n; ++i) {
        out[i] = sum * scale;
        int add = i + radius + 1, drop = i - radius;
        if (add < n) sum += in[add];
        if (drop >= 0) sum -= in[drop];
    }
}

// Colour is stored as rounded bytes and radius as a whole number, so requests differing by less
// than that share a halo.
struct Key {
    std::uint64_t uid, version;
    int x, y, w, h, radius;
    std::uint32_t color;
    auto tie() const { return std::tie(uid, version, x, y, w, h, radius, color); }
    bool operator<(const Key& o) const { return tie() < o.tie(); }
};

}  // namespace

Image BlurAlpha(const Image& source, int radius) {
    int w = source.width(), h = source.height();
    std::vector<float> alpha(static_cast<std::size_t>(w) * h);
    for (int i = 0; i < w * h; ++i) alpha[i] = source.pixels()[i].a / 255.f;
    std::vector<float> line, blurred;
    for (int pass = 0; pass < 2; ++pass) {
        line.resize(w), blurred.resize(w);
        for (int y = 0; y < h; ++y) {
            // The blur needs a separate input, since it still subtracts in[i - radius] after that
            // output has been written.
            std::copy_n(alpha.begin() + static_cast<std::ptrdiff_t>(y) * w, w, line.begin());
            BoxBlurLine(line, blurred, radius);
            std::copy(blurred.begin(), blurred.end(), alpha.begin() + static_cast<std::ptrdiff_t>(y) * w);
        }
        line.resize(h), blurred.resize(h);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) line[y] = alpha[static_cast<std::size_t>(y) * w + x];
            BoxBlurLine(line, blurred, radius);
            for (int y = 0; y < h; ++y) alpha[static_cast<std::size_t>(y) * w + x] = blurred[y];
        }
    }
    Image out(w, h, {255, 255, 255, 0});
    for (int i = 0; i < w * h; ++i) out.pixels()[i].a = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(alpha[i]) * 255.f));
    return out;
}

Halo HaloFor(const Texture2D& texture, PixelRect region, float radius, Color color) {
    static std::map<Key, Halo> cache;
    int r = std::clamp(static_cast<int>(std::lround(radius)), 1, 64);
    // Clipped before the key is built, so regions with the same visible part share an entry and
    // the copy below stays inside the texture.
    region = Intersect(region, {0, 0, texture.width(), texture.height()});
    Rgba8 c = ToRgba8(color);
    Key key{texture.uid(), texture.version(), region.x, region.y, region.width, region.height, r,
            (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Clearing drops only the cache's references; a Halo already handed out keeps its texture.
    if (cache.size() > 256) cache.clear();  // sprites that keep changing must not pile up halos

    // Each of the two passes spreads alpha by r, so 2 * r holds the whole glow: with r = 4 a 32 x
    // 32 region becomes 48 x 48.
    int pad = 2 * r;
    Image padded(region.width + 2 * pad, region.height + 2 * pad);
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) padded.at(x + pad, y + pad) = texture.pixels().at(region.x + x, region.y + y);
    Image glow = BlurAlpha(padded, r);
    for (Rgba8& p : glow.pixels()) {
        // Doubled so the glow is solid at the sprite's edge and fades over the radius.
        float a = Mathf::Clamp01(p.a / 255.f * 2.f) * color.a;
        p = {c.r, c.g, c.b, static_cast<std::uint8_t>(std::lround(a * 255.f))};
    }
    Halo halo{std::make_shared<Texture2D>(std::move(glow), texture.name() + " (halo)"), pad};
    cache.emplace(key, halo);
    return halo;
}

}  // namespace engine::render
