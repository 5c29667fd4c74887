// Analytics fan-out: design events reach the game-analytics kit and the publisher's event log
// (never the usage statistics by default), once-only events once per installation, event records
// as one-element JSON arrays, the ad context, attribution once per installation, day counting,
// milestones of ad shows, push messages, and no secret in any log or journal line.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "game/TestZone.h"
#include "engine/base/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/ConstStringKey.h"
#include "services/CryptoPrefs.h"
#include "services/QLADEvent.h"
#include "services/QLTimeManager.h"
#include "services/QuenlorAdverManager.h"
#include "services/QuenlorSDKAdapter.h"
#include "services/QuenlorUtils.h"

namespace popshop {
namespace {

// Tests compare two recordings: the calls that reach the fake bridge, and the journal lines, each
// with a receiver ("to"), a call name and its arguments. Start empties the first but not the
// second, so journal checks count everything sent since the test began.
class Analytics : public testing::PublisherRunTest {
protected:
    // Analytics with its kits and the bridge wrapper, as the publisher root starts them.
    void Start() {
        // The kits come up before the bridge wrapper, and the call list is emptied last. Calls
        // made during startup are thereby dropped, and the exact counts in the tests cover only
        // what the test itself sends.
        QuenlorAnalyticsManager::Instance().Init();
        QuenlorSDKAdapter::Instance().Init();
        bridge->calls.clear();
    }
    // Reads the journal afresh on each call and returns the arguments of the matching lines in
    // journal order, duplicates included. The result is a snapshot, so a test has to ask again
    // after sending more.
    std::vector<nlohmann::json> JournalCalls(const std::string& to, const std::string& call) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : JournalLines())
            if (line["to"] == to && line["call"] == call) found.push_back(line["args"]);
        return found;
    }
};

TEST_F(Analytics, DesignEventNamesJoinTheirParts) {
    EXPECT_EQ(QuenlorAnalyticsManager::DesignEventName("Ad", "Click", "Coin"), "Ad:Click:Coin");
    // The fourth part is optional. When it is left out, the name ends after the third part with no
    // trailing colon.
    EXPECT_EQ(QuenlorAnalyticsManager::DesignEventName("Ad", "Click", "Coin", "x"), "Ad:Click:Coin:x");
    BridgeEventJson record{"App_Fun_Show"};
    record.values["name"] = "Shop";
    record.values["extras"] = "";
    // An empty value is still written, and the values keep the order they were set in: "name"
    // stands before "extras", although sorting by key would swap them.
    EXPECT_EQ(QuenlorAnalyticsManager::EventValuesText(record), R"([{"name":"Shop","extras":""}])");
}

TEST_F(Analytics, DesignEventsReachTheKitAndTheEventLogButNotTheUsageStatistics) {
    Start();
    QuenlorAnalyticsManager::DesignEvent("Ad", "Click", "Coin");
    QuenlorAnalyticsManager::DesignEvent("Ad", "Click", "Coin", false, "x");
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog").size(), 2u);
    // The event log gets the parts as separate arguments, with an empty string for the missing
    // fourth one. The kit gets them joined into one name, as the journal check below shows.
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog")[0].args, (nlohmann::json{"Ad", "Click", "Coin", ""}));
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog")[1].args, (nlohmann::json{"Ad", "Click", "Coin", "x"}));
    EXPECT_EQ(JournalCalls("stats", "designEvent"),
              (std::vector<nlohmann::json>{{"Ad:Click:Coin"}, {"Ad:Click:Coin:x"}}));
    EXPECT_TRUE(bridge->CallsOf("statsEventWithLabel").empty());

    engine::LogCapture log;
    // With the type empty, the event still goes to the kit and only then stops short of the event
    // log. So the journal grows from 2 to 3 entries while the bridge stays at 2.
    QuenlorAnalyticsManager::DesignEvent("Ad", "", "Coin");
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog").size(), 2u) << "an empty part stops the event log";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error sort=Ad type= position=Coin"));
    EXPECT_EQ(JournalCalls("stats", "designEvent").size(), 3u) << "the kit has it already";
}

TEST_F(Analytics, AnOnlyFirstEventIsSentOncePerInstallation) {
    Start();
    // The fourth argument asks for the event to be sent only the first time. The joined name
    // "Tutorial:Finish:Cooking" then serves as the key of the marker that holds back the second
    // call.
    QuenlorAnalyticsManager::DesignEvent("Tutorial", "Finish", "Cooking", true);
    engine::LogCapture log;
    QuenlorAnalyticsManager::DesignEvent("Tutorial", "Finish", "Cooking", true);
    EXPECT_EQ(bridge->CallsOf("quenlorEventLog").size(), 1u);
    EXPECT_TRUE(log.Contains("Tutorial:Finish:Cooking  not first "));
    EXPECT_TRUE(CryptoPrefs::HasKey("Tutorial:Finish:Cooking")) << "the marker is kept encrypted";
    // CryptoPrefs stores an entry under the digest of its key, so the plain preferences have
    // nothing under the readable name, although the marker exists.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tutorial:Finish:Cooking"));
}

TEST_F(Analytics, WithoutTheBridgeWrapperNothingReachesTheBridge) {
    // Start is left out on purpose: without the adapter's Init, both kinds of event end in a log
    // line instead of a bridge call.
    engine::LogCapture log;
    QuenlorAnalyticsManager::DesignEvent("Ad", "Click", "Coin");
    QuenlorAnalyticsManager::AppFunShow("Shop", "");
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_TRUE(log.Contains("Error:_currAdSigle==null"));
}

TEST_F(Analytics, EventRecordsCarryTheirValuesInOrder) {
    Start();
    QuenlorAnalyticsManager::AppFunShow("Shop", "");
    QuenlorAnalyticsManager::AppOperation("PlayGame", "MainPage", "enter", "", "");
    // The second argument shows up in no record. The third becomes "from" in the click record,
    // while the fourth and fifth are remembered and turn up in the reward record that follows.
    QuenlorAnalyticsManager::AdEvent("CoinButton", "ignored", "Kitchen", "KitchenCoin", "Video");
    // The call passes only AdSourceId and From. "Come" and "AdType" are put in front of them from
    // the AdEvent before, so swapping these two calls would change the record.
    QuenlorAnalyticsManager::AppAdsReward(nlohmann::json{{"AdSourceId", "n1"}, {"From", "net"}});
    const auto records = bridge->CallsOf("recordEvent");
    // This has to be an ASSERT, because the lines below index up to records[3] and would read past
    // the end of a shorter list.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].args, (nlohmann::json{"App_Fun_Show", R"([{"name":"Shop","extras":""}])"}));
    EXPECT_EQ(records[1].args[1], R"([{"name":"PlayGame","from":"MainPage","action":"enter","data":"","extras":""}])");
    EXPECT_EQ(records[2].args, (nlohmann::json{"App_Fun_Click", R"([{"name":"CoinButton","from":"Kitchen"}])"}));
    EXPECT_EQ(records[3].args[1], R"([{"Come":"KitchenCoin","AdType":"Video","AdSourceId":"n1","From":"net"}])");
    EXPECT_EQ(engine::PlayerPrefs::GetString("aPPAdsShowCome"), "KitchenCoin");
    EXPECT_EQ(engine::PlayerPrefs::GetString("aPPAdsShowAdType"), "Video");

    // Two shows in a row must leave a single tracked token in the whole journal, which also proves
    // that the click and the reward above tracked nothing.
    QuenlorAnalyticsManager::APPAdsShow(nlohmann::json::object());
    QuenlorAnalyticsManager::APPAdsShow(nlohmann::json::object());
    EXPECT_EQ(JournalCalls("attribution", "trackEvent"), std::vector<nlohmann::json>{{"pmozsd"}})
        << "the first ad event once per installation";
}

TEST_F(Analytics, TheInstallIsAttributedOnceAndPassedToTheBridge) {
    Start();
    // Start has just emptied the call list, so the one attribution call found below was made
    // during this frame.
    runtime->StepFrame();
    ASSERT_EQ(bridge->CallsOf("ReceiveAttributionData").size(), 1u);
    // The bridge argument is itself JSON text inside the JSON argument list, so it is taken out as
    // a string and parsed a second time.
    const auto record = nlohmann::json::parse(bridge->CallsOf("ReceiveAttributionData")[0].args[0].get<std::string>());
    EXPECT_EQ(record["network"], "Organic");
    EXPECT_EQ(record["adid"], "") << "no device identifier is read";
    const auto profile = nlohmann::json::parse(bridge->CallsOf("profileSet")[0].args[0].get<std::string>());
    EXPECT_EQ(profile["attribution_trackerName"], "Organic");
    EXPECT_FALSE(profile["version"].get<std::string>().empty());

    // The old runtime is destroyed before the new one is built. Assigning make_unique directly
    // would construct the second while the first still existed. The stored preferences are not
    // reset here, which makes this a later launch of the same installation.
    runtime.reset();  // the next launch
    runtime = std::make_unique<engine::TestRuntime>();
    Start();
    runtime->StepFrame();
    EXPECT_TRUE(bridge->CallsOf("ReceiveAttributionData").empty());
}

TEST_F(Analytics, SecretsReachNoLogAndNoJournalLine) {
    // Both the setting and the log capture are in place before Start, so the kits start with the
    // secret configured and their startup lines are searched as well.
    platform_test::ScopedSettings settings(R"({"publisher": {"statsSecretKey": "TOPSECRET-stats"}})");
    engine::LogCapture log;
    Start();
    QuenlorAnalyticsManager::DesignEvent("Ad", "Click", "Coin");
    runtime->StepFrame();
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("TOPSECRET"), std::string::npos) << entry.message;
    EXPECT_EQ(JournalText().find("TOPSECRET"), std::string::npos);
    EXPECT_EQ(JournalText().find("1829374650"), std::string::npos) << "nor the attribution app secret";
    // This positive check shows that the journal does hold the kit's setup data. Without it, the
    // two searches above would also pass on an empty journal.
    EXPECT_NE(JournalText().find("popshop-desktop-game-key"), std::string::npos) << "the game key is no secret";
}

TEST_F(Analytics, LoginDaysSendTheSecondDayEventOnlyForConsecutiveDays) {
    testing::ScopedTimeZone utc("UTC");
    // 2024 is a leap year: 31 + 29 + 31 = 91 days up to the end of March, plus 9 makes 100. The
    // case table counts in these day numbers, and the time zone is fixed so that the local day
    // equals the UTC day.
    const engine::DateTime day100 = testing::Utc(2024, 4, 9, 10);  // 9 April 2024 is day 100
    ASSERT_EQ(day100.DayOfYear(), 100);
    Start();
    struct Launch {
        int day;
        bool secondDayEvent;
        int loginCount;
    };
    struct Case {
        const char* name;
        std::vector<Launch> launches;
    };
    // The event needs both a login count of 2 and a login on the day before. Day 102 of the first
    // case follows day 101 but is the third login; in the second case the count is 2 but day 101
    // is missing. A repeated login on the same day leaves the count at 1.
    for (const auto& [name, launches] : {
             Case{"consecutive", {{100, false, 1}, {101, true, 2}, {102, false, 3}}},
             Case{"a day apart", {{100, false, 1}, {102, false, 2}}},
             Case{"same day", {{100, false, 1}, {100, false, 1}}},
         }) {
        // Each case starts with fresh preferences, or the login count of 3 from the first case
        // would carry over. The journal is not reset along with them.
        engine::PlayerPrefs::Use(nullptr);
        for (const auto& [day, wantEvent, wantCount] : launches) {
            testing::PinnedClock clock(day100.AddDays(day - 100));
            // The journal keeps the events of earlier launches and cases, so only the growth
            // during this launch is checked.
            const size_t before = JournalCalls("attribution", "trackEvent").size();
            QuenlorAnalyticsManager::CheckDayLogin();
            const auto sent = JournalCalls("attribution", "trackEvent");
            EXPECT_EQ(sent.size() - before, wantEvent ? 1u : 0u) << name << " day " << day;
            if (wantEvent) {
                EXPECT_EQ(sent.back(), nlohmann::json{"ps5day"}) << name;
            }
            EXPECT_EQ(CryptoPrefs::GetInt("Quenlor_Login_Count"), wantCount) << name << " day " << day;
            // Every login day leaves a marker of 1 whose key is the day number as text, such as
            // "101".
            EXPECT_EQ(CryptoPrefs::GetInt(std::to_string(day)), 1) << name;
        }
    }
}

TEST_F(Analytics, TheFirstLoginTimeIsKeptOnce) {
    testing::PinnedClock clock(testing::Utc(2024, 1, 2, 3, 4, 5));
    QuenlorAnalyticsManager::RecordFirstLogin();
    const std::string first = CryptoPrefs::GetString("Quenlor_Fist_Time_Value");
    EXPECT_FALSE(first.empty());
    // The clock moves on by a month, so a second write would store a different text and be noticed
    // below.
    clock.Set(testing::Utc(2024, 2, 2));
    QuenlorAnalyticsManager::RecordFirstLogin();
    EXPECT_EQ(CryptoPrefs::GetString("Quenlor_Fist_Time_Value"), first);
}

TEST_F(Analytics, AdShowMilestonesAreSentOnceWhenReached) {
    testing::PinnedClock clock(testing::Utc(2024, 1, 1));
    Start();
    // The thresholds arrive as numbers in text form: 2 videos for Video24, 3 shows of both kinds
    // for Advrecovery and 4 for InterAndVideo24.
    QuenlorUtils::SetExtraData(R"({"Advrecovery":"3","InterAndVideo24":"4","Video24":"2"})");
    auto& events = QLADEvent::Instance();
    // Every show sends its own token first, ps4rvc for a video and ps3ivc for an interstitial, and
    // a milestone follows the show that reached it. Thus ps6r24 comes after the second video and
    // ps7i24 after the second interstitial, the fourth show in all.
    const std::vector<nlohmann::json> want = {{"ps4rvc"}, {"ps4rvc"}, {"ps6r24"}, {"ps3ivc"}, {"ps3ivc"}, {"ps7i24"},
                                              {"ps3ivc"}};
    engine::LogCapture log;
    events.ShowVideoEvent();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hour24EndTime 未初始化"));  // the window opens now
    events.ShowVideoEvent();       // 2 videos: Video24
    events.ShowInterstitialEvent();  // 3 shows: Advrecovery, whose token is empty (nothing sent)
    events.ShowInterstitialEvent();  // 4 shows: InterAndVideo24
    // The fifth show lies beyond every threshold and adds only its own token, since reached
    // milestones are not sent again.
    events.ShowInterstitialEvent();
    EXPECT_EQ(JournalCalls("attribution", "trackEvent"), want);
    // The milestone is marked as done even though its empty token meant that nothing was sent.
    EXPECT_EQ(CryptoPrefs::GetInt("Advrecovery"), 1);
    EXPECT_EQ(CryptoPrefs::GetInt(QLADEvent::VideoShowCountKey), 2);
    EXPECT_EQ(CryptoPrefs::GetInt(QLADEvent::InterstitialShowCountKey), 3);
}

TEST_F(Analytics, TheTwentyFourHourWindowClosesForGood) {
    testing::PinnedClock clock(testing::Utc(2024, 1, 1));
    Start();
    // With a threshold of 1, the very next video would reach the milestone, so only the closed
    // window can hold it back.
    QuenlorUtils::SetExtraData(R"({"Video24":"1"})");
    engine::LogCapture log;
    EXPECT_TRUE(QLTimeManager::Instance().IsIn24Hours());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hour24EndTime 未初始化"));  // the first reading opens it
    // The window opened at midnight on 1 January, and this is 86,401 seconds later, one second
    // more than 24 hours.
    clock.Set(testing::Utc(2024, 1, 2, 0, 0, 1));
    EXPECT_FALSE(QLTimeManager::Instance().IsIn24Hours());
    // The video's own token is still sent after the window has closed; only the milestone ps6r24
    // is missing.
    QLADEvent::Instance().ShowVideoEvent();
    EXPECT_EQ(JournalCalls("attribution", "trackEvent"), std::vector<nlohmann::json>{{"ps4rvc"}})
        << "no 24-hour milestone after the window";
}

TEST_F(Analytics, PushMessagesRaiseTheirFlags) {
    Start();
    // The returned reference is dropped; the call is here so that the manager exists before the
    // messages are posted.
    QuenlorAdverManager::Instance();
    for (const char* message : {"CoinPush", "AutoCookPush"}) RecordingAdBridge::Post(message);
    // Posted messages take effect during the next frame, so the flags are read only after it.
    runtime->StepFrame();
    EXPECT_TRUE(QuenlorAnalyticsManager::Push1());
    EXPECT_FALSE(QuenlorAnalyticsManager::Push2());
    EXPECT_TRUE(QuenlorAnalyticsManager::Push3());
    // AutoCookPush was posted second, so its record, which names Push3, is the last one.
    EXPECT_EQ(bridge->CallsOf("recordEvent").back().args[1],
              R"([{"name":"MainPage","from":"Push3","action":"","data":"","extras":""}])");
}

}  // namespace
}  // namespace popshop
