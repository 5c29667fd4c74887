// The software drawing's pieces: the four-at-a-time row blend against the one-pixel formulas,
// the span rasteriser against a plain floating-point drawing of the same turned sprite, seams
// between triangles, and the canvas's kept scaled copies (fresh pixels, mirroring, clipping,
// the memory bound).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/render/ArgbImage.h"
#include "engine/render/PixelRow.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScaledTextureCache.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/SpanRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine::render {
namespace {

constexpr std::uint32_t kBackdrop = 0xFF204060u;

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

int Difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(Channel(a, shift) - Channel(b, shift)));
    return most;
}

TEST(PixelRow, BlendsFourAtATimeExactlyAsOneAtATime) {
    std::mt19937 random(7);
    std::vector<std::uint32_t> src(37), dst(37);
    for (std::size_t i = 0; i < src.size(); ++i) {
        src[i] = random(), dst[i] = random();
        if (i % 5 == 0) src[i] |= 0xFF000000u;  // solid, clear and half-clear runs too
        if (i % 5 == 1) src[i] &= 0x00FFFFFFu;
        if (i < 8) src[i] = i < 4 ? 0xFF112233u : 0x00445566u;
    }
    for (BlendMode mode : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply, BlendMode::Opaque})
        for (std::uint32_t tint : {0xFFFFFFFFu, 0xC8FFFFFFu, 0xB4C86432u}) {
            std::vector<std::uint32_t> rowWise = dst, oneByOne = dst;
            pixel::BlendRow(mode, pixel::TintOf(tint), tint, rowWise.data(), src.data(), static_cast<int>(src.size()));
            for (std::size_t i = 0; i < src.size(); ++i) {
                std::uint32_t tinted = pixel::Modulate(src[i], tint);
                pixel::WithBlendMode(mode, [&]<BlendMode Mode>() { pixel::Put<Mode>(oneByOne[i], tinted); });
            }
            EXPECT_EQ(rowWise, oneByOne) << "mode " << static_cast<int>(mode) << ", tint " << std::hex << tint;
        }
}

// A picture of smooth colour ramps (so sampling differences stay small) with a clear corner.
ArgbImage Ramps(int width, int height) {
    ArgbImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t a = x + y < 3 ? 0 : 255;
            std::uint32_t r = 40 + 12 * x, g = 200 - 10 * y, b = 90 + 4 * (x + y);
            image.row(y)[x] = a << 24 | r << 16 | g << 8 | b;
        }
    return image;
}

// What the sprite should look like, worked in doubles: each pixel centre mapped back into the
// texture through the parallelogram, sampled, tinted and blended over the backdrop.
std::uint32_t Expected(const ArgbImage& texture, Vector2 origin, Vector2 across, Vector2 down, double px, double py,
                       bool bilinear, double tintAlpha, bool& inside) {
    double det = double(across.x) * down.y - double(across.y) * down.x;
    double dx = px - origin.x, dy = py - origin.y;
    double s = (dx * down.y - dy * down.x) / det, t = (double(across.x) * dy - double(across.y) * dx) / det;
    inside = s >= 0 && s < 1 && t >= 0 && t < 1;
    if (!inside) return kBackdrop;
    auto texel = [&](int x, int y, int shift) {
        x = std::clamp(x, 0, texture.width() - 1), y = std::clamp(y, 0, texture.height() - 1);
        return double(Channel(texture.row(y)[x], shift));
    };
    double u = s * texture.width(), v = t * texture.height();
    std::uint32_t result = 0;
    double sample[4];
    for (int c = 0; c < 4; ++c) {
        int shift = c * 8;
        if (!bilinear) {
            sample[c] = texel(int(std::floor(u)), int(std::floor(v)), shift);
            continue;
        }
        double x = u - 0.5, y = v - 0.5, fx = x - std::floor(x), fy = y - std::floor(y);
        int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        sample[c] = (texel(x0, y0, shift) * (1 - fx) + texel(x0 + 1, y0, shift) * fx) * (1 - fy) +
                    (texel(x0, y0 + 1, shift) * (1 - fx) + texel(x0 + 1, y0 + 1, shift) * fx) * fy;
    }
    double alpha = sample[3] / 255 * tintAlpha;
    for (int c = 0; c < 3; ++c) {
        double back = Channel(kBackdrop, c * 8);
        result |= static_cast<std::uint32_t>(std::lround(sample[c] * alpha + back * (1 - alpha))) << (c * 8);
    }
    return result | 0xFF000000u;
}

TEST(SpanRasterizer, ATurnedSpriteMatchesAPlainDrawingOfIt) {
    ArgbImage texture = Ramps(16, 12);
    struct Case { const char* name; float degrees, shear; bool bilinear; };
    for (auto [name, degrees, shear, bilinear] :
         {Case{"turned 30, nearest", 30, 0, false}, Case{"turned 30, bilinear", 30, 0, true},
          Case{"turned 135, bilinear", 135, 0, true}, Case{"sheared, nearest", 10, 0.4f, false},
          Case{"sheared, bilinear", -20, -0.3f, true}}) {
        float a = degrees * 3.14159265f / 180.f;
        Vector2 across{std::cos(a) * 34.f, std::sin(a) * 34.f};
        Vector2 down{-std::sin(a) * 26.f + across.x * shear, std::cos(a) * 26.f + across.y * shear};
        Vector2 origin{32.37f - (across.x + down.x) / 2, 31.81f - (across.y + down.y) / 2};
        std::uint8_t tintAlpha = 200;
        Vertex quad[4] = {{origin, {255, 255, 255, tintAlpha}, {0, 0}},
                          {origin + across, {255, 255, 255, tintAlpha}, {1, 0}},
                          {origin + across + down, {255, 255, 255, tintAlpha}, {1, 1}},
                          {origin + down, {255, 255, 255, tintAlpha}, {0, 1}}};
        ArgbImage target(64, 64, kBackdrop);
        RasterizeQuad(target, {0, 0, 64, 64}, {&texture, bilinear, false}, quad, BlendMode::Alpha);

        int coverageMismatches = 0, worst = 0, covered = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Nearest samples on a texel boundary may go either way: the centre is also
                // tried nudged a hair each way, and the closest answer counts.
                std::uint32_t got = target.row(y)[x];
                int best = 256;
                bool inside = false;
                for (auto [nx, ny] : {std::pair{0.0, 0.0}, {0.002, 0.0}, {-0.002, 0.0}, {0.0, 0.002}, {0.0, -0.002}}) {
                    bool in = false;
                    std::uint32_t want = Expected(texture, origin, across, down, x + 0.5 + nx, y + 0.5 + ny, bilinear,
                                                  tintAlpha / 255.0, in);
                    if (nx == 0 && ny == 0) inside = in;
                    best = std::min(best, Difference(got, want));
                }
                covered += inside;
                if (best > 3 && inside != (got != kBackdrop)) ++coverageMismatches;
                else worst = std::max(worst, best);
            }
        EXPECT_GT(covered, 600) << name;
        EXPECT_LE(coverageMismatches, 2) << name;
        EXPECT_LE(worst, 3) << name;
    }
}

// A picture with a clear margin round its ink, turned: told where the ink is, the rasteriser
// skips the margin yet draws what the whole quad would (within a level: rows then start
// nearer the ink), ignores the hint where clear texels still change the target, and draws
// nothing when there is no ink.
TEST(SpanRasterizer, AQuadIsDrawnOnlyWhereItsInkCanShow) {
    ArgbImage texture(20, 16);
    for (int y = 4; y < 12; ++y)
        for (int x = 5; x < 15; ++x) texture.row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(40 + 9 * x) << 16 | 30u * y;
    const PixelRect ink{5, 4, 10, 8};
    for (bool bilinear : {false, true})
        for (float degrees : {0.f, 25.f, 200.f}) {
            float a = degrees * 3.14159265f / 180.f;
            Vector2 across{std::cos(a) * 40.f, std::sin(a) * 40.f}, down{-std::sin(a) * 32.f, std::cos(a) * 32.f};
            Vector2 origin{32.f - (across.x + down.x) / 2, 32.f - (across.y + down.y) / 2};
            Vertex quad[4] = {{origin, {255, 255, 255, 255}, {0, 0}},
                              {origin + across, {255, 255, 255, 255}, {1, 0}},
                              {origin + across + down, {255, 255, 255, 255}, {1, 1}},
                              {origin + down, {255, 255, 255, 255}, {0, 1}}};
            for (BlendMode mode : {BlendMode::Alpha, BlendMode::Multiply}) {
                ArgbImage whole(64, 64, kBackdrop), hinted(64, 64, kBackdrop);
                RasterizeQuad(whole, {0, 0, 64, 64}, {&texture, bilinear, false}, quad, mode);
                RasterizeQuad(hinted, {0, 0, 64, 64}, {&texture, bilinear, false}, quad, mode, ink);
                int worst = 0, changed = 0;
                for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
                    worst = std::max(worst, Difference(whole.pixels()[i], hinted.pixels()[i]));
                    changed += whole.pixels()[i] != kBackdrop;
                }
                EXPECT_LE(worst, 1) << "bilinear " << bilinear << ", turned " << degrees << ", mode " << static_cast<int>(mode);
                EXPECT_GT(changed, 200);
            }
            ArgbImage target(64, 64, kBackdrop);
            RasterizeQuad(target, {0, 0, 64, 64}, {&texture, bilinear, false}, quad, BlendMode::Alpha, PixelRect{});
            EXPECT_TRUE(std::all_of(target.pixels().begin(), target.pixels().end(), [](std::uint32_t p) { return p == kBackdrop; }));
        }
}

TEST(SpanRasterizer, TrianglesSharingAnEdgeDrawEachPixelOnce) {
    // A fan of eight triangles round a point off the pixel grid, drawn additively at a quarter.
    Vector2 centre{20.3f, 17.6f};
    std::vector<Vertex> vertices{{centre, {255, 255, 255, 64}, {}}};
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159265f / 4.f + 0.2f;
        vertices.push_back({{centre.x + 15.7f * std::cos(a), centre.y + 13.1f * std::sin(a)}, {255, 255, 255, 64}, {}});
    }
    std::vector<int> indices;
    for (int i = 0; i < 8; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % 8});
    ArgbImage target(40, 36, 0xFF000000u);
    RasterizeTriangles(target, {0, 0, 40, 36}, {}, vertices, indices, BlendMode::Additive);
    int once = 0, twice = 0;
    for (std::uint32_t p : target.pixels()) {
        once += Channel(p, 16) == 64;
        twice += Channel(p, 16) > 64;
    }
    EXPECT_EQ(twice, 0);
    // No gaps either: the fan covers its outline's pixel centres, each one once.
    int inside = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 40; ++x) {
            int left = 0, right = 0;  // sides of the outline the centre is on
            for (int i = 0; i < 8; ++i) {
                Vector2 a = vertices[1 + i].position, b = vertices[1 + (i + 1) % 8].position;
                float side = (b.x - a.x) * (y + 0.5f - a.y) - (b.y - a.y) * (x + 0.5f - a.x);
                left += side > 0, right += side < 0;
            }
            inside += left == 8 || right == 8;
        }
    EXPECT_NEAR(once, inside, 3);
}

class Canvas : public ::testing::Test {
protected:
    // An upright quad over `rect` showing the texture's `uv` (corners TL TR BR BL).
    void DrawRect(const Texture2D& texture, Rect rect, Rect uv, std::optional<PixelRect> clip = {}) {
        DrawList list;
        if (clip) list.PushClipRect(*clip);
        list.AddRect(&texture, rect, uv, Color::white());
        if (clip) list.PopClipRect();
        canvas.Draw(list, target);
    }
    std::uint32_t At(int x, int y) const { return target.row(y)[x]; }

    SoftwareCanvas canvas;
    ArgbImage target{32, 32, 0xFF000000u};
};

TEST_F(Canvas, AScaledPictureShowsTheTexturesNewPixels) {
    Texture2D texture(8, 8, Rgba8{255, 0, 0, 255});
    DrawRect(texture, {4, 4, 24, 24}, {0, 0, 1, 1});
    EXPECT_EQ(At(16, 16), 0xFFFF0000u);
    texture.mutablePixels().Fill({0, 0, 255, 255});
    texture.Apply();
    canvas.BeginFrame();
    DrawRect(texture, {4, 4, 24, 24}, {0, 0, 1, 1});
    EXPECT_EQ(At(16, 16), 0xFF0000FFu);
    canvas.BeginFrame();  // the copy of the old pixels is dropped
    EXPECT_EQ(canvas.cache().scaledCount(), 1u);
}

TEST_F(Canvas, MirroredAndClippedPicturesLandWhereTheySay) {
    auto pair = test::RedThenBlue();
    struct Case { const char* name; Rect rect, uv; std::optional<PixelRect> clip; std::uint32_t left, right; };
    for (auto [name, rect, uv, clip, left, right] :
         {Case{"as it is", {0, 0, 32, 8}, {0, 0, 1, 1}, std::nullopt, 0xFFFF0000u, 0xFF0000FFu},
          Case{"texture flipped", {0, 0, 32, 8}, {1, 0, -1, 1}, std::nullopt, 0xFF0000FFu, 0xFFFF0000u},
          Case{"mirrored on screen", {32, 0, -32, 8}, {0, 0, 1, 1}, std::nullopt, 0xFF0000FFu, 0xFFFF0000u},
          Case{"clipped to the right half", {0, 0, 32, 8}, {0, 0, 1, 1}, PixelRect{16, 0, 16, 32}, 0xFF000000u, 0xFF0000FFu}}) {
        target.Fill(0xFF000000u, {0, 0, 32, 32});
        DrawRect(*pair, rect, uv, clip);
        EXPECT_EQ(At(4, 4), left) << name;
        EXPECT_EQ(At(28, 4), right) << name;
        EXPECT_EQ(At(28, 12), 0xFF000000u) << name;  // below the quad
    }
}

TEST(ScaledTextureCache, KeepsWithinItsBudgetButNeverDropsWhatThisFrameDrew) {
    Texture2D texture(16, 16, Rgba8{10, 20, 30, 255});
    constexpr std::size_t kBudget = 40 * 40 * 4;
    ScaledTextureCache cache(kBudget);
    for (int frame = 0; frame < 6; ++frame) {
        cache.BeginFrame();
        const ArgbImage* first = cache.Scaled(texture, {0, 0, 16, 16}, 30 + frame, 30);
        const ArgbImage* second = cache.Scaled(texture, {0, 0, 16, 16}, 20, 20);  // drawn every frame
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->width(), 30 + frame);
        EXPECT_EQ(second->row(10)[10], 0xFF0A141Eu);
        EXPECT_LE(cache.scaledBytes(), kBudget + 31 * 30 * 4) << "frame " << frame;  // one over, this frame's own
    }
    EXPECT_EQ(cache.Scaled(texture, {0, 0, 16, 16}, 100, 100), nullptr);  // larger than the whole budget
}

}  // namespace
}  // namespace engine::render
