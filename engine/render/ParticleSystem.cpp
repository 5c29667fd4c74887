// Particle emission and movement.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine {

namespace {
// Runs a particle system step by step. Update picks the clock and passes its delta to Simulate,
// which emits through EmitFromShape and Spawn, then ages and moves the particles, removes the dead
// and fires their sub-emitters. Play, Stop and Pause steer this through three flags: a system that
// has stopped emitting stays in playing_ until its last particle is gone. Emission picks draw on
// random_, which a fresh Play reseeds, so a fixed seed with the same steps repeats the same
// particles.
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject().AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Start() {
    // Child systems have their own Start and playOnAwake, so only this one is played.
    if (main.playOnAwake && !playing_) Play(false);
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.f, 1.f)(random_); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Resuming keeps the clock, the random state and the burst counts, so the cycle goes on
        // where it stood.
        if (system->paused_) {
            system->paused_ = false;
            continue;
        }
        // A system that has stopped emitting but still has particles does restart here, and keeps
        // those particles.
        if (system->playing_ && system->emitting_) continue;
        system->random_.seed(system->useAutoRandomSeed ? static_cast<std::uint32_t>(Random::Range(0, 0x7fffffff))
                                                       : system->randomSeed);
        system->playing_ = system->emitting_ = true;
        system->time_ = 0.f;
        system->emitDebt_ = 0.f;
        // Drawn after seeding, so a fixed seed also fixes the delay.
        system->delayLeft_ = std::max(0.f, system->main.startDelay.Evaluate(0.f, system->Random01()));
        system->burstFired_.assign(system->emission.bursts.size(), 0);
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        system->emitting_ = false;
        system->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->particles_.clear();
        // Particles still alive keep the system playing; Simulate drops playing_ when the last one
        // dies. Clearing comes first, so StopEmittingAndClear ends it at once.
        if (system->particles_.empty()) system->playing_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren))
        if (system->playing_) system->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* system : const_cast<ParticleSystem*>(this)->Family(withChildren))
        if (system->isEmitting() || !system->particles_.empty()) return true;
    return false;
}

Vector3 ParticleSystem::ToWorld(Vector3 simulated) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World ? simulated : transform().TransformPoint(simulated);
}

void ParticleSystem::Spawn(Vector3 position, Vector3 direction) {
    // At the limit the new particle is dropped, older ones stay, and no birth sub-emitter fires.
    if (particleCount() >= main.maxParticles) return;
    // Start settings are read at the cycle's progress: 2 s into a 5 s duration gives 0.4. A zero
    // duration reads them at 0 and avoids the division.
    float t = main.duration > 0.f ? Mathf::Clamp01(time_ / main.duration) : 0.f;
    Particle p;
    // Kept for the particle's whole life, while the start settings below each take a fresh pick.
    // Reordering these draws changes what a given seed produces.
    p.random = Random01();
    p.position = position;
    p.velocity = direction * main.startSpeed.Evaluate(t, Random01());
    p.startLifetime = p.remainingLifetime = std::max(0.f, main.startLifetime.Evaluate(t, Random01()));
    p.startSize = main.startSize.Evaluate(t, Random01());
    p.rotation = main.startRotation.Evaluate(t, Random01());
    p.startColor = main.startColor.Evaluate(Random01());
    particles_.push_back(std::move(p));
    FireSubEmitters(ParticleSystemSubEmitterType::Birth, position);
}

void ParticleSystem::EmitFromShape(int count) {
    bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Vector3 local, direction{0.f, 1.f, 0.f};
        if (shape.enabled) {
            switch (shape.shapeType) {
                case ParticleSystemShapeType::Cone: {
                    // An angle of 25 gives a tilt from -25 to 25 degrees off the up axis.
                    float a = (Random01() * 2.f - 1.f) * shape.angle * Mathf::Deg2Rad;
                    direction = {-std::sin(a), std::cos(a), 0.f};
                    // The cone's base is a segment across the object, radius each side.
                    local = {(Random01() * 2.f - 1.f) * shape.radius, 0.f, 0.f};
                    break;
                }
                case ParticleSystemShapeType::Circle: {
                    float a = Random01() * 2.f * Mathf::PI;
                    direction = {std::cos(a), std::sin(a), 0.f};
                    // The square root spreads points evenly over the disc; a plain random radius
                    // would crowd them at the centre. A pick of 0.25 lands at half the radius.
                    local = direction * (std::sqrt(Random01()) * shape.radius);
                    break;
                }
                case ParticleSystemShapeType::Box:
                    local = {(Random01() - 0.5f) * shape.scale.x, (Random01() - 0.5f) * shape.scale.y, 0.f};
                    break;
                case ParticleSystemShapeType::Point: break;
            }
        }
        // World particles go through the transform once, at birth, and then ignore the object's
        // movement. Local ones stay in object space and follow it when ToWorld is applied.
        if (world) {
            Spawn(transform().TransformPoint(local), transform().TransformDirection(direction));
        } else {
            Spawn(local, direction);
        }
    }
}

void ParticleSystem::Emit(int count) { EmitFromShape(std::max(count, 0)); }

void ParticleSystem::EmitAt(Vector3 worldPosition, int count) {
    // The point arrives in world space, but particles are stored in the simulation space. The
    // shape is not used: directions cover the full circle.
    Vector3 at = main.simulationSpace == ParticleSystemSimulationSpace::World ? worldPosition
                                                                               : transform().InverseTransformPoint(worldPosition);
    for (int i = 0; i < count; ++i) {
        float a = Random01() * 2.f * Mathf::PI;
        Spawn(at, {std::cos(a), std::sin(a), 0.f});
    }
}

void ParticleSystem::FireSubEmitters(ParticleSystemSubEmitterType type, Vector3 simulatedPosition) {
    if (!subEmitters.enabled) return;
    for (const ParticleSubEmitter& sub : subEmitters.emitters) {
        ParticleSystem* system = sub.system.get();
        // A system listed as its own birth sub-emitter would otherwise spawn without end.
        if (sub.type != type || !system || system == this) continue;
        // A sub-emitter sends out its bursts' worth (one particle without bursts).
        int count = 0;
        // Burst times, cycles and probability play no part: counts 3 and 5 send 8 at once.
        for (const ParticleBurst& burst : system->emission.bursts) count += burst.count;
        // Passed in world space because the two systems may simulate in different spaces.
        system->EmitAt(ToWorld(simulatedPosition), std::max(count, 1));
    }
}

void ParticleSystem::Update() {
    float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(dt);
}

void ParticleSystem::Simulate(float seconds) {
    // Only a pause stops everything. A system that is not playing still moves particles given to
    // it by Emit or by a sub-emitter.
    if (paused_) return;
    float dt = std::max(0.f, seconds * main.simulationSpeed);
    if (dt <= 0.f) return;

    // Emission.
    if (playing_ && emitting_) {
        float step = dt;
        // The delay uses up part of the step: 0.3 s left in a 0.5 s step leaves 0.2 s for
        // emission. Movement below still takes the full dt.
        if (delayLeft_ > 0.f) {
            float used = std::min(delayLeft_, step);
            delayLeft_ -= used;
            step -= used;
        }
        // The step is cut at the end of the cycle so that bursts are counted per cycle. With
        // duration 5, time 4.9 and step 0.3, a looping system runs slices of 0.1 and 0.2.
        while (step > 0.f && emitting_) {
            float untilEnd = main.duration - time_;
            float slice = std::min(step, std::max(untilEnd, 0.f));
            float from = time_, to = time_ + slice;
            if (emission.enabled) {
                float t = main.duration > 0.f ? Mathf::Clamp01(from / main.duration) : 0.f;
                // The fraction is carried over so that low rates are not lost to rounding: rate 10
                // over 0.25 s owes 2.5, emits 2 and leaves 0.5, and the next such slice emits 3.
                emitDebt_ += std::max(0.f, emission.rateOverTime.Evaluate(t, Random01())) * slice;
                int whole = static_cast<int>(emitDebt_);
                emitDebt_ -= static_cast<float>(whole);
                EmitFromShape(whole);
                // Every burst firing due before the slice's end goes off now; one at the very
                // end of the duration still belongs to this cycle.
                bool cycleEnds = to >= main.duration;
                burstFired_.resize(emission.bursts.size(), 0);  // bursts may be edited while playing
                for (std::size_t b = 0; b < emission.bursts.size(); ++b) {
                    const ParticleBurst& burst = emission.bursts[b];
                    // The reference keeps the count between steps, so a firing is not repeated.
                    // With a cycleCount of 0 only the time test below ends the loop.
                    for (int& fired = burstFired_[b]; burst.cycleCount <= 0 || fired < burst.cycleCount; ++fired) {
                        // The minimum interval makes the time advance even when repeatInterval is
                        // 0, so an unlimited burst still reaches the end of the duration.
                        float at = burst.time + static_cast<float>(fired) * std::max(burst.repeatInterval, 1e-3f);
                        if (at > main.duration || !(at < to || (cycleEnds && at <= to))) break;
                        // A failed roll still uses up that firing.
                        if (Random01() <= burst.probability) EmitFromShape(burst.count);
                    }
                }
            }
            time_ = to;
            step -= slice;
            if (time_ >= main.duration) {
                if (main.loop) {
                    time_ = 0.f;
                    std::fill(burstFired_.begin(), burstFired_.end(), 0);
                } else {
                    emitting_ = false;
                }
            }
            // The slice is 0 here, so step would never shrink and a looping system would not leave
            // the loop.
            if (main.duration <= 0.f) break;  // a zero-length cycle emits once per frame at most
        }
    }

    // Movement and ageing.
    bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Vector3 gravityWorld{0.f, -kGravity * main.gravityModifier.Evaluate(0.f, 1.f), 0.f};
    // Local velocities are in object space, so world down is turned into it; a rotated object's
    // particles still fall down the world.
    Vector3 gravity = world ? gravityWorld : transform().InverseTransformDirection(gravityWorld);
    float trailLife = trails.enabled ? std::max(0.f, trails.lifetime.Evaluate(0.f, 1.f)) : 0.f;
    std::vector<Vector3> deaths;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.f) {
            // Only noted here, because a chain of sub-emitters can lead back and add to
            // particles_, which would invalidate this loop.
            deaths.push_back(p.position);
            continue;
        }
        p.velocity += gravity * dt;
        if (trails.enabled) {
            for (float& age : p.trailAges) age += dt;
            // Stored before the move, so the newest trail point is where the particle was one step
            // ago.
            p.trail.push_back(p.position);
            p.trailAges.push_back(0.f);
            // The oldest point is in front. Both lists are trimmed together, since an age belongs
            // to the point at the same index.
            while (!p.trailAges.empty() && p.trailAges.front() > trailLife) {
                p.trail.erase(p.trail.begin());
                p.trailAges.erase(p.trailAges.begin());
            }
        }
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
    for (Vector3 at : deaths) FireSubEmitters(ParticleSystemSubEmitterType::Death, at);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
