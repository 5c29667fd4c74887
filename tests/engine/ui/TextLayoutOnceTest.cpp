// A UI text (in a layout group that asks its preferred size every frame) and a world text are
// laid out once per change of their text, settings or size, never again while they stay put.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace {

using engine::render::TextLayoutCount;

// The renderer is part of the fixture because drawing is one of the things that lays text out; the
// backend has the same size as the test screen.
class TextLayoutOnce : public uitest::UiTest {
protected:
    engine::render::NullRenderBackend backend{750, 1334};
    engine::RenderSystem renderer{backend};

    // Layouts made by the next few frames.
    std::uint64_t LayoutsIn(int frames) {
        // The counter is a running total over all texts, so only the difference between two
        // readings means anything, and a test should hold just the text it measures.
        const std::uint64_t before = TextLayoutCount();
        runtime.StepFrames(frames);
        return TextLayoutCount() - before;
    }
};

TEST_F(TextLayoutOnce, AnUnchangedUiTextIsNotLaidOutAgain) {
    auto& canvas = MakeCanvas("Canvas");
    auto& column = MakeRect("Column", canvas.rectTransform(), {100, 100}, {300, 10});
    column.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>().childForceExpandHeight = false;
    column.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& label = MakeGraphic<engine::ui::Text>("Label", column, {0, 0}, {10, 10});
    label.fontSize = 28;
    label.horizontalOverflow = engine::ui::HorizontalWrapMode::Wrap;
    label.verticalOverflow = engine::ui::VerticalWrapMode::Overflow;  // the grown box, laid out once too
    label.SetText("Caramel popcorn <color=#d04020ff>x3</color> for the shop window");
    // These frames let the group and the fitter settle, so that the first layouts stay out of the
    // counts below.
    runtime.StepFrames(2);
    // Without this check the zero counts below would also pass for a text that never reached the
    // screen.
    ASSERT_FALSE(backend.draws().empty()) << "the text is drawn";

    EXPECT_EQ(LayoutsIn(5), 0u) << "nothing changed";
    // Assigning an equal string must not count as a change.
    label.SetText(label.text());
    EXPECT_EQ(LayoutsIn(2), 0u) << "the same text again";

    label.SetText("ポップコーン x4");
    EXPECT_EQ(LayoutsIn(1), 3u) << "once drawn, once measured on each axis";
    EXPECT_EQ(LayoutsIn(3), 0u);

    label.fontSize = 30;
    EXPECT_EQ(LayoutsIn(1), 3u) << "a new size";
    // The preferred width does not depend on the box, so it stays valid. The preferred height
    // depends on where lines wrap, so it is measured again.
    column.SetSizeDelta({320, 10});
    EXPECT_EQ(LayoutsIn(1), 2u) << "a new width: drawn and its height measured again, its width not";
    EXPECT_EQ(LayoutsIn(3), 0u);
}

// No layout group measures a world text, so a change costs one layout, for drawing, instead of
// three.
TEST_F(TextLayoutOnce, AnUnchangedWorldTextIsNotLaidOutAgain) {
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    // Half the view height is 6.67 units, so 1334 pixels show 13.34 units: 100 pixels per unit.
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 6.67f;
    auto& label = engine::GameObject::Create("Label").AddComponent<engine::ui::TextMesh>();
    label.text = "+120";
    label.fontSize = 20;
    runtime.StepFrame();
    ASSERT_FALSE(backend.draws().empty());
    EXPECT_EQ(LayoutsIn(4), 0u);
    label.text = "+121";
    // Two frames but one layout: the second frame reuses the first one's result.
    EXPECT_EQ(LayoutsIn(2), 1u);
    label.transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(LayoutsIn(2), 1u) << "twice the size on screen: laid out at the new pixel size";
}

}  // namespace
