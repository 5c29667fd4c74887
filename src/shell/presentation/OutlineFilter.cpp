// Outline glow set-up and the host camera's outline settings.
#include "shell/presentation/OutlineFilter.h"

#include "core/ShaderExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Awake registers the shaders, creates the blur and halo materials and the mask camera, and looks
// up the property ids. From then on LateUpdate copies the public fields to the halo material and
// the host camera each frame, so a changed field needs no further call.
void OutlineFilter::RegisterShaders() {
    // The initialiser of a static local runs once, however many filters are created.
    static const bool registered = [] {
        engine::Shader::Register(FlatColorShader, engine::RenderMode::Tinted);
        engine::Shader::Register(BlurShader, engine::RenderMode::Tinted);
        engine::Shader::Register(HaloShader, engine::RenderMode::Outline);
        return true;
    }();
    (void)registered;
}

void OutlineFilter::Awake() {
    // Comes first because the Find calls below look the shaders up by the names registered here.
    RegisterShaders();
    camera_ = GetComponent<engine::Camera>();
    flatColor_ = engine::Shader::Find(FlatColorShader);
    blurMaterial_ = ShaderExtensions::CreateHiddenMaterial(engine::Shader::Find(BlurShader));
    haloMaterial_ = ShaderExtensions::CreateHiddenMaterial(engine::Shader::Find(HaloShader));
    auto& mask = engine::GameObject::Create(MaskCameraName, &transform());
    auto& maskCamera = mask.AddComponent<engine::Camera>();
    maskCamera.SetEnabled(false);  // renders only on request
    maskCamera_ = &maskCamera;
    offsets_ = engine::Shader::PropertyToID("_Offsets");
    glowTex_ = engine::Shader::PropertyToID("_GlowTex");
    glowColor_ = engine::Shader::PropertyToID("_GlowColor");
    cutOut_ = engine::Shader::PropertyToID("_CutOut");
}

void OutlineFilter::LateUpdate() {
    auto* camera = camera_.get();
    if (!camera) return;
    haloMaterial_->SetColor(glowColor_, color);
    haloMaterial_->SetFloat(cutOut_, cutOut);
    camera->outline.layerMask = outlineLayer;
    camera->outline.color = color;
    camera->outline.width = width;
    camera->outline.cutOut = cutOut;
}

void OutlineFilter::OnDisable() {
    // An empty layer mask ends the glow; LateUpdate puts outlineLayer back once the filter is
    // enabled again.
    if (auto* camera = camera_.get()) camera->outline.layerMask = 0;
}

}  // namespace popshop
