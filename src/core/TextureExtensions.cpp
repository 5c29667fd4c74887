// The placeholder check against the engine's own failed-load picture.
#include "core/TextureExtensions.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"

namespace popshop {

namespace {

// A view, not a copy: the picture must outlive the span. The length is in bytes, hence the pixel
// count times the pixel size.
std::span<const std::uint8_t> Bytes(const engine::render::Image& picture) {
    return {picture.bytes(), picture.pixels().size() * sizeof(engine::render::Rgba8)};
}

}  // namespace

bool TextureExtensions::isBogus(const engine::Texture2D* texture) {
    if (!texture) return true;
    const engine::SpritePtr placeholder = engine::SpriteLibrary::Placeholder();
    // Without a placeholder there is nothing to compare with, so an existing texture counts as
    // good.
    if (!placeholder || !placeholder->texture) return false;
    const engine::render::Image& own = texture->pixels();
    const engine::render::Image& failed = placeholder->texture->pixels();
    // Sizes are compared first because 2x8 and 4x4 pictures have equally many bytes.
    return own.width() == failed.width() && own.height() == failed.height() && Equivalent(Bytes(own), Bytes(failed));
}

bool TextureExtensions::Equivalent(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // The length test must come first: this form of std::equal reads as many elements of b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace popshop
