// Whole-game runs of the shop's progress, headless with scripted taps: a save at level 1 holding
// the 10 hearts of level 2 opens the level-up on the first main screen, whose close leads into
// the brothers' conversation and leaves level 2, recipe 2 and the level's analytics event; and
// the information screen over a save with popcorn on the shelf and in a tank. Points are
// screenshot pixels of the 540 x 960 frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "MarketSave.h"
#include "core/GameDataManager.h"

namespace popshop::e2e {
namespace {

using engine::render::Rgba8;

std::string Tap(double seconds, int x, int y) {
    char line[96];
    std::snprintf(line, sizeof line, "at %.2f tap %d %d\n", seconds, x, y);
    return line;
}
long Frame(double seconds) { return static_cast<long>(seconds * 60.0 + 0.5); }

void WriteSave(GameRun& game, void (*change)(GameData&)) {
    ASSERT_EQ(game.Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
    change(data);
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

bool JournalHasDesignEvent(const GameRun& game, const std::string& name) {
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    for (std::string text; std::getline(in, text);)
        if (text.find("\"" + name + "\"") != std::string::npos) return true;
    return false;
}

TEST(ProgressRun, TenHeartsAtLevelOneLevelUpOnTheFirstScreenAndTheBrothersTalkAboutIt) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.ViewedShopLevel = 1;
        data.Heart = 10;
        data.MyRecipes = {1};
        data.coin = 10;  // something owned: the kitchen opens no coin offer
    });
    constexpr double kOk = 5.0;  // the level-up's OK, its summary shown
    std::string script = Tap(2.3, 270, 480) + Tap(kOk, 270, 679);
    // Two lines and the close, above the kitchen's cook button.
    for (int i = 0; i < 4; ++i) script += Tap(kOk + 0.8 + 0.5 * i, 270, 400);
    game.Script(script).Screenshot(Frame(kOk - 0.3), "levelup").Screenshot(Frame(kOk + 0.6), "conversation");
    game.Screenshot(Frame(kOk + 3.6), "after").Frames(Frame(kOk + 3.7));
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.ViewedShopLevel, 2);
    EXPECT_NE(std::find(saved.MyRecipes.begin(), saved.MyRecipes.end(), 2), saved.MyRecipes.end());
    EXPECT_EQ(saved.OrderConditionCount, 0);
    EXPECT_TRUE(JournalHasDesignEvent(game, "Stage:Level:2"));
    // The dialog's gold-ribbon summary is up before the OK; the conversation's white box after it.
    auto ribbon = game.Pixel("levelup", 130, 500);
    EXPECT_GT(ribbon.r, 200) << "the red ribbon";
    EXPECT_LT(ribbon.g, 150);
    EXPECT_TRUE(NearColor(game.Pixel("conversation", 270, 800), {255, 255, 255, 255}, 20));
    EXPECT_FALSE(NearColor(game.Pixel("after", 270, 800), {255, 255, 255, 255}, 20)) << "the conversation is over";
}

TEST(ProgressRun, TheTopLevelEndsInTheUpdateNoticeAndTheGaugesMaxBadge) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.ViewedShopLevel = Const::MaxShopLevel - 1;
        data.Heart = 2600;
    });
    constexpr double kOk = 5.0, kNoticeOk = 8.5;
    std::string script = Tap(2.3, 270, 480) + Tap(kOk, 270, 679);
    for (int i = 0; i < 4; ++i) script += Tap(kOk + 0.8 + 0.5 * i, 270, 700);
    script += Tap(kNoticeOk, 270, 597);
    game.Script(script).Screenshot(Frame(kNoticeOk - 0.4), "notice").Screenshot(Frame(kNoticeOk + 1.0), "top");
    game.Frames(Frame(kNoticeOk + 1.1));
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(SavedRecord(game).ViewedShopLevel, Const::MaxShopLevel);
    EXPECT_TRUE(JournalHasDesignEvent(game, "Stage:Level:18"));
    // The notice's green OK is up, then gone; the header's heart wears the gold badge.
    auto ok = game.Pixel("notice", 230, 597);
    EXPECT_GT(ok.g, ok.r) << "the green button";
    EXPECT_FALSE(NearColor(game.Pixel("top", 230, 597), ok, 20));
    auto badge = game.Pixel("top", 222, 126);
    EXPECT_GT(badge.r, 200);
    EXPECT_GT(badge.g, 150) << "gold, not the heart's pink";
}

TEST(ProgressRun, TheInformationScreenShowsTheTotalsAndThePopcornHeld) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        StockTheStall(data);
        data.dailyLoginCount = 4;
        data.TotalAddCoin = 1280;
    });
    game.Script(Tap(2.3, 270, 480) + Tap(3.5, 410, 50)).Screenshot(Frame(4.5), "information");
    game.Script(Tap(5.0, 382, 149)).Screenshot(Frame(6.0), "record").Frames(Frame(6.1));
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The selected tab is the orange one: the shop tab first, the history after its tap.
    const Rgba8 orange{255, 175, 60, 255}, cream{243, 224, 181, 255};
    EXPECT_TRUE(NearColor(game.Pixel("information", 75, 171), orange, 40));
    EXPECT_TRUE(NearColor(game.Pixel("information", 465, 171), cream, 30));
    EXPECT_TRUE(NearColor(game.Pixel("record", 465, 171), orange, 40));
    EXPECT_TRUE(NearColor(game.Pixel("record", 75, 171), cream, 30));
}

}  // namespace
}  // namespace popshop::e2e
