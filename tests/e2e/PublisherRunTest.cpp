// Whole-game run of the publisher layer on the desktop bridge: the remote parameters delivered by
// the first launch shorten the page-switch interval of the next one to 30 s; the banner shows a
// couple of seconds in; a footer switch after the interval shows the interstitial panel; its close
// leads to the footer's coins dialog, whose coins reach the saved record; and the analytics
// journal holds the bridge's calls and the design events in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <string>
#include <vector>

#include "GameRun.h"
#include "core/GameDataManager.h"

namespace popshop::e2e {
namespace {

int SavedCoins(const GameRun& game) {
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    if (!text || !text->is_string()) {
        ADD_FAILURE() << "no progress record in Main_Data.tobrin";
        return -1;
    }
    return GameDataManager::StringToGameData(text->get<std::string>()).Coin();
}

// The journal lines of the last launch, each as "call" or, for the event log, its event name.
std::vector<std::string> LastLaunchJournal(const GameRun& game) {
    std::vector<std::string> calls;
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    for (std::string text; std::getline(in, text);) {
        const auto line = nlohmann::json::parse(text);
        if (line["to"] == "bridge" && line["call"] == "statsInitOnlineConfig") calls.clear();  // a launch begins
        if (line["call"] == "quenlorEventLog")
            calls.push_back(line["args"][0].get<std::string>() + ":" + line["args"][1].get<std::string>() + ":" +
                            line["args"][2].get<std::string>());
        else
            calls.push_back(line["call"].get<std::string>());
    }
    return calls;
}

bool InOrder(const std::vector<std::string>& journal, const std::vector<std::string>& wanted) {
    auto at = journal.begin();
    for (const std::string& want : wanted) {
        at = std::find(at, journal.end(), want);
        if (at == journal.end()) return false;
        ++at;
    }
    return true;
}

TEST(PublisherRun, AnInterstitialAfterTheRemoteIntervalPaysTheFootersCoins) {
    GameRun game;
    game.WriteFile("settings.json", kOnlineAdSettings);
    game.WriteFile("remote_params.json", R"({"SwitchPage":"30"})");
    const std::vector<std::string> settings = {"--settings", (game.dataDir() / "settings.json").string()};
    // The first launch receives the remote parameters; they apply from the next one on.
    LaunchResult run = game.Args(settings).Frames(60).Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int coinsBefore = SavedCoins(game);
    // Level 1 reached and the kitchen's first play done, as the first play leaves them: the shop
    // opens no level-up over the ad, the kitchen neither a level-up nor (a material owned) its coin offer.
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    ASSERT_TRUE(text && text->is_string());
    GameData record = GameDataManager::StringToGameData(text->get<std::string>());
    record.ViewedShopLevel = 1;
    record.FinishedFlags = record.FinishedFlags | TutorialFlag::FirstPlay;
    record.Material = {{2, 1}};
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(record));

    run = game.Args(settings)
              .Script("at 3 tap 270 870\n"      // the title
                      "at 31.5 tap 225 900\n"   // the Shop tab (no tutorial there), after the 30 s interval
                      "at 35.5 tap 491 49\n"    // the ad's close button, 3 s into it
                      "at 37.5 tap 270 594\n")  // the coins dialog's OK
              .Screenshot(150, "title")
              .Screenshot(600, "kitchen")
              .Screenshot(1950, "ad")
              .Screenshot(2220, "coins")
              .Frames(2400)
              .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The orange banner strip sits at the title's bottom and on the footer's top edge of a main
    // screen, the ad panel covers the screen (its blue card in the middle), and the coins dialog
    // follows the close.
    for (auto [shot, y] : {std::pair{"title", 945}, std::pair{"kitchen", 815}}) {
        const auto banner = game.Pixel(shot, 270, y);
        EXPECT_GT(banner.r, 200) << shot;
        EXPECT_LT(banner.b, 100) << shot;
    }
    const auto ad = game.Pixel("ad", 270, 700);
    EXPECT_GT(ad.b, 120) << "ad panel";
    EXPECT_LT(ad.r, 120) << "ad panel";
    EXPECT_TRUE(game.ScreenshotImage("coins"));

    EXPECT_EQ(SavedCoins(game), coinsBefore + 10);
    const auto journal = LastLaunchJournal(game);
    EXPECT_TRUE(InOrder(journal, {"init", "loadBanner", "Basic:Pre_start:Pre_start", "showInterstitial",
                                  "Ad:InterShow:SwitchPage"}))
        << ::testing::PrintToString(journal);
}

}  // namespace
}  // namespace popshop::e2e
