// Rectangles inside their parents: anchors, pivot, size delta and anchored position give the
// rectangle and its corners; a parent's resize keeps the children's anchored positions; the
// canvas scaler's factor for screens of other shapes.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::Rect;
using engine::Vector2;
using namespace engine::ui;

// Parent covers x 100 to 500 and y 100 to 300, and the expected numbers in the tests are worked
// out from it. Until a test changes the screen size, one canvas unit is one pixel.
class RectTransformTest : public uitest::UiTest {
protected:
    RectTransformTest() {
        canvas = &MakeCanvas("Canvas");
        parent = &MakeRect("Parent", canvas->rectTransform(), {100, 100}, {400, 200});
    }
    // Adds a new child under parent on each call. The anchored position comes last, when the
    // anchors and pivot it is measured between are already in place.
    RectTransform& Make(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta, Vector2 anchored) {
        auto& object = engine::GameObject::Create("Child", parent);
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(sizeDelta);
        rt.SetAnchoredPosition(anchored);
        return rt;
    }
    Canvas* canvas;
    RectTransform* parent;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect wantScreen;  // lower-left corner and size on the screen
    };
    // Top-right case: the anchor is the parent's corner (500, 300), the offset puts the pivot at
    // (490, 290), and taking off the size 100 x 50 gives (390, 240). Stretched case: the size
    // delta is added to the parent's size, 400 - 20 by 200 - 40, around the centre (300, 200),
    // which gives (110, 120).
    for (auto c : {Case{"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 175, 100, 50}},
                   Case{"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {390, 240, 100, 50}},
                   Case{"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {110, 120, 380, 160}},
                   Case{"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {100, 105, 400, 30}}}) {
        auto& rt = Make(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
        // Corner 0 is the lower left and corner 2 the upper right, so these two settle both place
        // and size of an unrotated rectangle.
        auto corners = rt.GetWorldCorners();
        EXPECT_TRUE(uitest::Near(corners[0], c.wantScreen.position())) << c.what;
        EXPECT_TRUE(uitest::Near(corners[2], c.wantScreen.position() + c.wantScreen.size())) << c.what;
        EXPECT_TRUE(uitest::Near(rt.anchoredPosition(), c.anchored)) << c.what;
        // Removes the child at once, so one case's rectangle is not left under the parent for the
        // next.
        engine::GameObject::DestroyImmediate(&rt.gameObject());
    }
}

TEST_F(RectTransformTest, AResizedParentKeepsItsChildrensAnchoredPositions) {
    auto& topRight = Make({1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10});
    auto& stretched = Make({0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    auto& grandchild = engine::GameObject::Create("Grandchild", &stretched).AddComponent<RectTransform>();
    grandchild.SetAnchors({1, 0}, {1, 0});
    grandchild.SetSizeDelta({10, 10});
    grandchild.SetAnchoredPosition({-5, 5});

    // The parent keeps its lower-left corner at (100, 100) and grows up and to the right, so its
    // upper-right corner moves to (700, 400). Ten units in from there is the (690, 390) expected
    // for topRight.
    parent->SetSizeDelta({600, 300});
    EXPECT_TRUE(uitest::Near(topRight.anchoredPosition(), {-10, -10}));
    EXPECT_TRUE(uitest::Near(topRight.GetWorldCorners()[2], {690, 390}));
    EXPECT_TRUE(uitest::Near(stretched.rect().size(), {580, 280}));
    // Two levels down: stretched starts at 110 and is now 580 wide, so the grandchild's anchor is
    // at (690, 110). The offset (-5, 5) moves its centre to (685, 115), and half its size of 10
    // leads to the corner (680, 110).
    EXPECT_TRUE(uitest::Near(grandchild.GetWorldCorners()[0], {100 + 10 + 580 - 5 - 5, 100 + 10 + 5 - 5}));

    // Offsets move one edge only.
    topRight.SetOffsetMin({-100, -60});
    // The offset is measured from the anchor at (700, 400), giving (600, 340). The upper-right
    // corner stays, so the rectangle grows from 50 x 50 to 90 x 50.
    EXPECT_TRUE(uitest::Near(topRight.GetWorldCorners()[0], {600, 340}));
    EXPECT_TRUE(uitest::Near(topRight.GetWorldCorners()[2], {690, 390}));
}

TEST_F(RectTransformTest, ContainsFollowsRotationScaleAndACollapsedRectangle) {
    auto& rt = Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20}, {0, 0});  // centre (300, 200)
    // Unrotated, the box covers x 200 to 400 and y 190 to 210. After the quarter turn it covers x
    // 290 to 310 and y 100 to 300, so the first point falls out and (300, 290) comes in.
    EXPECT_TRUE(rt.ContainsWorldPoint({390, 200}));
    rt.SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(rt.ContainsWorldPoint({390, 200}));
    EXPECT_TRUE(rt.ContainsWorldPoint({300, 290}));
    rt.SetLocalScale({0, 0, 1});
    // This is the rectangle's own centre, the one point that a collapsed box might still be
    // thought to contain.
    EXPECT_FALSE(rt.ContainsWorldPoint({300, 200})) << "scaled to nothing covers nothing";
}

TEST_F(RectTransformTest, ScreenPointsMeetRectanglesAndWorldObjects) {
    auto& rt = Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0});  // lower-left at (300, 200)
    Vector2 local;
    // Local points are measured from the pivot, here the lower-left corner: (310, 250) - (300,
    // 200) = (10, 50). The canvas has no camera, hence the null.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {310, 250}, nullptr, local));
    EXPECT_TRUE(uitest::Near(local, {10, 50}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {399, 299}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {401, 250}));

    // A world object shown by a camera at 100 px per unit, the camera at the screen's centre.
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The orthographic size is half the visible height, so 1334 / (2 x 6.67) gives the 100 pixels
    // per unit. From the centre (375, 667), the point (1, 2) then lands at 375 + 100 and 667 +
    // 200.
    camera.orthographicSize = 6.67f;
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, {1, 2, 0});
    EXPECT_TRUE(uitest::Near(screen, {475, 867}, 0.01f));
    engine::Vector3 onCanvas;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(canvas->rectTransform(), screen, nullptr, onCanvas));
    // SetPosition places the pivot, and with the pivot at (0, 0) that is corner 0. The corner must
    // therefore come back to the screen point the round trip started from.
    rt.SetPosition(onCanvas);
    EXPECT_TRUE(uitest::Near(rt.GetWorldCorners()[0], {475, 867}, 0.01f)) << "the rectangle's pivot sits over the object";
}

// The scaler is used on its own, without an object or canvas, because the factor depends on its
// settings and the screen size passed in.
TEST(CanvasScalerFactor, MatchesWidthHeightOrABlend) {
    CanvasScaler scaler;
    struct Case {
        Vector2 screen;
        float match;
        float want;
    };
    // The reference size is 750 x 1334, so 1080 x 2160 gives 1080 / 750 = 1.44 by width and 2160 /
    // 1334, about 1.619, by height. The blend is made between the logarithms of the two, which at
    // 0.5 is the square root of their product rather than their average.
    for (auto c : {Case{{750, 1334}, 0, 1}, Case{{375, 667}, 0, 0.5f}, Case{{1080, 2160}, 0, 1.44f},
                   Case{{1080, 2160}, 1, 2160.f / 1334.f}, Case{{1080, 2160}, 0.5f, std::sqrt(1.44f * 2160.f / 1334.f)},
                   Case{{540, 960}, 0.8214286f, std::exp2(std::lerp(std::log2(0.72f), std::log2(960.f / 1334.f), 0.8214286f))}}) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.want, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // Expanding keeps the whole reference size on screen (the smaller ratio); shrinking fills
    // the screen with it (the larger one).
    for (auto [mode, want] : {std::pair{CanvasScaler::ScreenMatchMode::Expand, 1.44f},
                              std::pair{CanvasScaler::ScreenMatchMode::Shrink, 2160.f / 1334.f}}) {
        // The match value is still 0.8214286 from the last case above, yet the plain ratios are
        // expected: these two modes take no notice of it.
        scaler.screenMatchMode = mode;
        EXPECT_NEAR(scaler.ComputeScaleFactor({1080, 2160}), want, 1e-4f) << static_cast<int>(mode);
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    // With a constant pixel size the screen plays no part; even a 1 x 1 screen gives the set
    // factor.
    EXPECT_EQ(scaler.ComputeScaleFactor({1, 1}), 2.f);
}

TEST_F(RectTransformTest, TheCanvasFillsTheScreenInCanvasUnits) {
    engine::Screen::SetCurrentSize(1080, 2160);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    runtime.StepFrame();
    EXPECT_NEAR(canvas->scaleFactor(), 1.44f, 1e-4f);
    // The size is in canvas units, 1080 / 1.44 by 2160 / 1.44, while the world corners below are
    // in pixels. The parent's corner at 100 units therefore appears at 144.
    EXPECT_TRUE(uitest::Near(canvas->rectTransform().rect().size(), {750, 1500}));
    EXPECT_TRUE(uitest::Near(canvas->rectTransform().GetWorldCorners()[2], {1080, 2160}));
    EXPECT_TRUE(uitest::Near(parent->GetWorldCorners()[0], {144, 144})) << "children scale with the canvas";
}

}  // namespace
