// The footer and header bars: the first tab click, the mini-game lock at shop level 8 and its
// badge, the ripe-corn badge, the interstitial reward, the throttled header buttons and the
// mission badge.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "app/GameRegistration.h"
#include "core/TobrinStorageManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "core/PlantLineData.h"
#include "field/SeedlingGrowth.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"
#include "shell/FooterButton.h"
#include "shell/FooterManager.h"
#include "shell/HeaderManager.h"
#include "shop/CoinManager.h"
#include "shop/GameDataObserver.h"
#include "shop/MissionManager.h"
#include "tests/game/StoreFixture.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace popshop {
namespace {

// The button belongs to its game object under the given parent, so the returned reference is good
// only while that screen exists.
engine::ui::Button& MakeButton(const char* name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent).AddComponent<engine::ui::Button>();
}

// A main screen with a header and a footer, and a count of how often each screen was built.
struct BarsScene {
    // Counts builds by scene name. Reading a name that was never built inserts and returns 0, so
    // tests can compare with 0 directly.
    std::map<std::string, int> builds;
    // These pointers and the ones below describe the bar screen built last. Each build overwrites
    // them, so a test must read them again after a screen change instead of keeping old copies.
    FooterManager* footer = nullptr;
    HeaderManager* header = nullptr;
    std::map<GameScenes, engine::ui::Button*> tabs;
    engine::ui::Button *locked = nullptr, *settings = nullptr, *mission = nullptr, *information = nullptr,
                       *customize = nullptr;
    engine::GameObject *miniGameBadge = nullptr, *cornBadge = nullptr, *missionBadge = nullptr;

    void Register() {
        for (int i = 0; i < GameScenesCount; ++i) {
            const auto scene = static_cast<GameScenes>(i);
            const std::string name = ToString(scene);
            const bool main = scene == GameScenes::Main || scene == GameScenes::CornField ||
                              scene == GameScenes::shopping || scene == GameScenes::marketing ||
                              scene == GameScenes::ProductManagement || scene == GameScenes::MiniGame;
            // The name and the flag are captured by value because the builder runs long after the
            // loop has ended; the struct itself is captured by pointer and must outlive the loads.
            engine::SceneManager::RegisterScene(name, [this, name, main](engine::Scene& s) {
                ++builds[name];
                auto& root = s.CreateObject(name);
                if (main) Build(root.transform());
            });
        }
    }
    void Build(engine::Transform& root) {
        // The old entries point to buttons of the previous screen, so they go before the new ones
        // are made.
        tabs.clear();
        auto& footerObject = engine::GameObject::Create("Footer", &root);
        footer = &footerObject.AddComponent<FooterManager>();
        // Pairs each tab's screen with the footer member that holds its button, so one loop can
        // create and wire all six. A new tab needs a row here and its screen in the list of main
        // screens above.
        const std::pair<GameScenes, engine::Handle<FooterButton> FooterManager::*> wiring[] = {
            {GameScenes::Main, &FooterManager::kitchenButton},
            {GameScenes::CornField, &FooterManager::fieldButton},
            {GameScenes::shopping, &FooterManager::stockButton},
            {GameScenes::marketing, &FooterManager::saleButton},
            {GameScenes::ProductManagement, &FooterManager::productManagementButton},
            {GameScenes::MiniGame, &FooterManager::scrollGameButton}};
        for (auto [scene, member] : wiring) {
            auto& button = MakeButton("Tab", footerObject.transform());
            tabs[scene] = &button;
            // The footer is given the FooterButton component, while the map keeps the plain Button
            // on the same object, which is what tests press and inspect.
            footer->*member = &button.gameObject().AddComponent<FooterButton>();
        }
        locked = &MakeButton("MiniGameLocked", footerObject.transform());
        footer->scrollGameLockedButton = locked;
        // Both badges start active, as new objects do, so a test that expects a hidden badge must
        // first give the footer time to hide it.
        miniGameBadge = &engine::GameObject::Create("MiniGameBadge", &footerObject.transform());
        cornBadge = &engine::GameObject::Create("CornBadge", &footerObject.transform());
        footer->scrollGameNotifyIcon = miniGameBadge;
        footer->fieldCornIcon = cornBadge;

        auto& headerObject = engine::GameObject::Create("Header", &root);
        header = &headerObject.AddComponent<HeaderManager>();
        settings = &MakeButton("Settings", headerObject.transform());
        mission = &MakeButton("Mission", headerObject.transform());
        information = &MakeButton("Information", headerObject.transform());
        customize = &MakeButton("Customize", headerObject.transform());
        missionBadge = &engine::GameObject::Create("MissionBadge", &headerObject.transform());
        header->settingButton = settings;
        header->missionButton = mission;
        header->informationButton = information;
        header->customizeButton = customize;
        header->missionIndicator = missionBadge;
    }
};

class Bars : public testing::RecordFixture {
protected:
    // The order matters: the counting screens are registered after the game's own so that they
    // replace them, and the observer needs the transition manager's object to sit on.
    void SetUp() override {
        RecordFixture::SetUp();
        LocalCacheManager::Clear();
        RegisterGame();    // the subsystems' answers to the bars
        scene.Register();  // every screen replaced by one that counts its builds
        transitions = &testing::MakeTransitionManager();
        observer = &transitions->gameObject().AddComponent<GameDataObserver>();
        ClearPushMarkers();
    }
    void TearDown() override {
        ClearPushMarkers();
        LocalCacheManager::Clear();
        RecordFixture::TearDown();
    }
    // These are static members that outlive a test, so they are reset both before and after each
    // one; a marker left set would send the next test to another screen.
    static void ClearPushMarkers() {
        QuenlorAnalyticsManager::push1 = QuenlorAnalyticsManager::push2 = QuenlorAnalyticsManager::push3 = false;
        FooterManager::marketPushSent = false;
    }
    // The extra frames let the load finish and the new bars start before the test looks at them.
    void Show(GameScenes screen) {
        engine::SceneManager::LoadScene(ToString(screen));
        rt.StepFrames(3);
    }
    testing::StreamRuntime rt;
    BarsScene scene;
    TransitionManager* transitions = nullptr;
    GameDataObserver* observer = nullptr;
};

TEST_F(Bars, TheCurrentTabIsMarkedAndOnlyTheFirstTabClickSwitches) {
    Show(GameScenes::CornField);
    EXPECT_FALSE(scene.tabs[GameScenes::CornField]->interactable());
    EXPECT_TRUE(scene.tabs[GameScenes::Main]->interactable());
    // Both presses fall in the same frame, before any switch has happened. The first wins, and the
    // second screen is never even built.
    scene.tabs[GameScenes::shopping]->Press();
    scene.tabs[GameScenes::marketing]->Press();
    rt.StepFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "shopping");
    EXPECT_EQ(scene.builds["marketing"], 0);
    EXPECT_EQ(scene.builds["shopping"], 1);
}

TEST_F(Bars, APushMarkerSendsThePlayerToItsScreenOnce) {
    // Markers are acted on only once this tutorial flag is finished; a test further down covers
    // the record without it.
    GameDataManager::GameData().FinishedFlags = TutorialFlag::FirstPlay;
    QuenlorAnalyticsManager::push1 = true;
    Show(GameScenes::Main);
    rt.StepFrames(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "marketing");
    EXPECT_EQ(scene.builds["marketing"], 1);
    EXPECT_FALSE(scene.tabs[GameScenes::marketing]->interactable());
    EXPECT_TRUE(QuenlorAnalyticsManager::push1);  // the market screen clears it with its gift

    // The marker is still set here, so the marker alone must not trigger the switch: the player
    // stays in the kitchen and the market's count remains 1.
    scene.tabs[GameScenes::Main]->Press();  // back to the kitchen: the marker has done its work
    rt.StepFrames(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(scene.builds["marketing"], 1);

    // Once the market has cleared it, a new push sends the player again.
    QuenlorAnalyticsManager::push1 = false;
    // This screen is shown while the marker is clear, which gives a footer the chance to notice
    // that. Only then is the marker set and the screen loaded again, so that it counts as a new
    // push.
    Show(GameScenes::CornField);
    QuenlorAnalyticsManager::push1 = true;
    Show(GameScenes::CornField);
    rt.StepFrames(5);
    EXPECT_EQ(scene.builds["marketing"], 2);

    // Push2 and Push3 are cleared where they send the player; a marker for the screen already
    // shown is cleared without reloading it.
    QuenlorAnalyticsManager::push1 = false;
    QuenlorAnalyticsManager::push2 = true;
    Show(GameScenes::Main);
    rt.StepFrames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "shopping");
    EXPECT_EQ(scene.builds["shopping"], 1);
    EXPECT_FALSE(QuenlorAnalyticsManager::push2);
    // Taken before the load below, which itself adds one build. A total of exactly one more
    // therefore means that the marker caused no reload on top.
    const int kitchenBuilds = scene.builds["Main"];
    QuenlorAnalyticsManager::push3 = true;
    Show(GameScenes::Main);
    rt.StepFrames(5);
    EXPECT_EQ(scene.builds["Main"], kitchenBuilds + 1);
    EXPECT_FALSE(QuenlorAnalyticsManager::push3);
}

// The record is fresh, with no tutorial finished. The markers are neither followed nor cleared, so
// they are still there when the tutorial is done.
TEST_F(Bars, PushMarkersWaitForTheFirstTutorial) {
    QuenlorAnalyticsManager::push1 = QuenlorAnalyticsManager::push2 = true;
    Show(GameScenes::Main);
    rt.StepFrames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(scene.builds["marketing"], 0);
    EXPECT_TRUE(QuenlorAnalyticsManager::push2);
}

TEST_F(Bars, APageSwitchInterstitialIsTriedOnceAndTheTimerReArmed) {
    QuenlorAdManager& ads = QuenlorAdManager::Instance();
    // The ad manager is a shared instance, so the flag is set explicitly instead of relying on
    // what it held before.
    ads.switchPageInter = false;
    {
        // The inner scope ends this capture before the next one begins.
        engine::LogCapture log;
        Show(GameScenes::Main);
        EXPECT_FALSE(log.Contains("page-switch interstitial"));
    }
    ads.switchPageInter = true;
    engine::LogCapture log;
    Show(GameScenes::CornField);
    EXPECT_TRUE(log.Contains("page-switch interstitial"));
    EXPECT_FALSE(ads.switchPageInter);  // cleared at once, the timer runs again
    // Drops the line from the previous screen so that the check below sees only what the next
    // screen logs.
    log.Clear();
    Show(GameScenes::Main);
    EXPECT_FALSE(log.Contains("page-switch interstitial"));
    // The parameter is the waiting time in seconds. With its default of 300 this steps 301
    // seconds, just past the moment the flag is set again.
    rt.StepSeconds(static_cast<float>(QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::SwitchPage)) + 1.f);
    EXPECT_TRUE(ads.switchPageInter);
}

// At level 7 the locked button stands in for the tab and the badge stays hidden. Raising the
// record to 8 swaps the two and shows the badge within a quarter of a second, without loading the
// screen again.
TEST_F(Bars, TheMiniGameUnlocksAtShopLevelEightAndShowsItsBadge) {
    GameDataManager::GameData().ViewedShopLevel = 7;
    Show(GameScenes::Main);
    auto* miniGameTab = scene.tabs[GameScenes::MiniGame];
    EXPECT_FALSE(miniGameTab->gameObject().activeSelf());
    EXPECT_TRUE(scene.locked->gameObject().activeSelf());
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(scene.miniGameBadge->activeSelf());

    GameDataManager::GameData().ViewedShopLevel = 8;
    rt.StepSeconds(0.25f);
    EXPECT_TRUE(miniGameTab->gameObject().activeSelf());
    EXPECT_FALSE(scene.locked->gameObject().activeSelf());
    EXPECT_TRUE(scene.miniGameBadge->activeSelf());
}

TEST_F(Bars, AFinishedMiniGameTutorialKeepsTheBadgeHidden) {
    auto& data = GameDataManager::GameData();
    data.ViewedShopLevel = 9;
    data.FinishedFlags = TutorialFlag::ScrollGame;
    Show(GameScenes::Main);
    EXPECT_TRUE(scene.tabs[GameScenes::MiniGame]->gameObject().activeSelf());
    // Half a second gives the footer's repeated check time to run, so a hidden badge is its
    // decision and not just the state before the first check.
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(scene.miniGameBadge->activeSelf());
}

// The second tap comes 0.05 s after the first and is swallowed. The third comes 0.4 s after the
// first (0.05 + 3 x 0.05 + 0.2) and opens a second notice.
TEST_F(Bars, ALockedDoubleTapOpensOneNotice) {
    GameDataManager::GameData().ViewedShopLevel = 3;
    Show(GameScenes::Main);
    scene.locked->Press();
    rt.StepFrame(0.05f);
    scene.locked->Press();
    rt.StepFrames(3, 0.05f);
    EXPECT_EQ(scene.builds["MiniGameNotReleased"], 1);
    rt.StepSeconds(0.2f);
    scene.locked->Press();
    rt.StepFrames(2);
    EXPECT_EQ(scene.builds["MiniGameNotReleased"], 2);
}

// Needs no scene or record, because the check takes the lines and the current time as arguments.
TEST(FooterCornBadge, EverySeedlingMustBeRipe) {
    // Lies 1,000 seconds after tick zero, so that planting times up to 100 seconds earlier do not
    // fall below the smallest date.
    const engine::DateTime now = engine::DateTime::FromBinary(0).AddTicks(1'000 * engine::TimeSpan::TicksPerSecond);
    // Takes the age and the growing period, both in seconds: planted(10, 60) still has 50 seconds
    // to go, while planted(100, 30) was ripe 70 seconds ago.
    auto planted = [&](double secondsAgo, int period) {
        return SeedlingData(now.AddTicks(static_cast<int64_t>(-secondsAgo * engine::TimeSpan::TicksPerSecond)), period,
                            CornFieldRank::Rank1);
    };
    auto line = [](std::vector<SeedlingData> seedlings) {
        SeedlingProgressData l;
        l.Seedlings = std::move(seedlings);
        return l;
    };
    struct Case {
        const char* what;
        std::vector<SeedlingProgressData> lines;
        bool ripe;
    };
    // Ripeness includes the exact moment, as planted(60, 60) shows. With no seedling at all
    // nothing is unripe, so the answer is true, and one unripe seedling in any line is enough for
    // false.
    const Case cases[] = {
        {"no lines", {}, true},
        {"lines without seedlings", {line({}), line({})}, true},
        {"all ripe", {line({planted(60, 60), planted(100, 30)})}, true},
        {"one unripe in the second line", {line({planted(60, 60)}), line({planted(10, 60)})}, false},
        {"a zero period", {line({planted(0, 0)})}, true},
        {"a negative period", {line({planted(5, -10)})}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(SeedlingGrowth::AllRipe(c.lines, now), c.ripe) << c.what;
}

TEST_F(Bars, TheCornBadgeIsFirstCheckedASecondAfterTheFooterStarts) {
    auto& data = GameDataManager::GameData();
    SeedlingProgressData line;
    // Planted just now with an hour to grow, so it stays unripe for the whole test.
    line.Seedlings.push_back(SeedlingData(GameClock::LocalNow(), 3600, CornFieldRank::Rank1));
    data.SeedlingDataList = {line};
    Show(GameScenes::CornField);
    EXPECT_TRUE(scene.cornBadge->activeSelf());  // untouched until the first check
    rt.StepSeconds(1.f);
    EXPECT_FALSE(scene.cornBadge->activeSelf());
    // With no seedlings left everything counts as ripe, so the next check, a second later, shows
    // the badge again.
    data.SeedlingDataList.clear();
    rt.StepSeconds(1.f);
    EXPECT_TRUE(scene.cornBadge->activeSelf());
}

TEST_F(Bars, TheInterstitialRewardReachesTheRecordWithOrWithoutAWallet) {
    Show(GameScenes::Main);
    auto& data = GameDataManager::GameData();
    data.SetCoin(100);
    // Neither a failed ad nor one that has only been shown leads to a reward; the dialog waits for
    // the close status.
    scene.footer->OnInterstitialStatus(QuenlorIntersitialStatus::FAIL);
    scene.footer->OnInterstitialStatus(QuenlorIntersitialStatus::SHOW);
    rt.StepFrames(2);
    EXPECT_FALSE(transitions->Exists(GameScenes::WatchMovieCoinGet));

    scene.footer->OnInterstitialStatus(QuenlorIntersitialStatus::CLOSE);
    rt.StepFrames(2);
    EXPECT_TRUE(transitions->Exists(GameScenes::WatchMovieCoinGet));
    EXPECT_EQ(LocalCacheManager::Load<int>("CoinGetDialogAmount"), 10);
    auto pay = LocalCacheManager::Load<std::function<void()>>("CoinGetDialogCallback");
    pay();  // no wallet on this screen
    EXPECT_EQ(data.Coin(), 110);
    // Drops the record held in memory, so the next access must load the saved one. The reference
    // taken above is not used after this point.
    GameDataManager::ResetForTesting();
    EXPECT_EQ(GameDataManager::GameData().Coin(), 110);  // saved

    auto& wallet = engine::GameObject::Create("Wallet").AddComponent<CoinManager>();
    EXPECT_EQ(wallet.OwnCoin(), 0);  // until its screen tells it the record's coins
    wallet.ChangeCoin(GameDataManager::GameData().Coin());
    EXPECT_EQ(wallet.OwnCoin(), 110);
    FooterManager::PayInterstitialReward(10);
    // With a wallet present the 10 coins must arrive once in each place: 120 in the wallet and 120
    // in the record, not 130 from adding them twice.
    EXPECT_EQ(wallet.OwnCoin(), 120);
    EXPECT_EQ(GameDataManager::GameData().Coin(), 120);
}

// The second press, half a second after the first, is ignored. The third comes just over 1.1 s
// after the first and passes, although only about 0.6 s after the ignored one, so an ignored press
// does not restart the second.
TEST_F(Bars, HeaderButtonsPassTheFirstClickPerSecondAndCustomiseEveryClick) {
    Show(GameScenes::Main);
    scene.settings->Press();
    rt.StepSeconds(0.5f);
    scene.settings->Press();
    rt.StepFrames(2);
    EXPECT_EQ(scene.builds["SettingsDialog"], 1);
    rt.StepSeconds(0.6f);
    scene.settings->Press();
    rt.StepFrames(2);
    EXPECT_EQ(scene.builds["SettingsDialog"], 2);

    scene.information->Press();
    scene.information->Press();
    rt.StepFrames(2);
    EXPECT_EQ(scene.builds["Information"], 1);

    // Two presses at the same moment build this screen twice, where the information button above
    // built its screen once.
    scene.customize->Press();
    scene.customize->Press();
    rt.StepFrames(3);
    EXPECT_EQ(scene.builds["Customize"], 2);
}

TEST_F(Bars, AHeaderButtonWhoseScreenIsNotInTheGameYetSaysSoOnceAndStaysUsable) {
    engine::SceneManager::UnregisterScene("Customize");
    engine::SceneManager::UnregisterScene("Information");
    Show(GameScenes::Main);
    engine::LogCapture log;
    for (int click = 0; click < 3; ++click) {
        scene.customize->Press();
        scene.information->Press();
        // Longer than the one-second limit, so all three information clicks get through and the
        // single warning is not merely the result of throttled clicks.
        rt.StepSeconds(1.1f);
    }
    // Counts the log lines that mention the screen and also checks that each of them is a warning,
    // so an error would fail the test as well.
    auto warnings = [&](const char* screen) {
        int count = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.find(screen) != std::string::npos) {
                EXPECT_EQ(entry.level, engine::LogLevel::Warning) << entry.message;
                ++count;
            }
        return count;
    };
    EXPECT_EQ(warnings("Customize"), 1);
    EXPECT_EQ(warnings("Information"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");

    scene.Register();  // the screens arrive
    // The same buttons are pressed without reloading the main screen: the earlier failures must
    // not have disabled them. The counts are 1 because none of the failed clicks built anything.
    scene.information->Press();
    scene.customize->Press();
    rt.StepFrames(3);
    EXPECT_EQ(scene.builds["Information"], 1);
    EXPECT_EQ(scene.builds["Customize"], 1);
}

TEST_F(Bars, TheMissionBadgeFollowsTheDialogWhileItIsOpen) {
    Show(GameScenes::Main);
    // While the dialog is closed the badge simply mirrors the observer's value, in both
    // directions.
    observer->updateMissionAchieved.SetValue(true);
    EXPECT_TRUE(scene.missionBadge->activeSelf());
    observer->updateMissionAchieved.SetValue(false);
    EXPECT_FALSE(scene.missionBadge->activeSelf());

    scene.mission->Press();
    EXPECT_TRUE(scene.header->IsOpenMission());
    // Pressing the mission button leaves two callbacks in the cache for the dialog. The test takes
    // them out and plays the dialog's part: one reports an achieved mission, the other says that
    // the dialog has closed.
    auto onAchieved = LocalCacheManager::Load<std::function<void(bool)>>(MissionManager::AchievedCallbackTag);
    auto onClose = LocalCacheManager::Load<std::function<void()>>(MissionManager::CallbackTag);
    onAchieved(true);
    EXPECT_TRUE(scene.missionBadge->activeSelf());
    observer->updateMissionAchieved.SetValue(true);
    observer->updateMissionAchieved.SetValue(false);  // ignored while the dialog is open
    EXPECT_TRUE(scene.missionBadge->activeSelf());
    onClose();
    EXPECT_FALSE(scene.header->IsOpenMission());
    EXPECT_FALSE(scene.missionBadge->activeSelf());  // the observer's value after a fresh check
}

}  // namespace
}  // namespace popshop
