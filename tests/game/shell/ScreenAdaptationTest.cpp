// Screen adaptation: the narrow-screen and tall-screen rules, orientation resolution, camera
// insets, canvas matches, safe-area maths, and the remembered resolution lowering.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/LocalCacheManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/RecordingHostServices.h"
#include "shell/DeviceOrientationChecker.h"
#include "engine/render/Screen.h"
#include "shell/ResolutionAdjustment.h"
#include "shell/ScreenExtensions.h"
#include "shell/ScreenFitters.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

using O = engine::DeviceOrientation;

// Tall is judged by height over width against the reference passed in, 1334 / 750 = 1.7786666. A
// 1080x1920 screen gives 1.7777778 and stays just under it, while 1080x2160 gives 2.0. An empty
// optional means that the rule has no size for that scene and screen.
TEST(ScreenMaths, NarrowAndTallScreensAndTheSceneCameraSizes) {
    struct Case {
        int width, height;
        bool narrow;
        std::optional<float> mainSize, titleSize, shoppingSize;
    };
    const Case cases[] = {
        {1080, 1920, false, {}, {}, {}},      // 1.7777778: neither narrow nor taller than the reference
        {750, 1334, false, {}, {}, {}},       // the reference itself
        {1080, 2160, true, 14.f, 13.5f, {}},  // 2.0
        {2160, 1080, true, {}, {}, {}},       // landscape: narrow, but not tall
        {1125, 2436, true, 14.f, 13.5f, {}},
        {0, 0, false, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(ScreenExtensions::IsNarrowScreen(c.width, c.height), c.narrow);
        EXPECT_EQ(CameraSizeChanger::SizeFor(c.width, c.height, 1.7786666f, "Main"), c.mainSize);
        EXPECT_EQ(CameraSizeChanger::SizeFor(c.width, c.height, 1.7786666f, "Title"), c.titleSize);
        EXPECT_EQ(CameraSizeChanger::SizeFor(c.width, c.height, 1.7786666f, "shopping"), c.shoppingSize);
        // A scene name the rule does not know gets no size, however tall the screen is.
        EXPECT_EQ(CameraSizeChanger::SizeFor(c.width, c.height, 1.7786666f, "SampleScene"), std::nullopt);
    }
    // These scenes share Title's size on a tall screen; Main's 14 is the exception.
    for (const char* scene : {"CornField", "marketing", "Customize"})
        EXPECT_EQ(CameraSizeChanger::SizeFor(1080, 2160, 1.7786666f, scene), 13.5f) << scene;
}

// Reports 1 to 4 are believed only when they agree with the screen's shape. Otherwise the shape
// decides: Portrait for an upright screen and LandscapeLeft for a wide one, so report 4 gives
// LandscapeRight at 1920x1080 but Portrait at 1080x1920.
TEST(ScreenMaths, OrientationFollowsTheReportAndTheScreenShape) {
    struct Case {
        int reported, width, height;
        O current;
        // The size at the previous check. For reports 5 and 6 an unchanged size keeps the current
        // orientation, even Portrait on a 1920x1080 screen, and a changed size falls back to the
        // shape. Report 0 with nothing known yet also goes by shape, and a value outside the known
        // range, such as 9, passes through unchanged.
        int seenWidth, seenHeight;
        O want;
    };
    const Case cases[] = {
        {1, 1080, 1920, O::Unknown, 0, 0, O::Portrait},
        {1, 1920, 1080, O::Unknown, 0, 0, O::LandscapeLeft},
        {3, 1080, 1920, O::Unknown, 0, 0, O::Portrait},
        {2, 1080, 1920, O::Unknown, 0, 0, O::PortraitUpsideDown},
        {2, 1920, 1080, O::Unknown, 0, 0, O::LandscapeLeft},
        {4, 1080, 1920, O::Unknown, 0, 0, O::Portrait},
        {4, 1920, 1080, O::Unknown, 0, 0, O::LandscapeRight},
        {5, 1920, 1080, O::Portrait, 1920, 1080, O::Portrait},       // face up, same size: kept
        {6, 1080, 1920, O::LandscapeRight, 1080, 1920, O::LandscapeRight},
        {5, 1080, 1920, O::LandscapeLeft, 1920, 1080, O::Portrait},  // size changed: by shape
        {0, 1920, 1080, O::Unknown, 1920, 1080, O::LandscapeLeft},
        {9, 1080, 1920, O::Portrait, 1080, 1920, static_cast<O>(9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceOrientationChecker::Resolve(c.reported, c.width, c.height, c.current, c.seenWidth, c.seenHeight),
                  c.want)
            << c.reported << " " << c.width << "x" << c.height;

    using S = SimpleDeviceOrientation;
    // A definite orientation wins over the sizes, which contradict it here on purpose. Only face
    // up and face down look at the shape, and a square screen then counts as landscape.
    EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(O::PortraitUpsideDown, 9, 1), S::Portrait);
    EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(O::LandscapeRight, 1, 9), S::Landscape);
    EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(O::FaceUp, 1, 9), S::Portrait);
    EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(O::FaceDown, 9, 9), S::Landscape);
}

TEST(ScreenMaths, NarrowInsetsMatchesAndSafeArea) {
    auto portrait = DeviceOrientationChecker::NarrowViewport(O::PortraitUpsideDown);
    ASSERT_TRUE(portrait);
    // The rectangle is in fractions of the screen. Of 812 units, 34 are left free at the bottom
    // and 812 - 34 - 734 = 44 at the top; upside down uses the same insets as upright.
    EXPECT_FLOAT_EQ(portrait->y, 34.f / 812.f);
    EXPECT_FLOAT_EQ(portrait->height, 734.f / 812.f);
    EXPECT_FLOAT_EQ(portrait->width, 1.f);
    auto landscape = DeviceOrientationChecker::NarrowViewport(O::LandscapeRight);
    ASSERT_TRUE(landscape);
    // In landscape both sides are inset equally: 64 + 684 = 748, which leaves another 64 on the
    // right.
    EXPECT_FLOAT_EQ(landscape->x, 64.f / 812.f);
    EXPECT_FLOAT_EQ(landscape->width, 684.f / 812.f);
    // Face up says nothing about which edges to inset, so there is no viewport to apply.
    EXPECT_FALSE(DeviceOrientationChecker::NarrowViewport(O::FaceUp));

    // A negative entry asks for the default match of 0.8214286, and so does an index past the end.
    // A 0 is a real value and is kept.
    const std::vector<float> matches{-1.f, 0.f, 0.5f};
    EXPECT_FLOAT_EQ(DeviceOrientationChecker::MatchFor(matches, 0), 0.8214286f);
    EXPECT_FLOAT_EQ(DeviceOrientationChecker::MatchFor(matches, 1), 0.f);
    EXPECT_FLOAT_EQ(DeviceOrientationChecker::MatchFor(matches, 2), 0.5f);
    EXPECT_FLOAT_EQ(DeviceOrientationChecker::MatchFor(matches, 3), 0.8214286f);  // more scalers than entries

    const engine::Rect safe(0.f, 102.f, 1125.f, 2202.f);  // a phone with a notch and a home bar
    EXPECT_TRUE(ScreenExtensions::HasSafeArea(1125, 2436, safe));
    EXPECT_FALSE(ScreenExtensions::HasSafeArea(1125, 2436, engine::Rect(0, 0, 1125, 2436)));
    // Insets on the 1136-unit reference height, cut toward zero: 132 px above the safe area are
    // 68.1 units, 102 px below it 52.6.
    struct Inset {
        int height;
        engine::Rect safe;
        int top, bottom;
    };
    // The scale divides by the height of the safe area, not of the screen: 132 * 1136 / 2202 =
    // 68.1, and for the third case 120 * 1136 / 2280 = 59.8, cut to 59. An empty safe area has no
    // height to divide by and must give 0 for both insets.
    for (auto [height, area, top, bottom] : {Inset{2436, safe, 68, 52}, Inset{1920, {0, 0, 1080, 1920}, 0, 0},
                                             Inset{2400, {0, 0, 1080, 2280}, 59, 0}, Inset{100, {0, 0, 0, 0}, 0, 0}}) {
        EXPECT_EQ(ScreenExtensions::GetSafeAreaTop(height, area), top) << height << " " << area.height;
        EXPECT_EQ(ScreenExtensions::GetSafeAreaBottom(area), bottom) << height << " " << area.height;
    }
    engine::Vector2 min, max;
    // Anchors are fractions of the whole screen, measured from the bottom: the safe area starts at
    // 102 and ends at 102 + 2202 = 2304 of 2436. The results come back through min and max.
    SafeArea::Anchors(1125, 2436, safe, min, max);
    EXPECT_FLOAT_EQ(min.y, 102.f / 2436.f);
    EXPECT_FLOAT_EQ(max.y, 2304.f / 2436.f);
    EXPECT_FLOAT_EQ(max.x, 1.f);

    // The check accepts a matching size in either orientation, here one wide and one upright.
    EXPECT_TRUE(ScreenExtensions::IsiPhoneX(2436, 1125));
    EXPECT_TRUE(ScreenExtensions::IsiPhoneX(828, 1792));
    EXPECT_FALSE(ScreenExtensions::IsiPhoneX(1080, 1920));
}

TEST(ScreenMaths, LoweringRule) {
    // The arguments are the side, the rate and the smallest side allowed. 1920 * 0.8 = 1536 is
    // above the limit of 960 and stands, while 1000 * 0.8 = 800 is below it and is raised to 960.
    EXPECT_EQ(ResolutionAdjustment::LoweredSide(1920, 0.8f, 960), 1536);
    EXPECT_EQ(ResolutionAdjustment::LoweredSide(1001, 0.8f, 0), 800);  // cut toward zero
    EXPECT_EQ(ResolutionAdjustment::LoweredSide(1000, 0.8f, 960), 960);
    // The limit lies between 40 and 50 frames per second: a steady 1/40 s frame is slow and a
    // steady 1/50 s frame is not.
    EXPECT_TRUE(ResolutionAdjustment::IsSlow(std::vector<float>(90, 1.f / 40.f)));
    EXPECT_FALSE(ResolutionAdjustment::IsSlow(std::vector<float>(90, 1.f / 50.f)));
    // 44 slow frames and 46 fast ones. Sorted, the fast frames fill indexes 0 to 45, so the median
    // is the last of them; a single further slow frame would tip it. Using the median keeps a
    // minority of long frames from lowering the resolution.
    std::vector<float> mixed(44, 1.f / 30.f);
    mixed.resize(90, 1.f / 60.f);  // the median (index 45 once sorted) is a fast frame
    EXPECT_FALSE(ResolutionAdjustment::IsSlow(mixed));
}

// Runs the components against a recording host and a 1080x1920 screen. Host, screen size, cache
// and the adjustment's run state are all shared between tests, so SetUp starts them afresh and
// TearDown puts back the host it replaced.
class ScreenComponents : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        previous = engine::UseHost(host);
        engine::Screen::Reset();
        engine::Screen::SetCurrentSize(1080, 1920);
        LocalCacheManager::Clear();
        ResolutionAdjustment::ResetRunForTesting();
    }
    void TearDown() override {
        engine::Screen::Reset();
        LocalCacheManager::Clear();
        engine::UseHost(previous);
        StoreFixture::TearDown();
    }
    // Starts a new measurement on an object of its own. The caller destroys that object, because
    // the lowering takes effect on destruction and not when the slow frames are found.
    ResolutionAdjustment& Measuring() {
        return engine::GameObject::Create("Resolution").AddComponent<ResolutionAdjustment>();
    }
    std::shared_ptr<engine::RecordingHostServices> host = std::make_shared<engine::RecordingHostServices>();
    std::shared_ptr<engine::HostServices> previous;
    engine::TestRuntime rt;
};

TEST_F(ScreenComponents, ASlowDeviceRendersSmallerAfterTheSceneAndRemembersIt) {
    auto& first = Measuring();
    // Two seconds and then 91 more frames are enough for a full measurement at a steady 40 frames
    // per second. Up to here only the flag has changed.
    rt.StepSeconds(2.f, 1.f / 40.f);
    rt.StepFrames(91, 1.f / 40.f);
    EXPECT_TRUE(first.downResolution());
    // Stands for leaving the scene, which is when the new size is requested and the rate is
    // stored: 1080 * 0.8 = 864 and 1920 * 0.8 = 1536.
    engine::Object::DestroyImmediate(&first.gameObject());
    rt.StepFrame();  // a new size shows from the next frame
    EXPECT_EQ(engine::Screen::width(), 864);
    EXPECT_EQ(engine::Screen::height(), 1536);
    EXPECT_FLOAT_EQ(TobrinStorageManager::Load<float>(TobrinStorageFilename::Settings_Data, "SavedRate"), 0.8f);

    // Four more lowerings: never under half of the launch size.
    for (int i = 0; i < 4; ++i) {
        auto& again = Measuring();
        rt.StepSeconds(2.f, 1.f / 40.f);
        rt.StepFrames(91, 1.f / 40.f);
        engine::Object::DestroyImmediate(&again.gameObject());
        rt.StepFrame();
    }
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);

    // The next launch starts from the native size times the saved rate.
    engine::Screen::Reset();
    LocalCacheManager::Clear();
    ResolutionAdjustment::ResetRunForTesting();
    Restart();
    const float saved = TobrinStorageManager::Load<float>(TobrinStorageFilename::Settings_Data, "SavedRate");
    EXPECT_LT(saved, 0.6f);
    // A different native size shows that the rate is applied to whatever the screen has now,
    // rather than an old pixel size being restored. Two frames suffice, since no measurement is
    // needed for it.
    engine::Screen::SetCurrentSize(1200, 3000);
    auto& relaunch = Measuring();
    rt.StepFrames(2);
    EXPECT_EQ(engine::Screen::height(), static_cast<int>(3000 * saved));
    EXPECT_EQ(engine::Screen::width(), static_cast<int>(1200 * saved));
    engine::Object::DestroyImmediate(&relaunch.gameObject());
}

TEST_F(ScreenComponents, AFastDeviceKeepsItsResolution) {
    auto& adjust = Measuring();
    rt.StepSeconds(2.f, 1.f / 60.f);
    rt.StepFrames(91, 1.f / 60.f);
    EXPECT_FALSE(adjust.downResolution());
    engine::Object::DestroyImmediate(&adjust.gameObject());
    rt.StepFrame();
    EXPECT_EQ(engine::Screen::height(), 1920);
    // No key is written at all, so the next launch has no rate to apply.
    EXPECT_FALSE(TobrinStorageManager::Exists(TobrinStorageFilename::Settings_Data, "SavedRate"));
}

TEST_F(ScreenComponents, TheOrientationCheckerInsetsNarrowScreensAndSyncsTheHost) {
    engine::Screen::SetCurrentSize(1080, 2160);
    std::vector<O> portraitEvents;
    auto& checker = engine::GameObject::Create("Orientation").AddComponent<DeviceOrientationChecker>();
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    checker.cameraArray.push_back(camera);
    std::vector<engine::ui::CanvasScaler*> scalers;
    for (int i = 0; i < 3; ++i) {
        scalers.push_back(&engine::GameObject::Create("Canvas").AddComponent<engine::ui::CanvasScaler>());
        // Starts at a value that none of the checks below expect, so each one shows that the
        // checker really wrote the match.
        scalers.back()->matchWidthOrHeight = 1.f;
        checker.canvasScalerArray.push_back(scalers.back());
    }
    // Subscribed before the first frame, because the first resolved orientation is already
    // announced as a change.
    checker.OnChangeToDeviceOrientationPortrait().Subscribe([&](O o) { portraitEvents.push_back(o); });
    rt.StepFrame();
    EXPECT_EQ(checker.DeviceOrientation(), O::Portrait);
    EXPECT_FLOAT_EQ(camera.rect.y, 34.f / 812.f);
    EXPECT_FLOAT_EQ(camera.rect.height, 734.f / 812.f);
    EXPECT_FLOAT_EQ(scalers[0]->matchWidthOrHeight, 0.8214286f);
    EXPECT_FLOAT_EQ(scalers[1]->matchWidthOrHeight, 0.f);
    EXPECT_FLOAT_EQ(scalers[2]->matchWidthOrHeight, 0.8214286f);  // more scalers than entries
    EXPECT_EQ(portraitEvents, std::vector<O>{O::Portrait});

    // A host that cannot tell its view size is not turned to landscape.
    host->widthPixels = 0;
    host->heightPixels = 0;
    rt.StepFrames(3);
    // Covers the frames before this as well: no call has reached the host since the test began.
    EXPECT_TRUE(host->calls.empty());

    // A host whose native view lies in landscape while the screen is portrait is asked to turn.
    host->widthPixels = 2160;
    host->heightPixels = 1080;
    host->orientation = O::Portrait;
    rt.StepFrame();
    // Must stop the test when it fails, since calling back() on an empty vector is undefined.
    ASSERT_FALSE(host->calls.empty());
    EXPECT_EQ(host->calls.back(), engine::HostCall::Orientation(O::LandscapeLeft));
}

}  // namespace
}  // namespace popshop
