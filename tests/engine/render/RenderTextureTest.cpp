// Cameras that draw into textures, read back on the software frame; sprite flips.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class RenderTextures : public ::testing::Test {
protected:
    RenderTextures() { Screen::Reset(); }
    ~RenderTextures() override { Screen::Reset(); }

    Camera& MakeCamera(const std::string& name, Color background, int layerMask) {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.orthographicSize = 0.5f;
        camera.backgroundColor = background;
        camera.cullingMask = static_cast<std::uint32_t>(layerMask);
        return camera;
    }
    // A 2 x 1 texture, left half red and right half blue, shown 1 x 0.5 units.
    SpriteRenderer& MakeSprite(int layer) {
        auto texture = std::make_shared<Texture2D>(2, 1);
        texture->SetPixel(0, 0, Color::red());
        texture->SetPixel(1, 0, Color::blue());
        texture->filterMode = FilterMode::Point;
        auto& object = GameObject::Create("sprite");
        object.SetLayer(layer);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(texture, "halves", 2.f));
        return renderer;
    }

    TestRuntime runtime;
    std::unique_ptr<render::SdlRenderBackend> backend = render::SdlRenderBackend::CreateHeadless(64, 64);
    RenderSystem renderer{*backend};
};

TEST_F(RenderTextures, ACameraWithATargetDrawsIntoItAndNotOnTheScreen) {
    Camera& screen = MakeCamera("screen", Color::black(), 1 << 0);
    Camera& capture = MakeCamera("capture", Color::green(), 1 << 3);
    capture.depth = 5;  // deeper, yet drawn first and only into its texture
    capture.targetTexture = std::make_shared<RenderTexture>(32, 32);
    MakeSprite(3);
    runtime.StepFrame();

    render::Image shot = capture.targetTexture->ReadPixels();
    ASSERT_EQ(shot.width(), 32);
    EXPECT_EQ(shot.at(1, 1), (render::Rgba8{0, 255, 0, 255}));      // background above the sprite
    EXPECT_EQ(shot.at(8, 16), (render::Rgba8{255, 0, 0, 255}));     // left half
    EXPECT_EQ(shot.at(24, 16), (render::Rgba8{0, 0, 255, 255}));    // right half
    render::Image frame = renderer.CaptureFrame();
    EXPECT_EQ(frame.at(32, 32), (render::Rgba8{0, 0, 0, 255}));     // the sprite is not on layer 0
    (void)screen;
}

TEST_F(RenderTextures, DrawnOnDemandACameraIntoATextureStillDrawsEveryFrame) {
    renderer.SetRasterizeOnDemand(true);
    Camera& capture = MakeCamera("capture", Color::green(), 1 << 3);
    capture.targetTexture = std::make_shared<RenderTexture>(32, 32);
    SpriteRenderer& sprite = MakeSprite(3);
    runtime.StepFrame();
    EXPECT_EQ(capture.targetTexture->ReadPixels().at(8, 16), (render::Rgba8{255, 0, 0, 255}));
    sprite.flipX = true;
    runtime.StepFrame();  // not asked for, yet the texture's pixels follow the scene
    EXPECT_EQ(capture.targetTexture->ReadPixels().at(8, 16), (render::Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(renderer.framesRasterized(), 0);
}

TEST_F(RenderTextures, RenderOnRequestAndFlippedSprites) {
    Camera& capture = MakeCamera("capture", Color::black(), -1);
    capture.targetTexture = std::make_shared<RenderTexture>(32, 32);
    capture.SetEnabled(false);  // renders only when asked
    SpriteRenderer& sprite = MakeSprite(0);
    sprite.flipX = true;
    runtime.StepFrame();
    EXPECT_EQ(capture.targetTexture->ReadPixels().at(8, 16).a, 0);  // never drawn yet
    capture.Render();
    render::Image shot = capture.targetTexture->ReadPixels();
    EXPECT_EQ(shot.at(8, 16), (render::Rgba8{0, 0, 255, 255}));  // mirrored: blue on the left
    EXPECT_EQ(shot.at(24, 16), (render::Rgba8{255, 0, 0, 255}));
    EXPECT_THROW(RenderTexture(0, 4), std::invalid_argument);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RenderTextures, CameraOutlineGlowsAroundObjectsOnItsLayers) {
    Screen::SetCurrentSize(64, 64);
    Camera& camera = MakeCamera("screen", Color::black(), -1);
    camera.orthographicSize = 1.f;  // 32 pixels per unit
    camera.outline.layerMask = 1u << 3;
    camera.outline.color = Color::red();
    camera.outline.width = 4.f * 1920.f / 64.f;  // 4 pixels of blur on this frame
    camera.outline.cutOut = 1.f;
    auto square = std::make_shared<Texture2D>(16, 16, render::Rgba8{255, 255, 255, 255});
    auto& object = GameObject::Create("glowing");
    object.SetLayer(3);
    object.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(square, "square", 32.f));  // 0.5 units: 16 px
    auto& plain = GameObject::Create("plain");
    plain.transform().SetPosition({-0.7f, 0.7f, 0});
    plain.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(square, "square", 64.f));
    runtime.StepFrame();

    render::Image frame = renderer.CaptureFrame();
    EXPECT_EQ(frame.at(32, 32), (render::Rgba8{255, 255, 255, 255}));  // cut out: the square itself
    render::Rgba8 edge = frame.at(32, 42);                              // just below the square
    EXPECT_GT(edge.r, 100);
    EXPECT_LT(edge.g, 40);
    EXPECT_EQ(frame.at(2, 62), (render::Rgba8{0, 0, 0, 255}));          // far away
    // The object off the outline's layers has no glow around it.
    EXPECT_EQ(frame.at(3, 10).r, 0);
}

}  // namespace
}  // namespace engine
