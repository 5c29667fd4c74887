// World text: drawn by the camera at its on-screen size, its anchor point on the object.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextMesh.h"

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::ui::TextMesh;

TEST(TextMesh, SitsOnItsAnchorAtTheCamerasScale) {
    engine::TestRuntime runtime;
    engine::render::NullRenderBackend backend{540, 960};
    engine::RenderSystem renderer{backend};
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 4.8f;  // 100 px per unit

    auto& label = GameObject::Create("Label").AddComponent<TextMesh>();
    label.text = "POP";
    label.fontSize = 20;
    label.characterSize = 0.1f;  // a font pixel is 0.01 units: 20 px on screen
    // The glyphs' ink for one anchor: all three letters come in one batch from one atlas page.
    auto inkFor = [&](TextAnchor anchor) {
        label.anchor = anchor;
        runtime.StepFrame();
        EXPECT_EQ(backend.draws().size(), 1u);
        return backend.draws().empty() ? engine::Rect{} : backend.draws()[0].Bounds();
    };
    const engine::Vector2 block = label.size() * 100.f;  // on-screen pixels
    EXPECT_NEAR(block.y, 24.f, 3.f) << "a line of the 20-pixel font";
    // Hanging down and to the right of the object's point (270, 480), inside the block.
    const engine::Rect upperLeft = inkFor(TextAnchor::UpperLeft);
    EXPECT_GE(upperLeft.xMin(), 270.f);
    EXPECT_GE(upperLeft.yMin(), 480.f);
    EXPECT_LE(upperLeft.xMax(), 270.f + block.x + 0.5f);
    EXPECT_LE(upperLeft.yMax(), 480.f + block.y + 0.5f);
    EXPECT_GT(upperLeft.width, 0.8f * block.x) << "three letters side by side";
    struct Case {
        TextAnchor anchor;
        float shiftX, shiftY;  // of the ink from its upper-left place, as fractions of the block
    };
    for (auto c : {Case{TextAnchor::MiddleCenter, -0.5f, -0.5f}, Case{TextAnchor::LowerRight, -1.f, -1.f},
                   Case{TextAnchor::UpperCenter, -0.5f, 0.f}}) {
        const engine::Rect ink = inkFor(c.anchor);
        EXPECT_NEAR(ink.x, upperLeft.x + c.shiftX * block.x, 1.f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(ink.y, upperLeft.y + c.shiftY * block.y, 1.f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(ink.width, upperLeft.width, 0.01f);
    }
    engine::Screen::Reset();
}

}  // namespace
