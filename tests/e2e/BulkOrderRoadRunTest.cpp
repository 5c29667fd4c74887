// The bulk-order road through the whole game, headless with scripted taps, on records written by
// the game's own save code: a shop that has sold enough for order 1 (ten units of the second
// flavour) hears the phone ring, accepts the call, sends the item from the order dialog to the
// recipe detail and the pan, shakes it, comes back to the kitchen with the item cooked, delivers,
// and the thanks dialog's OK books the reward once while coins and hearts fly to the header; and
// an open order with its item cooked, cancelled from the kitchen's phone, sends the cooked units
// to tasting. Points are screenshot pixels of the 540 x 960 frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "MarketSave.h"
#include "PanShake.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "5"};
const engine::DateTime kStart(2027, 1, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc);

constexpr int kCoins = 50;
constexpr int kHearts = 12;  // shop level 2, far from level 3's 30: no level-up over the flight
constexpr int kRewardCoin = 120, kRewardHeart = 5;  // order 1
constexpr int kTasting = 3;

// Where the road's controls sit in the 540 x 960 frame.
constexpr const char* kTitleTap = "270 480";
constexpr const char* kPhoneTap = "81 251";
constexpr const char* kCallOkTap = "270 748";
constexpr const char* kCookSlot1Tap = "426 419";
constexpr const char* kCookNextTap = "378 816";
constexpr const char* kResultOkTap = "378 813";
constexpr const char* kDeliverTap = "385 821";
constexpr const char* kThanksOkTap = "270 713";
constexpr const char* kCancelTap = "155 821";
constexpr const char* kConfirmCancelTap = "371 636";
const engine::render::Rgba8 kCream{255, 246, 224, 255};
const engine::render::Rgba8 kGreenButton{0x3f, 0xb3, 0x5a, 0xff};

// Pixels of the coin icon's gold and of the heart's pink in the room between header and footer,
// where neither colour shows without a flight.
struct FlightPixels {
    int gold = 0, pink = 0;
};
FlightPixels CountFlightPixels(const GameRun& game, const std::string& shot) {
    FlightPixels count;
    const auto image = game.ScreenshotImage(shot);
    if (!image) {
        ADD_FAILURE() << "no screenshot " << shot;
        return count;
    }
    for (int y = 160; y < 780; y += 2)
        for (int x = 0; x < image->width(); x += 2) {
            const auto p = image->at(x, y);
            if (NearColor(p, {0xf5, 0xc5, 0x2a, 0xff}, 30)) ++count.gold;
            if (NearColor(p, {0xff, 0x5c, 0x9a, 0xff}, 30)) ++count.pink;
        }
    return count;
}

std::string Tap(long frame, const char* point) { return "frame " + std::to_string(frame) + " tap " + point + "\n"; }

// A shop past every tutorial at level 2 with the materials for order 1's item, written through the
// game's own save code after a first launch; `change` sets up the order.
void WriteSave(GameRun& game, void (*change)(GameData&)) {
    ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::CornField | TutorialFlag::Management;
    data.ViewedShopLevel = 2;
    data.Heart = kHearts;
    data.MyRecipes = {1, 2};
    data.coin = kCoins;
    data.cornSeed = 30;
    data.Material = {{2, 3}, {3, 3}};
    data.TastingCount = kTasting;
    data.kitchenRefreshTime = (kStart + engine::TimeSpan::FromSeconds(200)).ToBinary();
    change(data);
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

TEST(BulkOrderRoadRun, TheRingingPhoneLeadsThroughCookingToADeliveryPaidOnce) {
    GameRun game;
    WriteSave(game, [](GameData& data) { data.OrderConditionCount = 40; });  // order 1 waits for 25 after a cancel (none yet)

    constexpr long kPhone = 240, kCallOk = 300, kCook = 360, kNext = 420, kTouch = 460;
    constexpr long kResultOk = 1880, kDeliver = 1970, kThanksOk = 2050;  // the result's buttons show 1.25 s after it opens
    const std::string shake = ShakeFrom(kTouch);
    ASSERT_FALSE(shake.empty());
    // Deliver and the thanks dialog's OK are each tapped twice: the second taps pay nothing more.
    game.Script(Tap(138, kTitleTap) + Tap(kPhone, kPhoneTap) + Tap(kCallOk, kCallOkTap) + Tap(kCook, kCookSlot1Tap) +
                Tap(kNext, kCookNextTap) + shake + Tap(kResultOk, kResultOkTap) + Tap(kDeliver, kDeliverTap) +
                Tap(kDeliver + 4, kDeliverTap) + Tap(kThanksOk, kThanksOkTap) + Tap(kThanksOk + 4, kThanksOkTap))
        .Screenshot(kPhone - 10, "kitchen")
        .Screenshot(kCallOk - 10, "call")
        .Screenshot(kCook - 10, "order")
        .Screenshot(kNext - 10, "detail")
        .Screenshot(kTouch + 200, "pan")
        .Screenshot(kResultOk - 10, "result")
        .Screenshot(kDeliver - 10, "cooked")
        .Screenshot(kThanksOk - 10, "thanks")
        .Screenshot(kThanksOk + 40, "flight")
        .Screenshot(kThanksOk + 200, "back")
        .Args(kClockAndSeed)
        .Frames(kThanksOk + 210);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.OrderIdInProgress, 1);
    EXPECT_EQ(saved.OrderTextId, 1);
    EXPECT_EQ(saved.deliveredOrder, std::vector<int>{1});
    EXPECT_EQ(saved.BulkOrderDeliveredCount, 1);
    EXPECT_EQ(saved.OrderConditionCount, 0);
    EXPECT_EQ(saved.coin, kCoins + kRewardCoin);  // the iron pan's perfect grade is Normal: no bonus
    EXPECT_EQ(saved.Heart + saved.WaitAddHeart, kHearts + kRewardHeart);
    // The cooked item stays in the record until the next order is accepted.
    ASSERT_EQ(saved.CompletedProductList.size(), 1u);
    EXPECT_EQ(saved.CompletedProductList[0].Number, 1);
    EXPECT_EQ(saved.CompletedProductList[0].Rarity, ProductRarity::Normal);
    // One batch of the second flavour: 6 corn seed and one each of materials 2 and 3; nothing stocked.
    EXPECT_EQ(saved.cornSeed, 24);
    EXPECT_EQ(saved.Material, (std::vector<MaterialData>{{2, 2}, {3, 2}}));
    EXPECT_EQ(saved.WaitAddStock.Stock, 0);

    EXPECT_TRUE(NearColor(game.Pixel("call", 270, 600), kCream, 24)) << "the call's window";
    const FlightPixels flying = CountFlightPixels(game, "flight"), landed = CountFlightPixels(game, "back");
    EXPECT_GT(flying.gold, landed.gold + 300) << "coins fly over the kitchen to the wallet";
    EXPECT_GT(flying.pink, landed.pink + 300) << "hearts fly over the kitchen to the gauge";
    EXPECT_TRUE(NearColor(game.Pixel("detail", 420, 826), kGreenButton, 60)) << "the detail's cook button";
    EXPECT_TRUE(NearColor(game.Pixel("result", 420, 826), kGreenButton, 60)) << "the result's OK";
    EXPECT_TRUE(NearColor(game.Pixel("cooked", 310, 818), kGreenButton, 60)) << "deliver is open";
    EXPECT_FALSE(NearColor(game.Pixel("order", 310, 818), kGreenButton, 60)) << "deliver waits for the item";
}

TEST(BulkOrderRoadRun, CancellingFromTheKitchenSendsTheCookedUnitsToTasting) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.OrderIdInProgress = 1;
        data.OrderTextId = 1;
        data.OrderIconIndex = 0;
        data.OrderConditionCount = 30;
        data.CompletedProductList = {{1, ProductRarity::Normal}};
    });
    constexpr long kPhone = 240, kCancel = 320, kConfirm = 400;
    game.Script(Tap(138, kTitleTap) + Tap(kPhone, kPhoneTap) + Tap(kCancel, kCancelTap) + Tap(kConfirm, kConfirmCancelTap))
        .Screenshot(kCancel - 10, "order")
        .Screenshot(kConfirm - 10, "confirm")
        .Screenshot(kConfirm + 60, "kitchen")
        .Args(kClockAndSeed)
        .Frames(kConfirm + 70);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.CancelOrderId, 1);
    EXPECT_EQ(saved.TastingCount, kTasting + 5);  // half of the ten units ordered
    EXPECT_EQ(saved.OrderConditionCount, 0);
    EXPECT_EQ(saved.coin, kCoins);
    EXPECT_TRUE(saved.deliveredOrder.empty());
    EXPECT_TRUE(NearColor(game.Pixel("order", 310, 818), kGreenButton, 60)) << "deliver is open: the item is cooked";
    EXPECT_FALSE(NearColor(game.Pixel("kitchen", 270, 600), kCream, 24)) << "the dialogs are gone";
}

}  // namespace
}  // namespace popshop::e2e
