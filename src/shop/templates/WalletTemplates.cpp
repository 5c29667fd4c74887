// The wallet coin's pulse and the flying coin.
#include "shop/templates/WalletTemplates.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "shell/scenes/ShellUi.h"
#include "shell/templates/AnimatedGraphics.h"
#include "shop/CoinManager.h"

namespace popshop {
namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;

// Builds two animator controllers in code and registers the object template that uses one of them.
// Both come from OneShotMachine, which joins an idle state to a clip started by a trigger. The
// burst's curves find their pictures by name, so the names given to Picture in
// RegisterWalletTemplates must stay the ones BuildFlyingCoin uses. Each controller is built once,
// on first use, and then shared.
constexpr float kPulseSeconds = 0.3f;
constexpr float kBurstSeconds = 0.4f;
constexpr const char* kCoinPicture = "Coin";
constexpr const char* kSparkle = "Sparkle";

// The clip has no curves, so the idle state drives no property; the length only gives the state a
// duration.
engine::AnimationClipPtr Still(const char* name) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(0.1f);
    return clip;
}

// X and Y share one curve, so the picture keeps its proportions while it grows or shrinks.
void Scale(engine::AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.SetCurve(path, AnimatedProperty::LocalScaleX, curve);
    clip.SetCurve(path, AnimatedProperty::LocalScaleY, curve);
}

// Idle, and a one-shot state reached by a trigger of its name that returns to Idle.
engine::AnimatorControllerPtr OneShotMachine(const std::string& trigger, engine::AnimationClipPtr clip,
                                             bool returns) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", Still("idle"));
    auto& shot = layer.AddState(trigger, std::move(clip));
    // This is the only way out of the shot state; without it the animator never goes back to Idle.
    if (returns) shot.AddTransition("Idle").SetExitTime(1.f);
    // Barring a transition to itself keeps a second trigger from restarting a clip that is already
    // playing.
    layer.AddAnyStateTransition(trigger)
        .AddCondition(engine::AnimatorConditionMode::If, trigger)
        .SetCanTransitionToSelf(false);
    return controller;
}

engine::AnimatorControllerPtr BuildWalletCoin() {
    auto pulse = std::make_shared<engine::AnimationClip>("wallet_coin_add");
    pulse->SetLength(kPulseSeconds);
    // The scale goes from 1 to 1.35 at 0.15 s and back to 1 at 0.3 s; ending where it began avoids
    // a jump on the return to Idle.
    Scale(*pulse, "", AnimationCurve({{0.f, 1.f}, {kPulseSeconds / 2.f, 1.35f}, {kPulseSeconds, 1.f}}));
    return OneShotMachine("Add", pulse, true);
}

// The coin swells and fades while a star flashes behind it; it stays burst until removed.
engine::AnimatorControllerPtr BuildFlyingCoin() {
    auto burst = std::make_shared<engine::AnimationClip>("flying_coin_effect");
    burst->SetLength(kBurstSeconds);
    Scale(*burst, kCoinPicture, AnimationCurve({{0.f, 1.f}, {kBurstSeconds, 1.5f}}));
    burst->SetCurve(kCoinPicture, AnimatedProperty::ColorA, AnimationCurve({{0.f, 1.f}, {kBurstSeconds, 0.f}}));
    // The template creates the sparkle inactive, so without this curve the scale below would
    // animate a hidden picture.
    burst->SetCurve(kSparkle, AnimatedProperty::Active, AnimationCurve::Constant(0.f, kBurstSeconds, 1.f));
    Scale(*burst, kSparkle, AnimationCurve({{0.f, 0.6f}, {kBurstSeconds / 2.f, 1.4f}, {kBurstSeconds, 0.2f}}));
    return OneShotMachine(CoinManager::EffectTrigger, burst, false);
}

}  // namespace

const engine::AnimatorControllerPtr& WalletCoinController() {
    static const engine::AnimatorControllerPtr controller = BuildWalletCoin();
    return controller;
}

void RegisterWalletTemplates() {
    engine::ObjectTemplates::Register(FlyingCoinPrefab, [](engine::GameObject& root) {
        using namespace ui;
        root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({56.f, 56.f});
        // The sparkle is added before the coin so that it lies behind it.
        auto& sparkle = Picture(root.transform(), kSparkle, "Effects/TouchStar", {Center, {0.f, 0.f}, {96.f, 96.f}});
        sparkle.raycastTarget = false;
        sparkle.gameObject().SetActive(false);
        auto& coin = Picture(root.transform(), kCoinPicture, "UI/Common/Icon_Coin", {Center, {0.f, 0.f}, {56.f, 56.f}});
        coin.raycastTarget = false;
        // Only the coin gets this component, as it is the only picture here with a colour curve.
        coin.gameObject().AddComponent<GraphicColorTarget>();
        static const engine::AnimatorControllerPtr controller = BuildFlyingCoin();
        root.AddComponent<engine::Animator>().SetController(controller);
    });
}

}  // namespace popshop
