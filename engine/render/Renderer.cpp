// Renderer registry, materials per renderer and drawing through a material's render mode.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"
#include "engine/render/HaloCache.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {

const int& TexLerpId() {
    static const int id = Shader::PropertyToID("_TexLerp");
    return id;
}
const int& SubTexId() {
    static const int id = Shader::PropertyToID("_SubTex");
    return id;
}
}  // namespace

render::BlendMode BlendOf(RenderMode mode) {
    switch (mode) {
        case RenderMode::Additive: return render::BlendMode::Additive;
        case RenderMode::Multiply: return render::BlendMode::Multiply;
        default: return render::BlendMode::Alpha;
    }
}

Vector2 RenderContext::ToPixels(Vector3 world) const {
    // Cameras are almost never turned: the rotation is skipped then (it would change nothing).
    const Quaternion& q = inverseCameraRotation;
    const bool turned = q.x != 0.f || q.y != 0.f || q.z != 0.f || q.w != 1.f;
    Vector3 local = turned ? q * (world - cameraPosition) : world - cameraPosition;
    float nx = local.x / halfExtent.x * 0.5f + 0.5f;  // 0..1 across the viewport
    float ny = local.y / halfExtent.y * 0.5f + 0.5f;
    return {viewport.x + nx * viewport.width, viewport.y + (1.f - ny) * viewport.height};
}

Renderer::Renderer()
    : materials_{std::make_shared<Material>()}, ownCopy_{false}, creationIndex_(render::LiveList<Renderer>::Join(this)) {}

Renderer::~Renderer() { render::LiveList<Renderer>::Leave(this); }

const std::vector<Renderer*>& Renderer::All() { return render::LiveList<Renderer>::items(); }

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layerGeneration_ = 0;
}

int Renderer::sortingLayerValue() const {
    if (layerGeneration_ != SortingLayer::generation()) {
        layerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName_);
        layerGeneration_ = SortingLayer::generation();
    }
    return layerValue_;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    materials_.front() = material ? std::move(material) : std::make_shared<Material>();
    ownCopy_.front() = false;
}

Material& Renderer::material() { return materialAt(0); }

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    if (materials.empty()) materials.push_back(std::make_shared<Material>());
    for (auto& m : materials)
        if (!m) m = std::make_shared<Material>();
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

Material& Renderer::materialAt(std::size_t index) {
    MaterialPtr& slot = materials_.at(index);
    if (!ownCopy_[index]) {
        slot = std::make_shared<Material>(*slot);
        slot->SetName(slot->name() + " (Instance)");
        ownCopy_[index] = true;
    }
    return *slot;
}

float Renderer::SortDepth() const { return transform().position().z; }

void DrawMaterialQuad(render::DrawList& list, const Material& material, const Texture2D* texture,
                      const Vector2 (&corners)[4], Rect uv, Color color) {
    Color tint = color * material.color();
    switch (material.mode()) {
        case RenderMode::Tinted:
        case RenderMode::Additive:
        case RenderMode::Multiply:
            list.AddQuad(texture, corners, uv, tint, BlendOf(material.mode()));
            return;
        case RenderMode::CrossFade: {
            // "_SubTex" laid over "_MainTex" at "_TexLerp": main × (1 − t) + sub × t, so a half
            // cross-fade of two opaque pictures is as bright as either (the main picture is not
            // faded as well, which would let what is behind show through). The renderer's own
            // texture stands in for a main texture that was never set.
            float t = Mathf::Clamp01(material.GetFloat(TexLerpId()));
            TexturePtr main = material.mainTexture();
            TexturePtr sub = material.GetTexture(SubTexId());
            const Texture2D* mainTexture = main ? main.get() : texture;
            if (t < 1.f) list.AddQuad(mainTexture, corners, uv, tint);
            if (t > 0.f && sub) list.AddQuad(sub.get(), corners, uv, tint * Color(1, 1, 1, t));
            return;
        }
        case RenderMode::Outline: {
            static const int glowId = Shader::PropertyToID("_GlowColor");
            static const int widthId = Shader::PropertyToID("_OutlineWidth");
            float width = material.GetFloat(widthId);
            if (texture && width > 0.f) {
                render::PixelRect region = render::ToPixelRect(
                    {uv.x * texture->width(), uv.y * texture->height(), uv.width * texture->width(), uv.height * texture->height()});
                render::Halo halo = render::HaloFor(*texture, region, width, material.GetColor(glowId));
                // The halo's picture is the region plus padding on each side, laid along the quad's edges.
                Vector2 across = (corners[1] - corners[0]) / std::max(1, region.width);
                Vector2 down = (corners[3] - corners[0]) / std::max(1, region.height);
                float p = static_cast<float>(halo.padding);
                const Vector2 grown[4] = {corners[0] - across * p - down * p, corners[1] + across * p - down * p,
                                          corners[2] + across * p + down * p, corners[3] - across * p + down * p};
                list.AddQuad(halo.texture.get(), grown, {0, 0, 1, 1}, Color(1, 1, 1, tint.a));
            }
            list.AddQuad(texture, corners, uv, tint);
            return;
        }
    }
}

}  // namespace engine
