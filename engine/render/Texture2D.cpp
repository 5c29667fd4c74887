// Texture pixels, versions and the list of released textures the backends drain.
#include "engine/render/Texture2D.h"

#include <atomic>
#include <mutex>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextUid{1};
std::mutex releasedMutex;
// Never destroyed: textures held by other statics (caches) are released during exit too.
std::vector<std::uint64_t>& Released() {
    static auto* ids = new std::vector<std::uint64_t>;
    return *ids;
}
}  // namespace

Texture2D::Texture2D(int width, int height, render::Rgba8 fill) : Texture2D(render::Image(width, height, fill)) {}

Texture2D::Texture2D(render::Image pixels, std::string name)
    : uid_(nextUid++), name_(std::move(name)), pixels_(std::move(pixels)) {}

Texture2D::~Texture2D() {
    std::lock_guard lock(releasedMutex);
    Released().push_back(uid_);
}

void Texture2D::SetPixels(render::Image pixels) {
    pixels_ = std::move(pixels);
    Apply();
}

Color Texture2D::GetPixel(int x, int y) const {
    return pixels_.Contains(x, y) ? render::ToColor(pixels_.at(x, y)) : Color::clear();
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (pixels_.Contains(x, y)) pixels_.at(x, y) = render::ToRgba8(c);
}

std::vector<std::uint64_t> Texture2D::TakeReleasedIds() {
    std::lock_guard lock(releasedMutex);
    std::vector<std::uint64_t> ids;
    ids.swap(Released());
    return ids;
}

}  // namespace engine
