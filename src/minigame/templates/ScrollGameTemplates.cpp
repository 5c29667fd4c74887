// Stage templates laid out from a short pattern per stage, the hit effect, and the animator
// controllers of the runner and of the countdown.
#include "minigame/templates/ScrollGameTemplates.h"

#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/anim/Animator.h"
#include "minigame/HeaderView.h"
#include "minigame/ScrollGameStageData.h"
#include "minigame/StageItem.h"
#include "shell/scenes/WorldSprite.h"

namespace popshop {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using namespace ScrollGameLayout;

// Builds the runner game's stages, its hit effect and two animator controllers from code.
// Registration binds each template path to a builder; a stage builder walks its pattern and places
// pickups and obstacles as children of the stage root. Animation clips reach their targets by
// child name, so the names given to the sprites and those in the clips must agree. Each controller
// is built once, on first use, and then shared. This helper gives a sprite the same scale on both
// axes.
engine::SpriteRenderer& Sprite(engine::Transform& parent, const std::string& name, const std::string& sprite,
                               engine::Vector3 at, float scale, int order) {
    return world::Sprite(parent, name, sprite, at, order, {scale, scale});
}

// Adds one pickup at a position local to the stage. Big and small ones share the item type and the
// collider radius of 0.45; they differ in name, sprite, scale and points, 50 against 10.
void Pickup(engine::Transform& stage, float x, float height, bool big) {
    auto& renderer = Sprite(stage, big ? "BigPickup" : "Pickup", big ? "ScrollGame/PickupBig" : "ScrollGame/Pickup",
                            {x, height, 0.f}, big ? 0.7f : 0.6f, ItemOrder);
    auto& object = renderer.gameObject();
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(0.45f);
    collider.SetIsTrigger(true);
    auto& item = object.AddComponent<StageItem>();
    item.itemType = StageItem::Type::Item1;
    item.point = big ? BigPickupPoint : PickupPoint;
    // The sparkle stays where the pickup was; it is a sibling so the pickup's shrink leaves it whole.
    auto& sparkle = Sprite(stage, "Sparkle", "ScrollGame/Sparkle", {x, height, 0.f}, 0.8f, ItemOrder + 1);
    // The sparkle starts hidden and is linked to the item, which can then show it at the right
    // moment.
    sparkle.gameObject().SetActive(false);
    item.effect = &sparkle.gameObject();
}

// Adds an obstacle standing on the stage's zero height. The collider is 0.9 high and centred at
// 0.5, so in the object's own units it spans 0.05 to 0.95 and stays clear of the ground line. Its
// points are left at the component's default.
void Obstacle(engine::Transform& stage, float x, bool crate) {
    auto& renderer = Sprite(stage, crate ? "Crate" : "Cone", crate ? "ScrollGame/Crate" : "ScrollGame/Obstacle",
                            {x, 0.f, 0.f}, 0.8f, ItemOrder);
    auto& object = renderer.gameObject();
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({0.8f, 0.9f});
    collider.SetOffset({0.f, 0.5f});
    collider.SetIsTrigger(true);
    object.AddComponent<StageItem>().itemType = StageItem::Type::Obstacle;
}

// A stage from a pattern, one letter per 5-unit stretch after a clear run-up:
//   r  a row of three pickups on the ground      o  an obstacle under an arc of pickups
//   c  a crate with a big pickup over it          h  a high row to jump for
//   -  nothing
void BuildStage(engine::GameObject& root, std::string_view pattern) {
    auto& stage = root.transform();
    // The centre lies at 180 / 2 - 10 = 80. With a centred sprite one unit wide, the ground then
    // runs from -10 to 170, which gives ten units behind the start and ends where the layout loop
    // stops.
    auto& ground = Sprite(stage, "Ground", "ScrollGame/Ground", {StageLength / 2.f - 10.f, 0.f, 0.f}, 1.f, GroundOrder);
    ground.transform().SetLocalScale({StageLength, 2.6f, 1.f});
    constexpr float kRunUp = 6.f, kStretch = 5.f;
    float x = kRunUp;
    // Repeats the pattern until the ground runs out. Stretches start at 6, 11, 16 and so on up to
    // 166, which makes 33: an eight-letter pattern plays four times and then gives its first
    // letter once more. The pattern needs at least one letter, because x advances only in the
    // inner loop.
    while (x < StageLength - 10.f) {
        for (char step : pattern) {
            // The end can fall in the middle of a pattern. Without this check the rest of the
            // letters would still be placed, beyond the ground.
            if (x >= StageLength - 10.f) break;
            switch (step) {
                case 'r':
                    for (int i = 0; i < 3; ++i) Pickup(stage, x + static_cast<float>(i), 0.6f, false);
                    break;
                case 'o':
                    // The obstacle sits under the middle, highest pickup. In "rr-o-rh-" the first
                    // 'o' starts at 21, so the obstacle stands at 22 and the pickups hang at 21,
                    // 22 and 23.
                    Obstacle(stage, x + 1.f, false);
                    Pickup(stage, x, 1.7f, false);
                    Pickup(stage, x + 1.f, 2.3f, false);
                    Pickup(stage, x + 2.f, 1.7f, false);
                    break;
                case 'c':
                    Obstacle(stage, x + 1.f, true);
                    Pickup(stage, x + 1.f, 2.4f, true);
                    break;
                case 'h':
                    for (int i = 0; i < 3; ++i) Pickup(stage, x + static_cast<float>(i), 2.2f, false);
                    break;
                // A '-' lands here, as would an unknown letter; either still uses up its five
                // units.
                default: break;
            }
            x += kStretch;
        }
    }
}

struct StagePattern {
    const char* name;
    const char* pattern;
};
// The name completes the template path, so renaming a row changes the path under which the stage
// is found. Difficulty shows in the gaps: the Easy patterns have three '-' each, the Normal ones
// one, the Hard ones none.
constexpr StagePattern kStages[] = {
    {"Easy01", "rr-o-rh-"},   {"Easy02", "r-hro-r-"},   {"Normal01", "rorhc-ro"},
    {"Normal02", "hrocr-or"}, {"Hard01", "ocrohcro"},   {"Hard02", "rcoohcoc"},
};

// A star that pops and is gone half a second later.
engine::AnimatorControllerPtr BuildHitEffectController() {
    auto flash = std::make_shared<AnimationClip>("hit_flash");
    AnimationCurve scale;
    scale.AddKey(0.f, 0.4f);
    scale.AddKey(0.12f, 1.f);
    scale.AddKey(0.5f, 0.8f);
    flash->SetCurve("Star", AnimatedProperty::LocalScaleX, scale);
    flash->SetCurve("Star", AnimatedProperty::LocalScaleY, scale);
    // This curve reaches 0 at 0.5 s, the same moment as the clip's length, so the two have to
    // change together.
    flash->SetCurve("Star", AnimatedProperty::Active, AnimationCurve::Linear(0.f, 1.f, 0.5f, 0.f));
    flash->SetLength(0.5f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Flash", flash);
    return controller;
}

// The controller is made with the first effect and reused by later ones. The child must be called
// "Star" for the clip's curves to find it. Its order is 20 + 5, which draws it over the runner.
void BuildHitEffect(engine::GameObject& root) {
    static const engine::AnimatorControllerPtr controller = BuildHitEffectController();
    Sprite(root.transform(), "Star", "ScrollGame/HitEffect", {0.f, 0.f, 0.f}, 0.8f, RunnerOrder + 5);
    root.AddComponent<engine::Animator>().SetController(controller);
}

// Makes a clip that shows one sprite throughout; the movement comes from the height and turn
// curves alone. Both curves are set in every pose, so a pose played after the fall writes its own
// upright turn instead of keeping the tilt.
std::shared_ptr<AnimationClip> Pose(const char* name, const char* sprite, float length, bool loop,
                                    AnimationCurve height, AnimationCurve turn) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetSpriteKeys("Figure", {{0.f, sprite}});
    clip->SetCurve("Figure", AnimatedProperty::LocalPositionY, std::move(height));
    clip->SetCurve("Figure", AnimatedProperty::LocalEulerZ, std::move(turn));
    clip->SetLength(length);
    clip->SetLooping(loop);
    return clip;
}

// Goes from one value to another and back, ending where it began so that a loop has no jump. For
// the run, 0.8 rises to 0.94 at 0.15 s and is back at 0.8 at 0.3 s.
AnimationCurve Bob(float from, float to, float length) {
    AnimationCurve curve;
    curve.AddKey(0.f, from);
    curve.AddKey(length / 2.f, to);
    curve.AddKey(length, from);
    return curve;
}

// The state names are the keys by which a pose is played. Each bobbing pose passes the same length
// to Pose and to Bob; if they differed, the loop would cut the bob short or hold its end.
engine::AnimatorControllerPtr BuildRunnerController() {
    constexpr float kStand = 0.8f;  // the figure's centre over the feet
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    const AnimationCurve upright = AnimationCurve::Constant(0.f, 1.f, 0.f);
    layer.AddState("Brother_pink_main_stay",
                   Pose("pink_stay", "Shell/Brothers/Pink_Normal", 1.2f, true, Bob(kStand, kStand + 0.04f, 1.2f), upright));
    layer.AddState("Brother_pink_run",
                   Pose("pink_run", "Shell/Brothers/Pink_Smile", 0.3f, true, Bob(kStand, kStand + 0.14f, 0.3f), upright));
    // The figure keeps its height over its parent here, so the rise of a jump has to come from
    // moving the parent.
    layer.AddState("Brother_pink_jump", Pose("pink_jump", "Shell/Brothers/Pink_Happy", 0.4f, false,
                                             AnimationCurve::Constant(0.f, 0.4f, kStand), upright));
    // Within 0.3 s the centre sinks from 0.8 to 0.45 while the figure turns to 80 degrees. It does
    // not loop, as that would stand the figure up again.
    layer.AddState("Brother_pink_FallDown",
                   Pose("pink_fall", "Shell/Brothers/Pink_Surprise", 0.3f, false,
                        AnimationCurve::Linear(0.f, kStand, 0.3f, 0.45f), AnimationCurve::Linear(0.f, 0.f, 0.3f, 80.f)));
    layer.AddState("Brother_pink_glad",
                   Pose("pink_glad", "Shell/Brothers/Pink_Cheer", 0.5f, true, Bob(kStand, kStand + 0.3f, 0.5f), upright));
    return controller;
}

// The number starts at 1.6 times its size, dips to 0.9 at 0.15 s and settles at 1 at 0.3 s, so it
// ends at normal scale.
engine::AnimatorControllerPtr BuildCountDownController() {
    auto pop = std::make_shared<AnimationClip>("count_down");
    AnimationCurve scale;
    scale.AddKey(0.f, 1.6f);
    scale.AddKey(0.15f, 0.9f);
    scale.AddKey(0.3f, 1.f);
    pop->SetCurve("", AnimatedProperty::LocalScaleX, scale);
    pop->SetCurve("", AnimatedProperty::LocalScaleY, scale);
    pop->SetLength(0.3f);
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    // Idle has no clip and so scales nothing. The other state takes its name from HeaderView's
    // constant, which keeps both sides in step.
    layer.AddState("Idle");
    layer.AddState(HeaderView::CountDownState, pop);
    return controller;
}

}  // namespace

// The reference stays valid until the program's statics are destroyed. Callers share one
// controller, so a change made to it would show in every runner.
const engine::AnimatorControllerPtr& PinkRunnerController() {
    static const engine::AnimatorControllerPtr controller = BuildRunnerController();
    return controller;
}

const engine::AnimatorControllerPtr& CountDownController() {
    static const engine::AnimatorControllerPtr controller = BuildCountDownController();
    return controller;
}

void RegisterScrollGameTemplates() {
    for (const StagePattern& stage : kStages) {
        // The lambda keeps its own copy of the pattern, and the view passed to BuildStage points
        // into that copy for the length of the call.
        const std::string pattern = stage.pattern;
        engine::ObjectTemplates::Register(ScrollGameStageData::StagePrefabFolder + stage.name,
                                          [pattern](engine::GameObject& root) { BuildStage(root, pattern); });
    }
    engine::ObjectTemplates::Register(ScrollGameHitEffectPath, BuildHitEffect);
}

}  // namespace popshop
