// The software drawing's copies of textures: each texture's pixels in ARGB8888 (made again when
// its version moves on), and parts of textures kept scaled to the size they are drawn at, so
// a sprite, a panel or a slice of one is scaled once and then copied pixel for pixel each frame.
// Scaled copies are keyed by texture, version, source rectangle, size and filter; they are
// bounded (least recently drawn go first, never one drawn this frame) and die with their
// texture or its version.
//
// A reference returned here is good until the next BeginFrame; do not keep it longer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/ArgbImage.h"

namespace engine {
class Texture2D;
}

namespace engine::render {

class ScaledTextureCache {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 8u << 20;
    explicit ScaledTextureCache(std::size_t scaledBudgetBytes = kDefaultBudgetBytes) : budget_(scaledBudgetBytes) {}

    // Once a frame: drops the copies of textures that are gone, and scaled copies of old versions.
    void BeginFrame();

    const ArgbImage& Copy(const Texture2D& texture);
    // Takes `pixels` as the copy of the texture's current version (a render target just drawn
    // in this form), so it is not converted back from the texture's own pixels.
    void Adopt(const Texture2D& texture, ArgbImage pixels);
    // `from` (texture pixels) scaled to width x height with the texture's filter; none (null)
    // when that copy alone would not fit the budget. `ink`, when given, receives the smallest
    // rectangle of the copy holding every texel that is not fully clear (empty when none is).
    const ArgbImage* Scaled(const Texture2D& texture, PixelRect from, int width, int height, PixelRect* ink = nullptr);

    std::size_t copyCount() const { return copies_.size(); }
    std::size_t scaledCount() const { return scaled_.size(); }
    std::size_t scaledBytes() const { return scaledBytes_; }

private:
    struct CopyEntry {
        std::uint64_t version = 0;
        ArgbImage pixels;
    };
    struct ScaledKey {
        std::uint64_t uid, version;
        PixelRect from;
        int width, height;
        bool bilinear;
        friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledEntry {
        ArgbImage pixels;
        PixelRect ink;
        std::uint64_t lastDrawn = 0;
    };
    ArgbImage& CopyOf(const Texture2D& texture);
    void MakeRoom(std::size_t bytes);

    std::size_t budget_;
    std::size_t scaledBytes_ = 0;
    std::uint64_t frame_ = 1;
    std::unordered_map<std::uint64_t, CopyEntry> copies_;
    std::unordered_map<ScaledKey, ScaledEntry, KeyHash> scaled_;
};

}  // namespace engine::render
