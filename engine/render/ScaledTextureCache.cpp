// Texture copies and their scaled forms; the scaling itself is SDL's (the same bilinear and
// nearest stretches its renderer uses).
#include "engine/render/ScaledTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

namespace {

// Keeps ARGB copies of textures and scaled pieces of them for software drawing. Scaled gets the
// texture's copy through CopyOf, clips the source rectangle, then returns a cached piece or makes
// room and stretches a new one. BeginFrame has to run once a frame, because MakeRoom spares
// whatever carries the current frame number. scaledBytes_ must follow each insert into and erase
// from scaled_. Wrap lets SDL work directly on an image's own pixels, so the image must outlive
// the surface.
SDL_Surface* Wrap(ArgbImage& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                              image.width() * 4, SDL_PIXELFORMAT_ARGB8888);
}

void Stretch(ArgbImage& source, PixelRect from, ArgbImage& out, bool bilinear) {
    SDL_Surface* src = Wrap(source);
    SDL_Surface* dst = Wrap(out);
    SDL_Rect rect{from.x, from.y, from.width, from.height};
    // Starts as a failure, so a surface that could not be made is logged in the same way as a
    // failed stretch.
    int result = -1;
    if (src && dst)
        result = bilinear ? SDL_SoftStretchLinear(src, &rect, dst, nullptr) : SDL_SoftStretch(src, &rect, dst, nullptr);
    if (result != 0) Log::Error(std::string("ScaledTextureCache: cannot scale a texture: ") + SDL_GetError());
    // Frees only the surface objects, since the pixels belong to the images; SDL accepts null
    // here.
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// The smallest rectangle holding every texel whose alpha is not 0.
PixelRect InkBounds(const ArgbImage& image) {
    // Starts inside out, so an image with no ink leaves x1 below x0 and returns an empty
    // rectangle. x1 and y1 are exclusive: ink in columns 2 to 4 gives x0 = 2, x1 = 5 and a width
    // of 3.
    int x0 = image.width(), y0 = image.height(), x1 = 0, y1 = 0;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.row(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = y + 1;
    }
    return x1 > x0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

}  // namespace

std::size_t ScaledTextureCache::KeyHash::operator()(const ScaledKey& k) const {
    std::uint64_t h = k.uid * 0x9E3779B97F4A7C15ull ^ k.version;
    // Multiplying after each field makes the order count, so swapping width and height normally
    // changes the hash. A field added to ScaledKey belongs here too, or keys differing only in it
    // will collide.
    for (int v : {k.from.x, k.from.y, k.from.width, k.from.height, k.width, k.height, k.bilinear ? 1 : 0})
        h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void ScaledTextureCache::BeginFrame() {
    ++frame_;
    // Copies go first, because the pass over scaled_ treats a missing copy as a sign that the
    // texture is gone.
    std::erase_if(copies_, [](const auto& entry) { return !Texture2D::IsAlive(entry.first); });
    std::erase_if(scaled_, [&](const auto& entry) {
        auto copy = copies_.find(entry.first.uid);
        bool stale = copy == copies_.end() || copy->second.version != entry.first.version;
        // The bytes must be taken off before the entry is erased, while its pixels can still be
        // measured.
        if (stale) scaledBytes_ -= entry.second.pixels.byteSize();
        return stale;
    });
}

const ArgbImage& ScaledTextureCache::Copy(const Texture2D& texture) { return CopyOf(texture); }

ArgbImage& ScaledTextureCache::CopyOf(const Texture2D& texture) {
    CopyEntry& entry = copies_[texture.uid()];
    if (entry.version != texture.version()) {
        entry.pixels.CopyFrom(texture.pixels());
        entry.version = texture.version();
    }
    return entry.pixels;
}

void ScaledTextureCache::Adopt(const Texture2D& texture, ArgbImage pixels) {
    CopyEntry& entry = copies_[texture.uid()];
    entry.pixels = std::move(pixels);
    // Recording the current version makes the next CopyOf return these pixels without converting,
    // until the texture's version changes.
    entry.version = texture.version();
}

const ArgbImage* ScaledTextureCache::Scaled(const Texture2D& texture, PixelRect from, int width, int height, PixelRect* ink) {
    // Negative sizes clamp to 0 and are refused below as 0 bytes. A 100 x 50 copy needs 20000
    // bytes.
    std::size_t bytes = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4;
    if (bytes == 0 || bytes > budget_) return nullptr;
    ArgbImage& source = CopyOf(texture);
    // Clipping comes before the key is built, so requests that differ only outside the texture
    // share one entry.
    from = Intersect(from, {0, 0, source.width(), source.height()});
    if (from.width <= 0 || from.height <= 0) return nullptr;
    ScaledKey key{texture.uid(), texture.version(), from, width, height, texture.filterMode == FilterMode::Bilinear};
    auto found = scaled_.find(key);
    if (found != scaled_.end()) {
        // Marks the entry as used this frame, which keeps MakeRoom from evicting it while the
        // caller holds the pointer.
        found->second.lastDrawn = frame_;
        if (ink) *ink = found->second.ink;
        return &found->second.pixels;
    }
    MakeRoom(bytes);
    // An unordered_map keeps its elements in place when it grows, so pointers handed out earlier
    // this frame survive this insertion.
    ScaledEntry& entry = scaled_[key];
    entry.lastDrawn = frame_;
    entry.pixels = ArgbImage(width, height);
    Stretch(source, from, entry.pixels, key.bilinear);
    entry.ink = InkBounds(entry.pixels);
    scaledBytes_ += bytes;
    if (ink) *ink = entry.ink;
    return &entry.pixels;
}

void ScaledTextureCache::MakeRoom(std::size_t bytes) {
    if (scaledBytes_ + bytes <= budget_) return;
    // Least recently drawn first; what this frame drew stays (the frame's own working set may
    // go over the budget until the next frame).
    std::vector<std::pair<std::uint64_t, const ScaledKey*>> order;
    // Holds pointers to the keys inside the map; erasing one entry leaves the others valid.
    for (const auto& [key, entry] : scaled_)
        if (entry.lastDrawn < frame_) order.emplace_back(entry.lastDrawn, &key);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [drawn, key] : order) {
        // Stops as soon as the new copy fits: with an 8 MiB budget and 2 MiB wanted, eviction ends
        // once 6 MiB or less is held.
        if (scaledBytes_ + bytes <= budget_) break;
        auto it = scaled_.find(*key);
        scaledBytes_ -= it->second.pixels.byteSize();
        scaled_.erase(it);
    }
}

}  // namespace engine::render
