// Cameras and sprite renderers on the recording backend: projection, draw order, culling,
// viewports, overlays, the tint and resolution changes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// The tests build a small scene, step one frame and compare what the backend recorded, in order,
// with positions worked out by hand. Every sprite gets a texture of its own, named after it, which
// keeps sprites in separate draws and lets a draw be traced back to its object. Sorting layers,
// overlays and the screen tint are set through static calls, so a test that changes them puts them
// back before it ends.
SpritePtr SolidSprite(const std::string& name, int w = 100, int h = 100) {
    auto texture = std::make_shared<Texture2D>(w, h, render::Rgba8{255, 255, 255, 255});
    texture->SetName(name);
    return Sprite::Create(texture, name);
}

void ExpectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

// No camera is made up front, so tests can also run without one or with several. SetUp runs after
// the members are constructed and TearDown before they are destroyed, so both resets happen while
// the renderer exists.
class SceneRender : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }

    // The default size shows 2 x 4.8 = 9.6 units over 960 pixels, 100 pixels per unit. Each call
    // adds another camera with the same tag and does not replace an earlier one.
    Camera& MakeCamera(float size = 4.8f, Vector3 at = {0, 0, -10}) {
        auto& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition(at);
        auto& camera = object.AddComponent<Camera>();
        camera.orthographicSize = size;
        camera.backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);
        return camera;
    }
    SpriteRenderer& MakeSprite(const std::string& name, Vector3 at = {}, int order = 0) {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(SolidSprite(name));
        renderer.sortingOrder = order;
        return renderer;
    }
    // Names come in drawing order, one per draw and not per sprite: neighbours sharing a texture
    // could merge into one entry.
    std::vector<std::string> DrawnTextures() const {
        std::vector<std::string> names;
        for (const auto& draw : backend.draws()) names.push_back(draw.texture);
        return names;
    }

    TestRuntime runtime;
    render::NullRenderBackend backend{540, 960};
    RenderSystem renderer{backend};
};

TEST_F(SceneRender, ProjectsWorldPointsThroughTheCamera) {
    Camera& camera = MakeCamera(4.8f, {1, 2, -10});
    // 960 pixels show 9.6 units: 100 pixels per unit, the camera's position in the middle.
    struct Case { Vector3 world; Vector3 screen; };
    // Screen points have y going up and z as the distance from the camera. For (1, 6.8, 5): 4.8
    // units above the camera is 480 + 480 = 960, and z is 5 - (-10) = 15. Each pair is checked in
    // both directions.
    for (auto [world, screen] : {Case{{1, 2, 0}, {270, 480, 10}}, {{2, 2, 0}, {370, 480, 10}}, {{1, 6.8f, 5}, {270, 960, 15}},
                                 {{-1.7f, -2.8f, 0}, {0, 0, 10}}}) {
        EXPECT_EQ(camera.WorldToScreenPoint(world), screen) << world;
        EXPECT_EQ(camera.ScreenToWorldPoint(screen), world) << screen;
    }
    camera.rect = {0.5f, 0.f, 0.5f, 0.5f};  // the lower-right quarter
    EXPECT_EQ(camera.pixelRect(), (Rect{270, 0, 270, 480}));
    // The camera's position moves to the middle of the viewport: 270 + 270 / 2 = 405 and 480 / 2 =
    // 240.
    EXPECT_EQ(camera.WorldToScreenPoint({1, 2, 0}), (Vector3{405, 240, 10}));
}

TEST_F(SceneRender, DrawsSpritesWhereTheCameraSeesThem) {
    MakeCamera();
    SpriteRenderer& sprite = MakeSprite("box", {1, -1, 0});  // 100 px = 1 unit, pivot in the middle
    sprite.transform().SetLocalScale({2, 1, 1});
    runtime.StepFrame();
    ASSERT_EQ(backend.draws().size(), 1u);
    // Draws have y going down, unlike screen points: the centre is at x = 270 + 100 and y = 480 +
    // 100. Half of the 200 x 100 size off that gives the corner (270, 530).
    ExpectNear(backend.draws()[0].Bounds(), {270, 530, 200, 100});
    ASSERT_FALSE(backend.clears().empty());
    EXPECT_EQ(backend.clears().back().color, Color(0.1f, 0.2f, 0.3f, 1));

    sprite.SetEnabled(false);
    runtime.StepFrame();
    // Empty also because the backend keeps the draws of the latest frame only; the first frame's
    // box is not carried over.
    EXPECT_TRUE(backend.draws().empty());
}

TEST_F(SceneRender, OrdersByLayerThenOrderThenDistanceThenCreation) {
    // Listed from back to front. The orders -5 on Front and 100 on Back below show that the layer
    // outweighs the order within it.
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    MakeCamera();
    MakeSprite("front-layer", {}, -5).SetSortingLayerName("Front");
    MakeSprite("order2", {}, 2);
    // Same layer and order as the next sprite, so distance decides: this one is 9 units from the
    // camera and the other 11, and the farther is drawn first.
    MakeSprite("near", {0, 0, -1}, 1);
    MakeSprite("far", {0, 0, 1}, 1);
    MakeSprite("same-a", {}, 0);
    MakeSprite("same-b", {}, 0);
    MakeSprite("back-layer", {}, 100).SetSortingLayerName("Back");
    runtime.StepFrame();
    EXPECT_EQ(DrawnTextures(),
              (std::vector<std::string>{"back-layer", "same-a", "same-b", "far", "near", "order2", "front-layer"}));
    // A new list, or a renderer moved to another layer, reorders from the next frame.
    SortingLayer::SetLayers({"Front", "Default", "Back"});
    runtime.StepFrame();
    EXPECT_EQ(DrawnTextures(),
              (std::vector<std::string>{"front-layer", "same-a", "same-b", "far", "near", "order2", "back-layer"}));
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    // The loop variable hides the fixture's renderer. Once moved to Back, order 2 puts the sprite
    // ahead of back-layer with its order 100.
    for (Renderer* renderer : Renderer::All())
        if (renderer->gameObject().name() == "order2") renderer->SetSortingLayerName("Back");
    runtime.StepFrame();
    EXPECT_EQ(DrawnTextures(),
              (std::vector<std::string>{"order2", "back-layer", "same-a", "same-b", "far", "near", "front-layer"}));
    // The layer list is static and would otherwise carry over into later tests.
    SortingLayer::SetLayers({});
}

TEST_F(SceneRender, CamerasDrawByDepthWithTheirCullingMaskAndViewport) {
    Camera& world = MakeCamera();
    world.depth = 0;
    // One bit per layer: this camera sees layer 0 and the other layer 5, so each sprite is drawn
    // once, by one camera.
    world.cullingMask = 1u << 0;
    auto& uiObject = GameObject::Create("UI Camera");
    uiObject.transform().SetPosition({0, 0, -10});
    Camera& ui = uiObject.AddComponent<Camera>();
    ui.depth = -1;  // draws first although made later
    ui.cullingMask = 1u << 5;
    ui.clearFlags = CameraClearFlags::Depth;
    ui.rect = {0, 0.5f, 1, 0.5f};

    MakeSprite("world");
    MakeSprite("ui").gameObject().SetLayer(5);
    runtime.StepFrame();
    ASSERT_EQ(DrawnTextures(), (std::vector<std::string>{"ui", "world"}));
    // The upper half of the screen is the ui camera's viewport; its drawing is clipped to it.
    EXPECT_EQ(backend.draws()[0].clip, (render::PixelRect{0, 0, 540, 480}));
    EXPECT_FALSE(backend.draws()[1].clip.has_value());
    // Only the world camera clears: it covers the whole frame, so the frame's own clear is
    // left out; the ui camera keeps what is there.
    ASSERT_EQ(backend.clears().size(), 1u);
    EXPECT_EQ(backend.clears()[0].color, world.backgroundColor);
}

TEST_F(SceneRender, TheFrameIsClearedBlackUnlessACameraClearsAllOfIt) {
    struct Case { const char* camera; CameraClearFlags flags; Rect rect; bool intoTexture; int frameClears; };
    for (auto [name, flags, rect, intoTexture, frameClears] :
         {Case{"solid, whole", CameraClearFlags::SolidColor, {0, 0, 1, 1}, false, 0},
          Case{"skybox, whole", CameraClearFlags::Skybox, {0, 0, 1, 1}, false, 0},
          Case{"solid, upper half", CameraClearFlags::SolidColor, {0, 0.5f, 1, 0.5f}, false, 1},
          Case{"depth only", CameraClearFlags::Depth, {0, 0, 1, 1}, false, 1},
          Case{"into a texture", CameraClearFlags::SolidColor, {0, 0, 1, 1}, true, 1}}) {
        // Its background is not black, so a solid clear by the camera itself is not mistaken for
        // the frame's own clear in the count below.
        Camera& camera = MakeCamera();
        camera.clearFlags = flags;
        camera.rect = rect;
        if (intoTexture) camera.targetTexture = std::make_shared<RenderTexture>(64, 64);
        runtime.StepFrame();
        int blackFrameClears = 0;
        // Only clears of the whole frame count, not those of an area or of a texture. A camera
        // drawing into a texture clears just that texture, so the frame still needs its own clear.
        for (const auto& clear : backend.clears())
            if (!clear.intoTarget && !clear.area && clear.color == Color::black()) ++blackFrameClears;
        EXPECT_EQ(blackFrameClears, frameClears) << name;
        // Removed at once, since a camera left from an earlier case could clear the whole frame
        // and spoil the next count.
        Object::DestroyImmediate(camera.gameObject());
    }
}

TEST_F(SceneRender, OverlaysDrawAfterTheSceneByOrderAndTheTintComesLast) {
    MakeCamera();
    MakeSprite("scene");
    auto overlayTexture = std::make_shared<Texture2D>(1, 1);
    std::vector<std::string> order;
    // Builds a callback that notes its name when called. It holds the texture by shared pointer
    // but the order list by reference, so the overlays have to be removed before the test returns.
    auto draw = [&](std::string name) {
        return [&order, name, overlayTexture](render::DrawList& list, const OverlayContext& context) {
            order.push_back(name);
            EXPECT_EQ(context.targetWidth, 540);
            list.AddRect(overlayTexture.get(), {0, 0, 10, 10}, {0, 0, 1, 1}, Color::white());
        };
    };
    // Added first with the larger order, so the expected "low", "high" cannot come from the order
    // of adding.
    OverlayId high = RenderSystem::AddOverlay(10, draw("high"));
    OverlayId low = RenderSystem::AddOverlay(-3, draw("low"));
    RenderSystem::SetScreenTint(Color(0, 0, 0, 0.5f));
    runtime.StepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"low", "high"}));
    ASSERT_EQ(backend.draws().size(), 3u);  // the scene, both overlays batched, the tint
    ExpectNear(backend.draws()[2].Bounds(), {0, 0, 540, 960});
    // Half opacity as a byte: 0.5 x 255 = 127.5, rounded to 128.
    EXPECT_EQ(backend.draws()[2].vertices[0].color.a, 128);

    RenderSystem::RemoveOverlay(high);
    RenderSystem::RemoveOverlay(low);
    RenderSystem::SetScreenTint(Color::clear());
    order.clear();
    runtime.StepFrame();
    EXPECT_TRUE(order.empty());
    // Just the scene's sprite is left: a tint with zero alpha adds no draw.
    EXPECT_EQ(backend.draws().size(), 1u);
}

TEST_F(SceneRender, ACameraMarkedToDrawOverTheScreenOverlaysDrawsAfterThem) {
    Camera& over = MakeCamera();
    over.drawOverScreenOverlays = true;
    // Keeps what is already on the frame, so the camera adds its sprite on top of the canvas
    // without wiping it.
    over.clearFlags = CameraClearFlags::Depth;
    over.depth = -5.f;  // its depth no longer puts it first
    MakeSprite("effect");
    MakeCamera().cullingMask = 0;  // an ordinary camera showing nothing
    auto overlayTexture = std::make_shared<Texture2D>(1, 1);
    overlayTexture->SetName("canvas");
    OverlayId canvas = RenderSystem::AddOverlay(0, [overlayTexture](render::DrawList& list, const OverlayContext&) {
        list.AddRect(overlayTexture.get(), {0, 0, 540, 960}, {0, 0, 1, 1}, Color::white());
    });
    runtime.StepFrame();
    std::vector<std::string> order;
    // Draws without vertices are passed over, because only what puts something on the frame
    // matters for the order.
    for (const auto& draw : backend.draws())
        if (!draw.vertices.empty()) order.push_back(draw.texture);
    EXPECT_EQ(order, (std::vector<std::string>{"canvas", "effect"}));
    RenderSystem::RemoveOverlay(canvas);
}

TEST_F(SceneRender, SetResolutionTakesEffectFromTheNextFrame) {
    runtime.StepFrame();
    // The request is held until the next frame begins, so code running within one frame sees a
    // single size throughout.
    Screen::SetResolution(432, 768);
    EXPECT_EQ(Screen::width(), 540);  // still this frame
    runtime.StepFrame();
    EXPECT_EQ(Screen::width(), 432);
    EXPECT_EQ(Screen::height(), 768);
    EXPECT_EQ(backend.frameWidth(), 432);
    EXPECT_THROW(Screen::SetResolution(0, 10), std::invalid_argument);
}

TEST_F(SceneRender, SafeAreaIsTheScreenLessAnInjectedNotch) {
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeAreaInsets({0, 0, 44, 34});
    // The insets of 44 and 34 both come off the height: 960 - 44 - 34 = 882. With y going up, the
    // area starts at the bottom inset, 34.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 34, 540, 882}));
}

TEST_F(SceneRender, MainCameraIsTheTaggedOneAndGoesWithIt) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& camera = MakeCamera();
    EXPECT_EQ(Camera::main(), &camera);
    // The object is switched off, not destroyed, and that alone takes its camera out of both the
    // tag lookup and the list.
    camera.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
}  // namespace engine
