// Buttons and toggles: clicks only when interactable (own flag and canvas groups), colour
// tints that fade between normal, pressed, selected and disabled, sprite swap, toggle groups.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

::testing::AssertionResult SameColor(Color got, Color want) {
    // Compares exactly, without tolerance, so a finished fade has to land on the very colour it
    // was heading for. On failure it prints all four channels of both colours.
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

// The button covers x 100 to 300 and y 100 to 200, so the (150, 150) used throughout is on it. The
// listener counts into the fixture's own clicks, which starts at zero for each test.
class SelectableTest : public uitest::UiTest {
protected:
    SelectableTest() {
        canvas = &MakeCanvas("Canvas");
        image = &MakeGraphic("Button", canvas->transform(), {100, 100}, {200, 100});
        button = &image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    Canvas* canvas;
    Image* image;
    Button* button;
    int clicks = 0;
};

TEST_F(SelectableTest, ClicksOnlyWhileInteractable) {
    struct Case {
        const char* what;
        bool interactable, groupInteractable, active;
        Vector2 releaseAt;
        int want;
    };
    // Each row spoils at most one condition of the plain tap, so a wrong count points to the rule
    // that failed. (500, 500) is well off the button: the press alone does not make a click.
    for (auto c : {Case{"plain tap", true, true, true, {150, 150}, 1},
                   Case{"released off the button", true, true, true, {500, 500}, 0},
                   Case{"not interactable", false, true, true, {150, 150}, 0},
                   Case{"group not interactable", true, false, true, {150, 150}, 0},
                   Case{"inactive", true, true, false, {150, 150}, 0}}) {
        clicks = 0;
        button->SetInteractable(c.interactable);
        // The group is added in the first round and reused afterwards. It sits on the canvas,
        // above the button, so the flag has to work down from a parent. All the switches are set
        // again in each round, so nothing carries over from the row before.
        auto* group = canvas->GetComponent<CanvasGroup>();
        if (!group) group = &canvas->gameObject().AddComponent<CanvasGroup>();
        group->interactable = c.groupInteractable;
        button->gameObject().SetActive(c.active);
        input.Press({150, 150});
        runtime.StepFrame();
        // The move and the release arrive in the same frame, so the release has to be judged at
        // its own position rather than at the pressed one.
        input.Move(c.releaseAt).Release(c.releaseAt);
        runtime.StepFrame();
        EXPECT_EQ(clicks, c.want) << c.what;
        // Switches the button back on and gives it a frame before the next row's press, which
        // matters after the inactive case.
        button->gameObject().SetActive(true);
        runtime.StepFrame();
    }
}

TEST_F(SelectableTest, ColourTintFadesThroughThePressAndShowsDisabled) {
    button->colors.fadeDuration = 0.1f;
    const ColorBlock& colors = button->colors;
    EXPECT_TRUE(SameColor(image->tint(), colors.normalColor));

    input.Press({150, 150});
    runtime.StepFrame(0.05f);  // the press frame starts the fade; this frame's own step is half way
    runtime.StepFrame(0.05f);
    EXPECT_TRUE(SameColor(image->tint(), colors.pressedColor)) << "pressed after the fade time";

    input.Release({150, 150});
    runtime.StepFrame(0.05f);
    // One step of 0.05 s in a fade of 0.1 s is half the way. The target is the selected colour and
    // not the normal one, because the button remains selected after the tap.
    EXPECT_TRUE(SameColor(image->tint(), Color::Lerp(colors.pressedColor, colors.selectedColor, 0.5f))) << "half way back";
    runtime.StepFrame(0.05f);
    EXPECT_TRUE(SameColor(image->tint(), colors.selectedColor)) << "the button stays selected after its click";
    EXPECT_EQ(events().currentSelectedGameObject(), &button->gameObject());

    button->SetInteractable(false);
    // Checked before another frame runs: the selection is given up within SetInteractable itself,
    // whereas the colour needs the frames below to fade.
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr) << "a disabled button gives up the selection";
    runtime.StepFrames(10);
    EXPECT_TRUE(SameColor(image->tint(), colors.disabledColor));
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    // The tint is multiplied onto the image's own colour when drawing and leaves that colour as it
    // was.
    EXPECT_TRUE(SameColor(image->drawColor(), image->color * colors.disabledColor));

    // A group switching the button off is noticed too.
    button->SetInteractable(true);
    runtime.StepFrames(10);
    // Normal and not selected: becoming interactable again does not bring back the selection given
    // up earlier.
    EXPECT_TRUE(SameColor(image->tint(), colors.normalColor));
    // The button's own flag stays true here. The group's flag is a plain field set without any
    // call to the button, so the change shows in the frames that follow.
    canvas->gameObject().AddComponent<CanvasGroup>().interactable = false;
    runtime.StepFrames(10);
    EXPECT_TRUE(SameColor(image->tint(), colors.disabledColor));
}

TEST_F(SelectableTest, DraggingOffAHeldButtonRestoresItAndBackDarkensIt) {
    // With no fade time the states can be followed frame by frame; the test looks at the state and
    // not at colours.
    button->colors.fadeDuration = 0.f;
    input.Press({150, 150});
    runtime.StepFrame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // Above the button's upper edge at 200, with the pointer still held. The state falls back to
    // selected, not normal, because the press has already selected the button.
    input.Move({160, 300});
    runtime.StepFrame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    input.Move({150, 150});
    runtime.StepFrame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    input.Release({150, 150});
    runtime.StepFrame();
    // Leaving and coming back during one hold does not spoil the click, since the release is on
    // the button, and it counts once.
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSprite) {
    // Only the sprites' identity matters here: two distinct, never-read addresses.
    static int pressedTag, disabledTag;
    // The deleter does nothing because the pointer refers to a static int, which must not be freed
    // as a sprite. The pointers may be compared but not read through.
    SpritePtr pressedSprite(reinterpret_cast<engine::Sprite*>(&pressedTag), [](engine::Sprite*) {});
    SpritePtr disabledSprite(reinterpret_cast<engine::Sprite*>(&disabledTag), [](engine::Sprite*) {});
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite = pressedSprite;
    button->spriteState.disabledSprite = disabledSprite;

    input.Press({150, 150});
    runtime.StepFrame();
    EXPECT_EQ(image->activeSprite(), pressedSprite);
    input.Release({150, 150});
    runtime.StepFrame();
    // The image was given no sprite, so falling back to its own yields null here.
    EXPECT_EQ(image->activeSprite(), nullptr) << "selected has no sprite of its own: the image's sprite shows";
    button->SetInteractable(false);
    // No frame runs in between: the swap takes effect within SetInteractable, unlike a colour that
    // fades.
    EXPECT_EQ(image->activeSprite(), disabledSprite);
}

TEST_F(SelectableTest, TogglesFlipAndGroupsKeepOneOn) {
    auto& group = canvas->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> journal;
    for (int i = 0; i < 3; ++i) {
        // The toggles start at x = 100, 250 and 400 and are 100 wide, so the taps at x = 150 and
        // 300 hit the first and the second.
        auto& img = MakeGraphic("Toggle" + std::to_string(i), canvas->transform(), {100.f + 150.f * static_cast<float>(i), 500}, {100, 100});
        auto& toggle = img.gameObject().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value because i changes with the loop, the journal by reference
        // so that all three write into one list. An entry such as "1+" means toggle 1 went on.
        toggle.onValueChanged.AddListener([&journal, i](bool on) { journal.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    Tap({150, 550});
    EXPECT_EQ(journal, (std::vector<std::string>{"0+"}));
    Tap({300, 550});
    // The order matters: the group switches the old toggle off, with its event, before the new one
    // reports that it is on.
    EXPECT_EQ(journal, (std::vector<std::string>{"0+", "0-", "1+"}));
    Tap({300, 550});
    EXPECT_TRUE(toggles[1]->isOn()) << "the group keeps its last toggle on";
    // The same tap that was refused just before now goes through, which leaves the group with no
    // toggle on and "1-" as the newest entry.
    group.allowSwitchOff = true;
    Tap({300, 550});
    EXPECT_FALSE(toggles[1]->isOn());
    toggles[2]->SetIsOnWithoutNotify(true);
    // Toggle 2 was switched on, yet the newest entry is still the one from the tap before.
    EXPECT_EQ(journal.back(), "1-") << "no event without notify";
}

}  // namespace
