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
    struct Case {
        TextAnchor anchor;
        float wantCentreX, wantCentreY;  // as fractions of the text's size from the anchor point
    };
    for (auto c : {Case{TextAnchor::MiddleCenter, 0.f, 0.f}, Case{TextAnchor::UpperLeft, 0.5f, 0.5f},
                   Case{TextAnchor::LowerRight, -0.5f, -0.5f}}) {
        label.anchor = c.anchor;
        runtime.StepFrame();
        ASSERT_EQ(backend.draws().size(), 1u);
        engine::Rect bounds = backend.draws()[0].Bounds();
        EXPECT_NEAR(bounds.height, 100.f * label.size().y, 1.f);
        EXPECT_GT(bounds.width, bounds.height) << "three letters side by side";
        // Target pixels run downwards: a text below its anchor point has a larger y.
        EXPECT_NEAR(bounds.center().x, 270.f + c.wantCentreX * bounds.width, 1.f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(bounds.center().y, 480.f + c.wantCentreY * bounds.height, 1.f) << static_cast<int>(c.anchor);
    }
    engine::Screen::Reset();
}

}  // namespace
