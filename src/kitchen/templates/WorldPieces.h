// Small builders for the pan area's world objects: sprites from the art catalogue placed in their
// parent, one-shot particle bursts, and clip curves through a few keys.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/scenes/WorldSprite.h"

namespace popshop::world {

// Sorting orders of the pan area, back to front.
inline constexpr int PanOrder = 0, CornOrder = 10, ToppingOrder = 20, SpillOrder = 30, StrikeOrder = 100;


struct BurstLook {
    std::string sprite;             // catalogue path of each particle
    engine::Color color = engine::Color::white();
    int count = 8;                  // thrown out at once (0: none; a looping system sets a rate)
    float minSpeed = 1.f, maxSpeed = 3.f;
    float lifetime = 0.8f;
    float minSize = 0.1f, maxSize = 0.2f;
    float gravity = 0.5f;           // times 9.81 downwards
    float radius = 0.1f;            // of the emitting circle
    int sortingOrder = SpillOrder;
};

// Particles thrown out once, when the object wakes; they fade over their life.
engine::ParticleSystem& Burst(engine::Transform& parent, const std::string& name, const BurstLook& look);

// A curve through (time, value) keys, eased at each key.
engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys);

}  // namespace popshop::world
