// The ad manager on a recording bridge: the loads 2 s apart at its start, the page-switch timer,
// interstitials (ready, not ready with the reload rule, the tip first), rewarded videos and their
// one outcome, the pop-ups of a failed video, the banner's first-open report, and the audio
// paused while an ad plays.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/CryptoPrefs.h"
#include "services/InterTipPopupView.h"
#include "services/QLADEvent.h"
#include "services/QuenlorUtils.h"

namespace popshop {
namespace {

using Status = QuenlorVideoStatus;
using Inter = QuenlorIntersitialStatus;

// The tests play both sides of the bridge: they call the manager, post the ad network's messages
// with Answer, and step a frame before checking what those messages caused. What the manager asked
// of the bridge is read back from the recorded calls.
class AdManager : public testing::PublisherRunTest {
protected:
    // The manager started as the publisher root starts it, with its first frame run.
    QuenlorAdManager& Started() {
        // Analytics starts before the ads. The frame of zero length lets the first work run
        // without using up time, so the later Run calls measure the 2 s gaps from zero.
        QuenlorAnalyticsManager::Instance().Init();
        QuenlorAdManager& ads = QuenlorAdManager::Instance();
        ads.Init();
        runtime->StepFrame(0.f);
        return ads;
    }
    // The count covers the whole test so far, start-up included. Tests that care about one action
    // take the count before it and compare the difference.
    int Count(const std::string& method) const { return static_cast<int>(bridge->CallsOf(method).size()); }
    static void Answer(const std::string& message, const std::string& text = "") { RecordingAdBridge::Post(message, text); }
};

TEST_F(AdManager, StartsTheBridgeAndLoadsBannerInterstitialAndVideoTwoSecondsApart) {
    // The banner has to be ready before the start, since its showing at 2 s is checked below.
    bridge->ready["isReadyBanner"] = true;
    Started();
    std::vector<std::string> start = {"statsInitOnlineConfig", "init",         "initBanner",    "setBannerListener", "initInterstitial",
                                            "setInterstitialListener", "initReward", "setRewardListener",
                                            "initNative",   "setNativeListener", "loadBanner"};
    start.insert(start.end(), {"ReceiveAttributionData", "profileSet"});  // the install's, a frame later
    // Comparing the whole list makes a missing, extra or swapped call fail, not just an absent
    // one.
    EXPECT_EQ(bridge->Methods(), start);
    EXPECT_EQ(bridge->CallsOf("init")[0].args, (nlohmann::json{"popshop-desktop", "0", ""}));
    EXPECT_EQ(bridge->CallsOf("loadBanner")[0].args, (nlohmann::json{0, "PSBN", "0"}));

    // The clock stands at 1.9 s, then 2.1 s, then 4.1 s, so each check falls just before or just
    // after a load: the banner's at 0 s, the interstitial's at 2 s and the video's at 4 s.
    Run(1.9f);
    EXPECT_EQ(Count("loadInterstitial"), 0);
    Run(0.2f);
    EXPECT_EQ(Count("showBanner"), 1) << "the banner shows at 2 s once ready";
    EXPECT_EQ(bridge->CallsOf("loadInterstitial")[0].args, nlohmann::json{"PSIV"});
    EXPECT_EQ(Count("loadReward"), 0);
    Run(2.f);
    EXPECT_EQ(bridge->CallsOf("loadReward")[0].args, nlohmann::json{"PSRV"});

    EXPECT_EQ(CryptoPrefs::GetInt(QuenlorAdManager::LaunchCountKey), 1);
    QuenlorAdManager::Instance().Init();
    EXPECT_EQ(Count("init"), 1) << "a second Init only restarts the page-switch timer";
}

// The first start raises the stored 3 to 4, and the second start leaves it at 4.
TEST_F(AdManager, LaunchCountStopsAtFour) {
    CryptoPrefs::SetInt(QuenlorAdManager::LaunchCountKey, 3);
    Started();
    EXPECT_EQ(CryptoPrefs::GetInt(QuenlorAdManager::LaunchCountKey), 4);
    // The old runtime is destroyed before the new one is built. Assigning the new one directly
    // would construct it while the old one still existed.
    runtime.reset();
    runtime = std::make_unique<engine::TestRuntime>();
    Started();
    EXPECT_EQ(CryptoPrefs::GetInt(QuenlorAdManager::LaunchCountKey), 4);
}

TEST_F(AdManager, OfflineTheLoadsAreSkipped) {
    host->networkReachable = false;
    Started();
    // 4.5 s is past all three load times. Counts cannot be negative, so a sum of 0 means that each
    // one is 0.
    Run(4.5f);
    EXPECT_EQ(Count("loadBanner") + Count("loadInterstitial") + Count("loadReward"), 0);
}

TEST_F(AdManager, ThePageSwitchFlagRisesAfterTheInterval) {
    auto& ads = QuenlorAdManager::Instance();
    EXPECT_EQ(&QuenlorAdManager::Instance(), &ads);
    // The flag is raised by hand first, so finding it down afterwards shows that starting the
    // timer lowers it.
    ads.switchPageInter = true;
    ads.startSwitchPageTime();
    EXPECT_FALSE(ads.switchPageInter);
    // The two checks stand at 299 s and 300.5 s and so bracket the default interval. The remote
    // one below is bracketed the same way, at 44 s and 45.5 s for "45".
    runtime->StepSeconds(299.f, 0.5f);
    EXPECT_FALSE(ads.switchPageInter);
    runtime->StepSeconds(1.5f, 0.5f);
    EXPECT_TRUE(ads.switchPageInter);

    QuenlorUtils::SetExtraData(R"({"SwitchPage":"45"})");
    // The timer is started again after the remote value is set, which lowers the flag and begins a
    // new wait with that interval.
    ads.startSwitchPageTime();
    runtime->StepSeconds(44.f, 0.5f);
    EXPECT_FALSE(ads.switchPageInter);
    runtime->StepSeconds(1.5f, 0.5f);
    EXPECT_TRUE(ads.switchPageInter) << "the remote interval";
}

TEST_F(AdManager, WithoutAReadyInterstitialTheCallerHearsFail) {
    std::vector<Inter> statuses;
    // No frame is stepped before the check, so FAIL has to arrive inside the call itself.
    QuenlorAdManager::Instance().ShowInterstitial([&](Inter s) { statuses.push_back(s); },
                                                   ConstStringKey::QUENLOR_SDK_INTERID(), "SwitchPage");
    EXPECT_EQ(statuses, std::vector<Inter>{Inter::FAIL});
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_INTERID(), "PSIV");
}

TEST_F(AdManager, ANotReadyInterstitialAfterASuccessfulLoadReloadsOnTheThirdAttempt) {
    auto& ads = Started();
    Run(2.1f);
    // The load is reported as successful while the bridge's own ready answer is not switched on.
    // That is the state the reload rule is about: boolInterReady is 1, yet each attempt to show
    // fails.
    Answer("setInterstitialListener_onAdLoaded");
    runtime->StepFrame();
    ASSERT_EQ(ads.boolInterReady, 1);
    const int loadsBefore = Count("loadInterstitial");
    std::vector<Inter> statuses;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ads.ShowInterstitial([&](Inter s) { statuses.push_back(s); }, "PSIV", "SwitchPage");
        // Attempts 1 and 2 add no load and attempt 3 adds one. The load made at 2 s is left out by
        // loadsBefore.
        EXPECT_EQ(Count("loadInterstitial") - loadsBefore, attempt == 3 ? 1 : 0) << "attempt " << attempt;
    }
    EXPECT_EQ(statuses, (std::vector<Inter>(3, Inter::FAIL)));
    EXPECT_EQ(Count("showInterstitial"), 0);
}

TEST_F(AdManager, AShownInterstitialReportsEachStatusOnceAndPausesTheAudio) {
    auto& ads = Started();
    bridge->ready["isReadyInterstitial"] = true;
    // The scene named here comes back as the second argument of showInterstitial, so the event has
    // to be sent before the ad is shown.
    QuenlorAnalyticsManager::AdEvent("Inter", "", "", "BackHomeInterstitial", "Interstitial");
    std::vector<Inter> statuses;
    ads.ShowInterstitial([&](Inter s) { statuses.push_back(s); }, "PSIV", "SwitchPage");
    ASSERT_EQ(Count("showInterstitial"), 1);
    EXPECT_EQ(bridge->CallsOf("showInterstitial")[0].args, (nlohmann::json{"PSIV", "BackHomeInterstitial", "ps9ive"}));
    EXPECT_EQ(QuenlorAdManager::showInterCount(), 1);

    // Both messages are posted before a frame runs. The repeat must add neither a second SHOW nor
    // a second count.
    Answer("setInterstitialListener_onAdOpened");
    Answer("setInterstitialListener_onAdOpened");
    runtime->StepFrame();
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog").back().args, (nlohmann::json{"Ad", "InterShow", "SwitchPage", ""}));
    EXPECT_EQ(CryptoPrefs::GetInt(QLADEvent::InterstitialShowCountKey), 1);

    // Counted after the opening and before the close, so the one extra load can only come from the
    // close, and the repeated close must not add another.
    const int loads = Count("loadInterstitial");
    Answer("setInterstitialListener_onAdClosed");
    Answer("setInterstitialListener_onAdClosed");
    runtime->StepFrame();
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(statuses, (std::vector<Inter>{Inter::SHOW, Inter::CLOSE}));
    EXPECT_EQ(Count("loadInterstitial"), loads + 1) << "the next one loads after a close";
}

TEST_F(AdManager, TheTipShowsForAMomentBeforeTheInterstitial) {
    auto& ads = Started();
    bridge->ready["isReadyInterstitial"] = true;
    QuenlorUtils::SetExtraData(R"({"InterTip":"on"})");
    ads.ShowInterstitial([](Inter) {}, "PSIV", "SwitchPage");
    EXPECT_EQ(QuenlorAdManager::showInterCount(), 1) << "the attempt counts at once";
    EXPECT_NE(engine::Object::FindObjectOfType<InterTipPopupView>(), nullptr);
    EXPECT_EQ(Count("showInterstitial"), 0);
    // The ad must still be waiting after 1 s and be shown by 1.3 s. The tip is looked for again
    // only after one more frame.
    Run(1.f);
    EXPECT_EQ(Count("showInterstitial"), 0);
    Run(0.3f);
    EXPECT_EQ(Count("showInterstitial"), 1);
    runtime->StepFrame();
    EXPECT_EQ(engine::Object::FindObjectOfType<InterTipPopupView>(), nullptr);
}

TEST_F(AdManager, AVideoClosedAfterItsRewardSucceedsOnceAndEarlierCancels) {
    Started();
    bridge->ready["isReady"] = true;
    engine::LogCapture log;  // the first video shown opens the 24-hour window, which says so
    struct Case {
        const char* closedText;
        std::vector<Status> statuses;
        int successes, failures;
    };
    // Plays one video from start to close and checks that the audio pauses and resumes. The second
    // close carries the opposite text, so a manager that acted on it would report a contradicting
    // outcome.
    auto play = [&](const std::string& closedText) {
        Answer("setRewardListener_onRewardedVideoStarted");
        runtime->StepFrame();
        EXPECT_TRUE(engine::AudioListener::pause()) << closedText;
        Answer("setRewardListener_onRewardedVideoAdClosed", closedText);
        Answer("setRewardListener_onRewardedVideoAdClosed", closedText == "1" ? "0" : "1");  // a late second
        runtime->StepFrame();
        EXPECT_FALSE(engine::AudioListener::pause()) << closedText;
    };
    // A closing text of "1" ends in SUCCESS and "0" in CANCEL. Each is played through ShowVideo
    // and again through ShowRV, which turns the outcome into one of its two callbacks.
    for (const auto& [text, want, wantSuccesses, wantFailures] :
         {Case{"1", {Status::SHOW, Status::CLOSE, Status::SUCCESS}, 1, 0},
          Case{"0", {Status::SHOW, Status::CLOSE, Status::CANCEL}, 0, 1}}) {
        std::vector<Status> statuses;
        // The callbacks capture locals of this iteration by reference, so the video has to be
        // played to its close before the iteration ends.
        QuenlorAdManager::Instance().ShowVideo([&](Status s) { statuses.push_back(s); }, {"Coin", "Coin", "Coin"});
        play(text);
        EXPECT_EQ(statuses, want) << text;

        int successes = 0, failures = 0;
        QLRewardAd::ShowRV("Coin", [&] { ++successes; }, [&] { ++failures; }, false);
        play(text);
        EXPECT_EQ(successes, wantSuccesses) << text;
        EXPECT_EQ(failures, wantFailures) << text;
    }
    EXPECT_EQ(bridge->CallsOf("showReward")[0].args, (nlohmann::json{"PSRV", "", "", "ps8rve"}));
    // Two closing texts times two ways of asking make four videos shown.
    EXPECT_EQ(CryptoPrefs::GetInt(QLADEvent::VideoShowCountKey), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hour24EndTime 未初始化"));
}

TEST_F(AdManager, AVideoAskedForWhileOfflineOrNotReadyFailsAtOnce) {
    Started();
    struct Case {
        bool online;
        Status want;
    };
    // Being offline is reported as NONET. Online, with no video ready, the answer is NOREADY and a
    // reload follows each request, so the two requests of a row add two loads.
    for (auto [online, want] : {Case{false, Status::NONET}, Case{true, Status::NOREADY}}) {
        host->networkReachable = online;
        const int loads = Count("loadReward");
        std::vector<Status> statuses;
        QuenlorAdManager::Instance().ShowVideo([&](Status s) { statuses.push_back(s); }, {"Coin", "Coin", "Coin"});
        EXPECT_EQ(statuses, std::vector<Status>{want});
        int failures = 0;
        QLRewardAd::ShowRV("Coin", [] { ADD_FAILURE() << "no reward"; }, [&] { ++failures; }, false);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(Count("loadReward") - loads, online ? 2 : 0) << "offline the reload is skipped too";
    }
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog").back().args, (nlohmann::json{"Ad", "Click", "Coin", ""}));
}

TEST_F(AdManager, WithPopUpsAFailedVideoSaysWhyAndFailsOnlyWhenDismissed) {
    Started();
    int failures = 0;
    // The last argument turns the pop-ups on. The failure callback is then held back until the
    // player confirms, so failures is 0 before OnOK and 1 right after it.
    QLRewardAd::ShowRV("Coin", [] { ADD_FAILURE() << "no reward"; }, [&] { ++failures; }, true);
    runtime->StepFrame();
    PopupView* popup = PopupView::Current();
    // An assertion rather than an expectation, because the lines below dereference the pop-up.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->descriptionText->text(), engine::Localization::GetTranslation("AD/NOREADY"));
    EXPECT_FALSE(popup->closeButton->activeSelf());
    EXPECT_TRUE(popup->yesBtn01->activeSelf());
    EXPECT_EQ(failures, 0);
    popup->OnOK();
    EXPECT_EQ(failures, 1);
    runtime->StepFrame();
    EXPECT_EQ(PopupView::Current(), nullptr);
    EXPECT_STREQ(QLRewardAd::FailureTerm(Status::CANCEL), "AD/BREAK");
    EXPECT_STREQ(QLRewardAd::FailureTerm(Status::NONET), "AD/NONET");
}

TEST_F(AdManager, TheBannerReportsItsFirstOpeningWithRevenue) {
    auto& ads = Started();
    bridge->ready["isReadyBanner"] = true;
    ads.ShowBanner();
    const std::string source =
        R"({"AdSourceId":"net-7","From":"net","price_int":"0.5","price_string":"$0.50","currency":"USD"})";
    // The same opening is posted twice, and only the first may produce a record.
    Answer("setBannerListener_onAdOpened", source);
    Answer("setBannerListener_onAdOpened", source);
    runtime->StepFrame();
    const auto records = bridge->CallsOf("recordEvent");
    ASSERT_EQ(records.size(), 1u) << "reported once per ShowBanner";
    EXPECT_EQ(records[0].args[0], "App_Banner_Show");
    // The record is compared as text, so the order of its fields counts too: Come and AdType
    // first, then the source's own fields.
    EXPECT_EQ(records[0].args[1],
              R"([{"Come":"Banner","AdType":"Banner","AdSourceId":"net-7","From":"net","price_int":"0.5",)"
              R"("price_string":"$0.50","currency":"USD"}])");
    const auto lines = JournalLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["call"], "trackRevenue");
    // The price arrives as the string "0.5" and must reach the revenue call as the number 0.5.
    EXPECT_EQ(lines.back()["args"], (nlohmann::json{"psabne", 0.5, "USD"}));

    Answer("setBannerListener_onClick", source);
    runtime->StepFrame();
    EXPECT_EQ(bridge->CallsOf("recordEvent").back().args[0], "App_Banner_Click");
}

TEST_F(AdManager, ABadAdSourceReportsNoRevenueAndDoesNotThrow) {
    auto& ads = Started();
    struct Case {
        const char* text;
        int records;  // the show record is still sent for an object
    };
    // Text that is not JSON and JSON that is not an object send nothing. An object with an
    // unusable price still sends its show record but no revenue.
    for (auto [text, records] : {Case{"not json", 0}, Case{R"(["a"])", 0}, Case{R"({"price_int":"free"})", 1},
                                 Case{R"({"price_int":{}})", 1}}) {
        // Lowering the flag makes each row's opening count as a first one. Otherwise the record
        // sent for one row could silence the next.
        QuenlorAdManager::bannerShow = false;
        const size_t before = bridge->CallsOf("recordEvent").size();
        const size_t linesBefore = JournalLines().size();
        engine::LogCapture log;
        Answer("setBannerListener_onAdOpened", text);
        runtime->StepFrame();
        EXPECT_EQ(bridge->CallsOf("recordEvent").size() - before, static_cast<size_t>(records)) << text;
        EXPECT_EQ(JournalLines().size(), linesBefore) << "no revenue: " << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "")) << text;
        (void)ads;
    }
    // No video was asked for in this test and no check follows, so the message only has to be
    // handled without throwing.
    Answer("setRewardListener_onRewarded", "");
    runtime->StepFrame();
}

}  // namespace
}  // namespace popshop
