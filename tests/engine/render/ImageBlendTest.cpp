// Pixel compositing on the CPU in whole numbers: straight-alpha "over" as the exact formula
// gives it (to a level), a still-transparent pixel taking the source as it is, and pictures
// drawn into pictures tinted and cut at the edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/Image.h"

namespace engine::render {
namespace {

// The exact straight-alpha over, in real numbers.
Rgba8 ExactOver(Rgba8 dst, Rgba8 src) {
    const double sa = src.a / 255.0, da = dst.a / 255.0, outA = sa + da * (1 - sa);
    if (outA <= 0) return dst;
    auto mix = [&](int s, int d) { return static_cast<int>(std::lround((s * sa + d * da * (1 - sa)) / outA)); };
    return {static_cast<std::uint8_t>(mix(src.r, dst.r)), static_cast<std::uint8_t>(mix(src.g, dst.g)),
            static_cast<std::uint8_t>(mix(src.b, dst.b)), static_cast<std::uint8_t>(std::lround(outA * 255))};
}

TEST(ImageBlend, WholeNumberOverMatchesTheExactFormula) {
    int worst = 0;
    for (int da : {0, 1, 64, 128, 200, 255})
        for (int sa : {0, 1, 37, 128, 254, 255})
            for (int c : {0, 90, 255}) {
                const Rgba8 dst{static_cast<std::uint8_t>(255 - c), 40, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(da)};
                const Rgba8 src{static_cast<std::uint8_t>(c), 220, 10, static_cast<std::uint8_t>(sa)};
                Rgba8 got = dst;
                BlendOver(got, src);
                const Rgba8 want = sa == 0 ? dst : ExactOver(dst, src);
                for (auto [g, w] : {std::pair{got.r, want.r}, {got.g, want.g}, {got.b, want.b}, {got.a, want.a}})
                    worst = std::max(worst, std::abs(g - w));
            }
    EXPECT_LE(worst, 1) << "levels off the exact result";

    Rgba8 clear{};
    BlendOver(clear, {10, 20, 30, 77});
    EXPECT_EQ(clear, (Rgba8{10, 20, 30, 77})) << "a transparent pixel takes the source";
    EXPECT_EQ(MulByte(255, 255), 255);
    EXPECT_EQ(MulByte(128, 255), 128);
    EXPECT_EQ(MulByte(128, 128), 64);
}

TEST(ImageBlend, BlendAndDrawImageCompositeInPlace) {
    Image image(4, 4, {0, 0, 255, 255});
    image.Blend(1, 1, Color::red(), 0.5f);
    EXPECT_NEAR(image.at(1, 1).r, 128, 1);
    EXPECT_NEAR(image.at(1, 1).b, 127, 1);
    EXPECT_EQ(image.at(1, 1).a, 255);
    image.Blend(9, 9, Color::red());  // outside: nothing happens

    Image stamp(3, 3, {255, 255, 255, 255});
    stamp.at(1, 1) = {0, 0, 0, 0};
    image.DrawImage(stamp, 2, -1, Color(1, 0, 0, 1));  // partly off the top and the right
    EXPECT_EQ(image.at(2, 0), (Rgba8{255, 0, 0, 255})) << "tinted red";
    EXPECT_EQ(image.at(3, 0), (Rgba8{0, 0, 255, 255})) << "the stamp's clear middle leaves it";
    EXPECT_EQ(image.at(3, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.at(2, 2), (Rgba8{0, 0, 255, 255})) << "below the stamp";
}

}  // namespace
}  // namespace engine::render
