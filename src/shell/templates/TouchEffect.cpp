// Stars and glow where the finger lands.
#include "shell/templates/TouchEffect.h"

#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "shell/presentation/ParticleDestroyer.h"
#include "shell/presentation/TouchEffectManager.h"

namespace popshop {

namespace {

// Half the visible height: 2 × 4.8 = 9.6 units over 960 pixels gives the 100, so the glow's size
// of 1.3 is about 130 pixels.
constexpr float kCameraSize = 4.8f;  // 100 pixels a unit in the 540 × 960 window

// Sets up what glow and stars share, a single fading burst; speed, size and shape are left to the
// caller.
engine::ParticleSystem& Burst(engine::GameObject& object, const std::string& sprite, int count, float lifetime) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main.duration = 0.1f;
    system.main.loop = false;
    system.main.startLifetime = lifetime;
    system.emission.rateOverTime = 0.f;
    // With the continuous rate at 0, this burst at time 0 is the sole source of particles: 1 for
    // the glow, 8 for the stars.
    system.emission.bursts.push_back({0.f, count, 1, 0.01f, 1.f});
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.start = engine::Color::white();
    // Only alpha changes over the lifetime, so particles fade out instead of vanishing abruptly.
    system.colorOverLifetime.end = engine::Color(1.f, 1.f, 1.f, 0.f);
    object.AddComponent<engine::ParticleSystemRenderer>().SetSprite(engine::SpriteLibrary::LoadOrPlaceholder(sprite));
    return system;
}

void BuildEffect(engine::GameObject& root) {
    auto& glowObject = engine::GameObject::Create("Glow", &root.transform());
    auto& glow = Burst(glowObject, "Effects/SoftGlow", 1, 0.35f);
    // Without speed, and emitted from a point, the glow stays where the finger landed.
    glow.main.startSpeed = 0.f;
    glow.main.startSize = 1.3f;
    glow.shape.shapeType = engine::ParticleSystemShapeType::Point;
    glowObject.GetComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find("Sprites/Additive")));

    auto& stars = Burst(root, "Effects/TouchStar", 8, 0.5f);
    // Over a life of 0.5 s these speeds carry a star 1 to 1.75 units, about 100 to 175 pixels,
    // before gravity bends its path.
    stars.main.startSpeed = engine::MinMaxCurve::TwoConstants(2.f, 3.5f);
    stars.main.startSize = engine::MinMaxCurve::TwoConstants(0.25f, 0.4f);
    stars.main.startRotation = engine::MinMaxCurve::TwoConstants(0.f, 360.f);
    stars.main.gravityModifier = 0.4f;
    stars.shape.shapeType = engine::ParticleSystemShapeType::Circle;
    stars.shape.radius = 0.05f;
    // Puts the stars in front of the glow, whose order is left at its default.
    root.GetComponent<engine::ParticleSystemRenderer>()->sortingOrder = 1;

    // Done once the glow child is attached, because the effect camera's mask holds this layer
    // alone and would not draw a part left on another.
    TransformExtensions::SetLayer(root.transform(), TouchEffectLayer);
    // The root carries the longer-lived stars, 0.5 s against the glow's 0.35 s, so the glow has
    // already faded when the root's system is finished.
    root.AddComponent<ParticleDestroyer>();
}

}  // namespace

void RegisterTouchEffectTemplate() {
    engine::LayerMask::SetLayerName(TouchEffectLayer, TouchEffectLayerName);
    engine::ObjectTemplates::Register(TouchEffectTemplate, BuildEffect);
}

void BuildTouchEffectManager(engine::GameObject& root) {
    auto& holder = engine::GameObject::Create("TouchEffectManager", &root.transform());
    // The manager gets the template's path, so the template must be registered by the first press.
    holder.AddComponent<TouchEffectManager>().effectPrefab = TouchEffectTemplate;
    auto& cameraObject = engine::GameObject::Create("TouchEffectCamera", &holder.transform());
    cameraObject.transform().SetLocalPosition({0.f, 0.f, -10.f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kCameraSize;
    camera.depth = TouchEffectCameraDepth;
    // Clears depth but keeps the colours already drawn; a full clear would wipe the game's picture
    // behind the effect.
    camera.clearFlags = engine::CameraClearFlags::Depth;
    camera.cullingMask = 1u << TouchEffectLayer;
    camera.drawOverScreenOverlays = true;
}

}  // namespace popshop
