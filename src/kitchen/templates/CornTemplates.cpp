// The kernel (body, collider, animator and its three pictures), the smoke of a burning kernel, the
// effects of a kernel flying out of the pan and the popcorn that strikes the screen.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "kitchen/Corn.h"
#include "kitchen/CornMissEffect.h"
#include "kitchen/CornSpilled.h"
#include "kitchen/PopcornStrikeEffect.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "kitchen/templates/WorldPieces.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using engine::Vector3;
using world::Keys;

// Fills the template registry with builders that take a root object and add its children, its
// components and the pointers tying them together. BuildCorn makes the physical kernel and gives
// its Corn component the smoke and the two spill templates. BuildSpill serves the seed and the
// popped spill alike, and BuildStrike pairs three particle layers with their burnt materials.
// Animator controllers and tint materials live in function-local statics: they are made on first
// use and handed to each later object, so changing one at run time would affect every object that
// holds it.
constexpr float kCornRadius = 0.18f;
constexpr float kCornMass = 2.5f;
// Where a new kernel lands inside the spawn area (the pan's floor), relative to it.
constexpr float kSpawnHalfWidth = 1.3f, kSpawnHeight = 0.5f;
// Path from the kernel's root, where the Animator sits, to the object whose scale is keyed. It has
// to match the names BuildCorn gives the two nested children, or the curves lose their target.
const char* const kSkinPath = "Resolver/Skin";

// Makes a new material on every call, so callers keep the result in a static instead of asking
// again for each object.
engine::MaterialPtr Tint(const char* hex) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(ui::Hex(hex));
    return material;
}

// Every kernel receives this same material, created when the first one is built.
const engine::MaterialPtr& BurntParticles() {
    static const engine::MaterialPtr material = Tint("#5a3a22");
    return material;
}

// Scale of the kernel's skin through keys, on both axes.
void ScaleKeys(AnimationClip& clip, const char* path, std::initializer_list<std::pair<float, float>> keys) {
    // Both axes take the same keys, so the target grows and shrinks without changing its
    // proportions.
    clip.SetCurve(path, AnimatedProperty::LocalScaleX, Keys(keys));
    clip.SetCurve(path, AnimatedProperty::LocalScaleY, Keys(keys));
}

// Builds the kernel's state machine. Any of the three triggers can interrupt the current state.
// CornGrow and CornBurn play through and move on to a resting state, while CornWait loops until
// another trigger fires.
engine::AnimatorControllerPtr KernelController() {
    auto wait = std::make_shared<AnimationClip>("corn_wait");
    // Width and height move in opposite directions: at 0.25 s the skin is 1.12 wide and 0.9 high,
    // an area of about 1.008, so it looks squashed rather than larger.
    wait->SetCurve(kSkinPath, AnimatedProperty::LocalScaleX, Keys({{0.f, 1.f}, {0.25f, 1.12f}, {0.5f, 1.f}}));
    wait->SetCurve(kSkinPath, AnimatedProperty::LocalScaleY, Keys({{0.f, 1.f}, {0.25f, 0.9f}, {0.5f, 1.f}}));
    // The keys at 0 and 0.5 s are equal, so the loop wraps without a jump.
    wait->SetLooping(true);
    wait->SetLength(0.5f);
    auto grow = std::make_shared<AnimationClip>("corn_grow");
    // Starts at half size, overshoots to 1.25 at 0.12 s and settles at 1. Ending on 1 avoids a
    // jump in size on entering Popped, which has no clip of its own.
    ScaleKeys(*grow, kSkinPath, {{0.f, 0.5f}, {0.12f, 1.25f}, {0.3f, 1.f}});
    grow->SetLength(0.3f);
    auto burn = std::make_shared<AnimationClip>("corn_burn");
    ScaleKeys(*burn, kSkinPath, {{0.f, 1.2f}, {0.15f, 0.85f}, {0.35f, 1.f}});
    burn->SetLength(0.35f);

    auto controller = std::make_shared<engine::AnimatorController>();
    // The three trigger names are also state names; the loop below uses one string for both.
    controller->AddParameter("CornWait", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("CornGrow", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("CornBurn", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("WaitOffset", AnimatorControllerParameterType::Float);
    auto& layer = controller->AddLayer("Base Layer");
    // Added first and without a clip: a kernel rests here until its first trigger.
    layer.AddState("Idle");
    layer.AddState("CornWait", wait);
    // This transition has no condition, only an exit time, so the kernel reaches Popped by itself
    // once the growth has played.
    layer.AddState("CornGrow", grow).AddTransition("Popped").SetExitTime(1.f);
    layer.AddState("Popped");
    layer.AddState("CornBurn", burn).AddTransition("Burnt").SetExitTime(1.f);
    layer.AddState("Burnt");
    // Because these transitions start from any state, a kernel already in Popped can still be sent
    // to CornBurn. A trigger that names the state now playing does not restart it.
    for (const char* trigger : {"CornWait", "CornGrow", "CornBurn"})
        layer.AddAnyStateTransition(trigger).AddCondition(AnimatorConditionMode::If, trigger).SetCanTransitionToSelf(false);
    return controller;
}

// The clips and states are built once, however many kernels are in the pan.
const engine::AnimatorControllerPtr& SharedKernelController() {
    static const engine::AnimatorControllerPtr controller = KernelController();
    return controller;
}

// A kernel flying out: it rises, grows towards the player and fades; its mark floats up.
engine::AnimatorControllerPtr SpillController() {
    auto fly = std::make_shared<AnimationClip>("corn_spill");
    // Rise, growth and fade of the kernel all end together at 0.9 s.
    fly->SetCurve("Kernel", AnimatedProperty::LocalPositionY, Keys({{0.f, 0.f}, {0.9f, 1.4f}}));
    ScaleKeys(*fly, "Kernel", {{0.f, 1.f}, {0.9f, 2.4f}});
    // Full opacity is held until 0.5 s, so the picture can be recognised before it fades.
    fly->SetCurve("Kernel", AnimatedProperty::ColorA, Keys({{0.f, 1.f}, {0.5f, 1.f}, {0.9f, 0.f}}));
    // The first key repeats the -0.1 that BuildSpill sets as the grains' height, so nothing jumps
    // when the clip starts.
    fly->SetCurve("Grains", AnimatedProperty::LocalPositionY, Keys({{0.f, -0.1f}, {0.9f, 0.6f}}));
    fly->SetCurve("Grains", AnimatedProperty::ColorA, Keys({{0.f, 1.f}, {0.9f, 0.f}}));
    // Both marks get the same fade, since which of them is visible depends on their active flags
    // and not on this clip.
    for (const char* mark : {"Marks/SpilledMark", "Marks/BurntMark"})
        fly->SetCurve(mark, AnimatedProperty::ColorA, Keys({{0.f, 1.f}, {1.1f, 1.f}, {1.5f, 0.f}}));
    // Moving the parent lifts both marks together. It starts at 0.3, the height BuildSpill gives
    // it; the sideways offset of 0.35 is not keyed and stays.
    fly->SetCurve("Marks", AnimatedProperty::LocalPositionY, Keys({{0.f, 0.3f}, {1.5f, 0.9f}}));
    // The marks decide the length: kernel and grains are gone at 0.9 s, but the mark stays fully
    // visible until 1.1 s and fades by 1.5 s.
    fly->SetLength(1.5f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer").AddState("Fly", fly);
    return controller;
}

// One controller can drive both kinds of spill because BuildSpill gives their children the same
// names.
const engine::AnimatorControllerPtr& SharedSpillController() {
    static const engine::AnimatorControllerPtr controller = SpillController();
    return controller;
}

// Assembles one kernel. Body, collider and Animator sit on the root, and the picture hangs below
// it through Resolver and Skin. The layers keep movements apart: the clips scale Skin alone, so
// the collider on the root keeps its size during the animations.
void BuildCorn(engine::GameObject& root) {
    // X is drawn from -1.3 to 1.3 and Y from 0 to 0.5, relative to the parent, so kernels added
    // together are spread out instead of stacked on one point.
    root.transform().SetLocalPosition({engine::Random::Range(-kSpawnHalfWidth, kSpawnHalfWidth),
                                       engine::Random::Range(0.f, kSpawnHeight), 0.f});
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetMass(kCornMass);
    auto& collider = root.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(kCornRadius);
    collider.SetSharedMaterial({0.3f, 0.25f});
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(SharedKernelController());

    auto& resolver = engine::GameObject::Create("Resolver", &root.transform());
    auto& skin = engine::GameObject::Create("Skin", &resolver.transform());
    auto& sprite = world::Sprite(skin.transform(), "Sprite", "Kitchen/Corn/Seed", Vector3::zero(), world::CornOrder);
    // Holds the renderer and all three pictures, so a change of look needs no further search in
    // the library.
    auto& cornSkin = sprite.gameObject().AddComponent<CornSkin>();
    cornSkin.spriteRenderer = &sprite;
    cornSkin.cornSeedSprite = engine::SpriteLibrary::LoadOrPlaceholder("Kitchen/Corn/Seed");
    cornSkin.cornSimpleSprite = engine::SpriteLibrary::LoadOrPlaceholder("Kitchen/Corn/Simple");
    cornSkin.cornBurntSprite = engine::SpriteLibrary::LoadOrPlaceholder("Kitchen/Corn/Burnt");

    auto& corn = root.AddComponent<Corn>();
    corn.cornSkin = &cornSkin;
    corn.effectBurnt = engine::ObjectTemplates::Find(KitchenTemplatePaths::CornBurntEffect);
    corn.effectSpillSeed = engine::ObjectTemplates::Find(KitchenTemplatePaths::CornSpillSeed);
    corn.effectSpillPopped = engine::ObjectTemplates::Find(KitchenTemplatePaths::CornSpillPopped);
    corn.burntMaterial = BurntParticles();
    corn.animator = &animator;
    corn.rigidbody = &body;
    // Resolver lies above Skin and below the root: turning it turns the picture together with its
    // scale animation, but leaves the transform of the physics body alone.
    corn.rotationResolverTransform = &resolver.transform();
    corn.spriteTransform = &sprite.transform();
    corn.spillProbability = 0.2f;
}

// Three slow puffs. The slightly negative gravity lets them drift upwards, and the sorting order
// one above the kernels puts the smoke in front of them.
void BuildBurntEffect(engine::GameObject& root) {
    world::Burst(root.transform(), "Smoke",
                 {.sprite = "Kitchen/Effects/Smoke", .color = ui::Hex("#9a9a9a", 0.6f), .count = 3, .minSpeed = 0.4f,
                  .maxSpeed = 1.f, .lifetime = 0.8f, .minSize = 0.15f, .maxSize = 0.28f, .gravity = -0.05f,
                  .radius = 0.1f, .sortingOrder = world::CornOrder + 1});
}

// The flag chooses only the grain colour and the kernel's picture; the rest is common. The child
// names are the paths SpillController animates, so a rename has to be made in both places.
void BuildSpill(engine::GameObject& root, bool popped) {
    // The particles come first: a burnt kernel's effect recolours its first child.
    world::Burst(root.transform(), "Burst",
                 {.sprite = "Kitchen/Effects/Grain", .color = ui::Hex(popped ? "#fff6e0" : "#ffb627"), .count = 10,
                  .minSpeed = 1.5f, .maxSpeed = 3.5f, .lifetime = 0.9f, .minSize = 0.06f, .maxSize = 0.12f,
                  .gravity = 0.6f, .radius = 0.1f, .sortingOrder = world::SpillOrder});
    // Particles are drawn at SpillOrder, kernel and grains one step above and the marks two steps
    // above, so the mark stays readable in front of the growing kernel.
    auto& kernel = world::Sprite(root.transform(), "Kernel",
                                 popped ? "Kitchen/Effects/SpilledPopped" : "Kitchen/Effects/SpilledSeed",
                                 Vector3::zero(), world::SpillOrder + 1);
    auto& grains = world::Sprite(root.transform(), "Grains", "Kitchen/Effects/SpillGrains", {0.f, -0.1f, 0.f},
                                 world::SpillOrder + 1);
    auto& marks = engine::GameObject::Create("Marks", &root.transform());
    marks.transform().SetLocalPosition({0.35f, 0.3f, 0.f});
    auto& spilledMark =
        world::Sprite(marks.transform(), "SpilledMark", "Kitchen/Effects/SpilledMark", Vector3::zero(), world::SpillOrder + 2);
    auto& burntMark =
        world::Sprite(marks.transform(), "BurntMark", "Kitchen/Effects/BurntMark", Vector3::zero(), world::SpillOrder + 2);
    // Both marks lie on the same spot, so one of them must be off. The spilled mark is what an
    // effect shows unless it is switched over.
    burntMark.gameObject().SetActive(false);

    auto& look = root.AddComponent<CornSpilled>();
    look.spilledCornRenderer = &kernel;
    look.spilledCornGrainRenderer = &grains;
    // Burnt kernels have no spill template of their own, so the burnt pictures are supplied here
    // beside the renderers that show the normal ones.
    look.spilledBurntCornSprite = engine::SpriteLibrary::LoadOrPlaceholder("Kitchen/Effects/SpilledBurnt");
    look.spilledBurntCornGrainSprite = engine::SpriteLibrary::LoadOrPlaceholder("Kitchen/Effects/SpillGrainsBurnt");
    auto& mark = root.AddComponent<CornMissEffect>();
    mark.burntSprite = &burntMark.gameObject();
    mark.spilledSprite = &spilledMark.gameObject();
    // The Animator belongs on the root, because clip paths such as "Marks/BurntMark" start from
    // there.
    root.AddComponent<engine::Animator>().SetController(SharedSpillController());
}

// The popcorn that hits the screen: one big splat and two sprays, all particles so that a burnt
// kernel's strike can darken every one of them.
void BuildStrike(engine::GameObject& root) {
    // One particle with no speed, gravity or spawn radius stays exactly where it appears, and
    // equal size limits fix it at 1.8.
    auto& splat = world::Burst(root.transform(), "Splat",
                               {.sprite = "Kitchen/Effects/StrikeSplat", .count = 1, .minSpeed = 0.f, .maxSpeed = 0.f,
                                .lifetime = 1.5f, .minSize = 1.8f, .maxSize = 1.8f, .gravity = 0.f, .radius = 0.f,
                                .sortingOrder = world::StrikeOrder});
    splat.main.startLifetime = 1.5f;
    // A random turn between -15 and 15 keeps repeated strikes from looking identical.
    splat.main.startRotation = engine::MinMaxCurve::TwoConstants(-15.f, 15.f);
    // It slaps on, sticks for a moment and shrinks away.
    splat.sizeOverLifetime.enabled = true;
    // Curve time is a share of the 1.5 s lifetime: the splat overshoots to 1.1 at 0.09 s, settles
    // at 0.225 s, holds until 0.975 s and then shrinks to nothing. The values scale the start
    // size, so the peak is 1.1 x 1.8 = 1.98.
    splat.sizeOverLifetime.size =
        engine::MinMaxCurve::Curve(1.f, Keys({{0.f, 0.3f}, {0.06f, 1.1f}, {0.15f, 1.f}, {0.65f, 1.f}, {1.f, 0.f}}));
    // With colour over life off, the splat leaves by shrinking alone.
    splat.colorOverLifetime.enabled = false;
    auto& crumbs = world::Burst(root.transform(), "Crumbs",
                                {.sprite = "Kitchen/Effects/Grain", .color = ui::Hex("#fff6e0"), .count = 14,
                                 .minSpeed = 2.f, .maxSpeed = 5.f, .lifetime = 1.2f, .minSize = 0.08f, .maxSize = 0.18f,
                                 .gravity = 0.8f, .radius = 0.3f, .sortingOrder = world::StrikeOrder + 1});
    auto& sparks = world::Burst(root.transform(), "Sparks",
                                {.sprite = "Kitchen/Effects/Spark", .color = ui::Hex("#ffd54a"), .count = 8,
                                 .minSpeed = 2.5f, .maxSpeed = 4.f, .lifetime = 0.6f, .minSize = 0.15f, .maxSize = 0.3f,
                                 .gravity = 0.f, .radius = 0.4f, .sortingOrder = world::StrikeOrder + 1});
    auto& effect = root.AddComponent<PopcornStrikeEffect>();
    // The letters pair each renderer with its burnt material: A is the splat, B the crumbs, C the
    // sparks. Both groups of assignments have to keep the same order.
    effect.particleRenderA = splat.GetComponent<engine::ParticleSystemRenderer>();
    effect.particleRenderB = crumbs.GetComponent<engine::ParticleSystemRenderer>();
    effect.particleRenderC = sparks.GetComponent<engine::ParticleSystemRenderer>();
    // Static, so the three materials are made with the first strike and reused by later ones.
    static const engine::MaterialPtr burntSplat = Tint("#7a5436");
    static const engine::MaterialPtr burntCrumbs = Tint("#4a2e1f");
    static const engine::MaterialPtr burntSparks = Tint("#6d6d6d");
    effect.burntMaterialA = burntSplat;
    effect.burntMaterialB = burntCrumbs;
    effect.burntMaterialC = burntSparks;
}

}  // namespace

// Only stores the builders; controllers, materials and random positions come into being when an
// object is built from a template.
void RegisterCornTemplates() {
    // The effects first: the kernel's template looks them up when it builds a kernel.
    engine::ObjectTemplates::Register(KitchenTemplatePaths::CornBurntEffect, BuildBurntEffect);
    // The other builders take just the root, so a small lambda fixes the popped flag for each of
    // the two paths.
    engine::ObjectTemplates::Register(KitchenTemplatePaths::CornSpillSeed,
                                      [](engine::GameObject& root) { BuildSpill(root, false); });
    engine::ObjectTemplates::Register(KitchenTemplatePaths::CornSpillPopped,
                                      [](engine::GameObject& root) { BuildSpill(root, true); });
    engine::ObjectTemplates::Register(KitchenTemplatePaths::PopcornStrike, BuildStrike);
    engine::ObjectTemplates::Register(KitchenTemplatePaths::Corn, BuildCorn);
}

}  // namespace popshop
