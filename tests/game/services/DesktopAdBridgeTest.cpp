// The desktop bridge: loads answer a second later (unscaled) as filled only online with fill on;
// an ad is ready once loaded and until shown; interstitials and videos play as the full-screen
// panel, which reports what a real ad would and takes the back key; the banner strip reports its
// first opening and its taps; init delivers the remote parameters and a launch push; every call
// but the readiness questions is journalled.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/audio/AudioListener.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAdverManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/bridge/DesktopAdBridge.h"
#include "services/bridge/DesktopAdPanel.h"
#include "shell/BackButtonManager.h"

namespace popshop {
namespace {

// Swaps the base fixture's recording ad bridge for a real DesktopAdBridge and listens to the
// receiver, so the tests see what the game would be told. Only the ad bridge is swapped; the stats
// bridge stays the recorder. Messages gather in heard, in the order they arrive, each as its name
// with the text in brackets.
class DesktopAds : public testing::PublisherRunTest {
protected:
    void SetUp() override {
        PublisherRunTest::SetUp();
        desktop = std::make_shared<DesktopAdBridge>();
        UseAdBridge(desktop);
        QuenlorAdverManager::Instance();
        // Each handler takes its own copy of the message name, because the loop's reference ends
        // with the pass while the subscription lasts until TearDown.
        for (const std::string& message : QuenlorAdverManager::Messages())
            ids.push_back(QuenlorAdverManager::Subscribe(
                message, [this, message](const std::string& text) { heard.push_back(message + "(" + text + ")"); }));
    }
    void TearDown() override {
        // The handlers hold this, so they have to be gone before the fixture is; a subscription
        // left behind would write into a destroyed object on the next message.
        for (int id : ids) QuenlorAdverManager::Unsubscribe(id);
        // The launch push is set through a static function and would outlive this test's bridge,
        // so it is cleared here for the next test.
        DesktopAdBridge::SetLaunchPush(std::nullopt);
        PublisherRunTest::TearDown();
    }
    // What the receiver heard, short: message names with their text dropped when it is JSON.
    std::vector<std::string> Heard() {
        std::vector<std::string> shortened;
        // Only text that starts with a brace is dropped: an onAdOpened message with a JSON body
        // becomes "setInterstitialListener_onAdOpened(source)", while
        // "setRewardListener_onRewardedVideoAdClosed(1)" stays whole, so that its 1 or 0 can be
        // compared.
        for (const std::string& h : heard) shortened.push_back(h.find("({") != std::string::npos ? h.substr(0, h.find("({")) + "(source)" : h);
        // Reading empties the list, so each expectation covers just what arrived since the last
        // call of Heard or the last clear.
        heard.clear();
        return shortened;
    }
    // An ad of this kind loaded and its answer taken in.
    void Loaded(const char* load) {
        // The load goes by method name and with the id "id", yet later questions asked with "PSRV"
        // find the ad ready: readiness here goes by the kind of ad, not by its id.
        desktop->Call({load, {"id"}});
        // 21 steps of 0.05 s end just past the one-second answer. The load's own answer is then
        // dropped, so a test's first Heard starts with the show.
        runtime->StepSeconds(1.05f, 0.05f);
        heard.clear();
    }

    std::shared_ptr<DesktopAdBridge> desktop;
    std::vector<std::string> heard;
    std::vector<int> ids;
};

TEST_F(DesktopAds, LoadsAnswerASecondLaterFilledOnlyOnlineWithFillOn) {
    struct Case {
        bool online;
        bool fill;
        const char* answer;
    };
    // One case has both conditions met and each of the others lacks one, so neither the network
    // nor the fill setting is enough alone.
    for (auto [online, fill, answer] : {Case{true, true, "setInterstitialListener_onAdLoaded()"},
                                        Case{false, true, "setInterstitialListener_onAdFailedToLoad()"},
                                        Case{true, false, "setInterstitialListener_onAdFailedToLoad()"}}) {
        host->networkReachable = online;
        // The settings hold for this pass only; the next pass sets its own fill value after these
        // are gone.
        platform_test::ScopedSettings settings(std::string(R"({"publisher": {"desktop": {"fill": )") +
                                               (fill ? "true" : "false") + "}}}");
        engine::Time::SetTimeScale(0.f);  // the answer comes on unscaled time
        desktop->loadInterstitial("PSIV");
        // 0.9 s must still be silent and 0.9 + 0.2 = 1.1 s must have answered, which pins the
        // delay around one second without depending on the exact frame.
        runtime->StepSeconds(0.9f, 0.05f);
        EXPECT_TRUE(Heard().empty()) << answer;
        runtime->StepSeconds(0.2f, 0.05f);
        EXPECT_EQ(Heard(), std::vector<std::string>{answer});
        // The same bridge serves all three passes. The false expected in the second therefore also
        // shows that the ad loaded in the first does not stay ready once a later load has failed.
        EXPECT_EQ(desktop->isReadyInterstitial("PSIV"), online && fill);
        // The time scale is global, so it is put back before the next pass and the next test.
        engine::Time::SetTimeScale(1.f);
    }
}

TEST_F(DesktopAds, AnInterstitialPlaysAsThePanelAndReportsItsClose) {
    Loaded("loadInterstitial");
    desktop->showInterstitial("PSIV", "", "ps9ive");
    runtime->StepFrame();
    DesktopAdPanel* panel = DesktopAdPanel::Current();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->rewarded());
    EXPECT_EQ(panel->titleText->text(), "Advertisement");
    EXPECT_EQ(panel->countdownText->text(), "Close in 3");
    EXPECT_FALSE(desktop->isReadyInterstitial("PSIV")) << "a shown ad is not ready again";
    EXPECT_EQ(Heard(), std::vector<std::string>{"setInterstitialListener_onAdOpened(source)"});

    // Ten steps of 0.1 s take one second off the three, so the label goes from 3 to 2.
    runtime->StepSeconds(1.f, 0.1f);
    EXPECT_EQ(panel->countdownText->text(), "Close in 2");
    panel->closeButton->Press();  // the close button is there from the start
    // The close message and the panel's removal are both looked for after a frame has run, not
    // straight after the press.
    runtime->StepFrame();
    EXPECT_EQ(Heard(), std::vector<std::string>{"setInterstitialListener_onAdClosed()"});
    EXPECT_EQ(DesktopAdPanel::Current(), nullptr);
}

TEST_F(DesktopAds, AVideoClosedAfterItsCountdownIsRewardedAndEarlierNot) {
    struct Case {
        float watched;
        std::vector<std::string> closing;
    };
    // The two cases lie on either side of the five-second countdown. Watched to the end, the
    // reward message comes first and the close carries 1; closed early, there is no reward message
    // and the close carries 0.
    for (const auto& [watched, closing] :
         {Case{5.2f, {"setRewardListener_onRewarded(source)", "setRewardListener_onRewardedVideoAdClosed(1)"}},
          Case{2.f, {"setRewardListener_onRewardedVideoAdClosed(0)"}}}) {
        // Loading is repeated in each pass because showing an ad uses it up.
        Loaded("loadReward");
        ASSERT_TRUE(desktop->isReady("PSRV"));
        desktop->showReward("PSRV", "", "", "ps8rve");
        runtime->StepFrame();
        EXPECT_EQ(Heard(), std::vector<std::string>{"setRewardListener_onRewardedVideoStarted(source)"});
        DesktopAdPanel* panel = DesktopAdPanel::Current();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->titleText->text(), "Rewarded video");
        runtime->StepSeconds(watched, 0.1f);
        // After 5.2 s the countdown has run out and the label tells of the reward; after 2 s, 5 -
        // 2 = 3 seconds are left.
        EXPECT_EQ(panel->countdownText->text(), watched > 5.f ? "Reward earned" : "Close in 3");
        // Both closes come before the next frame, while the pointer still refers to the panel.
        // Heard must then hold one close message, not two; after the frame the pointer must not be
        // used.
        panel->Close();
        panel->Close();  // a second close changes nothing
        runtime->StepFrame();
        EXPECT_EQ(Heard(), closing) << watched;
    }
}

TEST_F(DesktopAds, ThePanelTakesTheBackKeyAsItsClose) {
    // The input is declared before the system that keeps a reference to it, so it is also
    // destroyed after it.
    engine::ScriptedInput input;
    engine::InputSystem inputSystem{input};
    auto& back = engine::GameObject::Create("Back").AddComponent<BackButtonManager>();
    int exitDialogs = 0;
    // The generic action stands for the game's own answer to the back key, and the counter shows
    // whether a press got through to it.
    back.SetGenericAction([&] { ++exitDialogs; });
    Loaded("loadInterstitial");
    desktop->showInterstitial("PSIV", "", "");
    runtime->StepFrame();
    heard.clear();
    input.KeyDown(engine::KeyCode::Escape);
    runtime->StepFrame();
    // The key is released and a frame run, so that the second KeyDown below counts as a fresh
    // press and not as the first one still held.
    input.KeyUp(engine::KeyCode::Escape);
    runtime->StepFrame();
    EXPECT_EQ(Heard(), std::vector<std::string>{"setInterstitialListener_onAdClosed()"});
    EXPECT_EQ(exitDialogs, 0) << "the back key was the ad's";
    input.KeyDown(engine::KeyCode::Escape);
    runtime->StepFrame();
    EXPECT_EQ(exitDialogs, 1) << "with the ad gone the back key is the game's again";
}

TEST_F(DesktopAds, ARewardedVideoOnThePanelPausesTheAudioCountsDownUnscaledAndPaysOnce) {
    // The load is filled only when the host reports a network, so the test switches it on before
    // analytics and ads start.
    host->networkReachable = true;
    QuenlorAnalyticsManager::Instance().Init();
    QuenlorAdManager::Instance().Init();
    Run(5.5f);  // the video loads 4 s in and answers a second later
    int paid = 0, failed = 0;
    engine::Time::SetTimeScale(0.f);  // a paused game still counts the ad down
    QLRewardAd::ShowRV("Fertilizer", [&] { ++paid; }, [&] { ++failed; }, false);
    runtime->StepFrame();
    DesktopAdPanel* panel = DesktopAdPanel::Current();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->rewarded());
    EXPECT_TRUE(engine::AudioListener::pause());
    // 5.1 s is a little more than the five-second countdown; the remainder must stop at 0 and not
    // run on to -0.1. Run still moves unscaled time although the time scale is 0.
    Run(5.1f);
    EXPECT_FLOAT_EQ(panel->remainingSeconds(), 0.f);
    panel->Close();
    runtime->StepFrame();
    // Closing must undo the pause that opening made, and the outcome must reach exactly one of the
    // two callbacks, once.
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(DesktopAds, ThePanelSwallowsTapsMeantForTheScreenBelow) {
    Loaded("loadInterstitial");
    desktop->showInterstitial("PSIV", "", "");
    runtime->StepFrame();
    // No tap is simulated. The test looks at the cause instead: the backdrop's image must be a
    // raycast target, since an image that is not one lets taps through to what lies behind it.
    auto* backdrop = DesktopAdPanel::Current()->gameObject().transform().Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    auto* image = backdrop->gameObject().GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->raycastTarget);
}

TEST_F(DesktopAds, TheBannerReportsItsFirstOpeningAndItsTaps) {
    desktop->showBanner("PSBN");
    runtime->StepFrame();
    EXPECT_EQ(DesktopBanner::Current(), nullptr) << "nothing to show before a load";
    Loaded("loadBanner");
    desktop->showBanner("PSBN");
    // The second show comes while the banner is already up; the single onAdOpened message expected
    // below shows that it is not reported again.
    desktop->showBanner("PSBN");
    runtime->StepFrame();
    ASSERT_NE(DesktopBanner::Current(), nullptr);
    EXPECT_TRUE(DesktopBanner::Current()->gameObject().activeSelf());
    EXPECT_EQ(Heard(), std::vector<std::string>{"setBannerListener_onAdOpened(source)"});
    DesktopBanner::Current()->button->Press();
    runtime->StepFrame();
    EXPECT_EQ(Heard(), std::vector<std::string>{"setBannerListener_onClick(source)"});
    // Hiding switches the banner's object off but does not destroy it, so Current still returns it
    // and no new load is needed. An interstitial, by contrast, is used up by being shown.
    desktop->hideBanner();
    EXPECT_FALSE(DesktopBanner::Current()->gameObject().activeSelf());
    EXPECT_TRUE(desktop->isReadyBanner("PSBN")) << "a banner stays ready to show again";
}

TEST_F(DesktopAds, InitDeliversTheRemoteParametersAndTheLaunchPush) {
    // folder_ is the data folder the base fixture installed, which is where the bridge looks for
    // this file during init.
    platform_test::WriteText(folder_ / "remote_params.json", R"({"SwitchPage":"30"})");
    DesktopAdBridge::SetLaunchPush(DesktopAdBridge::PushMessageFor("sale"));
    desktop->init("app", "0", "");
    runtime->StepFrame();
    // The parameters arrive before the push, so the game already has its remote values when it
    // handles the push.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ReceiveExtraData(source)", "ShopSalePush()"}));

    DesktopAdBridge::SetLaunchPush(std::nullopt);
    // The first file is valid JSON but an array where an object is needed; the second is an object
    // cut off in the middle. Both must end in a warning that names the file and no message at all.
    // With the launch push cleared above, nothing else could be heard.
    for (const char* file : {"[1, 2]", "{\"cut\": "}) {
        platform_test::WriteText(folder_ / "remote_params.json", file);
        engine::LogCapture log;
        // Init is called again on the same bridge and reads the file anew each time.
        desktop->init("app", "0", "");
        runtime->StepFrame();
        EXPECT_TRUE(Heard().empty()) << file;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "remote_params.json")) << file;
    }
    EXPECT_EQ(DesktopAdBridge::PushMessageFor("coin"), "CoinPush");
    EXPECT_EQ(DesktopAdBridge::PushMessageFor("autocook"), "AutoCookPush");
    // An unknown word gives an empty optional, so a launch with such a word has no push message to
    // deliver.
    EXPECT_FALSE(DesktopAdBridge::PushMessageFor("other"));
}

TEST_F(DesktopAds, EveryCallButTheReadinessQuestionsIsJournalled) {
    desktop->init("app", "0", "");
    (void)desktop->isReadyInterstitial("PSIV");
    (void)desktop->isReady("PSRV");
    desktop->quenlorEventLog("Ad", "Click", "Coin", "");
    desktop->recordEvent("App_Fun_Show", R"([{"name":"Shop","extras":""}])");
    desktop->statsEventWithLabel("Ad:Click:Coin", "");
    const auto lines = JournalLines();
    // Six calls were made, two of them readiness questions, which leaves four lines in the order
    // of the calls.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["to"], "bridge");
    EXPECT_EQ(lines[0]["call"], "init");
    EXPECT_EQ(lines[1]["args"], (nlohmann::json{"Ad", "Click", "Coin", ""}));
    // An argument that is itself JSON is kept as the string it was passed as, not parsed into the
    // journal's own structure.
    EXPECT_EQ(lines[2]["args"][1], R"([{"name":"Shop","extras":""}])");
    EXPECT_EQ(lines[3]["call"], "statsEventWithLabel");
    EXPECT_TRUE(engine::DateTime::FromXmlString(lines[0]["time"].get<std::string>()));
}

}  // namespace
}  // namespace popshop
