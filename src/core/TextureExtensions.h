// TextureExtensions: whether a texture is missing or holds the engine's question-mark picture
// (what a failed image load leaves), and a byte-for-byte comparison.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Texture2D.h"

namespace popshop {

class TextureExtensions {
public:
    TextureExtensions() = delete;

    // True for no texture, and for one whose picture equals the failed-load placeholder's pixel
    // for pixel (the same picture encodes to the same bytes).
    static bool isBogus(const engine::Texture2D* texture);
    static bool isBogus(const engine::TexturePtr& texture) { return isBogus(texture.get()); }

    // Equal lengths and equal bytes at every position; two empty arrays are equal.
    static bool Equivalent(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
};

}  // namespace popshop
