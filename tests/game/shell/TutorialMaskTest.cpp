// The tutorial mask's arrow: below the target by half of both heights plus the offset, above it
// with the "Under" trigger when flipped; the object form uses the arrow's height only.
#include <gtest/gtest.h>

#include <cmath>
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

// Makes an object with a RectTransform of exactly this size, whatever its anchors are. Without a
// parent it becomes a root object. The reference belongs to the new object and dies with it.
RectTransform& Rect(const char* name, engine::Vector2 size, engine::Transform* parent = nullptr) {
    auto& object = engine::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    return rect;
}

// Builds the mask by hand, without manager or template, so that the sizes behind each expected
// position can be read here.
TEST(TutorialMask, TheArrowPointsAtItsTargetFromBelowOrAbove) {
    engine::TestRuntime rt;
    auto& canvas = Rect("Canvas", {750, 1334});
    auto& target = Rect("Button", {200, 40}, &canvas);
    target.SetPosition({0, 100, 0});
    auto& maskObject = engine::GameObject::Create("TutorialObjectMask", &canvas);
    auto& mask = maskObject.AddComponent<TutorialObjectMask>();
    auto& arrow = Rect("Arrow", {30, 20}, &maskObject.transform());
    // The mask reaches its arrow through the Unmask component, so the arrow object needs one
    // besides its RectTransform.
    mask.unmaskArrow = arrow.gameObject().AddComponent<engine::ui::Unmask>();
    std::vector<std::string> triggers;
    // The animator is a plain callable taking a trigger name, which lets the test record triggers
    // without a real animation.
    mask.arrowAnimator = [&](const std::string& t) { triggers.push_back(t); };

    struct Case {
        bool flip;
        float offset, wantY;
    };
    // The target is centred at y 100 and is 40 high, the arrow is 20 high, so the centres lie 20 +
    // 10 = 30 apart. Unflipped that gives 100 - 30 = 70, and 65 with offset 5; flipped it gives
    // 130 and 135. The offset thus moves the arrow away from the target on either side.
    for (auto [flip, offset, wantY] : {Case{false, 0, 70}, Case{false, 5, 65}, Case{true, 0, 130}, Case{true, 5, 135}}) {
        mask.SetTargetArrow(target, flip, offset);
        EXPECT_FLOAT_EQ(arrow.position().y, wantY) << flip << " " << offset;
        EXPECT_FLOAT_EQ(arrow.position().x, 0.f);
    }
    // Four calls but two triggers: the unflipped cases send none.
    EXPECT_EQ(triggers, (std::vector<std::string>{"Under", "Under"}));
    EXPECT_EQ(arrow.anchorMin(), (engine::Vector2{0.5f, 0.5f}));

    // A figure without a RectTransform has no height to add, so the Transform overload is used:
    // -200 - 10 - 2 = -212. The x follows the figure to 50.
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
    // The template has to be registered before a mask is asked for, since the mask is instantiated
    // from it.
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
    // Of the distance above the target, 20 is half the button's height of 40 and 45 comes from the
    // template's arrow, giving y 565. Resizing that arrow changes this number.
    EXPECT_FLOAT_EQ(arrow->transform().position().y, 500.f + 45.f + 20.f);  // flipped: above
    EXPECT_FLOAT_EQ(controller->unmask->transform().position().x, 300.f);  // the hole on the target
    engine::GameObject* second = manager.ShowTutorialMask(canvas, target);
    EXPECT_NE(second, mask);  // several masks may stand at once
    // Destroyed at once, so the child count below is right without a frame: target plus two masks
    // makes 3, less one is 2. The manager doesn't take the first mask away when it makes the
    // second.
    engine::Object::DestroyImmediate(mask);
    EXPECT_EQ(canvas.childCount(), 2);  // the target and the second mask
}

}  // namespace
}  // namespace popshop

namespace popshop {
namespace {

// Where the arrow's picture points (the picture's tip is its local up) and how far it is from
// the target.
struct Aim {
    // 1 means straight at the target, 0 sideways and -1 directly away from it.
    float alignment;  // cosine between the pointing direction and the way to the target
    float distance;
};

// Turns local up by the graphic's world rotation and takes the dot product with the way to the
// target, divided by that way's length. Only x and y count, so it holds for graphics turned within
// the canvas plane. The graphic must not lie exactly on the target, or the division would be by
// zero.
Aim AimAt(engine::Transform& graphic, engine::Transform& target) {
    const engine::Vector3 pointing = graphic.rotation() * engine::Vector3(0.f, 1.f, 0.f);
    const engine::Vector3 toTarget = target.position() - graphic.position();
    const float length = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    return {(pointing.x * toTarget.x + pointing.y * toTarget.y) / length, length};
}

TEST(TutorialMask, TheAnimatedArrowPointsAtItsTargetFlippedOrNotAndBobsTowardIt) {
    engine::TestRuntime rt;
    RegisterTutorialMaskTemplate();
    auto& canvas = Rect("Canvas", {750, 1334});
    // Both directions go through the same checks, because a flipped arrow has to turn its picture
    // as well as change sides.
    for (bool flip : {false, true}) {
        auto& target = Rect("Button", {200, 40}, &canvas);
        target.SetPosition({300, 500, 0});
        // What TutorialManager::ShowTutorialMask does, without the manager's worksheets.
        engine::GameObject* mask = engine::Object::Instantiate(TutorialManager::DefaultMaskPrefab, &canvas);
        ASSERT_NE(mask, nullptr);
        auto* controller = mask->GetComponent<TutorialObjectMask>();
        controller->SetTarget(target);
        controller->SetTargetArrow(target, flip);
        engine::Transform* arrow = &controller->unmaskArrow->transform();
        engine::Transform* graphic = arrow->Find(TutorialArrow::GraphicName);
        ASSERT_NE(graphic, nullptr);
        // Kept from before the first animated frame, to show later that the bobbing moves the
        // child graphic and leaves the arrow where SetTargetArrow put it.
        const engine::Vector3 placed = arrow->position();

        rt.StepFrames(2);
        const Aim rest = AimAt(*graphic, target);
        EXPECT_NEAR(rest.alignment, 1.f, 1e-4f) << (flip ? "flipped" : "unflipped");
        // Half a bob is where the picture is closest to its target. The two frames already
        // stepped, 1/60 s each, are taken off so that the total is BobSeconds / 2.
        rt.StepSeconds(TutorialArrow::BobSeconds / 2.f - 2.f / 60.f);
        const Aim near = AimAt(*graphic, target);
        EXPECT_NEAR(near.alignment, 1.f, 1e-4f) << flip;
        // The distance has to shrink by the bob's height. A picture bobbing away from the target
        // would give a negative difference. The tolerance of 1 allows for frames that miss the
        // exact turning points.
        EXPECT_NEAR(rest.distance - near.distance, TutorialArrow::BobHeight, 1.f) << flip;
        EXPECT_EQ(arrow->position(), placed) << "the animation moves only the picture";
        // Mask and target both go, so the second pass starts with an empty canvas.
        engine::Object::DestroyImmediate(mask);
        engine::Object::DestroyImmediate(&target.gameObject());
    }
}

}  // namespace
}  // namespace popshop
