// Camera effect: a blurred glow of `color` around the objects on the `outlineLayer` layers,
// `width` × frame height ÷ 1920 pixels wide, with `cutOut` of it taken away over the objects
// themselves. It drives the host camera's outline every frame; its flat-colour, blur and halo
// shaders and a hidden, switched-off mask camera "OutlineRendererTextureCamera" are set up
// when it is made.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace popshop {

class OutlineFilter : public engine::Component {
public:
    static inline const std::string FlatColorShader = "Hidden/TOBRINLib/Outline/FlatColor";
    static inline const std::string BlurShader = "Hidden/TOBRINLib/Outline/Blur";
    static inline const std::string HaloShader = "Hidden/TOBRINLib/Outline/Halo";
    static inline const std::string MaskCameraName = "OutlineRendererTextureCamera";

    engine::Color color = engine::Color::white();
    float width = 1.f;
    float cutOut = 0.f;
    std::uint32_t outlineLayer = 0;  // a layer mask; none: no glow

    // Names the three outline shaders for the renderer (once).
    static void RegisterShaders();
    engine::Camera* MaskCamera() const { return maskCamera_.get(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Camera> camera_, maskCamera_;
    const engine::Shader* flatColor_ = nullptr;
    engine::MaterialPtr blurMaterial_, haloMaterial_;
    int offsets_ = 0, glowTex_ = 0, glowColor_ = 0, cutOut_ = 0;
};

}  // namespace popshop
