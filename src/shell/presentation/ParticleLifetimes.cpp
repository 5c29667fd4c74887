// Particle lifetimes from the settings.
#include "shell/presentation/ParticleLifetimes.h"

#include <algorithm>

#include "core/AnimationCurveExtensions.h"
#include "core/TransformExtensions.h"

namespace popshop::particle {

namespace {

using Mode = engine::ParticleSystemCurveMode;

// A single curve is held in curveMax; with two, the greater peak counts, whichever curve has it.
float CurveBound(const engine::MinMaxCurve& value) {
    if (value.mode == Mode::Curve) return AnimationCurveExtensions::GetMax(value.curveMax);
    return std::max(AnimationCurveExtensions::GetMax(value.curveMin), AnimationCurveExtensions::GetMax(value.curveMax));
}

// Walks the sub-emitters depth first. path holds the systems from the first one down to this one,
// which is how a loop is noticed.
float Lifetime(const engine::ParticleSystem& system, std::vector<const engine::ParticleSystem*>& path) {
    path.push_back(&system);
    float lifetime = OwnLifetime(system);
    if (system.subEmitters.enabled)
        for (int i = 0; i < system.subEmitters.subEmittersCount(); ++i) {
            const engine::ParticleSystem* sub = system.subEmitters.GetSubEmitterSystem(i);
            if (!sub || std::find(path.begin(), path.end(), sub) != path.end()) continue;
            // Sub-emitters are folded in by index: an own lifetime of 3, a birth system of 5, then
            // a death system of 2 give max(3, 5) + 2 = 7. Other types add nothing.
            const auto type = system.subEmitters.GetSubEmitterType(i);
            if (type == engine::ParticleSystemSubEmitterType::Death)
                lifetime += Lifetime(*sub, path);
            else if (type == engine::ParticleSystemSubEmitterType::Birth)
                lifetime = std::max(lifetime, Lifetime(*sub, path));
        }
    // Only ancestors may stay on the path, so a system shared by two branches counts in both.
    path.pop_back();
    return lifetime;
}

}  // namespace

float UpperBound(const engine::MinMaxCurve& value) {
    switch (value.mode) {
        case Mode::Constant:
        case Mode::TwoConstants: return value.constantMax;
        case Mode::Curve:
        case Mode::TwoCurves: return CurveBound(value);
    }
    // Reached only by a mode outside the four above.
    return 0.f;
}

// For constantMin 4 and constantMax 2 this gives 4, where UpperBound gives 2.
float GreaterBound(const engine::MinMaxCurve& value) {
    if (value.mode == Mode::TwoConstants) return std::max(value.constantMin, value.constantMax);
    return UpperBound(value);
}

// A start lifetime of 2, trails of 1 and a duration of 5 give 8, or 7 with trails off.
float OwnLifetime(const engine::ParticleSystem& system) {
    float lifetime = UpperBound(system.main.startLifetime);
    if (system.trails.enabled) lifetime += UpperBound(system.trails.lifetime);
    return lifetime + system.main.duration;
}

float SystemLifetime(const engine::ParticleSystem& system) {
    std::vector<const engine::ParticleSystem*> path;
    return Lifetime(system, path);
}

// The root's own system is taken before those below it. The list is empty when there are none, and
// its pointers do not own the systems.
std::vector<engine::ParticleSystem*> SystemsOf(engine::Transform& root) {
    std::vector<engine::ParticleSystem*> systems;
    auto take = [&](engine::ParticleSystem& s) { systems.push_back(&s); };
    TransformExtensions::FindComponent<engine::ParticleSystem>(root, take);
    TransformExtensions::FindAllChildrensComponent<engine::ParticleSystem>(root, take);
    return systems;
}

}  // namespace popshop::particle
