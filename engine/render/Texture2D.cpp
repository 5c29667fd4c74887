// Texture pixels, versions and the set of live textures the backends check their copies against.
#include "engine/render/Texture2D.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextUid{1};
std::mutex aliveMutex;
// Never destroyed: textures held by other statics (caches) go during exit too.
std::unordered_set<std::uint64_t>& Alive() {
    static auto* ids = new std::unordered_set<std::uint64_t>;
    return *ids;
}
}  // namespace

Texture2D::Texture2D(int width, int height, render::Rgba8 fill) : Texture2D(render::Image(width, height, fill)) {}

Texture2D::Texture2D(render::Image pixels, std::string name)
    : uid_(nextUid++), name_(std::move(name)), pixels_(std::move(pixels)) {
    std::lock_guard lock(aliveMutex);
    Alive().insert(uid_);
}

Texture2D::~Texture2D() {
    std::lock_guard lock(aliveMutex);
    Alive().erase(uid_);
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

bool Texture2D::IsAlive(std::uint64_t uid) {
    std::lock_guard lock(aliveMutex);
    return Alive().count(uid) > 0;
}

}  // namespace engine
