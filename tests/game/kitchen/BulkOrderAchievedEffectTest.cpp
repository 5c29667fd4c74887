// The bulk-order reward flight: icons spawned 0.1 s apart, each swinging out on its curve and
// flying straight to the goal, and each flight calling back once its own icons have arrived (a
// coin flight not at all when the effect goes first, a heart flight at once); and the wallet's
// bulk-order coins counted up only when the flight has landed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "kitchen/BulkOrderAchievedEffect.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shop/CoinManager.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

constexpr float kStep = 0.05f;  // 1/20 s frames: the swing's t moves by 0.1 a frame

class BulkOrderFlight : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Open(GameScenes::Main);
        auto* canvas = engine::GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        effect = &BuildBulkOrderAchievedEffect(canvas->transform());
    }
    std::vector<engine::GameObject*> Icons(const char* name) {
        std::vector<engine::GameObject*> icons;
        for (engine::Transform* child : effect->transform().children())
            if (child->gameObject().name() == name) icons.push_back(&child->gameObject());
        return icons;
    }
    BulkOrderAchievedEffect* effect = nullptr;
};

TEST_F(BulkOrderFlight, CoinsSpawnATenthOfASecondApartAndEachFlightCompletesOnItsOwnIcons) {
    int coinsDone = 0, heartsDone = 0;
    effect->PlayCoinEffect({0.f, 0.f, 0.f}, {1.f, 2.f, 0.f}, [&] { ++coinsDone; });
    effect->PlayHeartEffect({0.f, 0.f, 0.f}, {-1.f, 2.f, 0.f}, [&] { ++heartsDone; });
    std::vector<float> spawned;
    float t = 0.f;
    while (spawned.size() < 5 && t < 1.f) {
        rt.StepFrame(kStep);
        t += kStep;
        while (Icons("BulkOrderCoin(Clone)").size() > spawned.size()) spawned.push_back(t);
    }
    ASSERT_EQ(spawned.size(), 5u);
    // The first on the next frame, then one each 0.1 s: the fifth 0.4 s after the start.
    EXPECT_NEAR(spawned[0], kStep, kStep / 2);
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(spawned[static_cast<std::size_t>(i)], 0.1f * static_cast<float>(i), kStep / 2) << i;
    EXPECT_EQ(Icons("BulkOrderHeart(Clone)").size(), 5u);

    // Each icon: 0.3 s wait, 0.5 s swing, 0.5 s flight, then the tail from frame 52 of 60.
    rt.StepSeconds(1.2f, kStep);
    EXPECT_EQ(coinsDone + heartsDone, 0);
    rt.StepSeconds(0.8f, kStep);
    EXPECT_EQ(coinsDone, 1);
    EXPECT_EQ(heartsDone, 1);
    EXPECT_TRUE(Icons("BulkOrderCoin(Clone)").empty());
    EXPECT_TRUE(Icons("BulkOrderHeart(Clone)").empty());
}

TEST_F(BulkOrderFlight, TheSwingDipsByItsDepthHalfwayAndEndsLevelADepthAside) {
    effect->PlayHeartEffect({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {});
    rt.StepFrame(kStep);
    auto icons = Icons("BulkOrderHeart(Clone)");
    ASSERT_EQ(icons.size(), 1u);
    engine::Handle<engine::Transform> icon = &icons[0]->transform();
    const engine::Vector3 p0 = icon->localPosition();
    auto* animator = icons[0]->GetComponent<engine::Animator>();
    for (int frame = 0; frame < 20 && animator->speed() != 0.f; ++frame) rt.StepFrame(kStep);
    // The wait is over: frozen at frame 37 of 60, the swing at t = 0.
    ASSERT_EQ(animator->speed(), 0.f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 37.f / 60.f, 1e-3);
    EXPECT_NEAR(icon->localPosition().y, p0.y, 1e-3);

    struct Case { int frames; float sideOverDepth; float dipOverDepth; };
    float depth = 0.f;
    for (auto [frames, side, dip] : {Case{5, 0.5f, -1.f}, {5, 1.f, 0.f}}) {  // t = 0.5, then 1
        for (int i = 0; i < frames; ++i) rt.StepFrame(kStep);
        const engine::Vector3 p = icon->localPosition();
        if (depth == 0.f) depth = -(p.y - p0.y);  // the dip halfway is the depth
        EXPECT_GE(depth, effect->minCurve);
        EXPECT_LE(depth, effect->maxCurve);
        EXPECT_NEAR(std::abs(p.x - p0.x), side * depth, 1.f) << side;
        EXPECT_NEAR(p.y - p0.y, dip * depth, 1.f) << side;
    }
}

TEST_F(BulkOrderFlight, WhenTheEffectGoesFirstOnlyTheHeartFlightCallsBack) {
    int coinsDone = 0, heartsDone = 0;
    effect->PlayCoinEffect({0.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, [&] { ++coinsDone; });
    effect->PlayHeartEffect({0.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, [&] { ++heartsDone; });
    rt.StepSeconds(0.5f, kStep);
    engine::Object::Destroy(&effect->gameObject());
    rt.StepFrame(kStep);
    EXPECT_EQ(heartsDone, 1);
    rt.StepSeconds(2.f, kStep);
    EXPECT_EQ(coinsDone, 0);
    EXPECT_EQ(heartsDone, 1);
}

TEST_F(BulkOrderFlight, TheWalletHoldsBulkOrderCoinsAtOnceAndCountsThemUpOnceTheyLand) {
    CoinManager& wallet = CoinManager::Instance();
    wallet.ChangeCoin(100);
    wallet.bulkOrderAchievedEffect = effect;
    wallet.AddCoinForBulkOrder(250, {0.f, 0.f, 0.f});
    EXPECT_EQ(wallet.OwnCoin(), 350);
    rt.StepSeconds(1.5f, kStep);
    EXPECT_EQ(wallet.ShownCoin(), 100);  // the last coin is still on its way
    rt.StepSeconds(1.2f, kStep);
    EXPECT_EQ(wallet.ShownCoin(), 350);
}

}  // namespace
}  // namespace popshop
