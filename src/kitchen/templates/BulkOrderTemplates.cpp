// The icons of the bulk-order reward flight ("Kitchen/BulkOrderCoin", "Kitchen/BulkOrderHeart")
// and the effect object that flies them. Each icon's clip runs 60 frames: it pops in up to frame
// 37, where the flight holds it, and from frame 52 at the goal it flashes and shrinks away.
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "kitchen/BulkOrderAchievedEffect.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shell/scenes/ShellUi.h"
#include "shell/templates/AnimatedGraphics.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"

namespace popshop {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;

// Makes the coin and heart icons of the reward flight, each with its own one-state animation, and
// links the effect that flies them to the wallet and the gauge. The templates have to be
// registered before BuildBulkOrderAchievedEffect runs, since it looks them up by path.
// ConnectBulkOrderFlights comes last and needs the finished effect.
constexpr float kFrameRate = 60.f;
constexpr float kFrames = 60.f;
constexpr const char* kIcon = "Icon";
constexpr const char* kGlow = "Glow";

// Curve keys are in seconds: frame 20 becomes 20 / 60 = 0.333.
float At(float frame) { return frame / kFrameRate; }

engine::AnimationClipPtr EarnedClip(const std::string& name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetFrameRate(kFrameRate);
    clip->SetLength(At(kFrames));
    // Taken from the effect's own constants, so the clip's still stretch and the flight's pause
    // cannot drift apart. Both must stay between frames 20 and 56, or the keys below fall out of
    // time order.
    const float hold = At(BulkOrderAchievedEffect::FreezeFrame), resume = At(BulkOrderAchievedEffect::ResumeFrame);
    // Equal values at hold and resume keep the icon at size 1 throughout the flight; before that
    // it overshoots to 1.25, afterwards to 1.35.
    const AnimationCurve scale({{0.f, 0.f}, {At(20.f), 1.25f}, {hold, 1.f}, {resume, 1.f}, {At(56.f), 1.35f}, {At(kFrames), 0.f}});
    const AnimationCurve glow({{0.f, 0.f}, {hold, 0.8f}, {resume, 0.8f}, {At(56.f), 1.6f}, {At(kFrames), 0.f}});
    // The curves find their objects by child name, so BuildIcon has to use the same two constants.
    for (auto axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
        clip->SetCurve(kIcon, axis, scale);
        clip->SetCurve(kGlow, axis, glow);
    }
    return clip;
}

engine::AnimatorControllerPtr EarnedMachine(const std::string& state) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer").AddState(state, EarnedClip(state));
    return controller;
}

void BuildIcon(engine::GameObject& root, const char* sprite, const engine::AnimatorControllerPtr& controller) {
    using namespace ui;
    root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({64.f, 64.f});
    // Created before the icon so that it lies behind it. Only these children are scaled by the
    // clip; the root's own transform stays free for the flight.
    Picture(root.transform(), kGlow, "Effects/SoftGlow", {Center, {0.f, 0.f}, {110.f, 110.f}}).raycastTarget = false;
    Picture(root.transform(), kIcon, sprite, {Center, {0.f, 0.f}, {64.f, 64.f}}).raycastTarget = false;
    root.AddComponent<engine::Animator>().SetController(controller);
}

}  // namespace

void RegisterBulkOrderTemplates() {
    engine::ObjectTemplates::Register(KitchenTemplatePaths::BulkOrderCoin, [](engine::GameObject& root) {
        // Built when the first coin is made and shared by every later one, so further coins do not
        // build the clip again.
        static const auto controller = EarnedMachine(BulkOrderAchievedEffect::CoinState);
        BuildIcon(root, "UI/Common/Icon_Coin", controller);
    });
    engine::ObjectTemplates::Register(KitchenTemplatePaths::BulkOrderHeart, [](engine::GameObject& root) {
        static const auto controller = EarnedMachine("BulkOrde_EarnedHearts");
        BuildIcon(root, "UI/Common/Icon_Heart", controller);
    });
}

BulkOrderAchievedEffect& BuildBulkOrderAchievedEffect(engine::Transform& canvas) {
    auto& layer = ui::Fill(canvas, "BulkOrderAchievedEffect");
    auto& effect = layer.gameObject().AddComponent<BulkOrderAchievedEffect>();
    effect.coinPrefab = engine::ObjectTemplates::Find(KitchenTemplatePaths::BulkOrderCoin);
    effect.heartPrefab = engine::ObjectTemplates::Find(KitchenTemplatePaths::BulkOrderHeart);
    return effect;
}

// Either receiver may be null and is then skipped; a missing wallet does not keep the gauge from
// being connected.
void ConnectBulkOrderFlights(BulkOrderAchievedEffect& effect, CoinManager* wallet, HeartMeter* gauge) {
    if (wallet) wallet->bulkOrderAchievedEffect = &effect;
    if (!gauge) return;
    // The gauge's callback can outlive the effect, so it captures a handle and not a reference. If
    // the effect is gone, `done` runs at once, provided it is set, and whoever waits for the heart
    // to land still carries on.
    engine::Handle<BulkOrderAchievedEffect> flights(effect);
    gauge->bulkOrderAchievedEffect = [flights](engine::Vector3 begin, engine::Vector3 goal, std::function<void()> done) {
        if (auto* e = flights.get()) e->PlayHeartEffect(begin, goal, std::move(done));
        else if (done) done();
    };
}

}  // namespace popshop
