// A particle system: emits simple particles over its duration (a rate per second and timed
// bursts), moves them with their start speed and gravity, and lets each live its start lifetime;
// sub-emitters fire at a particle's birth or death. The object's ParticleSystemRenderer draws
// them. Emission shapes lie in the object's XY plane: a cone opens around the object's up
// (+y), a circle sends particles outwards from points inside its radius, a box from points
// inside its size straight up. Times follow game time (or real time with useUnscaledTime).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleCurves.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Cone, Circle, Box, Point };
enum class ParticleSystemSubEmitterType { Birth, Collision, Death, Trigger, Manual };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0.f;
    int count = 1;
    int cycleCount = 1;        // times it fires; 0: every repeatInterval for ever
    float repeatInterval = 0.01f;
    float probability = 1.f;
};

class ParticleSystem;

struct ParticleSubEmitter {
    Handle<ParticleSystem> system;
    ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Birth;
};

struct Particle {
    Vector3 position;        // in the system's simulation space
    Vector3 velocity;
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
    float startSize = 1.f;
    float rotation = 0.f;    // degrees
    Color startColor = Color::white();
    float random = 0.f;      // the particle's own random pick, 0..1
    std::vector<Vector3> trail;  // recent positions, newest last (trails module)
    std::vector<float> trailAges;
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        MinMaxCurve startDelay{0.f};
        MinMaxCurve startLifetime{5.f};
        MinMaxCurve startSpeed{5.f};
        MinMaxCurve startSize{1.f};
        MinMaxCurve startRotation{0.f};  // degrees
        MinMaxGradient startColor;
        MinMaxCurve gravityModifier{0.f};  // times 9.81 units/s² downwards
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    } main;
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.f};
        std::vector<ParticleBurst> bursts;
    } emission;
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.f;  // cone half-angle, degrees
        float radius = 1.f;
        Vector3 scale = Vector3::one();  // box size
    } shape;
    struct TrailModule {
        bool enabled = false;
        MinMaxCurve lifetime{1.f};  // seconds a trail point lasts
        float widthOverTrail = 1.f; // times the particle's size
    } trails;
    struct SubEmittersModule {
        bool enabled = false;
        std::vector<ParticleSubEmitter> emitters;
        int subEmittersCount() const { return static_cast<int>(emitters.size()); }
        ParticleSystem* GetSubEmitterSystem(int index) const { return emitters.at(static_cast<std::size_t>(index)).system.get(); }
        ParticleSystemSubEmitterType GetSubEmitterType(int index) const { return emitters.at(static_cast<std::size_t>(index)).type; }
        void AddSubEmitter(ParticleSystem& system, ParticleSystemSubEmitterType type) { emitters.push_back({&system, type}); }
    } subEmitters;
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::white(), end = Color(1, 1, 1, 0);
    } colorOverLifetime;
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size{1.f};  // read over the particle's life
    } sizeOverLifetime;

    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;  // used when useAutoRandomSeed is off, at Play

    // Starts (or resumes) emitting; with children, every particle system below starts too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits particles now, at the shape (or at a point in the simulation space).
    void Emit(int count);
    void EmitAt(Vector3 worldPosition, int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Emitting or with particles left (of this system, and with children of those below).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the system by `seconds` now (what each frame does with its frame time).
    void Simulate(float seconds);

    // The world position of a particle's simulated position.
    Vector3 ToWorld(Vector3 simulated) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float Random01();
    void Spawn(Vector3 simulatedPosition, Vector3 direction);
    void EmitFromShape(int count);
    void FireSubEmitters(ParticleSystemSubEmitterType type, Vector3 simulatedPosition);
    std::vector<ParticleSystem*> Family(bool withChildren);

    std::vector<Particle> particles_;
    std::mt19937 random_{12345u};
    bool playing_ = false, paused_ = false, emitting_ = false;
    float time_ = 0.f;
    float delayLeft_ = 0.f;
    float emitDebt_ = 0.f;
    std::vector<int> burstFired_;
};

}  // namespace engine
