// Whole-game runs of the wallet's coin video on the kitchen screen, headless with scripted taps and
// online, so the desktop's rewarded video is loaded: the button's offer, the video panel watched
// to the end, the coins dialog and 100 coins with the 300 s wait, then the cold notice; and the
// panel closed early, which shows the failure notice and pays nothing. Points are screenshot
// pixels of the 540 x 960 frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "core/GameDataManager.h"
#include "engine/base/DateTime.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "5"};
const engine::DateTime kStart(2027, 1, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc);

std::string At(double seconds, const std::string& step) {
    char line[96];
    std::snprintf(line, sizeof line, "at %.2f %s\n", seconds, step.c_str());
    return line;
}
std::string Tap(double seconds, int x, int y) { return At(seconds, "tap " + std::to_string(x) + " " + std::to_string(y)); }
long Frame(double seconds) { return static_cast<long>(seconds * 60.0 + 0.5); }

GameData SavedRecord(const GameRun& game) {
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    if (!text || !text->is_string()) {
        ADD_FAILURE() << "no progress record saved";
        return GameDataManager::CreateData();
    }
    return GameDataManager::StringToGameData(text->get<std::string>());
}

int JournalCount(const GameRun& game, const std::string& call) {
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    int count = 0;
    for (std::string text; std::getline(in, text);) count += nlohmann::json::parse(text).value("call", "") == call;
    return count;
}

constexpr int kCoins = 50;
constexpr int kAds = 2;
constexpr double kButton = 4.8;  // the coin-video button in the kitchen's header
constexpr double kOfferOk = 5.8;  // the video panel opens and counts down 5 s
const std::pair<int, int> kCoinVideo{339, 51};

// A save past the first tutorials whose coin video is due, online; the kitchen opened from the
// title and the coin-video offer taken; `after` is the script from the offer's OK on.
void PlayCoinOffer(GameRun& game, const std::string& after) {
    ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::CornField | TutorialFlag::Management;
    data.ViewedShopLevel = 1;
    data.coin = kCoins;
    data.adCount = kAds;
    data.kitchenRefreshTime = (kStart - engine::TimeSpan::FromSeconds(60)).ToBinary();
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
    game.WriteFile("settings.json", kOnlineAdSettings);
    std::vector<std::string> args = kClockAndSeed;
    args.insert(args.end(), {"--settings", (game.dataDir() / "settings.json").string()});
    game.Script(Tap(2.3, 270, 480)                                   // the title: the kitchen
                + Tap(kButton, kCoinVideo.first, kCoinVideo.second)  // the coin-video button
                + Tap(kOfferOk, 270, 643)                           // the offer's OK
                + after)
        .Screenshot(Frame(kButton - 0.2), "kitchen")
        .Screenshot(Frame(kButton + 0.8), "offer")
        .Screenshot(Frame(kOfferOk + 1.0), "ad")
        .Args(args);
}

TEST(WalletRun, ACoinVideoWatchedToTheEndPays100CoinsOnceAndThenTheButtonIsCold) {
    GameRun game;
    constexpr double kClose = kOfferOk + 5.5;  // the panel's close, its countdown over
    constexpr double kCoinsOk = kClose + 1.5;  // the coins dialog's OK
    constexpr double kAgain = kCoinsOk + 1.5;  // the button again
    PlayCoinOffer(game, Tap(kClose, 491, 49) + Tap(kCoinsOk, 270, 597) +
                            Tap(kAgain, kCoinVideo.first, kCoinVideo.second));
    game.Screenshot(Frame(kClose + 1.0), "coins")
        .Screenshot(Frame(kCoinsOk + 1.2), "paid")
        .Screenshot(Frame(kAgain + 0.8), "cold")
        .Frames(Frame(kAgain + 0.9));
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // The offer's and the coins dialog's cream windows over the darkened kitchen; the video
    // panel darkening the header around its blue card.
    for (const char* shot : {"offer", "coins", "cold"})
        EXPECT_TRUE(NearColor(game.Pixel(shot, 150, 520), {255, 246, 224, 255}, 20)) << shot;
    EXPECT_TRUE(NearColor(game.Pixel("ad", 270, 700), {50, 101, 175, 255}, 30));
    // Paid: the kitchen as before, the dialogs gone.
    EXPECT_TRUE(NearColor(game.Pixel("paid", 150, 520), game.Pixel("kitchen", 150, 520)));

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, kCoins + 100);
    EXPECT_EQ(saved.TotalAddCoin, 100);
    EXPECT_EQ(saved.adCount, kAds + 1);  // counted once
    // The next coin video: the coins dialog's close (0.25 s after its OK, on the run's clock) + 300 s.
    const double wait = (engine::DateTime::FromBinary(saved.kitchenRefreshTime) - kStart).TotalSeconds();
    EXPECT_NEAR(wait, kCoinsOk + 0.25 + 300.0, 1.0);
    EXPECT_EQ(JournalCount(game, "showReward"), 1);
}

TEST(WalletRun, ACoinVideoClosedEarlyShowsTheFailureNoticeAndPaysNothing) {
    GameRun game;
    PlayCoinOffer(game, At(kOfferOk + 1.5, "key Escape")  // the back key closes the video early
                            + Tap(kOfferOk + 3.0, 270, 582));  // the failure notice's close
    game.Screenshot(Frame(kOfferOk + 2.3), "failure").Screenshot(Frame(kOfferOk + 4.0), "closed").Frames(Frame(kOfferOk + 4.1));
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;

    EXPECT_TRUE(NearColor(game.Pixel("failure", 150, 520), {255, 246, 224, 255}, 20));
    EXPECT_TRUE(NearColor(game.Pixel("closed", 150, 520), game.Pixel("kitchen", 150, 520)));

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, kCoins);
    EXPECT_EQ(saved.adCount, kAds);
    EXPECT_EQ(saved.kitchenRefreshTime, (kStart - engine::TimeSpan::FromSeconds(60)).ToBinary());
    EXPECT_EQ(JournalCount(game, "showReward"), 1);
}

}  // namespace
}  // namespace popshop::e2e
