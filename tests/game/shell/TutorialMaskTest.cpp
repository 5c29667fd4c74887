// The tutorial mask's arrow: below the target by half of both heights plus the offset, above it
// with the "Under" trigger when flipped; the object form uses the arrow's height only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"
#include "shell/TutorialObjectMask.h"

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
