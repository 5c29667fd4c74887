// Base of everything a camera draws from the scene (sprites, lines, trails, meshes, particles):
// the sorting layer and order, the materials, and Collect, which adds the renderer's triangles
// to the camera's draw list. Within a camera, renderers draw by sorting layer, then order, then
// distance (farther first), then creation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;

// What a renderer needs to draw for one camera: the list and the world-to-pixel mapping.
struct RenderContext {
    render::DrawList& list;
    const Camera& camera;
    Vector3 cameraPosition;
    Quaternion inverseCameraRotation;
    Vector2 halfExtent;              // world units from the viewport centre to its edges
    render::PixelRect viewport;      // in target pixels, y down

    // World point to target pixels (y down).
    Vector2 ToPixels(Vector3 world) const;
    // Target pixels per world unit.
    float pixelsPerUnit() const { return viewport.height / (2.f * halfExtent.y); }
};

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingOrder = 0;
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    // Position of the layer in SortingLayer's list (looked up again when the name or the list
    // changes).
    int sortingLayerValue() const;

    // The first material, shared with whoever else holds it.
    const MaterialPtr& sharedMaterial() const { return materials_.front(); }
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own copy of the first material, made on first use.
    Material& material();
    // Every material slot, shared; own copies of each through materialAt().
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    Material& materialAt(std::size_t index);

    // Adds this renderer's triangles for one camera. Called only when it is active and enabled.
    virtual void Collect(RenderContext& context) = 0;
    // Distance used to sort equal layer and order: the world z (larger is farther).
    virtual float SortDepth() const;

    std::uint64_t creationIndex() const { return creationIndex_; }
    // Live renderers in creation order (active or not), for the render system.
    static const std::vector<Renderer*>& All();

private:
    std::string sortingLayerName_ = "Default";
    mutable int layerValue_ = 0;
    mutable std::uint64_t layerGeneration_ = 0;  // SortingLayer's generation layerValue_ was read at
    std::vector<MaterialPtr> materials_;
    std::vector<bool> ownCopy_;
    std::uint64_t creationIndex_;
};

// How a material's mode blends what it draws (alpha for the modes that only tint).
render::BlendMode BlendOf(RenderMode mode);

// The mode-specific drawing every renderer shares: a textured quad through a material
// (tint, blend, cross-fade and halo handled here). Corners are target pixels, TL TR BR BL.
void DrawMaterialQuad(render::DrawList& list, const Material& material, const Texture2D* texture,
                      const Vector2 (&corners)[4], Rect uv, Color color);

}  // namespace engine
