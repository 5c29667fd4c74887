// Whole-game runs of the corn field and the storage tanks, headless with scripted taps: a fresh
// save's field tutorial harvested by a finger swipe (repeated with one clock and seed, it leaves
// the same record), a line unlocked with saved coins, and the tank screen's purchase, swap,
// refill switch and tasting; and the fertiliser offer played through the desktop's rewarded-video
// panel, watched to the end (a fever, then the rest timer) or closed early (the failure notice).
// Points are screenshot pixels of the 540 x 960 frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "GameRun.h"
#include "core/GameDataManager.h"
#include "core/GameDataXml.h"
#include "engine/base/DateTime.h"
#include "tests/game/TestZone.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "11"};

std::string At(double seconds, const std::string& step) {
    char line[96];
    std::snprintf(line, sizeof line, "at %.2f %s\n", seconds, step.c_str());
    return line;
}
std::string Tap(double seconds, int x, int y) { return At(seconds, "tap " + std::to_string(x) + " " + std::to_string(y)); }
// Taps through a conversation, one line every 0.4 s.
std::string Taps(double from, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += Tap(from + 0.4 * i, 270, 700);
    return lines;
}
// A finger sliding from left to right across the screen at height y.
std::string Swipe(double from, int y) {
    std::string lines = At(from, "down 10 " + std::to_string(y));
    double t = from + 0.05;
    for (int x = 30; x < 540; x += 20, t += 0.03) lines += At(t, "move " + std::to_string(x) + " " + std::to_string(y));
    return lines + At(t, "up 530 " + std::to_string(y));
}
long Frame(double seconds) { return static_cast<long>(seconds * 60.0 + 0.5); }

GameData SavedRecord(const GameRun& game) {
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    if (!text || !text->is_string()) {
        ADD_FAILURE() << "no progress record saved";
        return GameDataManager::CreateData();
    }
    return GameDataManager::StringToGameData(text->get<std::string>());
}

// A save past the first tutorials, laid into the data folder before the launch.
void WriteSave(GameRun& game, const std::function<void(GameData&)>& change) {
    ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::CornField | TutorialFlag::Management;
    data.ViewedShopLevel = 1;
    change(data);
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

constexpr double kSwipe = 8.7;

std::string FieldTutorialScript() {
    return Tap(2.3, 270, 480)                  // the title
           + Tap(3.5, 138, 900)                // the field tab
           + Taps(4.5, 8)                      // conversation 5
           + Swipe(kSwipe, 360)                // over the ripe centre line
           + Taps(kSwipe + 5.5, 10);           // conversation 6
}

TEST(FieldRun, AFreshSavesTutorialHarvestsTheRipeCentreLineAndRepeatsWithOneClockAndSeed) {
    testing::ScopedTimeZone zone("<+0900>-09:00");  // read the saved local times in the run's zone
    std::string records[2];
    for (int run = 0; run < 2; ++run) {
        GameRun game;
        // A fresh save whose kitchen's first play (its level-1 dialog and the cook button's
        // arrow) is done; the field's tutorial is still to come.
        ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
        GameData fresh = SavedRecord(game);
        fresh.FinishedFlags = fresh.FinishedFlags | TutorialFlag::FirstPlay;
        fresh.ViewedShopLevel = 1;
        fresh.coin = 10;
        game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(fresh));
        game.Script(FieldTutorialScript())
            .Screenshot(Frame(kSwipe + 0.3), "pieces")
            .Screenshot(Frame(kSwipe + 1.15), "spill")
            .Screenshot(Frame(kSwipe + 2.6), "addition")
            .Frames(Frame(kSwipe + 10.5))
            .Args(kClockAndSeed);
        LaunchResult result = game.Launch();
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const GameData saved = SavedRecord(game);
        EXPECT_EQ(saved.cornSeed, 7) << run;
        EXPECT_EQ(saved.TotalAddCornSeed, 7) << run;
        EXPECT_TRUE(HasFlag(saved.FinishedFlags, TutorialFlag::CornField)) << run;
        ASSERT_EQ(saved.SeedlingDataList.size(), 1u);
        const engine::DateTime replanted = saved.SeedlingDataList[0].Seedlings[3].FirstTime.ToLocalTime();
        EXPECT_EQ(replanted.ToXmlString().substr(0, 16), "2027-01-05T12:00") << replanted.ToXmlString();
        EXPECT_TRUE(game.ScreenshotImage("pieces") && game.ScreenshotImage("spill") && game.ScreenshotImage("addition"));
        records[run] = GameDataToXml(saved);
    }
    EXPECT_EQ(records[0], records[1]);  // one clock, one seed, one script: one save
}

TEST(FieldRun, SavedCoinsUnlockTheTopLineAndBothDialogsClose) {
    GameRun game;
    WriteSave(game, [](GameData& data) { data.coin = 800; });
    game.Script(Tap(2.3, 270, 480) + Tap(3.5, 138, 900)  // the field
                + Tap(4.5, 480, 631)                     // the upgrade button
                + Tap(5.5, 407, 258)                     // the top line's unlock
                + Tap(6.5, 270, 650))                    // the confirmation's unlock
        .Screenshot(Frame(5.3), "list")
        .Screenshot(Frame(6.3), "detail")
        .Screenshot(Frame(7.5), "unlocked")
        .Frames(Frame(7.6))
        .Args(kClockAndSeed);
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, 300);
    ASSERT_EQ(saved.PlantLineDataList.size(), 2u);
    EXPECT_EQ(saved.PlantLineDataList[1], (PlantLineData{PlantLineType::Top, CornFieldRank::Rank1}));
    EXPECT_EQ(saved.SeedlingDataList.size(), 2u);  // the field rebuilt with the new line
    // Both dialogs are gone: the field's own sky shows where the list's window was.
    const auto sky = game.Pixel("unlocked", 270, 160);
    EXPECT_TRUE(NearColor(sky, game.Pixel("unlocked", 270, 170), 30));
    EXPECT_FALSE(NearColor(game.Pixel("list", 270, 258), sky, 30));
}

TEST(TankRun, BuyingSlotTwoSwappingSwitchingTheRefillAndTasting) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.coin = 1000;
        StorageTank tank;
        tank.Capacity = 20;
        tank.FlavorId = 2;
        tank.Stocks = {{2, ProductRarity::Normal, 7}, {2, ProductRarity::Gold, 1}};
        data.StorageTanks = {tank};
    });
    game.Script(Tap(2.3, 270, 480) + Tap(3.5, 402, 900)  // the tanks
                + Tap(4.5, 205, 327)                     // slot 2's buy
                + Tap(5.5, 270, 698)                     // the purchase dialog's buy
                + Tap(6.5, 76, 252) + Tap(6.9, 205, 252)  // tank 1, then tank 2: a swap
                + Tap(7.5, 371, 678)                     // tank by tank
                + Tap(8.2, 270, 770)                     // the tasting button
                + Tap(9.2, 270, 636))                    // the dialog's tasting
        .Screenshot(Frame(5.3), "purchase")
        .Screenshot(Frame(7.2), "swapped")
        .Screenshot(Frame(9.0), "tasting")
        .Screenshot(Frame(10.0), "tasted")
        .Frames(Frame(10.1))
        .Args(kClockAndSeed);
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, 500);
    ASSERT_EQ(saved.StorageTanks.size(), 2u);
    EXPECT_TRUE(saved.StorageTanks[0].IsEmpty());  // the bought tank, swapped to the front
    EXPECT_EQ(saved.StorageTanks[1].FlavorId, 2);
    EXPECT_TRUE(saved.StorageTanks[1].IsEmpty());  // tasted
    EXPECT_EQ(saved.TastingCount, 4);
    EXPECT_EQ(saved.RefillMode, ProductRefillMode::TankByTank);
}

// The fertiliser offer opened on the field of a save past its tutorials, online, so that the
// desktop's rewarded video is loaded by then; `after` is the script from the offer's OK on.
constexpr double kOfferOk = 5.5;  // the video panel opens here and counts down 5 s
void PlayFertiliserOffer(GameRun& game, const std::string& after) {
    WriteSave(game, [](GameData& data) { data.adCount = 3; });
    game.WriteFile("settings.json", kOnlineAdSettings);
    std::vector<std::string> args = kClockAndSeed;
    args.insert(args.end(), {"--settings", (game.dataDir() / "settings.json").string()});
    game.Script(Tap(2.3, 270, 480) + Tap(3.5, 138, 900)  // the field
                + Tap(4.5, 60, 631)                      // the fertiliser button
                + Tap(kOfferOk, 270, 643)                // the offer's OK
                + after)
        .Screenshot(Frame(4.3), "field")
        .Screenshot(Frame(5.3), "offer")
        .Screenshot(Frame(kOfferOk + 1.0), "ad")
        .Args(args);
}

bool JournalHas(const GameRun& game, const std::string& call) {
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    for (std::string text; std::getline(in, text);)
        if (nlohmann::json::parse(text).value("call", "") == call) return true;
    return false;
}

TEST(FertiliserRun, AVideoWatchedToTheEndStartsAFeverThatGivesWayToTheRestTimer) {
    GameRun game;
    constexpr double kClose = kOfferOk + 5.5;  // the panel's close, its countdown over
    PlayFertiliserOffer(game, Tap(kClose, 491, 49));
    game.Screenshot(Frame(kClose + 2.0), "fever").Screenshot(Frame(kClose + 18.0), "back").Frames(Frame(kClose + 18.1));
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // The video panel covers the whole screen, darkening the header around its blue card.
    EXPECT_TRUE(NearColor(game.Pixel("ad", 270, 700), {50, 101, 175, 255}, 30));
    EXPECT_LT(game.Pixel("ad", 270, 40).r, 20);
    // The fever: header and side buttons gone (sky and grass where they were), the soil's glow,
    // the brothers in pink and blue.
    EXPECT_TRUE(NearColor(game.Pixel("fever", 270, 40), {156, 216, 255, 255}, 30));
    EXPECT_TRUE(NearColor(game.Pixel("fever", 480, 631), game.Pixel("fever", 270, 700), 30));
    EXPECT_TRUE(NearColor(game.Pixel("fever", 270, 540), {208, 228, 130, 255}, 20));
    EXPECT_TRUE(NearColor(game.Pixel("fever", 133, 505), {245, 160, 179, 255}, 30));
    EXPECT_TRUE(NearColor(game.Pixel("fever", 407, 370), {131, 176, 210, 255}, 30));
    // Back afterwards: the header and the upgrade button as before the fever, no glow, and the
    // fertiliser button resting (its white clock face where the offer's green sack was).
    for (auto [x, y] : {std::pair{270, 40}, std::pair{480, 631}, std::pair{270, 540}})
        EXPECT_TRUE(NearColor(game.Pixel("back", x, y), game.Pixel("field", x, y))) << x << " " << y;
    EXPECT_TRUE(NearColor(game.Pixel("field", 60, 631), {124, 207, 82, 255}, 30));
    EXPECT_TRUE(NearColor(game.Pixel("back", 60, 631), {255, 255, 255, 255}));

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.adCount, 4);  // counted once
    EXPECT_EQ(saved.TotalUseFertiliser, 1);
    // The next offer: the fever's start (the close, on the run's clock) plus 15 s and 5 min of rest.
    const engine::DateTime next = engine::DateTime::FromBinary(saved.fertilizerTime);
    const double after = (next - engine::DateTime(2027, 1, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc)).TotalSeconds();
    EXPECT_NEAR(after, kClose + 315.0, 1.5);
    EXPECT_TRUE(JournalHas(game, "showReward"));
}

TEST(FertiliserRun, AVideoClosedBeforeItsCountdownEndsShowsTheFailureNoticeAndCountsNothing) {
    GameRun game;
    PlayFertiliserOffer(game, At(kOfferOk + 1.5, "key Escape")  // the back key closes the video early
                                  + Tap(kOfferOk + 3.0, 270, 582));  // the failure notice's close
    const GameData before = SavedRecord(game);
    game.Screenshot(Frame(kOfferOk + 2.3), "failure").Screenshot(Frame(kOfferOk + 4.0), "closed").Frames(Frame(kOfferOk + 4.1));
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // The failure notice's cream window over the darkened field; once closed, the field as before,
    // the offer still open.
    EXPECT_TRUE(NearColor(game.Pixel("failure", 150, 520), {255, 246, 224, 255}, 20));
    for (auto [x, y] : {std::pair{270, 40}, std::pair{480, 631}, std::pair{60, 631}, std::pair{270, 540}})
        EXPECT_TRUE(NearColor(game.Pixel("closed", x, y), game.Pixel("field", x, y))) << x << " " << y;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.adCount, 3);
    EXPECT_EQ(saved.TotalUseFertiliser, 0);
    EXPECT_EQ(saved.fertilizerTime, before.fertilizerTime);  // no fever, no rest
    EXPECT_TRUE(JournalHas(game, "showReward"));
}

}  // namespace
}  // namespace popshop::e2e
