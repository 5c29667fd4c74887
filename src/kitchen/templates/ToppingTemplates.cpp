// Every recipe's topping asset ("PopcornToppings/<name>"): the topped popcorn picture and one to
// three containers (shaker, bottle, jug, cup, block) that come down over the pan, tip out their
// topping and go back up.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "core/ProductPrefabNames.h"
#include "kitchen/ToppingData.h"
#include "kitchen/ToppingView.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "kitchen/templates/WorldPieces.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using world::Keys;

// Turns a table of looks into one template per product name: a ToppingData root with the topped
// picture and a centred row of containers, each with its own Animator and drop particles. A still
// holder fixes a container's sideways place, while its child Body drops in, tips and leaves. The
// controller has no transitions, so whoever plays it must enter each ToppingView state by name and
// in order. The last function also runs the registration of the other kitchen templates.
struct ToppingLook {
    std::string_view prefabName;
    int containers;        // animated containers; 0 with noAnimate
    const char* dropColor; // what falls from them
    bool noAnimate = false;
};

// The container count decides which pictures are requested: 3 for package_rainbow_candy asks for
// rainbow_candy_0 to rainbow_candy_2. A further row needs a larger array size, or the table does
// not compile.
constexpr std::array<ToppingLook, 24> kLooks{{
    {"package_salt", 1, "#ffffff"},          {"package_butter", 1, "#ffd54a"},
    {"package_caramel", 1, "#c77a2a"},       {"package_chocolate", 1, "#6b3f22"},
    {"package_strawberry", 1, "#ff6f91"},    {"package_cheese", 1, "#ffb627"},
    {"package_curry", 1, "#d98e04"},         {"package_matcha", 1, "#7fb24a"},
    {"package_honey", 1, "#f0b429"},         {"package_soy_butter", 2, "#8a5a2b"},
    {"package_cinnamon", 1, "#9c5a2c"},      {"package_maple", 1, "#c8742a"},
    {"package_milk_tea", 2, "#c9a27a"},      {"package_black_pepper", 1, "#2b2b2b"},
    {"package_seaweed_salt", 1, "#2f6b3a"},  {"package_lemon", 1, "#f2d91a"},
    {"package_cola", 1, "#7a2a18"},          {"package_blueberry_yogurt", 2, "#6a6ed0"},
    {"package_rainbow_candy", 3, "#ff6fa8"}, {"package_truffle_salt", 0, "#3b2a20", true},
    {"package_cafe_latte", 2, "#8a5e3a"},    {"package_mango", 1, "#ff9f1c"},
    {"package_wasabi", 1, "#7bb33a"},        {"package_pumpkin", 1, "#e8761f"},
}};

constexpr float kOffStage = 7.4f;        // the containers wait this far above their place, out of sight
constexpr float kContainerSpacing = 1.2f;
constexpr float kTipAngle = 135.f;

// Entry, the tipping action and exit of one container; containers left of the middle tip to the
// right and the others to the left.
engine::AnimatorControllerPtr ToppingController(float tipSign) {
    auto advance = std::make_shared<AnimationClip>("topping_advance");
    // Body dips 0.1 below its place at 0.4 s and settles at 0 by 0.5 s, which gives the arrival a
    // small bounce.
    advance->SetCurve("Body", AnimatedProperty::LocalPositionY, Keys({{0.f, kOffStage}, {0.4f, -0.1f}, {0.5f, 0.f}}));
    // The angle is held at 0 so that no tilt from an interrupted tipping remains; the return clip
    // does the same.
    advance->SetCurve("Body", AnimatedProperty::LocalEulerZ, Keys({{0.f, 0.f}, {0.5f, 0.f}}));
    advance->SetLength(0.5f);
    // The sign mirrors the whole movement. With -1 the tip is -135 and the shake -15, so the
    // container rocks between -135 and -120, which is a clockwise turn to the right.
    const float tip = kTipAngle * tipSign, shake = 15.f * tipSign;
    auto effect = std::make_shared<AnimationClip>("topping_effect");
    effect->SetCurve("Body", AnimatedProperty::LocalEulerZ,
                     Keys({{0.f, 0.f}, {0.3f, tip}, {0.5f, tip - shake}, {0.7f, tip}, {0.9f, tip - shake},
                           {1.1f, tip}, {1.3f, tip - shake}, {1.6f, 0.f}}));
    effect->SetCurve("Body", AnimatedProperty::LocalPositionY, Keys({{0.f, 0.f}, {0.3f, 0.15f}, {1.3f, 0.15f}, {1.6f, 0.f}}));
    // Keys 0.01 s apart make the switch almost a step. Drops fall from 0.3 s, when the full tilt
    // is reached, to 1.3 s, when the container starts to turn back.
    effect->SetCurve("Body/Drops", AnimatedProperty::Active,
                     Keys({{0.f, 0.f}, {0.29f, 0.f}, {0.3f, 1.f}, {1.3f, 1.f}, {1.31f, 0.f}, {1.6f, 0.f}}));
    effect->SetLength(1.6f);
    auto back = std::make_shared<AnimationClip>("topping_return");
    back->SetCurve("Body", AnimatedProperty::LocalPositionY, Keys({{0.f, 0.f}, {0.5f, kOffStage}}));
    back->SetCurve("Body", AnimatedProperty::LocalEulerZ, Keys({{0.f, 0.f}, {0.5f, 0.f}}));
    back->SetLength(0.5f);

    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    // Has no clip, so Body waits at kOffStage, where BuildTopping puts it, until the advance state
    // is played.
    layer.AddState("Idle");
    layer.AddState(ToppingView::AdvanceState, advance);
    layer.AddState(ToppingView::EffectState, effect);
    layer.AddState(ToppingView::ReturnState, back);
    return controller;
}

// Containers differ in tipping direction alone, so two controllers serve every topping. Both are
// made on the first call, whichever side is asked for.
const engine::AnimatorControllerPtr& SharedToppingController(bool tipsRight) {
    static const engine::AnimatorControllerPtr right = ToppingController(-1.f);
    static const engine::AnimatorControllerPtr left = ToppingController(1.f);
    return tipsRight ? right : left;
}

void BuildTopping(engine::GameObject& root, const ToppingLook& look) {
    // Cuts the prefix, so package_salt becomes salt and leads to the pictures Topping_salt and
    // salt_0. The name must be at least as long as the prefix, since substr throws when it starts
    // past the end.
    const std::string name(look.prefabName.substr(std::string_view("package_").size()));
    auto& data = root.AddComponent<ToppingData>();
    data.noAnimateFlag = look.noAnimate;
    data.toppingSprite = engine::SpriteLibrary::LoadOrPlaceholder("Kitchen/Corn/Topping_" + name);
    for (int i = 0; i < look.containers; ++i) {
        // Centres the row on 0: one container stands at 0, two at -0.6 and 0.6, three at -1.2, 0
        // and 1.2.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(look.containers - 1)) * kContainerSpacing;
        auto& holder = engine::GameObject::Create("Topping" + std::to_string(i), &root.transform());
        holder.transform().SetLocalPosition({x, 0.f, 0.f});
        // Each container is drawn over the one to its left. The drops at +5 lie in front of them
        // all, as the table goes no higher than three containers, or +2.
        auto& body = world::Sprite(holder.transform(), "Body", "Kitchen/Toppings/" + name + "_" + std::to_string(i),
                                   {0.f, kOffStage, 0.f}, world::ToppingOrder + i);
        auto& drops = world::Burst(body.transform(), "Drops",
                                   {.sprite = "Kitchen/Effects/Drop", .color = ui::Hex(look.dropColor), .count = 0,
                                    .minSpeed = 0.2f, .maxSpeed = 0.8f, .lifetime = 0.9f, .minSize = 0.07f,
                                    .maxSize = 0.13f, .gravity = 0.5f, .radius = 0.12f,
                                    .sortingOrder = world::ToppingOrder + 5});
        // The offset is local to Body and turns with it: above the centre while upright, and about
        // 0.39 below it at a tilt of 135 degrees.
        drops.transform().SetLocalPosition({0.f, 0.55f, 0.f});
        drops.main.loop = true;
        // The burst count is 0, so all drops come from this steady flow; at 30 a second and a life
        // of about 0.9 s, roughly 27 are in the air at once.
        drops.emission.rateOverTime = 30.f;
        // Off from the start; the Active curve of the effect clip switches it on.
        drops.gameObject().SetActive(false);
        auto& animator = holder.AddComponent<engine::Animator>();
        // A container exactly in the middle counts as left, so a single one tips to the right.
        animator.SetController(SharedToppingController(x <= 0.f));
        data.toppingAnimators.push_back(&animator);
        holder.SetActive(false);  // the view switches them on when it takes the asset
    }
}

}  // namespace

// Goes through the product names and not the table, so each product gets a template, and a table
// row whose name is not in that list has no effect.
void RegisterToppingTemplates() {
    for (std::string_view prefabName : ProductPrefabNames) {
        const ToppingLook* found = nullptr;
        for (const auto& look : kLooks)
            if (look.prefabName == prefabName) found = &look;
        // A product without a table row gets one animated container with white drops. The lambda
        // keeps a copy of the look, but its name and colour still point to text elsewhere, which
        // must live as long as the template.
        const ToppingLook look = found ? *found : ToppingLook{prefabName, 1, "#ffffff"};
        engine::ObjectTemplates::Register("PopcornToppings/" + std::string(prefabName),
                                          [look](engine::GameObject& root) { BuildTopping(root, look); });
    }
}

// Has to run before any kitchen object is built from these templates.
void RegisterKitchenTemplates() {
    RegisterCornTemplates();
    RegisterPanTemplates();
    RegisterToppingTemplates();
    RegisterBulkOrderTemplates();
    RegisterRecipeTemplates();
}

}  // namespace popshop
