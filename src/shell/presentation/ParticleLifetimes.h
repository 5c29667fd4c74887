// How long a particle system's particles can last, read from its settings: the upper bound of a
// start or trail lifetime (a constant, a curve's greatest key, the greater of two), and the
// whole-system lifetime the destroyer waits for (start lifetime + trail lifetime + duration,
// death sub-emitters added after it, birth sub-emitters raising it).
#pragma once

#include <vector>

#include "engine/render/ParticleCurves.h"
#include "engine/render/ParticleSystem.h"

namespace popshop::particle {

// Two constants give the upper one.
float UpperBound(const engine::MinMaxCurve& value);
// Two constants give the greater of the two.
float GreaterBound(const engine::MinMaxCurve& value);
// Start lifetime + trail lifetime (when trails are on) + duration; no sub-emitters.
float OwnLifetime(const engine::ParticleSystem& system);
// OwnLifetime plus the sub-emitters. A sub-emitter already on the path from the first system
// (a chain that leads back into itself) adds nothing, so a cycle cannot recurse for ever.
float SystemLifetime(const engine::ParticleSystem& system);

// The system on the object itself and every one below it, depth first.
std::vector<engine::ParticleSystem*> SystemsOf(engine::Transform& root);

}  // namespace popshop::particle
