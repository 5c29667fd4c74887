// Sliders: pressing the track jumps to the pointer, each drag step reports the new value,
// directions and whole numbers, and the fill and handle follow the value.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

// Each test gets a fresh slider whose track is 400 pixels long on both axes and starts at 100, so
// a press at x reads (x - 100) / 400 of the range; x 200 gives 0.25. Notifications collect in
// `values`, in the order they arrive.
class SliderTest : public uitest::UiTest {
protected:
    SliderTest() {
        Canvas& canvas = MakeCanvas("Canvas");
        // Track from x 100 to 500 (and y 100 to 500 for the vertical cases).
        auto& track = MakeGraphic("Track", canvas.transform(), {100, 100}, {400, 400});
        slider = &track.gameObject().AddComponent<Slider>();
        auto& fillArea = MakeRect("FillArea", track.transform(), {0, 0}, {400, 400});
        // The size is zero because it only adds to the span between the anchors. The slider moves
        // those anchors, so the fill covers just the part they span.
        auto& fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0});
        fill.gameObject().AddComponent<Image>();
        auto& handleArea = MakeRect("HandleArea", track.transform(), {0, 0}, {400, 400});
        auto& handle = MakeRect("Handle", handleArea, {0, 0}, {20, 20});
        // A centred pivot puts the handle's centre on the value: at 0.5 that is x 100 + 0.5 * 400
        // = 300, with the handle reaching from 290 to 310.
        handle.SetPivot({0.5f, 0.5f});
        // The handle takes no raycasts, so a press over it lands on what lies beneath, and the
        // slider has to recognise a grab from `handleRect`.
        handle.gameObject().AddComponent<Image>().raycastTarget = false;
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider;
    std::vector<float> values;
};

TEST_F(SliderTest, EveryDragStepReportsTheValueUnderThePointer) {
    // The press reports once and each of the four moves goes 50 pixels, or 0.125, further. The
    // release adds nothing, hence five values.
    Drag({200, 300}, {400, 300}, 4);  // 0.25 on press, then 0.375 ... 0.75
    ASSERT_EQ(values.size(), 5u);
    const float want[] = {0.25f, 0.375f, 0.5f, 0.625f, 0.75f};
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], want[i], 1e-4f) << "step " << i;
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);

    // Past the end the value stays at the end and is not reported again.
    values.clear();
    // The press is clear of the handle, whose centre is at x 400, so it jumps to 350 / 400 =
    // 0.875. The moves reach 600, 750 and 900; the first clamps to 1 and the other two change
    // nothing.
    Drag({450, 300}, {900, 300}, 3);
    EXPECT_EQ(values, (std::vector<float>{0.875f, 1.f}));
}

TEST_F(SliderTest, DirectionRangeAndWholeNumbersShapeTheValue) {
    struct Case {
        Slider::Direction direction;
        float min, max;
        bool whole;
        Vector2 press;
        float want;
    };
    // With whole numbers, x 230 is 0.325 of 0..10, so 3.25 rounds to 3. On -1..1 the middle of the
    // track gives 0. One slider serves all the cases, so each case sets every property again.
    for (auto c : {Case{Slider::Direction::LeftToRight, 0, 1, false, {200, 300}, 0.25f},
                   Case{Slider::Direction::RightToLeft, 0, 1, false, {200, 300}, 0.75f},
                   Case{Slider::Direction::BottomToTop, 0, 1, false, {300, 400}, 0.75f},
                   Case{Slider::Direction::TopToBottom, 0, 1, false, {300, 400}, 0.25f},
                   Case{Slider::Direction::LeftToRight, 0, 10, true, {230, 300}, 3.f},
                   Case{Slider::Direction::LeftToRight, -1, 1, false, {300, 300}, 0.f}}) {
        slider->SetValueWithoutNotify(c.min);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetDirection(c.direction);
        // Starting at the maximum also keeps the handle away from the press point; a press on the
        // handle would grab it and leave the value as it was.
        slider->SetValueWithoutNotify(c.max);  // away from the expected value
        Tap(c.press);
        EXPECT_NEAR(slider->value(), c.want, 1e-4f) << static_cast<int>(c.direction) << " " << c.min << ".." << c.max;
    }
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.3f);
    auto& fill = *slider->fillRect;
    auto& handle = *slider->handleRect;
    EXPECT_TRUE(uitest::Near(fill.anchorMax(), {0.3f, 1.f}));
    EXPECT_TRUE(uitest::Near(handle.anchorMin(), {0.3f, 0.f}));
    EXPECT_TRUE(uitest::Near(handle.anchorMax(), {0.3f, 1.f}));
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Right to left mirrors the anchors: the value 0.3 now sits at 1 - 0.3 = 0.7, and the fill
    // starts there.
    EXPECT_TRUE(uitest::Near(fill.anchorMin(), {0.7f, 0.f}));
    EXPECT_TRUE(uitest::Near(handle.anchorMin(), {0.7f, 0.f}));

    // The value was 0.3, so the new limit changes it, and that change is reported to listeners
    // like any other.
    slider->SetMaxValue(0.2f);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f) << "a lower maximum pulls the value in";
    EXPECT_EQ(values.back(), 0.2f);
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJump) {
    slider->SetValueWithoutNotify(0.5f);  // handle centre at x 300
    values.clear();
    // The press is 5 pixels right of the handle's centre and the slider keeps that offset. Moving
    // to 345 puts the centre at 340, so the value is 240 / 400 = 0.6, where a jump to the pointer
    // would give 0.6125.
    input.Press({305, 300});
    runtime.StepFrame();
    EXPECT_TRUE(values.empty());
    input.Move({345, 300});
    runtime.StepFrame();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.6f, 1e-4f);
    input.Release({345, 300});
    runtime.StepFrame();
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->SetInteractable(false);
    // The same path reports from the press onward when the slider is interactable, so an empty
    // list covers both the press and the drag.
    Drag({200, 300}, {400, 300}, 2);
    EXPECT_TRUE(values.empty());
}

}  // namespace
