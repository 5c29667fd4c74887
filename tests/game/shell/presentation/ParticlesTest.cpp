// Particle timers from the systems' settings and the touch effect.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "shell/presentation/ParticleDestroyer.h"
#include "shell/presentation/ParticleDisabler.h"
#include "shell/presentation/ParticleEventReceiver.h"
#include "shell/presentation/ParticleLifetimes.h"
#include "shell/presentation/ParticleSystemSortingOrder.h"
#include "shell/presentation/TouchEffectManager.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

// Gives particle systems known lifetimes and durations, then checks the computed lengths and, by
// stepping time, when the components that use them destroy, switch off or signal. System() builds
// each one with play on awake off, and no test plays one, so the expected times come from the
// settings alone. Timer tests step to just before and just after the expected moment. The
// TouchEffects fixture is separate: it taps on a canvas and checks whether, where and by which
// camera an effect is placed under the manager.
engine::ParticleSystem& System(engine::GameObject& object, float lifetime, float duration) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main.startLifetime = lifetime;
    system.main.duration = duration;
    system.main.playOnAwake = false;
    return system;
}

class ParticleTimers : public ::testing::Test {
protected:
    engine::TestRuntime rt;
};

TEST_F(ParticleTimers, ASystemLastsItsLifetimePlusDurationWithDeathSubEmittersAddedAndBirthOnesRaising) {
    auto& root = engine::GameObject::Create("Effect");
    auto& main = System(root, 1.f, 2.f);
    EXPECT_FLOAT_EQ(particle::SystemLifetime(main), 3.f);
    auto& sub = System(engine::GameObject::Create("Sub", &root.transform()), 1.5f, 0.5f);
    main.subEmitters.enabled = true;
    // A system born at a particle's death starts after its parent, so its length is added: 3 +
    // (1.5 + 0.5) = 5.
    main.subEmitters.AddSubEmitter(sub, engine::ParticleSystemSubEmitterType::Death);
    EXPECT_FLOAT_EQ(particle::SystemLifetime(main), 5.f);
    // A system started at birth runs beside its parent, so only the longer of 3 and 2 counts.
    main.subEmitters.emitters.front().type = engine::ParticleSystemSubEmitterType::Birth;
    EXPECT_FLOAT_EQ(particle::SystemLifetime(main), 3.f);

    main.trails.enabled = true;
    // The second constant is the one used although it is the smaller: 1 + 2 + 0.25 = 3.25, not
    // 3.5.
    main.trails.lifetime = engine::MinMaxCurve::TwoConstants(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(particle::OwnLifetime(main), 3.25f);  // the upper constant
    // The first curve climbs to 4 and the second never rises above -1, so here the bound comes
    // from the first one, unlike the two constants above.
    main.main.startLifetime = engine::MinMaxCurve::TwoCurves(1.f, engine::AnimationCurve::Linear(0, 0, 1, 4),
                                                             engine::AnimationCurve::Linear(0, -1, 1, -2));
    EXPECT_FLOAT_EQ(particle::UpperBound(main.main.startLifetime), 4.f);
    // GreaterBound takes the larger constant wherever it stands, here the first.
    EXPECT_FLOAT_EQ(particle::GreaterBound(engine::MinMaxCurve::TwoConstants(3.f, 2.f)), 3.f);
}

TEST_F(ParticleTimers, ASubEmitterChainThatLeadsBackDoesNotRecurse) {
    auto& a = System(engine::GameObject::Create("A"), 1.f, 1.f);
    auto& b = System(engine::GameObject::Create("B"), 1.f, 1.f);
    a.subEmitters.enabled = b.subEmitters.enabled = true;
    a.subEmitters.AddSubEmitter(b, engine::ParticleSystemSubEmitterType::Death);
    b.subEmitters.AddSubEmitter(a, engine::ParticleSystemSubEmitterType::Death);
    // Besides the loop through b, a also names itself. Each system lasts 2 s and counts once along
    // the chain, so the answer is 2 + 2 = 4; following the links without such a stop would never
    // end.
    a.subEmitters.AddSubEmitter(a, engine::ParticleSystemSubEmitterType::Death);
    EXPECT_FLOAT_EQ(particle::SystemLifetime(a), 4.f);
}

TEST_F(ParticleTimers, TheDestroyerWaitsForTheLongestSystemAndCallsBackFirst) {
    struct Case {
        bool withSystems;
        float seconds;
    };
    // With systems the root lasts 2 s and its child 3 s, so the child decides. With none the wait
    // is 0.
    for (auto [withSystems, seconds] : {Case{true, 3.f}, {false, 0.f}}) {
        engine::GameObject* effect = nullptr;
        std::vector<std::string> order;
        testing::Built([&] {
            effect = &engine::GameObject::Create("Effect");
            if (withSystems) {
                System(*effect, 1.f, 1.f);
                System(engine::GameObject::Create("Child", &effect->transform()), 1.f, 2.f);
            }
            effect->AddComponent<ParticleDestroyer>().SetCallback([&, effect] {
                // Asks a handle from inside the callback, so the recorded text tells whether the
                // object still existed at that moment.
                order.push_back(engine::Handle<engine::GameObject>(effect) ? "callback, object there" : "late");
            });
        });
        engine::Handle<engine::GameObject> handle = effect;
        // Steps to 2.9 s in the first case. The second would come out at -0.1 s, so it is held at
        // 0.
        rt.StepSeconds(seconds - 0.1f > 0.f ? seconds - 0.1f : 0.f, 0.05f);
        // With no wait the object may already be gone, so only the timed case is checked here.
        if (seconds > 0.f) {
            EXPECT_TRUE(handle);
        }
        // Brings the total to 3.1 s, just past the end. The list must hold one entry, so the
        // callback ran once and before the destruction.
        rt.StepSeconds(0.2f, 0.05f);
        EXPECT_FALSE(handle) << seconds;
        EXPECT_EQ(order, (std::vector<std::string>{"callback, object there"}));
    }
}

TEST_F(ParticleTimers, TheDisablerSwitchesOffAfterEachActivationAndTheReceiverIsCancelledByDisabling) {
    ParticleDisabler* disabler = nullptr;
    ParticleEventReceiver* receiver = nullptr;
    testing::Built([&] {
        auto& a = engine::GameObject::Create("Disabled");
        auto& system = System(a, 0.5f, 0.5f);
        system.subEmitters.enabled = true;  // not counted
        // This one would add 18 s if sub-emitters counted, yet the interval below stays at 0.5 +
        // 0.5 = 1 s.
        system.subEmitters.AddSubEmitter(System(engine::GameObject::Create("Sub"), 9.f, 9.f),
                                         engine::ParticleSystemSubEmitterType::Death);
        disabler = &a.AddComponent<ParticleDisabler>();
        auto& b = engine::GameObject::Create("Receiver");
        // constantMin is the first constant, so the start lifetime is 2 s. The 5 s duration is
        // there to show that the receiver leaves it out.
        System(b, engine::MinMaxCurve::TwoConstants(2.f, 1.f).constantMin, 5.f);
        receiver = &b.AddComponent<ParticleEventReceiver>();
    });
    EXPECT_FLOAT_EQ(disabler->Interval(), 1.f);
    // Two rounds show that every activation starts a full new wait: still on at 0.9 s, off by 1.1
    // s.
    for (int round = 0; round < 2; ++round) {
        rt.StepSeconds(0.9f, 0.05f);
        EXPECT_TRUE(disabler->gameObject().activeSelf()) << round;
        rt.StepSeconds(0.2f, 0.05f);
        EXPECT_FALSE(disabler->gameObject().activeSelf()) << round;
        disabler->gameObject().SetActive(true);  // armed again
    }

    EXPECT_FLOAT_EQ(receiver->Interval(), 2.f);  // the start lifetime only
    int ends = 0;
    receiver->OnEnd().AddListener([&] { ++ends; });
    rt.StepSeconds(1.f);
    receiver->gameObject().SetActive(false);
    rt.StepSeconds(2.f);
    EXPECT_EQ(ends, 0);
    // Activation starts a new 2 s wait, so the 2.1 s that follow bring exactly one end.
    receiver->gameObject().SetActive(true);
    rt.StepSeconds(2.1f);
    EXPECT_EQ(ends, 1);
}

TEST_F(ParticleTimers, TheSortingOrderIsGivenToTheRenderer) {
    engine::ParticleSystemRenderer* renderer = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Sorted");
        renderer = &object.AddComponent<engine::ParticleSystemRenderer>();
        // Set inside the build step; the renderer must have the value without any frame being
        // stepped.
        object.AddComponent<ParticleSystemSortingOrder>().sortingOrder = 7;
    });
    EXPECT_EQ(renderer->sortingOrder, 7);
}

class TouchEffects : public uitest::UiTest {
protected:
    void SetUp() override {
        // The template adds nothing to its object, which is enough because the tests look only at
        // the number, name and place of the spawned objects.
        engine::ObjectTemplates::Register("Effects/TestTouch", [](engine::GameObject&) {});
        testing::Built([&] {
            auto& root = engine::GameObject::Create("Root");
            manager = &root.AddComponent<TouchEffectManager>();
            manager->effectPrefab = "Effects/TestTouch";
        });
    }
    // The template registry is shared beyond this fixture, so the entry is taken out again after
    // each test.
    void TearDown() override { engine::ObjectTemplates::Unregister("Effects/TestTouch"); }
    engine::Camera& MakeCamera(const char* name, float depth, bool main) {
        auto& object = engine::GameObject::Create(name);
        if (main) object.SetTag("MainCamera");
        // Cameras other than the main one stand 100 units to the side, so an effect's x tells
        // which camera placed it.
        object.transform().SetPosition({main ? 0.f : 100.f, 0.f, -10.f});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.depth = depth;
        camera.orthographicSize = 6.67f;
        return camera;
    }
    TouchEffectManager* manager = nullptr;
};

TEST_F(TouchEffects, APressSpawnsTheEffectWithTheDeepestCameraButNotOnTheShareButton) {
    MakeCamera("Main Camera", -1.f, true);
    auto& ui = MakeCamera("UICamera", 5.f, false);
    MakeCamera("Backdrop", -20.f, false);
    // The greatest depth value wins, 5 against -1 and -20, and not the camera with the main tag.
    EXPECT_EQ(TouchEffectManager::EffectCamera(), &ui);
    auto& canvas = MakeCanvas("Canvas");
    // Both graphics are made the same way and differ only in name and place, so a press on UI as
    // such does not hold the effect back.
    MakeGraphic("shareButton_Twitter", canvas.transform(), {0.f, 0.f}, {200.f, 200.f});
    MakeGraphic("Panel", canvas.transform(), {400.f, 400.f}, {200.f, 200.f});

    Tap({100.f, 100.f});  // on the share button
    EXPECT_EQ(manager->transform().childCount(), 0);
    Tap({500.f, 500.f});  // on other UI
    ASSERT_EQ(manager->transform().childCount(), 1);
    engine::Transform& effect = manager->transform().GetChild(0);
    // The name is the last part of the template's path with the clone suffix.
    EXPECT_EQ(effect.gameObject().name(), "TestTouch(Clone)");
    const engine::Vector3 want = ui.ScreenToWorldPoint({500.f, 500.f, 0.f});
    EXPECT_NEAR(effect.position().x, want.x, 1e-3f);  // placed with the UI camera (x 100 off)
    // The main camera stands at x 0 and sees only a few units to each side, so it could not have
    // given an x above 50.
    EXPECT_GT(effect.position().x, 50.f);
    // The camera is at z -10, but the effect is put on the z 0 plane.
    EXPECT_FLOAT_EQ(effect.position().z, 0.f);

    Tap({700.f, 1300.f});
    EXPECT_EQ(manager->transform().childCount(), 2);
    // A child the manager did not spawn, to show that clearing the effects does not simply empty
    // the transform.
    engine::GameObject::Create("Other", &manager->transform());
    manager->AllDestroyEffects();
    // The count is read after a frame, which gives the destruction time to take effect.
    runtime.StepFrame();
    EXPECT_EQ(manager->transform().childCount(), 1);  // only the spawned ones go
}

TEST_F(TouchEffects, WithOnlyTheMainCameraBelowTheFloorTheMainOneIsUsedAndASecondManagerGoes) {
    auto& main = MakeCamera("Main Camera", -20.f, true);
    MakeCamera("Deep", -30.f, false);
    EXPECT_EQ(TouchEffectManager::EffectCamera(), &main);
    TouchEffectManager* second = nullptr;
    testing::Built([&] { second = &engine::GameObject::Create("Second").AddComponent<TouchEffectManager>(); });
    // The raw pointer dangles once the second manager is destroyed, so its end is checked through
    // a handle.
    engine::Handle<TouchEffectManager> handle = second;
    runtime.StepFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(&TouchEffectManager::Instance(), manager);
}

}  // namespace
}  // namespace popshop
