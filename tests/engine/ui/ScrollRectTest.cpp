// Scroll views: dragging moves the content, inertia carries it on and slows it, elastic edges
// stretch and spring back, clamped ones stop, the normalised position reads and sets the
// content's place, StopMovement, axis switches, content swaps, and drag hooks for subclasses.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

// A scroll view that settles by itself after a drag, as paged views do.
class SettlingScrollRect final : public ScrollRect {
public:
    Vector2 lastDelta;
    int ends = 0;
    // The base handler runs first, so StopMovement has the last word over whatever speed the
    // drag's end leaves behind. The delta is kept as the event brought it, for the test to
    // compare.
    void OnEndDrag(engine::PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        lastDelta = e.delta;
        ++ends;
        StopMovement();
    }
};

class ScrollRectTest : public uitest::UiTest {
protected:
    // A 400 x 400 view at (100, 100) over a 400 x 1200 list hanging from the view's top.
    template <class S = ScrollRect>
    S& Build() {
        // Can be called again within a test: content then points at the newest list, while
        // reported keeps what earlier views sent. The old canvas has to be destroyed first, as the
        // loops below do, or two views would lie at the same place under the same names.
        Canvas& canvas = MakeCanvas("Canvas");
        auto& view = MakeGraphic("View", canvas.transform(), {100, 100}, {400, 400});
        view.gameObject().AddComponent<RectMask2D>();
        auto& scroll = view.gameObject().AddComponent<S>();
        content = &MakeRect("Content", view.rectTransform(), {0, 0}, {400, 1200});
        // Anchor and pivot both sit at the view's upper-left corner, so an anchored y of 0 shows
        // the top of the list. Moving the content up raises y, and the bottom is reached at 1200 -
        // 400 = 800.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        scroll.content = content;
        scroll.horizontal = false;
        scroll.onValueChanged.AddListener([this](Vector2 v) { reported.push_back(v); });
        return scroll;
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    std::vector<Vector2> reported;
};

// The pointer travels 100 px up, but the content follows from the point where the drag began, 225,
// so it moves 300 - 225 = 75.
TEST_F(ScrollRectTest, DraggingMovesTheContentAndInertiaCarriesItOn) {
    auto& scroll = Build();
    input.Press({300, 200});
    runtime.StepFrame();
    for (float yy : {225.f, 250.f, 275.f, 300.f}) {  // the drag begins at the first 25 px step
        input.Move({300, yy});
        runtime.StepFrame();
    }
    EXPECT_NEAR(y(), 75.f, 0.01f);
    EXPECT_GT(scroll.velocity().y, 0.f);
    input.Release({300, 300});
    runtime.StepFrame();

    float afterRelease = y();
    runtime.StepFrame();
    EXPECT_GT(y(), afterRelease) << "glides on";
    // Taken while the content is still gliding, as the reference for the slowdown half a second
    // later.
    float speed = scroll.velocity().y;
    runtime.StepSeconds(0.5f);
    EXPECT_LT(scroll.velocity().y, speed) << "slows down";
    runtime.StepSeconds(10.f);
    // Exactly zero is expected, so the glide must come to a real stop and not just fade to a tiny
    // speed. The limit after it is the list's end at 800, with half a unit of tolerance.
    EXPECT_EQ(scroll.velocity().y, 0.f);
    EXPECT_LE(y(), 800.f + 0.5f) << "never past the bottom of the list once settled";
}

// Starting at the top and pulling down leads past the edge, where y turns negative. The drag
// begins at 380, so the pointer moves 180 px from there: elastic follows by less than that,
// clamped stays at 0.
TEST_F(ScrollRectTest, MovementTypesAtTheEdge) {
    struct Case {
        ScrollRect::MovementType type;
        bool stretches;
    };
    for (auto c : {Case{ScrollRect::MovementType::Elastic, true}, Case{ScrollRect::MovementType::Clamped, false},
                   Case{ScrollRect::MovementType::Unrestricted, true}}) {
        auto& scroll = Build();
        scroll.movementType = c.type;
        input.Press({300, 400});
        runtime.StepFrame();
        for (float yy : {380.f, 300.f, 200.f}) {  // pull the top of the list down by 180 px
            input.Move({300, yy});
            runtime.StepFrame();
        }
        float pulled = y();
        if (c.stretches) {
            EXPECT_LT(pulled, -1.f) << static_cast<int>(c.type);
        } else {
            EXPECT_NEAR(pulled, 0.f, 0.01f);
        }
        if (c.type == ScrollRect::MovementType::Elastic) { EXPECT_GT(pulled, -180.f) << "less than the pointer moved"; }
        input.Release({300, 200});
        runtime.StepSeconds(2.f);
        // Two seconds are enough for the elastic view to spring back to 0. The unrestricted one
        // has no edge to return to, so nothing is asked of it.
        if (c.type != ScrollRect::MovementType::Unrestricted) { EXPECT_NEAR(y(), 0.f, 0.5f) << static_cast<int>(c.type); }
        // Build finds nothing of its own to reuse and makes a new canvas for each case, so the old
        // one goes at once and cannot take the next press.
        engine::GameObject::DestroyImmediate(&engine::GameObject::Find("Canvas")->transform().gameObject());
    }
}

TEST_F(ScrollRectTest, NormalizedPositionReadsAndPlacesTheContent) {
    auto& scroll = Build();
    struct Case {
        float normalized, contentY;
    };
    // 1 is the top and 0 the bottom, so y = (1 - normalized) x 800; for 0.25 that is 600. Reading
    // the position back must give the same number.
    for (auto c : {Case{1.f, 0.f}, Case{0.f, 800.f}, Case{0.5f, 400.f}, Case{0.25f, 600.f}}) {
        scroll.SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(y(), c.contentY, 0.01f) << c.normalized;
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
    runtime.StepFrame();
    ASSERT_FALSE(reported.empty());
    // Looks at the last report, which belongs to the last position set, 0.25; how many reports the
    // earlier positions caused is left open.
    EXPECT_NEAR(reported.back().y, 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, StopMovementAxisSwitchesAndContentSwap) {
    auto& scroll = Build();
    // A diagonal drag, so that the switched-off axis gets movement it has to ignore.
    Drag({300, 200}, {400, 300}, 4);
    EXPECT_NEAR(content->anchoredPosition().x, 0.f, 1e-4f) << "horizontal scrolling is off";
    scroll.StopMovement();
    float stopped = y();
    runtime.StepFrames(5);
    EXPECT_NEAR(y(), stopped, 1e-4f);

    // The cast is unchecked; it holds because the scroll view sits on the graphic whose
    // rectTransform Build uses as the content's parent.
    auto& other = MakeRect("Other", static_cast<RectTransform&>(scroll.transform()), {0, 0}, {400, 2000});
    other.SetAnchors({0, 1}, {0, 1});
    other.SetPivot({0, 1});
    other.SetAnchoredPosition({0, 0});
    // Emptied so that the count of one below stands for the swap alone.
    reported.clear();
    scroll.SetContent(&other);
    runtime.StepFrame();
    ASSERT_EQ(reported.size(), 1u) << "a new content reports its position";
    EXPECT_NEAR(reported[0].y, 1.f, 1e-4f);
    scroll.SetVerticalNormalizedPosition(0.f);
    // The range now follows the new content: 2000 - 400 = 1600, not the old list's 800.
    EXPECT_NEAR(other.anchoredPosition().y, 1600.f, 0.01f);
}

TEST_F(ScrollRectTest, AxisSwitchesAndInertiaDecideWhatMovesAndWhatGlides) {
    struct Case {
        bool horizontal, vertical, inertia;
        Vector2 dragged;  // where the drag leaves the content
    };
    for (auto c : {Case{true, false, true, {-75, 0}}, Case{false, true, true, {0, 75}}, Case{true, true, false, {-75, 75}},
                   Case{true, true, true, {-75, 75}}}) {
        auto& scroll = Build();
        // At its usual width of 400 the content would just fill the view and have no way to go
        // sideways.
        content->SetSizeDelta({1200, 1200});  // room to scroll both ways
        scroll.horizontal = c.horizontal;
        scroll.vertical = c.vertical;
        scroll.inertia = c.inertia;
        input.Press({400, 200});
        runtime.StepFrame();
        for (float step : {25.f, 50.f, 75.f, 100.f}) {  // the drag begins at the first 25 px step
            // The pointer goes left and up, so x falls while y rises. Both count from the first
            // step: 100 - 25 = 75 along each axis that is switched on.
            input.Move({400 - step, 200 + step});
            runtime.StepFrame();
        }
        Vector2 released = content->anchoredPosition();
        EXPECT_TRUE(uitest::Near(released, c.dragged, 0.01f)) << c.horizontal << c.vertical << c.inertia;
        // The same point as the last move, so letting go adds no movement of its own.
        input.Release({300, 300});
        runtime.StepFrames(5);
        Vector2 later = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            const float before = axis == 0 ? released.x : released.y, after = axis == 0 ? later.x : later.y;
            const float moved = axis == 0 ? c.dragged.x : c.dragged.y;
            // Compares distances without their sign, because the content glides towards negative x
            // but positive y. An axis that was switched off must stay still even with inertia on,
            // and without inertia both must.
            if (c.inertia && moved != 0.f) {
                EXPECT_GT(std::fabs(after), std::fabs(before)) << "glides on along axis " << axis;
            } else {
                EXPECT_NEAR(after, before, 1e-3f) << "still along axis " << axis << " " << c.horizontal << c.vertical << c.inertia;
            }
        }
        engine::GameObject::DestroyImmediate(&engine::GameObject::Find("Canvas")->transform().gameObject());
    }
}

TEST_F(ScrollRectTest, SubclassesSeeTheDragsEndWithItsLastMovement) {
    auto& scroll = Build<SettlingScrollRect>();
    input.Press({300, 200});
    runtime.StepFrame();
    for (float yy : {230.f, 260.f, 267.f}) {
        input.Move({300, yy});
        runtime.StepFrame();
    }
    // Released where the pointer already was, so the end event has to carry the last real step,
    // 267 - 260 = 7, and neither zero nor the whole way.
    input.Release({300, 267});
    runtime.StepFrame();
    EXPECT_EQ(scroll.ends, 1);
    EXPECT_TRUE(uitest::Near(scroll.lastDelta, {0, 7}));
    float settled = y();
    runtime.StepFrames(5);
    EXPECT_NEAR(y(), settled, 1e-4f) << "stopped in its end-of-drag handler";
    EXPECT_FALSE(scroll.isDragging());
}

}  // namespace
