// Screenshots and sharing: a capture replaces the old picture before its callback runs, gives up
// when no frame is drawn, falls back to the default texture; a share goes to the host with the
// reply address, and only the answer "0" counts as shared.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "services/ScreenShotManager.h"
#include "services/ShareManager.h"

namespace popshop {
namespace {

using engine::HostCall;

class Sharing : public testing::PublisherRunTest {
protected:
    // Each call builds a new object with its own component, so a test calls this once and keeps
    // the reference.
    ScreenShotManager& Shots() { return engine::GameObject::Create("Shots").AddComponent<ScreenShotManager>(); }
    // The object's name is part of the contract: the share request carries it as the reply
    // address, and a test below expects exactly "ShareManager".
    ShareManager& Share() { return engine::GameObject::Create("ShareManager").AddComponent<ShareManager>(); }
};

TEST_F(Sharing, CapturingTwiceReplacesThePictureBeforeEachCallback) {
    engine::render::NullRenderBackend backend;
    engine::RenderSystem renderer(backend);
    renderer.SetRasterizeOnDemand(true);  // as in a headless run: the capture asks for its frame
    auto& shots = Shots();
    // The planted text lets the last callback tell a fresh picture from a leftover one, which a
    // mere check that the file exists could not do.
    platform_test::WriteText(shots.ImagePath(), "an old picture");
    std::vector<std::string> steps;
    for (int capture = 1; capture <= 2; ++capture) {
        // Starts as true so that a first callback that never runs fails the check below instead of
        // passing by accident.
        bool existedBefore = true;
        shots.CaptureScreenShot([&] { existedBefore = shots.ExistsScreenShot(); steps.push_back("before"); },
                                [&] { steps.push_back("after"); },
                                [&] {
                                    steps.push_back("done");
                                    EXPECT_NE(platform_test::ReadText(shots.ImagePath()), "an old picture");
                                });
        // No frame has been stepped yet, so the old file must be deleted inside the call itself
        // and not when the new picture is written.
        EXPECT_FALSE(shots.ExistsScreenShot()) << "the old file goes first";
        runtime->StepFrames(6);
        EXPECT_FALSE(existedBefore) << capture;
        EXPECT_TRUE(shots.ExistsScreenShot()) << capture;
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after", "done", "before", "after", "done"}));
    EXPECT_NE(shots.GetTexture(), nullptr);
    EXPECT_NE(shots.GetSprite(), nullptr);
}

TEST_F(Sharing, ACaptureWhoseFileNeverAppearsGivesUpAndStillCallsBack) {
    auto& shots = Shots();  // no renderer: nothing is written
    int done = 0;
    engine::LogCapture log;
    shots.CaptureScreenShot(nullptr, nullptr, [&] { ++done; });
    // The wait is counted in frames: after 100 the final callback has not run, after 130 it has
    // run exactly once. The null callbacks for the earlier steps are accepted.
    runtime->StepFrames(100);
    EXPECT_EQ(done, 0);
    runtime->StepFrames(30);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "giving up"));
}

TEST_F(Sharing, AMissingOrBrokenPictureGivesTheDefaultTexture) {
    auto& shots = Shots();
    shots.defaultScreenShotTexture = std::make_shared<engine::Texture2D>(4, 4);
    // The pointers are compared, so the default texture itself must come back and not a copy of
    // it.
    EXPECT_EQ(shots.GetTexture(), shots.defaultScreenShotTexture);
    platform_test::WriteText(shots.ImagePath(), "not a png");
    engine::LogCapture log;
    EXPECT_EQ(shots.GetTexture(), shots.defaultScreenShotTexture);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot load"));
}

TEST_F(Sharing, SharesGoToTheHostAndOnlyZeroCountsAsShared) {
    auto& share = Share();
    struct Case {
        const char* answer;
        bool shared;
    };
    // The answer "00" shows that the comparison is made on the text: read as a number it would
    // equal zero and count as shared.
    for (auto [answer, shared] : {Case{"0", true}, {"1", false}, {"", false}, {"00", false}}) {
        host->shareAnswer = answer;
        // Empty until the callback runs, which keeps "no answer came" apart from "answered: not
        // shared".
        std::optional<bool> result;
        share.ShareTwitter("Look at my shop!", (folder_ / "ScreenShot.png").string(), [&](bool ok) { result = ok; });
        runtime->StepFrame();
        ASSERT_TRUE(result) << '"' << answer << '"';
        EXPECT_EQ(*result, shared) << '"' << answer << '"';
    }
    // Refers to an entry in the host's list of calls, so it is read completely before the next
    // share adds another one.
    const engine::ShareRequest& sent = host->calls.back().share;
    EXPECT_TRUE(sent.firstNetwork);
    EXPECT_EQ(sent.message, "Look at my shop!");
    EXPECT_EQ(sent.replyObject, "ShareManager");
    EXPECT_EQ(sent.replyMethod, "OnShareManagerResult");

    share.ShareFacebook("ignored", (folder_ / "ScreenShot.png").string(), [](bool) {});
    EXPECT_FALSE(host->calls.back().share.firstNetwork);
    EXPECT_EQ(host->calls.back().share.message, "") << "the second network takes no message";
}

TEST_F(Sharing, ATextureIsSavedBeforeItIsShared) {
    auto& share = Share();
    auto texture = std::make_shared<engine::Texture2D>(8, 8, engine::render::Rgba8{255, 0, 0, 255});
    // The call reports success and the file is there at once, without a frame step, because the
    // host is given a path and not the pixels.
    ASSERT_TRUE(share.ShareTwitter("hi", texture, [](bool) {}));
    EXPECT_TRUE(std::filesystem::exists(share.TexturePath()));
    EXPECT_EQ(host->calls.back().share.imagePath, share.TexturePath().string());
    // A null texture leaves nothing to save, so the share is refused with false.
    EXPECT_FALSE(share.ShareFacebook("", engine::TexturePtr{}, [](bool) {}));
}

}  // namespace
}  // namespace popshop
