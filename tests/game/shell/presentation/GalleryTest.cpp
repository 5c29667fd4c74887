// The gallery drawn by the software renderer and read back: each component checked by colours
// at chosen points, and the same frame half faded out. The pictures are written beside the
// build for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ActionExtensions.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"
#include "shell/presentation/FadeManager.h"
#include "tests/game/shell/presentation/Gallery.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

using engine::Color;
using engine::render::Rgba8;

class GalleryShot : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(std::filesystem::path(POPSHOP_SOURCE_DIR) / "assets");
        engine::SpriteLibrary::Clear();
        engine::Screen::Reset();
        backend_ = engine::render::SdlRenderBackend::CreateHeadless(540, 960);
        renderer_ = std::make_unique<engine::RenderSystem>(*backend_);
        engine::SceneManager::RegisterScene("Gallery", [this](engine::Scene& scene) { gallery = testing::BuildGallery(scene); });
        engine::SceneManager::LoadScene("Gallery");
        Step(2);
    }
    void TearDown() override {
        renderer_.reset();
        engine::Resources::SetRoot(previousRoot_);
        engine::SpriteLibrary::Clear();
        engine::Screen::Reset();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (gallery.comet) testing::MoveComet(gallery, engine::Time::time());
            rt.StepFrame(testing::kFrame);
        }
    }
    engine::render::Image Capture(const char* file) {
        engine::render::Image frame = renderer_->CaptureFrame();
        frame.SavePng(std::filesystem::path(POPSHOP_BINARY_DIR) / file);
        return frame;
    }
    // The frame pixel at a canvas point (750-wide reference, y up) or a world point.
    static Rgba8 Canvas(const engine::render::Image& f, float x, float y) {
        return f.at(static_cast<int>(x * 0.72f), static_cast<int>(960.f - y * 0.72f));
    }
    static Rgba8 World(const engine::render::Image& f, float x, float y) {
        return f.at(static_cast<int>(270.f + x * 100.f), static_cast<int>(480.f - y * 100.f));
    }
    static ::testing::AssertionResult Looks(Rgba8 p, Color want, int tolerance = 24) {
        const Rgba8 w = engine::render::ToRgba8(want);
        if (std::abs(p.r - w.r) <= tolerance && std::abs(p.g - w.g) <= tolerance && std::abs(p.b - w.b) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "pixel (" << int(p.r) << "," << int(p.g) << "," << int(p.b) << ") wanted ("
                                             << int(w.r) << "," << int(w.g) << "," << int(w.b) << ")";
    }
    // Pixels in a canvas rectangle darker than the panel behind a caption (its ink).
    static int Ink(const engine::render::Image& f, float x0, float x1, float y0, float y1) {
        int ink = 0;
        for (float y = y0; y < y1; y += 1.f)
            for (float x = x0; x < x1; x += 1.f) ink += Canvas(f, x, y).r < 150;
        return ink;
    }
    static int Near(const engine::render::Image& f, Color want, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += static_cast<bool>(Looks(f.at(x, y), want, 40));
        return n;
    }

    // Starts what the shots catch half way: a caption, a count, a cross-fade; sets the gauges,
    // turns to the second page and opens the menu.
    void StartAll() {
        gallery.caption->BeginChangingCaption("Fresh popcorn for all!", 0.09f);  // 22 characters, 1.98 s
        gallery.counter->CountUpAnimation("{0:#,0}", 10000, 2.f);
        gallery.quarter->Initialize(0.25f);
        gallery.threeQuarters->Initialize(0.75f);
        gallery.pages->ImmediateChangePage(1);
        gallery.menu->openCollapseMenu();
        auto blue = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8, Rgba8{74, 168, 240, 255}), "Blue");
        gallery.crossFade->Change(blue, 2.f);
    }

    engine::TestRuntime rt;
    engine::ScriptedInput input_;
    engine::InputSystem inputSystem_{input_};
    engine::ui::UiSystem ui_;
    std::unique_ptr<engine::render::SdlRenderBackend> backend_;
    std::unique_ptr<engine::RenderSystem> renderer_;
    testing::Gallery gallery;
    std::filesystem::path previousRoot_;
};

TEST_F(GalleryShot, EachComponentShowsAsItShould) {
    StartAll();
    Step(60);
    const auto frame = Capture("gallery.png");

    // Half the caption shows; its hidden half keeps its place, so the shown half sits left of
    // the middle of a centred line instead of being centred itself.
    EXPECT_TRUE(gallery.caption->IsChangingCaption());
    EXPECT_NE(gallery.caption->text().find(RichTextWithCaptionSpeed::HiddenOpen), std::string::npos);
    EXPECT_GT(Ink(frame, 70.f, 360.f, 1145.f, 1190.f), 200);
    EXPECT_EQ(Ink(frame, 420.f, 680.f, 1145.f, 1190.f), 0);
    // The count is on its way.
    EXPECT_GT(gallery.counter->value, 1000);
    EXPECT_LT(gallery.counter->value, 9000);
    EXPECT_GT(Ink(frame, 400.f, 600.f, 1080.f, 1120.f), 100);
    // Gauges: filled to a quarter and three quarters of 500 from x 125.
    EXPECT_TRUE(Looks(Canvas(frame, 125.f + 500.f * 0.2f, 1007.f), testing::kGaugeFill));
    EXPECT_TRUE(Looks(Canvas(frame, 125.f + 500.f * 0.3f, 1007.f), testing::kGaugeEmpty));
    EXPECT_TRUE(Looks(Canvas(frame, 125.f + 500.f * 0.7f, 965.f), testing::kGaugeFill));
    EXPECT_TRUE(Looks(Canvas(frame, 125.f + 500.f * 0.8f, 965.f), testing::kGaugeEmpty));
    // The second page fills the view, with both buttons shown.
    EXPECT_TRUE(Looks(Canvas(frame, 215.f, 790.f), testing::kPageColors[1]));
    EXPECT_TRUE(Looks(Canvas(frame, 535.f, 880.f), testing::kPageColors[1]));
    EXPECT_TRUE(gallery.pages->prevButton->gameObject().activeInHierarchy());
    EXPECT_TRUE(gallery.pages->nextButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(Looks(Canvas(frame, 135.f, 835.f), testing::kGalleryBackground));
    EXPECT_FALSE(Looks(Canvas(frame, 615.f, 835.f), testing::kGalleryBackground));
    // The drop-down stands open below its gear.
    EXPECT_FALSE(gallery.menu->IsCollapsed());
    EXPECT_TRUE(Looks(Canvas(frame, 612.f, 440.f), testing::kMenuPanel));
    // The cross-fade is about half way from red to blue.
    const float lerp = gallery.crossFade->material()->GetFloat("_TexLerp");
    EXPECT_NEAR(lerp, 0.5f, 0.08f);
    EXPECT_TRUE(Looks(Canvas(frame, 140.f, 635.f), Color::Lerp({0.914f, 0.31f, 0.216f, 1.f}, {0.29f, 0.659f, 0.941f, 1.f}, lerp)));
    // The raw image has scrolled a quarter: its left half shows the white stripe from a
    // quarter in, its right quarter the orange one.
    EXPECT_NEAR(gallery.scrolled->uvRect.x, 0.25f, 0.01f);
    EXPECT_TRUE(Looks(Canvas(frame, 300.f, 635.f), Color::white()));
    EXPECT_TRUE(Looks(Canvas(frame, 420.f, 635.f), testing::kOrange));
    // The outlined sprite glows purple round its edge.
    EXPECT_GT(Near(frame, testing::kGlow, 40, 620, 200, 780), 200);
    // The wave mesh: blue triangles round its middle.
    EXPECT_GT(Near(frame, Color(0.26f, 0.59f, 0.94f), 290, 660, 430, 770), 500);
    // The trail: a red ribbon behind the comet.
    EXPECT_GT(Near(frame, testing::kTrail, 140, 810, 400, 930), 100);
}

TEST_F(GalleryShot, AHalfFadeDimsTheWholeFrame) {
    StartAll();
    gallery.caption->ImmidiateEnd();
    gallery.counter->ChangeValue("{0:#,0}", 5000);
    Step(30);
    gallery.comet->gameObject().SetActive(false);  // the still parts only, so the frames compare
    Step(1);
    const auto clear = Capture("gallery-clear.png");
    FadeManager* fade = nullptr;
    testing::Built([&] {
        fade = &engine::GameObject::Create("Fade").AddComponent<FadeManager>();
        fade->isAutoFadeIn = false;
    });
    fade->FadeOut(1.f, ActionExtensions::EmptyAction, Color::black());
    Step(30);
    const auto half = Capture("gallery-half-fade.png");
    EXPECT_NEAR(fade->FadeAlpha(), 0.5f, 0.03f);
    for (auto [x, y] : {std::pair{5, 5}, {270, 100}, {150, 255}, {270, 340}, {500, 900}}) {
        const Rgba8 before = clear.at(x, y), after = half.at(x, y);
        EXPECT_NEAR(after.r, before.r * 0.5f, 8) << x << "," << y;
        EXPECT_NEAR(after.g, before.g * 0.5f, 8) << x << "," << y;
    }
}

}  // namespace
}  // namespace popshop
