/*
 * Tests the helpers that turn a texture into a sprite, recognise the placeholder picture and
 * compare byte sequences. The placeholder is taken from the sprite library, then matched against
 * itself, a copy, an altered copy and an unrelated picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Texture2DExtensions.h"
#include "core/TextureExtensions.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/SpriteCacheOrder.h"

namespace popshop {
namespace {

TEST(Texture2DExtensions, SpriteCoversTheWholeTextureFromTheCorner) {
    const auto texture = std::make_shared<engine::Texture2D>(8, 4);
    const engine::SpritePtr sprite = Texture2DExtensions::ToSprite(texture);
    // The sprite shares the caller's texture and does not copy it.
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 8, 4));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0, 0));
    EXPECT_THROW(Texture2DExtensions::ToSprite(nullptr), std::invalid_argument);
}

TEST(TextureExtensions, BogusMeansMissingOrThePlaceholderPicture) {
    // Must run before the Placeholder call below, which touches the sprite cache.
    ReleaseListBeforeSpriteCache();
    const engine::TexturePtr placeholder = engine::SpriteLibrary::Placeholder()->texture;
    const engine::render::Image& failed = placeholder->pixels();
    struct Case { engine::TexturePtr texture; bool bogus; const char* what; };
    // Built from the same pixels, then altered in one corner, so only a comparison of the whole
    // picture can tell it apart.
    auto changed = std::make_shared<engine::Texture2D>(failed);
    changed->SetPixel(0, 0, engine::Color(0.f, 0.f, 1.f, 1.f));
    const Case cases[] = {
        {nullptr, true, "no texture"},
        {placeholder, true, "the placeholder itself"},
        {std::make_shared<engine::Texture2D>(failed), true, "a copy of its picture"},
        {changed, false, "one pixel differs"},
        {std::make_shared<engine::Texture2D>(8, 8, engine::render::Rgba8{255, 255, 255, 255}), false,
         "another small picture"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextureExtensions::isBogus(c.texture), c.bogus) << c.what;
}

TEST(TextureExtensions, Equivalent) {
    // c differs from a in its last byte only, and d is a shorter beginning of a, so both content
    // and length must count.
    const std::uint8_t a[] = {1, 2, 3}, b[] = {1, 2, 3}, c[] = {1, 2, 4}, d[] = {1, 2};
    EXPECT_TRUE(TextureExtensions::Equivalent(a, b));
    EXPECT_FALSE(TextureExtensions::Equivalent(a, c));
    EXPECT_FALSE(TextureExtensions::Equivalent(a, d));
    EXPECT_TRUE(TextureExtensions::Equivalent({}, {}));
}

}  // namespace
}  // namespace popshop
