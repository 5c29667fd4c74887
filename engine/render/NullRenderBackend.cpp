// The recording backend used by unit tests.
#include "engine/render/NullRenderBackend.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/render/Texture2D.h"

namespace engine::render {

// Records a frame instead of drawing it. BeginFrame empties the lists, then Clear and Draw append
// to them and mark whether a target was open at the time. BeginTarget and EndTarget must come in
// pairs, and the open target decides which clear colour is set and read. No triangle is
// rasterised, so a read-back or a finished target is one flat colour.
Rect RecordedDraw::Bounds() const {
    if (vertices.empty()) return {};
    // The limits start inside out, so the first vertex replaces all four. Vertices at x 2 and 5
    // end with x0 2 and x1 5, a width of 3.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void NullRenderBackend::BeginFrame() {
    ++frames_;
    // The vertex lists are kept for the next frame's draws: recording allocates nothing.
    for (RecordedDraw& draw : draws_) spareVertices_.push_back(std::move(draw.vertices));
    draws_.clear();
    clears_.clear();
}

void NullRenderBackend::Clear(Color color, std::optional<PixelRect> area) {
    clears_.push_back({color, area, target_ != nullptr});
    (target_ ? targetClear_ : lastClear_) = color;
}

void NullRenderBackend::Draw(const DrawList& list) {
    for (const DrawCommand& command : list.commands()) {
        RecordedDraw& draw = draws_.emplace_back();
        draw.texturePtr = command.texture;
        if (command.texture) draw.texture = command.texture->name();
        draw.blend = command.blend;
        draw.clip = command.clip;
        draw.intoTarget = target_ != nullptr;
        if (!spareVertices_.empty()) {
            draw.vertices = std::move(spareVertices_.back());
            spareVertices_.pop_back();
        }
        draw.vertices.resize(command.indexCount);
        const int* indices = list.indices().data() + command.firstIndex;
        // Indices are resolved here, so the record no longer depends on the list: 0 1 2 2 3 0
        // becomes six vertices.
        for (std::uint32_t i = 0; i < command.indexCount; ++i) draw.vertices[i] = list.vertices()[indices[i]];
    }
}

void NullRenderBackend::BeginTarget(Texture2D& target) {
    if (target_) throw std::logic_error("NullRenderBackend: render targets do not nest");
    target_ = &target;
    // A target that is never cleared therefore ends up transparent, not in an earlier target's
    // colour.
    targetClear_ = Color::clear();
}

void NullRenderBackend::EndTarget() {
    if (!target_) throw std::logic_error("NullRenderBackend: EndTarget without BeginTarget");
    target_->SetPixels(Image(target_->width(), target_->height(), ToRgba8(targetClear_)));
    target_ = nullptr;
}

Image NullRenderBackend::ReadPixels(std::optional<PixelRect> area) {
    int w = target_ ? target_->width() : width_, h = target_ ? target_->height() : height_;
    // The area is cut to the surface: x 500 and width 100 on a 540 wide frame give 40 columns.
    PixelRect r = area ? Intersect(*area, {0, 0, w, h}) : PixelRect{0, 0, w, h};
    return Image(r.width, r.height, ToRgba8(target_ ? targetClear_ : lastClear_));
}

}  // namespace engine::render
