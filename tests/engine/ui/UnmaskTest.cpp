// The tutorial cut-out: the darkening backdrop takes every press except inside the hole, which
// lets presses through to the control under it; the hole follows its target.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Unmask.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

// Two buttons lie under a full-screen backdrop that has a hole over one of them. Each of the three
// has its own click counter, so a test can tell which one took a press.
class UnmaskTest : public uitest::UiTest {
protected:
    UnmaskTest() {
        Canvas& canvas = MakeCanvas("Canvas");
        target = &MakeGraphic("Target", canvas.transform(), {100, 100}, {200, 100}).gameObject().AddComponent<Button>();
        other = &MakeGraphic("Other", canvas.transform(), {400, 100}, {200, 100}).gameObject().AddComponent<Button>();
        target->onClick.AddListener([this] { ++targetClicks; });
        other->onClick.AddListener([this] { ++otherClicks; });

        // The mask is created after both buttons, as a later sibling, so it lies above them and
        // meets a press first.
        auto& mask = MakeRect("Mask", canvas.transform(), {0, 0}, {750, 1334});
        auto& backdrop = mask.gameObject().AddComponent<Image>();
        backdrop.color = {0, 0, 0, 0.6f};
        // The backdrop is a button too, so a press it takes is counted and not merely missing from
        // the others.
        backdropButton = &mask.gameObject().AddComponent<Button>();
        backdropButton->onClick.AddListener([this] { ++backdropClicks; });
        auto& hole = MakeGraphic("Hole", mask, {0, 0}, {10, 10});
        unmask = &hole.gameObject().AddComponent<Unmask>();
        // Fitting happens at once, without a frame: the 10 x 10 hole takes the target's rectangle,
        // from (100, 100) to (300, 200).
        unmask->SetFitTarget(&static_cast<RectTransform&>(target->transform()));
        // The filter sits on the mask's own object and decides, from the hole it is given, whether
        // a press there counts as a hit.
        mask.gameObject().AddComponent<UnmaskRaycastFilter>().targetUnmask = unmask;
    }

    Button* target = nullptr;
    Button* other = nullptr;
    Button* backdropButton = nullptr;
    Unmask* unmask = nullptr;
    int targetClicks = 0, otherClicks = 0, backdropClicks = 0;
};

TEST_F(UnmaskTest, PressesPassOnlyThroughTheHole) {
    struct Case {
        Vector2 at;
        int target, other, backdrop;
    };
    // The second point is over the other button but outside the hole, so the backdrop takes it.
    // The last two test the hole's edge: (299, 199) is just inside its upper right corner and
    // (301, 150) just past its right side.
    for (auto c : {Case{{150, 150}, 1, 0, 0}, Case{{450, 150}, 0, 0, 1}, Case{{50, 600}, 0, 0, 1},
                   Case{{299, 199}, 1, 0, 0}, Case{{301, 150}, 0, 0, 1}}) {
        // The cases share one fixture, so the counts have to start from zero each time.
        targetClicks = otherClicks = backdropClicks = 0;
        Tap(c.at);
        EXPECT_EQ(targetClicks, c.target) << c.at.x << "," << c.at.y;
        EXPECT_EQ(otherClicks, c.other) << c.at.x << "," << c.at.y;
        EXPECT_EQ(backdropClicks, c.backdrop) << c.at.x << "," << c.at.y;
    }
}

TEST_F(UnmaskTest, HoleCoversTheTargetAndFollowsItWhenAsked) {
    // Corner 0 is the lower left and corner 2 the upper right.
    auto corners = unmask->rectTransform().GetWorldCorners();
    EXPECT_TRUE(uitest::Near(corners[0], {100, 100}));
    EXPECT_TRUE(uitest::Near(corners[2], {300, 200}));

    auto& targetRect = static_cast<RectTransform&>(target->transform());
    targetRect.SetAnchoredPosition({400, 600});
    runtime.StepFrame();
    EXPECT_TRUE(uitest::Near(unmask->rectTransform().GetWorldCorners()[0], {100, 100})) << "fitted once only";

    // From here the hole is fitted again in each frame's late update, so one frame is enough to
    // catch up with the target.
    unmask->fitOnLateUpdate = true;
    runtime.StepFrame();
    EXPECT_TRUE(uitest::Near(unmask->rectTransform().GetWorldCorners()[0], {400, 600}));
    // This point is inside the target's new place, 400..600 by 600..700, so the press must pass
    // through the moved hole.
    Tap({450, 650});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(backdropClicks, 0);
}

// The filter still refers to the hole, but an inactive one lets nothing through: the same point
// reaches the target in the first test.
TEST_F(UnmaskTest, WithoutAHoleTheBackdropTakesEverything) {
    unmask->gameObject().SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(backdropClicks, 1);
}

}  // namespace
