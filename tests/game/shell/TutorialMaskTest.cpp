// The tutorial mask's arrow: below the target by half of both heights plus the offset, above it
// with the "Under" trigger when flipped; the object form uses the arrow's height only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialObjectMask.h"
#include "shell/templates/TutorialMaskTemplate.h"

namespace popshop {
namespace {

using engine::ui::RectTransform;

RectTransform& Rect(const char* name, engine::Vector2 size, engine::Transform* parent = nullptr) {
    auto& object = engine::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    return rect;
}

TEST(TutorialMask, TheArrowPointsAtItsTargetFromBelowOrAbove) {
    engine::TestRuntime rt;
    auto& canvas = Rect("Canvas", {750, 1334});
    auto& target = Rect("Button", {200, 40}, &canvas);
    target.SetPosition({0, 100, 0});
    auto& maskObject = engine::GameObject::Create("TutorialObjectMask", &canvas);
    auto& mask = maskObject.AddComponent<TutorialObjectMask>();
    auto& arrow = Rect("Arrow", {30, 20}, &maskObject.transform());
    mask.unmaskArrow = arrow.gameObject().AddComponent<engine::ui::Unmask>();
    std::vector<std::string> triggers;
    mask.arrowAnimator = [&](const std::string& t) { triggers.push_back(t); };

    struct Case {
        bool flip;
        float offset, wantY;
    };
    for (auto [flip, offset, wantY] : {Case{false, 0, 70}, Case{false, 5, 65}, Case{true, 0, 130}, Case{true, 5, 135}}) {
        mask.SetTargetArrow(target, flip, offset);
        EXPECT_FLOAT_EQ(arrow.position().y, wantY) << flip << " " << offset;
        EXPECT_FLOAT_EQ(arrow.position().x, 0.f);
    }
    EXPECT_EQ(triggers, (std::vector<std::string>{"Under", "Under"}));
    EXPECT_EQ(arrow.anchorMin(), (engine::Vector2{0.5f, 0.5f}));

    auto& figure = engine::GameObject::Create("Figure", &canvas.transform());
    figure.transform().SetPosition({50, -200, 0});
    mask.SetTargetArrow(figure.transform(), false, 2.f);
    EXPECT_FLOAT_EQ(arrow.position().y, -212.f);
    EXPECT_FLOAT_EQ(arrow.position().x, 50.f);

    mask.SetArrowActive(false);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
}

}  // namespace
}  // namespace popshop

namespace popshop {
namespace {

TEST(TutorialMask, TheManagerPutsANewMaskOverItsTargetAndTheCallerRemovesIt) {
    engine::TestRuntime rt;
    RegisterTutorialMaskTemplate();
    auto& canvas = Rect("Canvas", {750, 1334});
    auto& target = Rect("Button", {200, 40}, &canvas);
    target.SetPosition({300, 500, 0});
    auto& manager = engine::GameObject::Create("DontDestroyObject").AddComponent<TutorialManager>();
    engine::GameObject* mask = manager.ShowTutorialMask(canvas, target, true);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->transform().IsChildOf(canvas));
    auto* controller = mask->GetComponent<TutorialObjectMask>();
    ASSERT_NE(controller, nullptr);
    auto* arrow = controller->unmaskArrow.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->transform().position().y, 500.f + 45.f + 20.f);  // flipped: above
    EXPECT_FLOAT_EQ(controller->unmask->transform().position().x, 300.f);  // the hole on the target
    engine::GameObject* second = manager.ShowTutorialMask(canvas, target);
    EXPECT_NE(second, mask);  // several masks may stand at once
    engine::Object::DestroyImmediate(mask);
    EXPECT_EQ(canvas.childCount(), 2);  // the target and the second mask
}

}  // namespace
}  // namespace popshop
