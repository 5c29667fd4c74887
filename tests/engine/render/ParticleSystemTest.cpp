// Particle systems: emission, lifetime, movement, sub-emitters and drawing.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SceneRenderSupport.h"

namespace engine {
namespace {

// Each test starts from a system that emits nothing by itself, adds one source of particles
// (bursts, a rate or direct Emit calls), moves time on and then reads the live particles or the
// recorded draw. Time moves either through the runtime's frames, which also render, or through
// Simulate on the system alone. Settings are made before Play unless changing them midway is what
// is being tested.
class Particles : public render::test::RecordedScene {
protected:
    // Silences automatic start, looping, speed and rate, so every particle counted later comes
    // from something the test itself asked for. Lifetime, size and shape keep the component's
    // defaults; a test that depends on them has to set them.
    ParticleSystem& MakeSystem(const std::string& name, Vector3 at = {}) {
        auto& system = Make<ParticleSystem>(name, at);
        system.useAutoRandomSeed = false;
        system.main.playOnAwake = false;
        system.main.loop = false;
        system.main.duration = 1.f;
        system.main.startSpeed = 0.f;
        system.emission.rateOverTime = 0.f;
        return system;
    }
};

TEST_F(Particles, ParticlesLiveTheirStartLifetimeAndTheSystemEndsAfterThem) {
    ParticleSystem& system = MakeSystem("burst");
    system.main.startLifetime = 0.5f;
    system.emission.bursts = {{0.f, 5}};
    system.Play();
    runtime.StepFrame(0.1f);
    EXPECT_EQ(system.particleCount(), 5);
    EXPECT_TRUE(system.IsAlive());
    runtime.StepFrames(3, 0.1f);  // 0.4 s of life so far
    EXPECT_EQ(system.particleCount(), 5);
    runtime.StepFrame(0.11f);     // past 0.5 s
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.IsAlive());  // still emitting until its 1 s duration ends
    // Time is now 0.51 s + 0.5 s = 1.01 s, past the 1 s duration with no particle left, and both
    // conditions are needed for the system to count as ended.
    runtime.StepFrames(5, 0.1f);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_TRUE(system.isStopped());
}

TEST_F(Particles, StartLifetimeModesStayWithinTheirBounds) {
    struct Case { MinMaxCurve lifetime; float low, high; };
    // Expected bounds are the curve values times the multiplier: the linear curve starts at 1, so
    // 2 x 1 = 2, and the two constant curves give 1 x 0.5 and 1 x 1.5.
    const Case cases[] = {
        {MinMaxCurve(2.f), 2.f, 2.f},
        {MinMaxCurve::TwoConstants(1.f, 3.f), 1.f, 3.f},
        {MinMaxCurve::Curve(2.f, AnimationCurve::Linear(0, 1, 1, 0.5f)), 2.f, 2.f},  // read at the system's time 0
        {MinMaxCurve::TwoCurves(1.f, AnimationCurve::Constant(0, 1, 0.5f), AnimationCurve::Constant(0, 1, 1.5f)), 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = MakeSystem("modes");
        system.main.startLifetime = c.lifetime;
        system.Play();
        // Emitted straight after Play with no step between, so the system's time is still 0 when
        // the lifetimes are picked.
        system.Emit(50);
        float low = 1e9f, high = -1e9f;
        for (const Particle& p : system.particles()) low = std::min(low, p.startLifetime), high = std::max(high, p.startLifetime);
        EXPECT_GE(low, c.low - 1e-4f) << static_cast<int>(c.lifetime.mode);
        EXPECT_LE(high, c.high + 1e-4f) << static_cast<int>(c.lifetime.mode);
        // Single-valued cases are skipped, since they have no spread to show. For bounds 1 and 3
        // the picks must span more than 0.6, which catches a mode that returns the same value each
        // time.
        if (c.high > c.low) {
            EXPECT_GT(high - low, (c.high - c.low) * 0.3f) << "picks spread between the bounds";
        }
    }
}

TEST_F(Particles, RateAndRepeatingBurstsEmitOverTheDuration) {
    ParticleSystem& system = MakeSystem("rate");
    // Longer than the 1.5 s the test runs, so no particle dies and the live count equals the total
    // emitted.
    system.main.startLifetime = 10.f;
    system.emission.rateOverTime = 20.f;
    system.emission.bursts = {{0.25f, 3, 2, 0.5f}};  // at 0.25 s and 0.75 s
    system.Play();
    runtime.StepFrames(60, 1.f / 60.f);
    // 20 per second for 1 s, plus two bursts of 3. The tolerance of one allows for rounding when
    // sixty steps of 1/60 s are summed.
    EXPECT_NEAR(system.particleCount(), 20 + 6, 1);
    runtime.StepFrames(30, 1.f / 60.f);
    EXPECT_NEAR(system.particleCount(), 26, 1);  // the duration is over: no more emission
}

TEST_F(Particles, GravityAndSpeedMoveParticles) {
    ParticleSystem& system = MakeSystem("falling", {1, 2, 0});
    system.main.startLifetime = 5.f;
    system.main.startSpeed = 2.f;
    system.main.gravityModifier = 1.f;
    system.main.simulationSpace = ParticleSystemSimulationSpace::World;
    system.shape.shapeType = ParticleSystemShapeType::Cone;
    // With no angle and no radius the cone shrinks to a single line from one point, so the start
    // position and the direction are exact instead of random.
    system.shape.angle = 0.f;
    system.shape.radius = 0.f;
    system.Play();
    system.Emit(1);
    ASSERT_EQ(system.particleCount(), 1);
    EXPECT_EQ(system.particles()[0].position, (Vector3{1, 2, 0}));
    // Steps of 0.01 s add up to one second; the result differs slightly from the exact parabola (y
    // = -0.905), hence the wide 0.1 tolerance below.
    for (int i = 0; i < 100; ++i) system.Simulate(0.01f);
    // Up at 2 units/s against 9.81 units/s² of gravity for one second.
    EXPECT_NEAR(system.particles()[0].position.y, 2.f + 2.f - 9.81f / 2.f, 0.1f);
    EXPECT_NEAR(system.particles()[0].position.x, 1.f, 1e-4f);
}

TEST_F(Particles, DeathAndBirthSubEmittersFireWhereTheParticleIs) {
    ParticleSystem& parent = MakeSystem("parent");
    ParticleSystem& onDeath = MakeSystem("onDeath");
    ParticleSystem& onBirth = MakeSystem("onBirth");
    onDeath.main.startLifetime = onBirth.main.startLifetime = 10.f;
    onDeath.emission.bursts = {{0.f, 4}};
    parent.main.startLifetime = 0.2f;
    parent.subEmitters.enabled = true;
    parent.subEmitters.AddSubEmitter(onDeath, ParticleSystemSubEmitterType::Death);
    parent.subEmitters.AddSubEmitter(onBirth, ParticleSystemSubEmitterType::Birth);
    EXPECT_EQ(parent.subEmitters.subEmittersCount(), 2);
    parent.Play(false);
    parent.Emit(2);
    // This system has no bursts and no rate, yet each birth still gives one particle.
    EXPECT_EQ(onBirth.particleCount(), 2);
    EXPECT_EQ(onDeath.particleCount(), 0);
    // 0.3 s outlasts the parents' 0.2 s, while the sub-emitters' 10 s particles stay alive to be
    // counted: 2 deaths x 4 = 8.
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(onDeath.particleCount(), 8);  // its bursts' worth per death
}

TEST_F(Particles, RendererDrawsEachParticleAtItsSizeAndOrder) {
    ParticleSystem& system = MakeSystem("drawn", {1, 0, 0});
    system.main.startLifetime = 5.f;
    system.main.startSize = 0.5f;
    // Together with zero speed this stacks the particles on one spot, so the bounds of the whole
    // draw equal those of one particle.
    system.shape.radius = 0.f;
    auto* renderer = system.GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr) << "a particle system brings its renderer";
    renderer->SetSprite(Sprite::Create(Solid("spark"), "spark"));
    renderer->sortingOrder = 7;
    system.Play();
    system.Emit(3);
    // Lowered while three are alive, so the second Emit(3) has room for just one more.
    system.main.maxParticles = 4;
    system.Emit(3);
    EXPECT_EQ(system.particleCount(), 4);
    runtime.StepFrame(1e-4f);
    ASSERT_EQ(backend.draws().size(), 1u);
    EXPECT_EQ(backend.draws()[0].texture, "spark");
    // Six vertices, two triangles, for each particle, all batched into one draw.
    EXPECT_EQ(backend.draws()[0].vertices.size(), 4u * 6u);
    EXPECT_NEAR(backend.draws()[0].Bounds().width, 50.f, 0.5f);  // 0.5 units at 100 pixels per unit
    // The system stands at x = 1: 270 + 1 x 100 = 370.
    EXPECT_NEAR(backend.draws()[0].Bounds().center().x, 370.f, 0.5f);
}

}  // namespace
}  // namespace engine
