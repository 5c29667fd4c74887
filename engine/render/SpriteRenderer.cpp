// Sprite quads (simple and nine-sliced).
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    Vector2 s = drawMode == SpriteDrawMode::Simple ? sprite_->worldSize() : size;
    return {-sprite_->pivot.x * s.x, -sprite_->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::SetAnimatedSprite(const std::string& spritePath) {
    if (spritePath == animatedSpritePath_ && !animatedSpritePath_.empty()) return;
    animatedSpritePath_ = spritePath;  // first, so a refused path is reported once, not every frame
    sprite_ = SpriteLibrary::LoadOrPlaceholder(spritePath);
}

void SpriteRenderer::Collect(RenderContext& context) {
    if (!sprite_ || !sprite_->texture) return;
    const Transform& t = transform();
    Matrix4x4 world = t.localToWorldMatrix();
    Rect local = localBounds();
    Rect uv = sprite_->uvRect();
    if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    const Material& mat = *sharedMaterial();
    const Texture2D* texture = sprite_->texture.get();

    auto corner = [&](float x, float y) { return context.ToPixels(world.MultiplyPoint({x, y, 0.f})); };
    auto quad = [&](Rect area, Rect part) {
        // `area` in local units, y up; `part` in uv with v down.
        const Vector2 corners[4] = {corner(area.xMin(), area.yMax()), corner(area.xMax(), area.yMax()),
                                    corner(area.xMax(), area.yMin()), corner(area.xMin(), area.yMin())};
        DrawMaterialQuad(context.list, mat, texture, corners, part, color);
    };

    Vector4 b = sprite_->border;
    bool sliced = drawMode != SpriteDrawMode::Simple && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0);
    if (!sliced) {
        quad(local, uv);
        return;
    }
    // Nine-slice: border widths in world units stay fixed, the middle stretches.
    float ppu = sprite_->pixelsPerUnit;
    float xs[4] = {local.xMin(), local.xMin() + b.x / ppu, local.xMax() - b.z / ppu, local.xMax()};
    float ys[4] = {local.yMin(), local.yMin() + b.y / ppu, local.yMax() - b.w / ppu, local.yMax()};
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    Rect px = sprite_->rect;
    float us[4] = {px.xMin() / tw, (px.xMin() + b.x) / tw, (px.xMax() - b.z) / tw, px.xMax() / tw};
    // v runs down the texture: the sprite's top edge is its rect's yMin.
    float vs[4] = {px.yMax() / th, (px.yMax() - b.y) / th, (px.yMin() + b.w) / th, px.yMin() / th};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect area{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (area.width <= 0.f || area.height <= 0.f) continue;
            quad(area, {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]});
        }
}

}  // namespace engine
