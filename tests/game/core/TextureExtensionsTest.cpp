#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Texture2DExtensions.h"

namespace popshop {
namespace {

TEST(Texture2DExtensions, SpriteCoversTheWholeTextureFromTheCorner) {
    const auto texture = std::make_shared<engine::Texture2D>(8, 4);
    const engine::SpritePtr sprite = Texture2DExtensions::ToSprite(texture);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 8, 4));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0, 0));
    EXPECT_THROW(Texture2DExtensions::ToSprite(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace popshop
