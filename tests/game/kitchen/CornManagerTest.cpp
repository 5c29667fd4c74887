// Kernels and their grading: the grade by burnt count, the grade published once per play (and
// again for the same grade next play), the heat's grow speeds, burning and popping, the extra
// kernels, toppings, flying out and screen strikes, and a deal refused for a bad kernel count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "kitchen/CornPopParameters.h"
#include "tests/game/kitchen/PanAreaFixture.h"

namespace popshop {
namespace {

using engine::HapticEffect;

class Kernels : public testing::PanAreaFixture {
protected:
    void SetUp() override {
        PanAreaFixture::SetUp();
        corns().Result().Subscribe([this](CornResult r) { results.push_back(r); }).AddTo(corns());
        results.clear();  // the current value at subscription
    }
    int Count(CornCondition condition) {
        int n = 0;
        for (Corn* corn : corns().Corns()) n += corn->Condition().Value() == condition;
        return n;
    }
    std::vector<CornResult> results;
};

TEST_F(Kernels, TheGradeFollowsTheBurntCount) {
    struct Case { int burnt; CornResult want; };
    for (auto [burnt, want] : {Case{0, CornResult::Perfect}, {1, CornResult::Good}, {9, CornResult::Good},
                               {10, CornResult::Failure}, {20, CornResult::Failure}}) {
        results.clear();
        corns().RespawnCorn();
        CookOneFrame(burnt);
        EXPECT_EQ(Count(CornCondition::Burnt), burnt);
        EXPECT_EQ(results, std::vector<CornResult>{want}) << burnt << " burnt";
        EXPECT_TRUE(corns().isCompleted());
        EXPECT_FLOAT_EQ(corns().Progress().Value(), 1.f);
    }
}

TEST_F(Kernels, EachPlayIsGradedOnceAndTheSameGradeNotifiesAgain) {
    for (int play = 1; play <= 2; ++play) {
        corns().RespawnCorn();
        EXPECT_FALSE(corns().isCompleted());
        CookOneFrame(0);
        rt.StepFrames(30);  // kernels go on living; nothing grades again
    }
    EXPECT_EQ(results, (std::vector<CornResult>{CornResult::Perfect, CornResult::Perfect}));
    // The grade stops every kernel.
    for (Corn* corn : corns().Corns()) EXPECT_EQ(corn->cornGrowSpeed(), 0.f);
}

TEST_F(Kernels, TheHeatSetsTheGrowSpeedOfRawAndPoppedKernels) {
    corns().RespawnCorn();
    // One kernel pops; the others stay raw.
    Corn* popped = corns().Corns().front();
    popped->ChangeGrowSpeed(PopInOneFrame(*popped));
    rt.StepFrame(kFrame);
    ASSERT_EQ(popped->Condition().Value(), CornCondition::Simple);
    EXPECT_EQ(popped->cornGrowSpeed(), 0.f);  // popped out of the heat: it rests

    struct Case { ThermalCondition heat; float raw; float poppedSpeed; bool hot; };
    for (auto c : {Case{ThermalCondition::Cold, 0.1f, 0.f, false}, {ThermalCondition::Yellow, 1.f, 0.f, false},
                   {ThermalCondition::Hot, 2.f, 2.f, true}, {ThermalCondition::Yellow, 1.f, 0.f, false}}) {
        corns().ChangeGrowSpeed(c.heat);
        EXPECT_EQ(corns().isHot(), c.hot) << ToString(c.heat);
        EXPECT_FLOAT_EQ(corns().CornGrowSpeed().Value(), c.raw) << ToString(c.heat);
        EXPECT_FLOAT_EQ(corns().Corns()[1]->cornGrowSpeed(), c.raw) << ToString(c.heat);
        EXPECT_FLOAT_EQ(popped->cornGrowSpeed(), c.poppedSpeed) << ToString(c.heat);
    }
    EXPECT_THROW(corns().ChangeGrowSpeed(static_cast<ThermalCondition>(3)), std::out_of_range);
}

TEST_F(Kernels, AKernelThatPopsInTheHeatBurnsAtOnceWithoutPopping) {
    corns().RespawnCorn();
    Corn* corn = corns().Corns().front();
    std::vector<CornCondition> seen;
    corn->Condition().Subscribe([&](CornCondition c) { seen.push_back(c); }).AddTo(*corn);
    const engine::Vector2 before = corn->rigidbody->velocity();
    host->calls.clear();
    corn->ChangeHotStatus(true);
    corn->ChangeGrowSpeed(PopInOneFrame(*corn));
    rt.StepFrame(kFrame);
    EXPECT_EQ(seen, (std::vector<CornCondition>{CornCondition::Seed, CornCondition::Burnt}));
    EXPECT_EQ(Vibrations(HapticEffect::Click), 0);  // no pop
    EXPECT_EQ(corn->cornSkin->spriteRenderer->sprite(), corn->cornSkin->cornBurntSprite);
    EXPECT_EQ(corn->animator->GetCurrentAnimatorStateInfo(0).IsName("CornBurn"), true);
    EXPECT_EQ(corn->transform().childCount(), 2);  // the picture and the burning smoke
    rt.StepSeconds(Corn::BurntEffectSeconds + 0.1f);
    EXPECT_EQ(corn->transform().childCount(), 1);
    (void)before;
}

TEST_F(Kernels, PoppedKernelsBurnOnlyInTheHeatAfterTheirAllowance) {
    corns().RespawnCorn();
    host->calls.clear();
    CookOneFrame(0);
    EXPECT_EQ(Vibrations(HapticEffect::Click), 20);  // one short vibration a pop
    corns().RespawnCorn();
    corns().ChangeGrowSpeed(ThermalCondition::Yellow);
    rt.StepSeconds(16.f);  // every pop time is within 14.05 grow units
    ASSERT_EQ(Count(CornCondition::Simple), 20);
    // Wait: the grade came already; a fresh deal where popped kernels then sit in the heat.
    corns().RespawnCorn();
    corns().ChangeGrowSpeed(ThermalCondition::Yellow);
    Corn* first = nullptr;
    for (Corn* corn : corns().Corns())
        if (corn->cornPopTime() == CornPopParameters::CornPopTimeArray[0]) first = corn;
    ASSERT_TRUE(first);
    rt.StepSeconds(1.05f);  // pop time 1.0 reached, allowance 6.0
    ASSERT_EQ(first->Condition().Value(), CornCondition::Simple);
    corns().ChangeGrowSpeed(ThermalCondition::Cold);
    rt.StepSeconds(60.f);
    EXPECT_EQ(first->Condition().Value(), CornCondition::Simple);  // cold never burns it
    corns().ChangeGrowSpeed(ThermalCondition::Hot);
    rt.StepSeconds(2.9f);  // 6.0 units at 2 a second: 3 s
    EXPECT_EQ(first->Condition().Value(), CornCondition::Simple);
    rt.StepSeconds(0.2f);
    EXPECT_EQ(first->Condition().Value(), CornCondition::Burnt);
}

TEST_F(Kernels, ExtraKernelsComeInBatchesAndNeverCount) {
    std::vector<float> progress;
    corns().Progress().Subscribe([&](float p) { progress.push_back(p); }).AddTo(corns());
    corns().RespawnCorn();
    // Twelve kernels pop (0.6 of 20): the extras start, five a frame for eight frames.
    auto kernels = corns().Corns();
    for (int i = 0; i < 12; ++i) kernels[static_cast<std::size_t>(i)]->ChangeGrowSpeed(PopInOneFrame(*kernels[static_cast<std::size_t>(i)]));
    rt.StepFrame(kFrame);
    EXPECT_EQ(corns().extraCornCount(), 5);
    std::vector<int> counts;
    for (int frame = 0; frame < 9; ++frame) {
        rt.StepFrame(kFrame);
        counts.push_back(corns().extraCornCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{10, 15, 20, 25, 30, 35, 40, 40, 40}));
    EXPECT_EQ(area.cornManager->cornSpawnTarget->childCount(), 60);
    EXPECT_FLOAT_EQ(corns().Progress().Value(), 0.6f);
    for (float p : progress) EXPECT_FLOAT_EQ(std::round(p * 20.f), p * 20.f) << p;
    // The extras popped with the pan cool and rest; they never reach the grade.
    EXPECT_TRUE(results.empty());
    corns().RespawnCorn();  // the next deal takes them away
    EXPECT_EQ(area.cornManager->cornSpawnTarget->childCount(), 20);
}

TEST_F(Kernels, PoppedKernelsTakeTheToppingOnceAThirdHasPopped) {
    auto topping = engine::SpriteLibrary::Load("Kitchen/Corn/Topping_caramel");
    ASSERT_TRUE(topping);
    corns().SetTopping(topping);
    corns().RespawnCorn();
    auto kernels = corns().Corns();
    std::sort(kernels.begin(), kernels.end(), [](Corn* a, Corn* b) { return a->cornPopTime() < b->cornPopTime(); });
    // Before a third: one kernel burns, five pop plain.
    kernels[0]->ChangeHotStatus(true);
    for (int i = 0; i < 6; ++i) kernels[static_cast<std::size_t>(i)]->ChangeGrowSpeed(PopInOneFrame(*kernels[static_cast<std::size_t>(i)]));
    rt.StepFrame(kFrame);
    Corn* plain = kernels[5];
    ASSERT_EQ(plain->Condition().Value(), CornCondition::Simple);
    EXPECT_EQ(plain->cornSkin->spriteRenderer->sprite(), plain->cornSkin->cornSimpleSprite);
    // The sixth non-raw kernel makes 0.3: popped ones switch after a sixth of their pop time.
    kernels[6]->ChangeGrowSpeed(PopInOneFrame(*kernels[6]));
    rt.StepFrame(kFrame);
    ASSERT_FLOAT_EQ(corns().Progress().Value(), 0.35f);
    EXPECT_FALSE(kernels[0]->topping());
    EXPECT_TRUE(plain->topping());
    const float delay = plain->cornPopTime() / 6.f;
    rt.StepSeconds(delay - 0.05f);
    EXPECT_EQ(plain->cornSkin->spriteRenderer->sprite(), plain->cornSkin->cornSimpleSprite);
    rt.StepSeconds(0.1f);
    EXPECT_EQ(plain->cornSkin->spriteRenderer->sprite(), topping);
    EXPECT_EQ(kernels[0]->cornSkin->spriteRenderer->sprite(), kernels[0]->cornSkin->cornBurntSprite);
    // A raw kernel pops straight into the topping.
    kernels[10]->ChangeGrowSpeed(PopInOneFrame(*kernels[10]));
    rt.StepFrame(kFrame);
    EXPECT_EQ(kernels[10]->cornSkin->spriteRenderer->sprite(), topping);
}

TEST_F(Kernels, AKernelThatBurnsLosesItsPendingTopping) {
    corns().SetTopping(engine::SpriteLibrary::Load("Kitchen/Corn/Topping_butter"));
    corns().RespawnCorn();
    auto kernels = corns().Corns();
    for (int i = 0; i < 6; ++i) kernels[static_cast<std::size_t>(i)]->ChangeGrowSpeed(PopInOneFrame(*kernels[static_cast<std::size_t>(i)]));
    rt.StepFrame(kFrame);
    ASSERT_TRUE(kernels[0]->topping());  // 0.3: the switch is pending
    kernels[0]->ChangeHotStatus(true);
    kernels[0]->ChangeGrowSpeed(1000.f);
    rt.StepFrame(kFrame);
    ASSERT_EQ(kernels[0]->Condition().Value(), CornCondition::Burnt);
    rt.StepSeconds(4.f);
    EXPECT_EQ(kernels[0]->cornSkin->spriteRenderer->sprite(), kernels[0]->cornSkin->cornBurntSprite);
}

TEST_F(Kernels, FlownOutKernelsStayInPlayAndOnlyPoppedOnesStrikeTheScreen) {
    corns().screenKoProbability = 1.f;
    corns().cornAddCount = 0;  // nothing in the way of the kick below
    struct Case { int maxStrikes; bool popFirst; int wantStrikes; };
    for (auto c : {Case{2, true, 2}, {0, true, 0}, {30, true, 20}, {5, false, 0}}) {
        corns().maxScreenKoCount = c.maxStrikes;
        corns().cornSpillSpeed = 50.f;  // only the kick below is fast enough
        corns().RespawnCorn();
        rt.StepFrame(kFrame);
        if (c.popFirst) CookOneFrame(0);
        host->calls.clear();
        const int before = CountObjects("PopcornStrike(Clone)");
        // Every kernel flies out at once, so the strikes come in one batch.
        for (Corn* corn : corns().Corns()) {
            corn->spillProbability = 1.f;
            corn->rigidbody->SetVelocity({0.f, 60.f});
        }
        rt.StepFrames(8);
        int spilled = 0;
        for (Corn* corn : corns().Corns()) spilled += corn->Spilled().Value();
        EXPECT_EQ(spilled, 20) << c.maxStrikes;
        EXPECT_EQ(CountObjects("PopcornStrike(Clone)") - before, c.wantStrikes) << c.maxStrikes << " " << c.popFirst;
        EXPECT_EQ(Vibrations(HapticEffect::DoubleClick), c.wantStrikes);
        EXPECT_EQ(CountObjects(c.popFirst ? "CornSpillPopped(Clone)" : "CornSpillSeed(Clone)"), 20);
        rt.StepSeconds(5.1f);  // strikes and spill effects go away
        EXPECT_EQ(CountObjects("PopcornStrike(Clone)"), 0);
        EXPECT_EQ(CountObjects(c.popFirst ? "CornSpillPopped(Clone)" : "CornSpillSeed(Clone)"), 0);
    }
    // Spilled raw kernels still count: they pop and grade as usual.
    results.clear();
    CookOneFrame(0);
    EXPECT_EQ(results, std::vector<CornResult>{CornResult::Perfect});
}

TEST_F(Kernels, ABurntKernelFliesOutInBurntColours) {
    corns().RespawnCorn();
    Corn* corn = corns().Corns().front();
    corn->ChangeHotStatus(true);
    corn->ChangeGrowSpeed(1000.f);
    rt.StepFrame(kFrame);
    corn->spillProbability = 1.f;
    corn->rigidbody->SetVelocity({0.f, 60.f});
    rt.StepFrame(kFrame);
    ASSERT_TRUE(corn->Spilled().Value());
    engine::GameObject* effect = nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->name() == "CornSpillPopped(Clone)") effect = root;
    ASSERT_TRUE(effect);
    auto* particles = effect->transform().GetChild(0).gameObject().GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->sharedMaterial(), corn->burntMaterial);
    EXPECT_TRUE(effect->transform().Find("Marks/BurntMark")->gameObject().activeSelf());
    EXPECT_FALSE(effect->transform().Find("Marks/SpilledMark")->gameObject().activeSelf());
}

TEST_F(Kernels, ADealWithABadKernelCountIsRefusedAndThePlayGoesOn) {
    corns().RespawnCorn();
    const auto kernels = corns().Corns();
    for (int count : {0, -1, 101}) {
        corns().cornSpawnCount = count;
        EXPECT_THROW(corns().RespawnCorn(), std::out_of_range) << count;
        EXPECT_EQ(corns().Corns(), kernels) << count;
    }
    corns().cornSpawnCount = 100;  // the tables' whole length
    corns().RespawnCorn();
    EXPECT_EQ(corns().Corns().size(), 100u);
    std::vector<float> popTimes;
    for (Corn* corn : corns().Corns()) popTimes.push_back(corn->cornPopTime());
    std::sort(popTimes.begin(), popTimes.end());
    EXPECT_TRUE(std::equal(popTimes.begin(), popTimes.end(), CornPopParameters::CornPopTimeArray.begin()));
}

TEST_F(Kernels, KernelsDanceWhenThePlayStartsAndHideWithTheirParent) {
    corns().RespawnCorn();
    rt.StepFrame(kFrame);
    corns().GameState().SetValue(GameState::Playing);
    rt.StepFrame(kFrame);
    for (Corn* corn : corns().Corns()) EXPECT_TRUE(corn->animator->GetCurrentAnimatorStateInfo(0).IsName("CornWait"));
    corns().SetCornsActive(false);
    EXPECT_FALSE(corns().cornSpawnTarget->gameObject().activeSelf());
    corns().SetCornsActive(true);
    EXPECT_TRUE(corns().cornSpawnTarget->gameObject().activeSelf());
}

}  // namespace
}  // namespace popshop
