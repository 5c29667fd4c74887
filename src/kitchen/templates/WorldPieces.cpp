// World sprites, particle bursts and key curves of the pan area.
#include "kitchen/templates/WorldPieces.h"

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteLibrary.h"

namespace popshop::world {

// Builds a one-shot burst as a new child object with its own particle system and renderer, and
// curves from a short list of keys. Burst returns the live system, so a caller can go on adjusting
// it, for example by giving it a rate.
engine::ParticleSystem& Burst(engine::Transform& parent, const std::string& name, const BurstLook& look) {
    auto& object = engine::GameObject::Create(name, &parent);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main.loop = false;
    system.main.duration = look.lifetime;
    // Particles draw their lives between 60 and 100 percent of look.lifetime: the default 0.8
    // gives 0.48 to 0.8 seconds, within the duration set above.
    system.main.startLifetime = engine::MinMaxCurve::TwoConstants(look.lifetime * 0.6f, look.lifetime);
    system.main.startSpeed = engine::MinMaxCurve::TwoConstants(look.minSpeed, look.maxSpeed);
    system.main.startSize = engine::MinMaxCurve::TwoConstants(look.minSize, look.maxSize);
    system.main.startRotation = engine::MinMaxCurve::TwoConstants(0.f, 360.f);
    system.main.startColor = look.color;
    system.main.gravityModifier = look.gravity;
    // Particles already thrown keep their own path when the parent moves.
    system.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system.emission.rateOverTime = 0.f;
    if (look.count > 0) system.emission.bursts.push_back({0.f, look.count, 1, 0.01f, 1.f});
    system.shape.shapeType = engine::ParticleSystemShapeType::Circle;
    system.shape.radius = look.radius;
    system.colorOverLifetime.enabled = true;
    auto& renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    renderer.SetSprite(engine::SpriteLibrary::LoadOrPlaceholder(look.sprite));
    renderer.SetSharedMaterial(std::make_shared<engine::Material>());
    renderer.sortingOrder = look.sortingOrder;
    return system;
}

engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(time, value);
    return curve;
}

}  // namespace popshop::world
