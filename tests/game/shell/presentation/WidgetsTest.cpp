// Button colour sync, held-button pictures, gauges and hierarchy utilities.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/presentation/AnimateHierarchyOrder.h"
#include "shell/presentation/ButtonObjectSwitcher.h"
#include "shell/presentation/ButtonWithText.h"
#include "shell/presentation/GaugeImage.h"
#include "shell/presentation/GaugeX.h"
#include "shell/presentation/GaugeY.h"
#include "shell/presentation/OneActionComponent.h"
#include "shell/presentation/SiblingIndexLastSetter.h"
#include "shell/presentation/SyncButtonColor.h"
#include "shell/presentation/SyncButtonPressedColor.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

// Exercises the small widgets directly: colour syncing of a button's graphics, the picture swap of
// a held button, gauges, sibling order, the one-time action and the captioned button. Pointer
// events are passed by hand to the components' handlers, and time is stepped to look at a fade
// before, during and after its run. The fixture's button and icon pointers are filled by
// MakeButton or by the test itself and stay null until then.
const engine::Color kIcon{1.f, 0.5f, 0.f, 1.f};

class Widgets : public ::testing::Test {
protected:
    // A button with an icon below it, both built before they wake.
    template <class Sync>
    Sync& MakeButton(bool interactable, engine::ui::Selectable::Transition transition =
                                            engine::ui::Selectable::Transition::ColorTint) {
        Sync* sync = nullptr;
        // The transition, the interactable state and the icon must be in place when the sync
        // component wakes, because it colours the icon at enable, before any frame has run.
        testing::Built([&] {
            auto& object = engine::GameObject::Create("Button");
            button = &object.AddComponent<engine::ui::Button>();
            button->transition = transition;
            button->colors.fadeDuration = 0.2f;
            button->SetInteractable(interactable);
            icon = &engine::GameObject::Create("Icon", &object.transform()).AddComponent<engine::ui::Image>();
            // The channels differ and none of the tints is applied yet, so an expected colour is
            // simply this one multiplied by the button's tint.
            icon->color = kIcon;
            sync = &object.AddComponent<Sync>();
        });
        return *sync;
    }
    engine::TestRuntime rt;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::PointerEventData pointer;
};

TEST_F(Widgets, AButtonWithoutColourTintLeavesItsGraphicsAlone) {
    // Starts disabled and is enabled later, so both the colouring at enable and the fade on a
    // change would show if they ran.
    MakeButton<SyncButtonColor>(false, engine::ui::Selectable::Transition::SpriteSwap);
    rt.StepFrames(3);
    button->SetInteractable(true);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(icon->color, kIcon);
}

TEST_F(Widgets, ADisabledButtonLooksDisabledAtOnceAndFadesBackWhenEnabled) {
    MakeButton<SyncButtonColor>(false);
    const engine::Color disabled = kIcon * button->colors.disabledColor;
    EXPECT_EQ(icon->color, disabled);  // at enable, no fade
    rt.StepFrames(3);
    EXPECT_EQ(icon->color, disabled);  // the first value seen is no change
    button->SetInteractable(true);
    // Two frames are about 0.03 s of the 0.2 s fade, enough to leave the disabled colour but not
    // to arrive. The 0.3 s steps below outlast the fade.
    rt.StepFrames(2);
    EXPECT_NE(icon->color, disabled);
    EXPECT_NE(icon->color, kIcon);  // on the way
    rt.StepSeconds(0.3f);
    EXPECT_EQ(icon->color, kIcon);
    button->SetInteractable(false);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(icon->color, disabled);
}

TEST_F(Widgets, AReleaseWithinThePressFadeReturnsFromWhereTheColourIs) {
    auto& sync = MakeButton<SyncButtonPressedColor>(true);
    // This component fades by its own duration, not by the one in the button's colours.
    sync.fadeDuration = 0.2f;
    sync.OnPointerDown(pointer);
    // A quarter of the fade, so the icon is between its own colour and the pressed one.
    rt.StepSeconds(0.05f);
    const engine::Color partly = icon->color;
    EXPECT_NE(partly, kIcon);
    EXPECT_NE(partly, kIcon * button->colors.pressedColor);
    sync.OnPointerUp(pointer);
    rt.StepFrame();
    // A fade back that began at the full pressed colour would first drop below the partly darkened
    // red. The factor 0.999 only allows for rounding.
    EXPECT_GE(icon->color.r, partly.r * 0.999f);  // from the partly darkened colour, brightening
    rt.StepSeconds(0.3f);
    EXPECT_EQ(icon->color, kIcon);
    sync.OnPointerExit(pointer);  // not held: nothing
    EXPECT_EQ(icon->color, kIcon);
}

TEST_F(Widgets, AHeldButtonShowsItsOnObject) {
    ButtonObjectSwitcher* switcher = nullptr;
    engine::GameObject *on = nullptr, *off = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Grow");
        button = &object.AddComponent<engine::ui::Button>();
        on = &engine::GameObject::Create("On");
        off = &engine::GameObject::Create("Off");
        switcher = &object.AddComponent<ButtonObjectSwitcher>();
        switcher->growthButton = button;
        switcher->onObject = on;
        switcher->offObject = off;
    });
    rt.StepFrame();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // The test adds no EventTrigger itself; the switcher listens to the button through this one,
    // so presses are sent to it.
    auto* trigger = button->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->OnPointerDown(pointer);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    trigger->OnPointerUp(pointer);
    EXPECT_FALSE(on->activeSelf());
}

TEST_F(Widgets, GaugesShowTheirFractionAtOnceOrRolled) {
    auto& image = engine::GameObject::Create("Fill").AddComponent<engine::ui::Image>();
    auto& gaugeImage = image.gameObject().AddComponent<GaugeImage>();
    gaugeImage.gauge = &image;
    gaugeImage.GaugeAnimation(0.f, 0.75f, 0.5f);
    // Twice the 0.5 s roll, so the fill must have settled on its target.
    rt.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);

    struct Case {
        float given, width;
    };
    auto& barX = engine::GameObject::Create("BarX").AddComponent<engine::ui::RectTransform>();
    barX.SetSizeDelta({200.f, 20.f});
    barX.SetLocalPosition({5.f, 6.f, 0.f});
    auto& x = barX.gameObject().AddComponent<GaugeX>();
    x.gauge = &barX;
    x.Initialize(0.5f);
    // The bar is now drawn at half width, yet the gauge still reports the full 200. Later
    // fractions are taken of that size and not of the shrunken bar: 0.25 gives 50.
    EXPECT_FLOAT_EQ(x.GaugeSize(), 200.f);
    // The width is held between 0 and the full size, 1.5 giving 200 and -0.2 giving 0, while
    // Percentage returns the number as it was given. The bar's position must not move in either
    // case.
    for (auto [given, width] : {Case{0.25f, 50.f}, {1.5f, 200.f}, {-0.2f, 0.f}}) {
        x.Initialize(given);
        EXPECT_FLOAT_EQ(barX.sizeDelta().x, width) << given;
        EXPECT_FLOAT_EQ(x.Percentage(), given);
        EXPECT_EQ(barX.localPosition(), (engine::Vector3{5.f, 6.f, 0.f}));
    }
    auto& barY = engine::GameObject::Create("BarY").AddComponent<engine::ui::RectTransform>();
    barY.SetSizeDelta({20.f, 100.f});
    auto& y = barY.gameObject().AddComponent<GaugeY>();
    y.gauge = &barY;
    // The height is held only at the top: 1.5 gives 100, but -0.2 gives -0.2 * 100 = -20, unlike
    // the width of GaugeX.
    for (auto [given, height] : {Case{0.75f, 75.f}, {1.5f, 100.f}, {-0.2f, -20.f}}) {
        y.Initialize(given);
        EXPECT_FLOAT_EQ(barY.sizeDelta().y, height) << given;
    }
    barY.gameObject().SetActive(false);
    // The 5 s roll is not waited for: on an inactive object the call itself must set the size, 0.5
    // * 100 = 50.
    y.GaugeAnimation(0.5f, 5.f);  // hidden: at once
    EXPECT_FLOAT_EQ(barY.sizeDelta().y, 50.f);
}

TEST_F(Widgets, AnAnimatedSiblingOrderRoundsHalvesToEvenAndStaysWithinTheSiblings) {
    auto& parent = engine::GameObject::Create("Parent");
    // Six children have the indices 0 to 5, which is why an animated 9 ends at 5.
    for (int i = 0; i < 6; ++i) engine::GameObject::Create("Child" + std::to_string(i), &parent.transform());
    auto& moved = parent.transform().GetChild(0).gameObject();
    auto& order = moved.AddComponent<AnimateHierarchyOrder>();
    auto clip = std::make_shared<engine::AnimationClip>("order");
    clip->SetLength(1.f);
    struct Case {
        float animated;
        int index;
    };
    // 2.5 is the telling case: rounding halves up would give 3, rounding to even gives 2. 3.5
    // gives 4 either way.
    for (auto [animated, index] : {Case{2.5f, 2}, {3.5f, 4}, {9.f, 5}}) {
        // The empty path addresses the sampled object itself. The curve is constant, so the
        // sampling time has no influence on the value.
        clip->SetFieldCurve("", "siblingOrder", engine::AnimationCurve::Constant(0.f, 1.f, animated));
        clip->SampleAnimation(moved.transform(), 0.5f);  // as the animator writes it
        EXPECT_EQ(moved.transform().GetSiblingIndex(), index) << animated;
        // The field is written back with the index really taken, so 9 reads as 5 afterwards.
        EXPECT_FLOAT_EQ(order.siblingOrder, static_cast<float>(index)) << animated;
    }
    order.UpdateOrder(0);
    EXPECT_EQ(moved.transform().GetSiblingIndex(), 0);

    auto& last = engine::GameObject::Create("Last", &parent.transform());
    // Moved to the front first, since a new child is already last and the setter's work would not
    // show.
    last.transform().SetSiblingIndex(0);
    last.AddComponent<SiblingIndexLastSetter>();
    rt.StepFrame();
    EXPECT_EQ(last.transform().GetSiblingIndex(), parent.transform().childCount() - 1);
}

TEST_F(Widgets, OneActionRunsItsCallbackOnceThenGoesAndWaitsWithoutOne) {
    auto& idle = engine::GameObject::Create("Idle").AddComponent<OneActionComponent>();
    // Handles can be tested after the object is destroyed; the plain references cannot, so one
    // must not be used once the frames have run.
    engine::Handle<engine::GameObject> idleObject = &idle.gameObject();
    auto& one = engine::GameObject::Create("One").AddComponent<OneActionComponent>();
    engine::Handle<engine::GameObject> oneObject = &one.gameObject();
    int calls = 0;
    one.SetAction([&] { ++calls; });
    // More than one frame, to show that the callback does not run again and that the object
    // without an action is still there.
    rt.StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(oneObject);
    EXPECT_TRUE(idleObject);

    auto& captioned = engine::GameObject::Create("Captioned").AddComponent<ButtonWithText>();
    auto& label = engine::GameObject::Create("Label", &captioned.transform()).AddComponent<engine::ui::Text>();
    captioned.textObject = &label;
    // The text goes to the label and can be read back from the button as well.
    captioned.SetText("Buy");
    EXPECT_EQ(label.text(), "Buy");
    EXPECT_EQ(captioned.text(), "Buy");
}

}  // namespace
}  // namespace popshop
