// The window's events as the game sees them (pause and resume reach OnApplicationPause, focus
// OnApplicationFocus, closing asks to quit) and the letterbox that maps the frame into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/HostServices.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine::render {
namespace {

// Checks how window events become application state and component callbacks, how a frame is fitted
// into a window, and that a real window can be opened, drawn to and closed. PauseWatcher writes
// down callbacks in the order they arrive, so one comparison covers both order and count. Events
// go in through the static SdlRenderBackend::Apply and the fitting is a static calculation, so
// only the last test needs a video driver.
class PauseWatcher : public Component {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

TEST(WindowEvents, MinimiseRestoreAndFocusReachTheComponentsOnce) {
    TestRuntime runtime;
    auto& watcher = GameObject::Create("watcher").AddComponent<PauseWatcher>();
    runtime.StepFrame();  // started components hear about the application
    for (WindowEvent e : {WindowEvent::Minimized, WindowEvent::Minimized, WindowEvent::Restored, WindowEvent::FocusLost,
                          WindowEvent::FocusGained})
        SdlRenderBackend::Apply(e);
    // A second minimise while paused changes nothing.
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
    EXPECT_FALSE(Application::isPaused());
    // Checked before the close event as well, so the later true can only come from CloseRequested.
    EXPECT_FALSE(Application::isQuitRequested());
    SdlRenderBackend::Apply(WindowEvent::CloseRequested);
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST(WindowEvents, TheFrameIsScaledToFitAndCentred) {
    struct Case { int outW, outH; PixelRect want; };
    // The smaller of the two scales wins and the rest is split evenly. For 1000x960 the scale is 1
    // and the bars are (1000-540)/2 = 230. For 270x270 it is 270/960, so the width 151.875 becomes
    // 152 and x is (270-152)/2 = 59. A window with no width gives an empty rectangle.
    for (auto [w, h, want] : {Case{540, 960, {0, 0, 540, 960}}, Case{1080, 1920, {0, 0, 1080, 1920}},
                              Case{1000, 960, {230, 0, 540, 960}}, Case{540, 1200, {0, 120, 540, 960}},
                              Case{270, 270, {59, 0, 152, 270}}, Case{0, 100, {0, 0, 0, 0}}})
        EXPECT_EQ(SdlRenderBackend::Letterbox(w, h, 540, 960), want) << w << "x" << h;
}

TEST(WindowEvents, AWindowOpensUnderTheOffscreenDriver) {
    TestRuntime runtime;
    std::unique_ptr<SdlRenderBackend> window;
    try {
        window = SdlRenderBackend::CreateWindowed(540, 960, "test");
    } catch (const std::runtime_error& e) {
        // A machine without a video driver skips the test; only std::runtime_error is treated this
        // way.
        GTEST_SKIP() << "no video driver here: " << e.what();
    }
    EXPECT_TRUE(window->windowed());
    // The desktop host sees the window as its screen.
    PixelRect shown = window->FrameRectInWindow();
    // The side bars are equal, so the frame width plus twice its offset gives the whole window
    // width.
    EXPECT_EQ(Host().ScreenWidthPixels(), static_cast<float>(shown.width + 2 * shown.x));
    EXPECT_EQ(SdlRenderBackend::ActiveWindow(), window.get());
    window->PumpEvents();
    window->BeginFrame();
    window->Clear(Color::red());
    // Read before Present, since SDL does not keep the back buffer's contents after presenting.
    EXPECT_EQ(window->ReadPixels({{1, 1, 1, 1}}).at(0, 0), (Rgba8{255, 0, 0, 255}));
    window->Present();
    window.reset();
    EXPECT_EQ(SdlRenderBackend::ActiveWindow(), nullptr);
}

}  // namespace
}  // namespace engine::render
