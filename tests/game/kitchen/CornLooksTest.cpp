// The kernels' small looks: the skin of each condition, burnt colours on flown-out kernels and
// screen strikes, the lost-kernel mark, the argument errors for a non-condition, and the lost-
// kernel gauge's eased fill.
#include <gtest/gtest.h>

#include <memory>

#include "core/FloatExtentions.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "kitchen/CornMissEffect.h"
#include "kitchen/CornMissMeter.h"
#include "kitchen/CornSkin.h"
#include "kitchen/CornSpilled.h"
#include "kitchen/PopcornStrikeEffect.h"

namespace popshop {
namespace {

// Drives the kernels' small visual components directly, wired by hand without a pan or a scene.
// The first test puts four of them on one object and calls each one's skin change with good and
// bad conditions; the second steps time over the gauge. In the first test the order of the blocks
// matters, because CornSkin and CornSpilled share one renderer and the second block relies on the
// picture the first one left. Sprites and materials are compared by identity, so each one is
// created separately and a mix-up between two slots fails.
engine::SpritePtr NamedSprite(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

const auto kNotACondition = static_cast<CornCondition>(5);

TEST(CornLooks, EachConditionHasItsPictureAndBurntOnesDarkenTheEffects) {
    engine::TestRuntime rt;
    auto& object = engine::GameObject::Create("Kernel");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& skin = object.AddComponent<CornSkin>();
    skin.spriteRenderer = &renderer;
    skin.cornSeedSprite = NamedSprite("seed");
    skin.cornSimpleSprite = NamedSprite("simple");
    skin.cornBurntSprite = NamedSprite("burnt");
    struct Case { CornCondition condition; engine::SpritePtr want; };
    // Seed comes last so that the renderer ends on the seed picture, which the CornSpilled check
    // below expects to find. Every step also changes the picture, so a call that did nothing would
    // fail.
    for (auto [condition, want] : {Case{CornCondition::Simple, skin.cornSimpleSprite},
                                   {CornCondition::Burnt, skin.cornBurntSprite}, {CornCondition::Seed, skin.cornSeedSprite}}) {
        skin.ChangeSkin(condition);
        EXPECT_EQ(renderer.sprite(), want) << ToString(condition);
    }
    // The throw must leave the renderer alone, since the seed picture is still needed below.
    EXPECT_THROW(skin.ChangeSkin(kNotACondition), std::out_of_range);

    auto& spilled = object.AddComponent<CornSpilled>();
    // The grain has its own renderer on a child object, so the burnt change must reach two
    // pictures.
    auto& grain = engine::GameObject::Create("Grain", &object.transform()).AddComponent<engine::SpriteRenderer>();
    spilled.spilledCornRenderer = &renderer;
    spilled.spilledCornGrainRenderer = &grain;
    spilled.spilledBurntCornSprite = NamedSprite("flown burnt");
    spilled.spilledBurntCornGrainSprite = NamedSprite("grain burnt");
    spilled.ChangeCornSkin(CornCondition::Simple);
    EXPECT_EQ(renderer.sprite(), skin.cornSeedSprite);  // the pictures it was made with
    spilled.ChangeCornSkin(CornCondition::Burnt);
    EXPECT_EQ(renderer.sprite(), spilled.spilledBurntCornSprite);
    EXPECT_EQ(grain.sprite(), spilled.spilledBurntCornGrainSprite);
    EXPECT_THROW(spilled.ChangeCornSkin(kNotACondition), std::out_of_range);

    auto& mark = object.AddComponent<CornMissEffect>();
    auto& burntMark = engine::GameObject::Create("Burnt", &object.transform());
    auto& spilledMark = engine::GameObject::Create("Spilled", &object.transform());
    // With the burnt mark off and the spilled one on, the Seed call has to keep this state and the
    // Burnt call has to flip both.
    burntMark.SetActive(false);
    mark.burntSprite = &burntMark;
    mark.spilledSprite = &spilledMark;
    mark.ChangeSkin(CornCondition::Seed);
    EXPECT_TRUE(spilledMark.activeSelf());
    EXPECT_FALSE(burntMark.activeSelf());
    mark.ChangeSkin(CornCondition::Burnt);
    EXPECT_FALSE(spilledMark.activeSelf());
    EXPECT_TRUE(burntMark.activeSelf());
    EXPECT_THROW(mark.ChangeSkin(kNotACondition), std::out_of_range);

    auto& strike = object.AddComponent<PopcornStrikeEffect>();
    engine::ParticleSystemRenderer* renderers[3];
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (auto*& r : renderers) {
        r = &engine::GameObject::Create("Particles", &object.transform()).AddComponent<engine::ParticleSystemRenderer>();
        r->SetSharedMaterial(std::make_shared<engine::Material>());
    }
    strike.particleRenderA = renderers[0];
    strike.particleRenderB = renderers[1];
    strike.particleRenderC = renderers[2];
    strike.burntMaterialA = std::make_shared<engine::Material>();
    strike.burntMaterialB = std::make_shared<engine::Material>();
    strike.burntMaterialC = std::make_shared<engine::Material>();
    const auto plain = renderers[0]->sharedMaterial();
    // Unlike the three components above, the strike effect ignores a value that is no condition:
    // nothing is thrown and the material stays as it was.
    for (CornCondition c : {CornCondition::Seed, CornCondition::Simple, kNotACondition}) strike.ChangeSkin(c);
    EXPECT_EQ(renderers[0]->sharedMaterial(), plain);
    strike.ChangeSkin(CornCondition::Burnt);
    EXPECT_EQ(renderers[0]->sharedMaterial(), strike.burntMaterialA);
    EXPECT_EQ(renderers[1]->sharedMaterial(), strike.burntMaterialB);
    EXPECT_EQ(renderers[2]->sharedMaterial(), strike.burntMaterialC);
}

TEST(CornLooks, TheLostKernelGaugeEasesToItsValue) {
    engine::TestRuntime rt;
    auto& object = engine::GameObject::Create("Gauge");
    auto& image = object.AddComponent<engine::ui::Image>();
    auto& meter = object.AddComponent<CornMissMeter>();
    meter.missGauge = &image;
    // This frame has to run before the first SetMeter, or the reset at start would wipe out the
    // value set.
    rt.StepFrame(0.01f);  // started: reset to the sliver
    EXPECT_FLOAT_EQ(image.fillAmount(), CornMissMeter::EmptyFill);
    // A meter value v maps to EmptyFill + (1 - EmptyFill) * v, so 0 still shows the sliver and 1
    // fills the gauge. The flag selects easing over a jump.
    meter.SetMeter(1.f, true);
    // After each further step, the share of the 0.3 s ease that has passed.
    struct Case { float step; float eased; };
    // The steps add up: 0.15 s is half of the 0.3 s ease, the next 0.15 s completes it, and
    // another 0.3 s must not carry the fill past its target. One frame of 0.005 s is about 0.017
    // of the ease, so the tolerance of 0.02 allows for landing a frame early or late.
    for (auto [step, eased] : {Case{0.15f, 0.5f}, {0.15f, 1.f}, {0.3f, 1.f}}) {
        rt.StepSeconds(step, 0.005f);
        EXPECT_NEAR(image.fillAmount(),
                    CornMissMeter::EmptyFill + (1.f - CornMissMeter::EmptyFill) * FloatExtentions::EaseOutQuadratic(eased),
                    0.02f) << eased;
    }
    meter.SetMeter(0.25f, false);  // at once
    EXPECT_FLOAT_EQ(image.fillAmount(), CornMissMeter::EmptyFill + (1.f - CornMissMeter::EmptyFill) * 0.25f);
    // A further frame shows that no ease is left running to pull the fill away from the value set
    // at once.
    rt.StepFrame(0.01f);
    EXPECT_FLOAT_EQ(image.fillAmount(), CornMissMeter::EmptyFill + (1.f - CornMissMeter::EmptyFill) * 0.25f);
    // The reset clears both the shown fill and the target: the fill returns to the sliver, while
    // the target is a plain 0.
    meter.ResetMeter();
    EXPECT_FLOAT_EQ(image.fillAmount(), CornMissMeter::EmptyFill);
    EXPECT_EQ(meter.target(), 0.f);
}

}  // namespace
}  // namespace popshop
