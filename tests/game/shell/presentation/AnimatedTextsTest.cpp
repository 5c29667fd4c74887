// Typewriter captions on real time, count-up labels and the marquee.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "shell/presentation/AutoScrollText.h"
#include "shell/presentation/RichTextWithCaptionSpeed.h"
#include "shell/presentation/TextWithCaptionSpeed.h"
#include "shell/presentation/TextWithCountUp.h"
#include "shell/presentation/TextWithCountUpFloat.h"
#include "shell/presentation/TextWithCountUpInfiniteFloat.h"
#include "shell/presentation/TextWithCountUpInt.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

using testing::kFrame;

class AnimatedTexts : public ::testing::Test {
protected:
    // Each call makes a new object, so labels within one test share no state. The component
    // belongs to its object.
    template <class T>
    T& Make() {
        return engine::GameObject::Create("Label").AddComponent<T>();
    }
    engine::TestRuntime rt;
};

TEST_F(AnimatedTexts, ACaptionIsWholeAfterItsRealTimeAlsoWhileTheGameIsPausedAndEndsOnce) {
    // At scale 0 the game's clock stands still, and the caption must type at the same pace as at
    // scale 1.
    for (float scale : {1.f, 0.f}) {
        engine::Time::SetTimeScale(scale);
        auto& caption = Make<TextWithCaptionSpeed>();
        int ended = 0, called = 0;
        caption.onEndChangingCaption.AddListener([&] { ++ended; });
        caption.BeginChangingCaption("abcdefghijklmnopqrst", [&] { ++called; });  // 20 characters
        // 20 characters in 1 s, so the default interval is 0.05 s per character.
        EXPECT_FLOAT_EQ(caption.TimeUnitlDisplay(), 1.f);
        rt.StepFrame(0.01f);
        EXPECT_EQ(caption.text(), "") << scale;
        // With the 0.01 s before, this makes 0.5 s in all: 0.5 / 0.05 = 10 characters, up to j.
        rt.StepSeconds(0.49f, 0.05f);
        EXPECT_EQ(caption.text(), "abcdefghij") << scale;
        rt.StepSeconds(0.5f, 0.05f);
        EXPECT_EQ(caption.text(), "abcdefghijklmnopqrst") << scale;
        EXPECT_FALSE(caption.IsChangingCaption());
        // Another second after the end shows that neither the event nor the callback fires again.
        rt.StepSeconds(1.f, 0.05f);
        EXPECT_EQ(ended, 1) << scale;
        EXPECT_EQ(called, 1) << scale;
    }
    // The time scale is global, so it's put back for later tests.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(AnimatedTexts, ARichCaptionKeepsItsLayoutByHidingTheTailAndEndsPlain) {
    auto& caption = Make<RichTextWithCaptionSpeed>();
    caption.BeginChangingCaption("Hello World!", 0.1f);  // 12 characters, 1.2 s
    rt.StepFrame(0.5f);
    rt.StepFrame(0.01f);  // 0.51 s: 5 of 12
    // 0.51 / 0.1 gives 5 whole characters. The rest is present but drawn with alpha 00, so line
    // breaks are settled from the start and words don't jump while typing. The tags must be gone
    // at the end.
    EXPECT_EQ(caption.text(), "Hello<color=#ffffff00> World!</color>");
    rt.StepSeconds(1.f);
    EXPECT_EQ(caption.text(), "Hello World!");
    EXPECT_FLOAT_EQ(caption.intervalForCharacterDisplay, 0.1f);  // kept for later captions
}

TEST_F(AnimatedTexts, EachCaptionRunsItsOwnCallbackOnceAndASkipEndsAtOnce) {
    auto& caption = Make<TextWithCaptionSpeed>();
    std::vector<std::string> calls;
    caption.BeginChangingCaption("one", [&] { calls.push_back("one"); });
    rt.StepSeconds(0.5f);
    // A second caption on the same component brings its own callback. The first one has already
    // run and must not run again when this caption ends.
    caption.BeginChangingCaption("second", [&] { calls.push_back("second"); });
    rt.StepFrame();
    // Shows the whole text and runs the callback within the call, without waiting for a frame.
    caption.ImmidiateEnd();  // a tap that skips the typing
    EXPECT_EQ(caption.text(), "second");
    caption.ImmidiateEnd();  // again: the event, but no callback
    rt.StepSeconds(1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "second"}));
}

TEST_F(AnimatedTexts, JapaneseAndWideCharactersAreNeverCutInHalf) {
    auto& caption = Make<TextWithCaptionSpeed>();
    // Time is counted in UTF-16 units, so the emoji takes two intervals, 0.2 s here.
    caption.BeginChangingCaption("ポップコーン😀屋", 0.1f);  // 6 + 2 (a surrogate pair) + 1 = 9 units
    EXPECT_FLOAT_EQ(caption.TimeUnitlDisplay(), 0.9f);
    struct Case {
        float at;
        const char* want;
    };
    float now = 0.f;
    // At 0.75 s seven units are due, which would end inside the pair: it waits for both halves.
    for (auto [at, want] : {Case{0.35f, "ポップ"}, {0.65f, "ポップコーン"}, {0.75f, "ポップコーン"}, {0.85f, "ポップコーン😀"},
                            {0.95f, "ポップコーン😀屋"}}) {
        // The cases give times since the start, so each step covers only the difference. At 0.85 s
        // eight units are due, and the emoji appears whole.
        rt.StepFrame(at - now);
        now = at;
        EXPECT_EQ(caption.text(), want) << at;
    }
    auto& rich = Make<RichTextWithCaptionSpeed>();
    rich.BeginChangingCaption("ab😀", 0.1f);
    // Three units are due, which would split the pair after ab, so the whole emoji stays in the
    // hidden tail.
    rt.StepFrame(0.31f);
    EXPECT_EQ(rich.text(), "ab<color=#ffffff00>😀</color>");
}

TEST_F(AnimatedTexts, ACaptionWithNoTimeToTakeIsWholeAtItsFirstStep) {
    // Two ways to a total time of 0: no characters at 0.05 s, and three characters at 0 s. Either
    // way one frame must replace the old text and raise the end event once.
    for (auto [text, interval] : {std::pair{"", 0.05f}, {"abc", 0.f}}) {
        auto& caption = Make<TextWithCaptionSpeed>();
        caption.SetText("old");
        int ended = 0;
        caption.onEndChangingCaption.AddListener([&] { ++ended; });
        caption.BeginChangingCaption(text, interval);
        rt.StepFrame();
        EXPECT_EQ(caption.text(), text);
        EXPECT_EQ(ended, 1) << text;
        EXPECT_FALSE(caption.IsChangingCaption());
    }
}

TEST_F(AnimatedTexts, ACountUpRollsWholeNumbersFromTheShownValueToExactlyTheTarget) {
    auto& label = Make<TextWithCountUpInt>();
    // Sets the starting value without a roll; the count-up takes its start from there.
    label.ChangeValue("{0}", 100);
    label.CountUpAnimation("{0}", 150, 0.5f);
    EXPECT_EQ(label.text(), "100");  // at once
    std::vector<int> shown;
    // The limit of 40 frames keeps a roll that never ends from hanging the test; 0.5 s needs about
    // 30.
    for (int i = 0; i < 40 && label.IsCounting(); ++i) {
        rt.StepFrame();
        shown.push_back(std::stoi(label.text()));
    }
    EXPECT_FALSE(label.IsCounting());
    EXPECT_EQ(shown.back(), 150);
    EXPECT_EQ(label.value, 150);
    // Sorted values mean the roll neither steps back nor overshoots 150 on its way.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.size(), 20u);  // about 0.5 s of frames

    label.CountUpAnimation("{0}", 100, 0.5f);  // down again
    rt.StepFrames(10);
    const int midway = label.value;
    EXPECT_LT(midway, 150);
    EXPECT_GT(midway, 100);
    // The format has a thousands separator, but midway lies between 100 and 150, so the text is
    // still the bare number.
    label.CountUpAnimation("{0:#,0}", 1000, 0.5f);  // a new roll starts where the old one is
    EXPECT_EQ(label.text(), std::to_string(midway));
    // Setting a value directly has to stop the running roll; otherwise the second waited below
    // would end at 1000 instead of 7.
    label.ChangeValue("{0}", 7);  // interrupted: stays
    rt.StepSeconds(1.f);
    EXPECT_EQ(label.text(), "7");
}

TEST_F(AnimatedTexts, AHiddenLabelTakesItsTargetAtOnceAndALargeTargetIsExact) {
    auto& label = Make<TextWithCountUpInt>();
    // An inactive object gets no frames to animate in, so the label has to take the target during
    // the call or it would keep a stale number.
    label.gameObject().SetActive(false);
    label.CountUpAnimation("{0}", 150, 0.5f);
    EXPECT_EQ(label.value, 150);
    EXPECT_EQ(label.text(), "150");
    label.gameObject().SetActive(true);
    // 16777217 is 2^24 + 1, which a float rounds to 16777216. The last step must therefore use the
    // integer target itself and not an interpolated float.
    label.CountUpAnimation("{0}", 16777217, 0.5f);  // one past the last whole float
    rt.StepSeconds(1.f);
    EXPECT_EQ(label.value, 16777217);
    EXPECT_EQ(label.text(), "16777217");

    auto& fraction = Make<TextWithCountUpFloat>();
    fraction.CountUpAnimation("{0:F2}", 2.5f, 0.25f);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(fraction.text(), "2.50");

    auto& stateless = Make<TextWithCountUp>();
    // This variant is given its start, 150, and so needs no earlier value. It shows the start at
    // once and here rolls down.
    stateless.CountUpAnimation("{0}", 150, 100, 0.5f);
    EXPECT_EQ(stateless.text(), "150");
    rt.StepSeconds(1.f);
    EXPECT_EQ(stateless.text(), "100");
}

TEST_F(AnimatedTexts, ALargeNumberIsWrittenByItsTwoFlags) {
    auto& label = Make<TextWithCountUpInfiniteFloat>();
    const InfiniteFloat value(1234567.f);
    struct Case {
        bool isFloat, chinese;
        std::string want;
    };
    // The four flag pairs choose four different writers. The expected texts come from
    // InfiniteFloat itself, so the test checks which writer is chosen, not how it writes digits.
    // The brackets show that the format around the number is kept.
    for (const auto& c : {Case{true, false, value.ToString()}, {true, true, value.ToChineseNumerals()},
                          {false, true, value.ToChineseNumeralsInt()}, {false, false, value.ToStringInt(1, 3)}}) {
        label.isFloat = c.isFloat;
        label.isChineseNumerals = c.chinese;
        label.ChangeValue("[{0}]", value);
        EXPECT_EQ(label.text(), "[" + c.want + "]") << c.isFloat << c.chinese;
    }
}

TEST_F(AnimatedTexts, AMarqueeSlidesInRestsAndScrollsOutAtItsSpeeds) {
    engine::ui::RectTransform* text = nullptr;
    AutoScrollText* marquee = nullptr;
    testing::Built([&] {
        auto& parent = engine::GameObject::Create("Parent").AddComponent<engine::ui::RectTransform>();
        parent.SetSizeDelta({300.f, 40.f});
        auto& label = engine::GameObject::Create("Text", &parent);
        text = &label.AddComponent<engine::ui::RectTransform>();
        // With anchors and pivot on the left, x is the distance from the parent's left edge to the
        // label's: 300 is just outside on the right, 0 rests at the edge and -200 is fully out on
        // the left.
        text->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        text->SetPivot({0.f, 0.5f});
        text->SetSizeDelta({200.f, 40.f});
        marquee = &label.AddComponent<AutoScrollText>();
    });
    EXPECT_FLOAT_EQ(marquee->ParentSizeX(), 300.f);
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 300.f);
    // 0.5 s at 300 a second covers 150, so x goes from 300 to 150.
    rt.StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(text->anchoredPosition().x, 150.f, 1.f);  // in at 3 × 100
    rt.StepSeconds(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 0.f);  // at the edge after 1 s
    // Seconds of 0.05 s frames until the label's x passes below `x`.
    auto secondsUntilBelow = [&](float x) {
        // Counts frames, not clock time, and gives up after 1000 of them (50 s), so a label that
        // stands still fails the check and doesn't hang the test.
        int frames = 0;
        while (text->anchoredPosition().x >= x && frames < 1000) rt.StepFrame(0.05f), ++frames;
        return static_cast<float>(frames) * 0.05f;
    };
    // The tolerance of 0.11 s is about two frames of 0.05 s, as a change of phase can fall up to a
    // frame late.
    EXPECT_NEAR(secondsUntilBelow(0.f), 2.f, 0.11f);     // rests 2 s
    // Measured to -199, just short of the end at -200, because the label may be sent back to the
    // right as soon as it is out.
    EXPECT_NEAR(secondsUntilBelow(-199.f), 2.f, 0.11f);  // 200 wide at 100 a second
    // About 0.1 s remains after the pause. At 300 a second that's some 30 units, so x is near 270.
    rt.StepSeconds(0.6f, 0.05f);                          // a 0.5 s pause, then in again from the right
    EXPECT_GT(text->anchoredPosition().x, 200.f);

    // Switching the object off and on resets the position right away, without a frame, wherever
    // the scroll had got to.
    text->gameObject().SetActive(false);
    text->gameObject().SetActive(true);  // starts over
    EXPECT_FLOAT_EQ(text->anchoredPosition().x, 300.f);
}

}  // namespace
}  // namespace popshop
