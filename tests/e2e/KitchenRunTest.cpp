// Whole-game runs of the kitchen, headless with scripted taps: a new game's level-1 dialog, the
// brothers' first conversation and the arrow on the cook button; a save that owns nothing,
// whose coin offer opens at once and pays 100 coins for a video watched to the end; a save that
// has sold enough for a bulk order, whose ringing phone shows the call; and a save at shop level 3,
// whose automatic-cooker button opens its offer. Points are screenshot pixels of the 540 x 960 frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameRun.h"
#include "core/GameDataManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "5"};
const engine::DateTime kStart(2027, 1, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc);

std::string Tap(double seconds, int x, int y) {
    char line[96];
    std::snprintf(line, sizeof line, "at %.2f tap %d %d\n", seconds, x, y);
    return line;
}
// Taps through the brothers' lines on the room's wall, where a tap after the end does nothing.
std::string Taps(double from, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += Tap(from + 0.5 * i, 270, 400);
    return lines;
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

// A save past the first play, written through the game's own save code after a first launch.
void WriteSave(GameRun& game, void (*change)(GameData&)) {
    ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::CornField | TutorialFlag::Management;
    data.ViewedShopLevel = 1;
    data.MyRecipes = {1};
    data.coin = 50;
    data.kitchenRefreshTime = (kStart + engine::TimeSpan::FromSeconds(200)).ToBinary();
    change(data);
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

constexpr std::pair<int, int> kTitle{270, 480};
constexpr std::pair<int, int> kCookButton{270, 733};
constexpr std::pair<int, int> kPhone{81, 251};
constexpr std::pair<int, int> kAutoCook{446, 237};
const engine::render::Rgba8 kCream{255, 246, 224, 255};

TEST(KitchenRun, ANewGameOpensTheLevelOneDialogThenConversationOneThenTheArrowOnTheCookButton) {
    GameRun game;
    constexpr double kOk = 5.0;  // the level-up's OK, its summary shown
    std::string script = Tap(2.3, kTitle.first, kTitle.second) + Tap(kOk, 270, 679) + Taps(kOk + 0.8, 14);
    game.Script(script)
        .Screenshot(Frame(kOk - 0.3), "levelup")
        .Screenshot(Frame(kOk + 1.2), "conversation")
        .Screenshot(Frame(kOk + 9.0), "arrow")
        .Args(kClockAndSeed)
        .Frames(Frame(kOk + 9.1));
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.ViewedShopLevel, 1);
    EXPECT_EQ(saved.cornSeed, 100);
    EXPECT_EQ(saved.coin, 0);
    ASSERT_EQ(saved.Material.size(), 1u);
    EXPECT_EQ(saved.Material[0].Id, 2);
    EXPECT_EQ(saved.Material[0].Amount, 1);
    EXPECT_EQ(saved.StorageTanks.size(), 1u);
    EXPECT_FALSE(HasFlag(saved.FinishedFlags, TutorialFlag::FirstPlay));

    auto ribbon = game.Pixel("levelup", 130, 500);
    EXPECT_GT(ribbon.r, 200) << "the level-up's red ribbon";
    EXPECT_TRUE(NearColor(game.Pixel("conversation", 270, 800), {255, 255, 255, 255}, 20));
    // The mask darkens the kitchen around its hole over the cook button.
    const auto around = game.Pixel("arrow", 270, 400);
    const auto hole = game.Pixel("arrow", kCookButton.first, kCookButton.second);
    EXPECT_LT(around.r + around.g + around.b, 450) << "darkened";
    EXPECT_GT(hole.r, 200) << "the orange cook button shows through";
}

TEST(KitchenRun, NothingOwnedOpensTheCoinOfferAtOnceAndAWatchedVideoPays100CoinsAndStartsTheWait) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.coin = 0;
        data.Material.clear();
        data.ShopStock.clear();
        for (auto& tank : data.StorageTanks) tank.ClearStock();
        data.cornSeed = 300;  // corn seed is not owned stock
    });
    game.WriteFile("settings.json", kOnlineAdSettings);
    std::vector<std::string> args = kClockAndSeed;
    args.insert(args.end(), {"--settings", (game.dataDir() / "settings.json").string()});
    constexpr double kOfferOk = 5.8, kClose = kOfferOk + 5.5, kCoinsOk = kClose + 1.5;
    game.Script(Tap(2.3, kTitle.first, kTitle.second) + Tap(kOfferOk, 270, 643) + Tap(kClose, 491, 49) +
                Tap(kCoinsOk, 270, 597))
        .Screenshot(Frame(kOfferOk - 0.3), "offer")
        .Screenshot(Frame(kCoinsOk + 1.2), "paid")
        .Args(args)
        .Frames(Frame(kCoinsOk + 1.3));
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_TRUE(NearColor(game.Pixel("offer", 150, 520), kCream, 20)) << "the offer's window";
    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, 100);
    const double wait = (engine::DateTime::FromBinary(saved.kitchenRefreshTime) - kStart).TotalSeconds();
    EXPECT_NEAR(wait, kCoinsOk + 0.25 + 300.0, 1.0);
    EXPECT_FALSE(NearColor(game.Pixel("paid", 150, 520), kCream, 20)) << "the dialogs are gone";
}

TEST(KitchenRun, ASaveThatHasSoldEnoughRingsThePhoneAndItsTapShowsTheCall) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.ViewedShopLevel = 2;
        data.MyRecipes = {1, 2};
        data.OrderConditionCount = 40;
    });
    game.Script(Tap(2.3, kTitle.first, kTitle.second) + Tap(4.0, kPhone.first, kPhone.second))
        .Screenshot(Frame(3.8), "kitchen")
        .Screenshot(Frame(5.0), "call")
        .Args(kClockAndSeed)
        .Frames(Frame(5.1));
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.OrderIdInProgress, 1);
    EXPECT_EQ(saved.OrderTextId, 1);
    EXPECT_TRUE(NearColor(game.Pixel("call", 270, 600), kCream, 24)) << "the call's window";
    EXPECT_FALSE(NearColor(game.Pixel("kitchen", 270, 600), kCream, 24));
}

TEST(KitchenRun, AtShopLevelThreeTheCookerButtonOpensItsOffer) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::AutoCook;
        data.ViewedShopLevel = 3;
        data.MyRecipes = {1, 2, 3};
    });
    game.Script(Tap(2.3, kTitle.first, kTitle.second) + Tap(4.0, kAutoCook.first, kAutoCook.second))
        .Screenshot(Frame(3.8), "kitchen")
        .Screenshot(Frame(5.0), "cooker")
        .Args(kClockAndSeed)
        .Frames(Frame(5.1));
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(NearColor(game.Pixel("cooker", 150, 650), kCream, 24)) << "the offer's window";
    EXPECT_FALSE(NearColor(game.Pixel("kitchen", 150, 650), kCream, 24));
    EXPECT_TRUE(SavedRecord(game).AutoCookProducts.empty()) << "no run before a video";
}

}  // namespace
}  // namespace popshop::e2e
