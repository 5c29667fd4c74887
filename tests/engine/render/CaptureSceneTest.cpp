// A whole frame drawn by the SDL software backend and read back: sprites from the art
// catalogue, a text with Japanese glyphs, a filled gauge and a button. The capture is checked
// by its size and by colours at chosen points, not against a stored picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr Color kBackground{0.99f, 0.93f, 0.80f, 1.f};  // cream
constexpr float kGaugeFill = 0.6f;

SpriteRenderer& Place(const std::string& name, SpritePtr sprite, Vector3 at, int order = 0) {
    auto& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// A text drawn into a texture and shown as a sprite (100 pixels per unit).
SpriteRenderer& PlaceText(const std::string& text, Vector3 at, int size, Color color, int order) {
    render::TextSettings settings;
    settings.fontSize = size;
    settings.color = color;
    auto texture = std::make_shared<Texture2D>(render::RasterizeText(text, settings), "text");
    return Place("Text", Sprite::Create(texture, "text"), at, order);
}

// Sliced frame with a fill inside it covering `amount` of the width from the left.
void PlaceGauge(Vector3 at, float amount) {
    SpriteRenderer& frame = Place("GaugeFrame", SpriteLibrary::Load("UI/Common/Gauge_Frame"), at, 1);
    frame.drawMode = SpriteDrawMode::Sliced;
    frame.size = {4.f, 0.5f};
    SpritePtr fillSprite = SpriteLibrary::Load("UI/Common/Gauge_Fill");
    auto filled = std::make_shared<Sprite>(*fillSprite);
    filled->pivot = {0.f, 0.5f};  // grows from the left edge
    SpriteRenderer& fill = Place("GaugeFill", filled, at + Vector3{-1.95f, 0, 0}, 2);
    fill.drawMode = SpriteDrawMode::Sliced;
    fill.size = {3.9f * amount, 0.4f};
}

class CaptureScene : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = Resources::root();
        Resources::SetRoot(std::filesystem::path(POPSHOP_SOURCE_DIR) / "assets");
        SpriteLibrary::Clear();
        Screen::Reset();
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot_);
        SpriteLibrary::Clear();
    }

    void BuildScene() {
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = 4.8f;  // 100 pixels per unit on a 960-pixel-high frame
        camera.backgroundColor = kBackground;

        Place("Coin", SpriteLibrary::Load("UI/Common/Icon_Coin"), {-1.5f, 3.5f, 0});
        SpriteRenderer& star = Place("Star", SpriteLibrary::Load("Shapes/Star"), {1.5f, 3.5f, 0});
        star.color = Color(1.f, 0.5f, 0.f, 1.f);
        Place("Missing", SpriteLibrary::LoadOrPlaceholder("Shapes/NotInTheCatalogue"), {0, 2, 0});
        PlaceText("ポップコーン屋さん", {0, 0.5f, 0}, 40, Color(0.36f, 0.23f, 0.16f, 1), 3);
        PlaceGauge({0, -1, 0}, kGaugeFill);
        SpriteRenderer& button = Place("Button", SpriteLibrary::Load("UI/Common/Button_Green"), {0, -2.5f, 0}, 1);
        button.drawMode = SpriteDrawMode::Sliced;
        button.size = {3.f, 1.f};
        PlaceText("OK", {0, -2.5f, 0}, 44, Color::white(), 4);
    }

    // Frame pixel at a world point (x, y), with the camera at the origin.
    static render::Rgba8 At(const render::Image& frame, float x, float y) {
        return frame.at(static_cast<int>(270 + x * 100), static_cast<int>(480 - y * 100));
    }

    std::filesystem::path previousRoot_;
};

bool Near(render::Rgba8 p, Color want, int tolerance = 12) {
    render::Rgba8 w = render::ToRgba8(want);
    return std::abs(p.r - w.r) <= tolerance && std::abs(p.g - w.g) <= tolerance && std::abs(p.b - w.b) <= tolerance;
}

::testing::AssertionResult IsColour(render::Rgba8 p, Color want, int tolerance = 12) {
    if (Near(p, want, tolerance)) return ::testing::AssertionSuccess();
    render::Rgba8 w = render::ToRgba8(want);
    return ::testing::AssertionFailure() << "pixel (" << int(p.r) << "," << int(p.g) << "," << int(p.b) << ") wanted ("
                                         << int(w.r) << "," << int(w.g) << "," << int(w.b) << ")";
}

TEST_F(CaptureScene, TheFrameShowsCatalogueSpritesTextGaugeAndButton) {
    TestRuntime runtime;
    auto backend = render::SdlRenderBackend::CreateHeadless(540, 960);
    RenderSystem renderer(*backend);
    BuildScene();
    runtime.StepFrames(3);
    render::Image frame = renderer.CaptureFrame();
    frame.SavePng(std::filesystem::path(POPSHOP_BINARY_DIR) / "capture-scene.png");  // to look at by hand

    ASSERT_EQ(frame.width(), 540);
    ASSERT_EQ(frame.height(), 960);
    EXPECT_TRUE(IsColour(frame.at(5, 5), kBackground));
    EXPECT_TRUE(IsColour(frame.at(535, 955), kBackground));
    // The coin's gold face and the star tinted orange (white art times the colour).
    render::Rgba8 coin = At(frame, -1.5f - 0.2f, 3.5f + 0.05f);
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 150);
    EXPECT_LT(coin.b, 90);
    EXPECT_TRUE(IsColour(At(frame, 1.5f, 3.5f), Color(1.f, 0.5f, 0.f)));
    // The placeholder: a white card with a red mark.
    EXPECT_TRUE(IsColour(At(frame, -0.25f, 2.25f), Color::white()));
    int red = 0;
    for (float y = 1.8f; y < 2.2f; y += 0.02f)
        for (float x = -0.2f; x < 0.2f; x += 0.02f) red += Near(At(frame, x, y), Color(0.85f, 0.1f, 0.1f), 40);
    EXPECT_GT(red, 20);

    // The Japanese text: brown ink across a band about 3.6 units wide, background above it.
    int ink = 0, firstColumn = 540, lastColumn = -1;
    for (int px = 0; px < 540; ++px)
        for (int py = 400; py < 460; ++py)
            if (frame.at(px, py).r < 150) {
                ++ink;
                firstColumn = std::min(firstColumn, px);
                lastColumn = std::max(lastColumn, px);
            }
    EXPECT_GT(ink, 800);
    EXPECT_GT(lastColumn - firstColumn, 300);
    EXPECT_NEAR((firstColumn + lastColumn) / 2, 270, 10);
    EXPECT_TRUE(IsColour(At(frame, 0, 1.1f), kBackground));

    // The gauge: the fill's yellow up to 60 % of its width, the frame's dark brown after it.
    float left = -1.95f, width = 3.9f;
    for (float part : {0.1f, 0.3f, 0.5f}) {
        render::Rgba8 p = At(frame, left + width * part, -1.f);
        EXPECT_GT(p.r, 220) << part;
        EXPECT_GT(p.g, 160) << part;
        EXPECT_LT(p.b, 120) << part;
    }
    for (float part : {0.7f, 0.9f}) EXPECT_TRUE(IsColour(At(frame, left + width * part, -1.f), Color(0.42f, 0.29f, 0.21f), 20)) << part;

    // The button: green face, white label in the middle, stretched to 3 units without
    // stretching its rounded ends.
    render::Rgba8 face = At(frame, -1.2f, -2.5f);
    EXPECT_GT(face.g, 150);
    EXPECT_LT(face.r, 150);
    EXPECT_TRUE(IsColour(At(frame, -1.6f, -2.5f), kBackground)) << "outside the button";
    int white = 0;
    for (float x = -0.3f; x < 0.3f; x += 0.01f) white += Near(At(frame, x, -2.5f), Color::white(), 30);
    EXPECT_GT(white, 8);
}

// Headless runs draw only the frames they capture: the asked frame comes out as a run that drew
// every frame has it, and the frames before it never reach the backend.
TEST_F(CaptureScene, OnDemandOnlyTheAskedFrameIsDrawnAndItMatchesAFullyDrawnRun) {
    constexpr int kFrames = 12;
    struct Run { render::Image frame; int rendered, rasterized; };
    auto play = [&](bool onDemand) {
        TestRuntime runtime;
        auto backend = render::SdlRenderBackend::CreateHeadless(540, 960);
        RenderSystem renderer(*backend);
        renderer.SetRasterizeOnDemand(onDemand);
        BuildScene();
        SpriteRenderer* star = GameObject::Find("Star")->GetComponent<SpriteRenderer>();
        for (int frame = 1; frame <= kFrames; ++frame) {
            // Something changes every frame: the star drifts and turns.
            star->transform().SetPosition({1.5f - 0.1f * frame, 3.5f, 0});
            star->transform().SetEulerAngles({0, 0, 7.f * frame});
            if (frame == kFrames) renderer.RasterizeNextFrame();
            runtime.StepFrame();
        }
        Run run{renderer.CaptureFrame(), renderer.framesRendered(), renderer.framesRasterized()};
        if (onDemand) {
            runtime.StepFrame();  // not asked for: there is no picture of it to read
            EXPECT_THROW(renderer.CaptureFrame(), std::logic_error);
        }
        return run;
    };
    Run full = play(false);
    Run onDemand = play(true);
    EXPECT_EQ(full.rendered, kFrames);
    EXPECT_EQ(full.rasterized, kFrames);
    EXPECT_EQ(onDemand.rendered, kFrames);
    EXPECT_EQ(onDemand.rasterized, 1);
    ASSERT_EQ(onDemand.frame.width(), full.frame.width());
    ASSERT_EQ(onDemand.frame.height(), full.frame.height());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < full.frame.pixels().size(); ++i)
        differing += !(onDemand.frame.pixels()[i] == full.frame.pixels()[i]);
    EXPECT_EQ(differing, 0u);
}

// The same kinds of things as UI: a canvas over the camera's background with a filled gauge
// image, a sliced button with a label, a disabled button tinted by its state, and Japanese text.
class CaptureUi : public CaptureScene {
protected:
    // A rectangle with its lower-left corner at `at` in canvas units (pixels here), y up.
    static ui::RectTransform& Rect(const std::string& name, Transform& parent, Vector2 at, Vector2 size) {
        auto& object = GameObject::Create(name, &parent);
        auto& rect = object.AddComponent<ui::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return rect;
    }
    static ui::Image& Picture(const std::string& name, Transform& parent, Vector2 at, Vector2 size, const char* sprite) {
        auto& image = Rect(name, parent, at, size).gameObject().AddComponent<ui::Image>();
        image.sprite = SpriteLibrary::Load(sprite);
        image.type = ui::Image::Type::Sliced;
        return image;
    }
    static ui::Text& Label(Transform& parent, Vector2 at, Vector2 size, const char* text, Color color) {
        auto& label = Rect("Text", parent, at, size).gameObject().AddComponent<ui::Text>();
        label.SetText(text);
        label.fontSize = 40;
        label.color = color;
        label.alignment = TextAnchor::MiddleCenter;
        return label;
    }
    static ui::Button& MakeButton(Transform& parent, Vector2 at, const char* text) {
        ui::Image& face = Picture("Button", parent, at, {300, 100}, "UI/Common/Button_Green");
        Label(face.transform(), {0, 0}, {300, 100}, text, Color::white());
        return face.gameObject().AddComponent<ui::Button>();
    }
};

TEST_F(CaptureUi, CanvasShowsAFilledGaugeButtonsAndJapaneseText) {
    TestRuntime runtime;
    auto backend = render::SdlRenderBackend::CreateHeadless(540, 960);
    RenderSystem renderer(*backend);
    ui::UiSystem uiSystem;
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>().backgroundColor = kBackground;

    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<ui::RectTransform>();
    canvasObject.AddComponent<ui::Canvas>().UpdateScreenRect();
    Transform& root = canvasObject.transform();
    Picture("GaugeFrame", root, {70, 300}, {400, 50}, "UI/Common/Gauge_Frame");
    ui::Image& fill = Picture("GaugeFill", root, {75, 305}, {390, 40}, "UI/Common/Gauge_Fill");
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillOrigin = ui::Image::Left;
    fill.SetFillAmount(kGaugeFill);
    MakeButton(root, {120, 150}, "はい");
    MakeButton(root, {120, 30}, "いいえ").SetInteractable(false);
    Label(root, {20, 500}, {500, 60}, "ポップコーン", Color(0.36f, 0.23f, 0.16f, 1));
    runtime.StepFrames(20);  // past the disabled button's tint fade
    render::Image frame = renderer.CaptureFrame();
    frame.SavePng(std::filesystem::path(POPSHOP_BINARY_DIR) / "capture-ui.png");

    auto at = [&](float x, float y) { return frame.at(static_cast<int>(x), static_cast<int>(960 - y)); };
    ASSERT_EQ(frame.width(), 540);
    EXPECT_TRUE(IsColour(at(5, 5), kBackground));
    for (float part : {0.1f, 0.3f, 0.5f}) {
        render::Rgba8 p = at(75 + 390 * part, 325);
        EXPECT_GT(p.r, 220) << part;
        EXPECT_GT(p.g, 160) << part;
        EXPECT_LT(p.b, 120) << part;
    }
    for (float part : {0.7f, 0.9f}) EXPECT_TRUE(IsColour(at(75 + 390 * part, 325), Color(0.42f, 0.29f, 0.21f), 20)) << part;

    render::Rgba8 face = at(150, 200), disabledFace = at(150, 80);
    EXPECT_GT(face.g, 150);
    EXPECT_LT(face.r, 150);
    // Disabled: tinted grey and half see-through over the cream background.
    EXPECT_GT(disabledFace.r, face.r + 40);
    EXPECT_LT(disabledFace.g, face.g + 40);
    int white = 0;
    for (float x = 200; x < 340; x += 1) white += Near(at(x, 200), Color::white(), 30);
    EXPECT_GT(white, 10) << "the label";

    int ink = 0;
    for (int y = 500; y < 560; ++y)
        for (int x = 20; x < 520; ++x) ink += at(static_cast<float>(x), static_cast<float>(y)).r < 150;
    EXPECT_GT(ink, 600);
}

}  // namespace
}  // namespace engine
