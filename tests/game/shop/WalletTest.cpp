// The wallet in a main screen's header: its count-ups and coin flight, and the coin-video button
// (the offer or the cold notice by the time left, one offer per tap, the reward paid once at the
// coins dialog's close, nothing for a failed video).
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "shop/CoinGetDialog.h"
#include "shop/CoinManager.h"
#include "shop/GetRewardDialog.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

class WalletTest : public testing::GameFixture {
protected:
    // The kitchen's frame: its wallet shows the record's coins.
    CoinManager& OpenKitchen(int coins) {
        Data().coin = coins;
        PastKitchenFirstPlay();
        Open(GameScenes::Main);
        return CoinManager::Instance();
    }
    std::string Shown(CoinManager& wallet) { return wallet.coinCountText.get()->text(); }
    void CoinVideoDueIn(double seconds) {
        Data().kitchenRefreshTime = (UtcNow() + engine::TimeSpan::FromSeconds(seconds)).ToBinary();
    }
    void TapCoinVideo() { Press("CoinVideoButton"); }
    int Offers() { return static_cast<int>(engine::Object::FindObjectsOfType<GetRewardDialog>().size()); }
    GetRewardDialog* Offer() { return engine::Object::FindObjectOfType<GetRewardDialog>(); }
    bool OkShown() {
        auto* ok = engine::GameObject::Find("OkButton");
        return ok && ok->activeInHierarchy();
    }
};

TEST_F(WalletTest, TheWalletStartsFromTheRecordAndShowsTheCountWithRoomForTheButton) {
    CoinManager& wallet = OpenKitchen(1234);
    EXPECT_EQ(wallet.OwnCoin(), 1234);
    EXPECT_EQ(Shown(wallet), "1234    ");
}

TEST_F(WalletTest, ACoinFlightAddsAtOnceAndCountsUpWhenItArrives) {
    CoinManager& wallet = OpenKitchen(100);
    int completions = 0;
    wallet.AddCoinWithEffect(50, {0.f, 0.f, 0.f}, [&] { ++completions; });
    EXPECT_EQ(wallet.OwnCoin(), 150);
    auto* coin = engine::GameObject::Find("FlyingCoin(Clone)");
    ASSERT_NE(coin, nullptr);
    rt.StepSeconds(0.45f);
    EXPECT_EQ(Shown(wallet), "100    ");  // still on its way
    EXPECT_EQ(completions, 0);
    rt.StepSeconds(0.1f);
    EXPECT_EQ(completions, 1);  // at the arrival, without waiting for the count-up
    EXPECT_LT(wallet.ShownCoin(), 150);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(Shown(wallet), "150    ");
    EXPECT_NE(engine::GameObject::Find("FlyingCoin(Clone)"), nullptr);  // bursting
    rt.StepSeconds(0.5f);
    EXPECT_EQ(engine::GameObject::Find("FlyingCoin(Clone)"), nullptr);  // gone 1 s after arriving
}

TEST_F(WalletTest, ASaleFlightShowsCoinsTheWalletHoldsWithoutAddingThemAgain) {
    CoinManager& wallet = OpenKitchen(100);
    wallet.saleCoinsFly = true;
    wallet.TakeSaleCoins(40);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(wallet.OwnCoin(), 140);
    EXPECT_EQ(Shown(wallet), "100    ");  // the flight will show them
    wallet.FlyCoinIn({0.f, 0.f, 0.f}, {});
    rt.StepSeconds(1.2f);
    EXPECT_EQ(wallet.OwnCoin(), 140);
    EXPECT_EQ(Shown(wallet), "140    ");

    wallet.saleCoinsFly = false;  // a screen without sale flights counts them up as they come
    wallet.TakeSaleCoins(10);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(Shown(wallet), "150    ");
}

TEST_F(WalletTest, ASecondQuickAddCoinCountsOnFromTheNumberShown) {
    CoinManager& wallet = OpenKitchen(0);
    wallet.AddCoin(100);
    rt.StepSeconds(0.25f);
    const int midway = wallet.ShownCoin();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    wallet.AddCoin(100);
    rt.StepFrame();
    EXPECT_GE(wallet.ShownCoin(), midway);  // no jump back
    EXPECT_LT(wallet.ShownCoin(), 200);
    rt.StepSeconds(0.6f);
    EXPECT_EQ(wallet.OwnCoin(), 200);
    EXPECT_EQ(Shown(wallet), "200    ");
}

TEST_F(WalletTest, TheCoinVideoOffersOnlyWithLessThanAWholeSecondLeft) {
    struct Case {
        double secondsLeft;
        bool offer;
    };
    for (auto [secondsLeft, offer] : {Case{-10.0, true}, {0.5, true}, {1.5, false}, {299.0, false}}) {
        OpenKitchen(10);
        CoinVideoDueIn(secondsLeft);
        TapCoinVideo();
        rt.StepFrames(3);
        ASSERT_NE(Offer(), nullptr) << secondsLeft;
        EXPECT_EQ(Offer()->Position(), offer ? "Coin" : "") << secondsLeft;
        EXPECT_EQ(OkShown(), offer) << secondsLeft;  // the cold notice has no OK
        Press("CloseButton");
        rt.StepSeconds(0.4f);
        EXPECT_EQ(Offers(), 0);
    }
}

TEST_F(WalletTest, AWatchedCoinVideoIsCountedAtOnceAndPaysOnceWhenTheCoinsDialogCloses) {
    CoinManager& wallet = OpenKitchen(10);
    CoinVideoDueIn(-1.0);
    const int adsBefore = Data().adCount;
    TapCoinVideo();
    TapCoinVideo();  // a second tap before the offer is up
    rt.StepFrames(3);
    EXPECT_EQ(Offers(), 1);
    TapCoinVideo();  // and while it is up
    rt.StepFrames(3);
    EXPECT_EQ(Offers(), 1);

    Press("OkButton");
    ASSERT_TRUE(video.Playing());
    EXPECT_EQ(video.placements, std::vector<std::string>{"Coin"});
    video.Succeed();
    EXPECT_EQ(Reloaded().adCount, adsBefore + 1);  // saved with the count, before any coins
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieCoinGet));
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieCoin));
    TapCoinVideo();  // while the coins dialog is open
    rt.StepFrames(3);
    EXPECT_EQ(Offers(), 0);
    EXPECT_EQ(wallet.OwnCoin(), 10);  // paid at the close, not before

    const engine::DateTime closedAt = UtcNow();
    Press("CloseButton");
    rt.StepSeconds(0.4f);
    EXPECT_EQ(wallet.OwnCoin(), 110);
    const GameData saved = Reloaded();
    EXPECT_EQ(saved.coin, 110);
    EXPECT_EQ(saved.adCount, adsBefore + 1);
    const double wait = (engine::DateTime::FromBinary(saved.kitchenRefreshTime) - closedAt).TotalSeconds();
    EXPECT_NEAR(wait, CoinManager::refreshWaitTime, 0.5);

    TapCoinVideo();  // within the 300 s: the cold notice
    rt.StepFrames(3);
    ASSERT_EQ(Offers(), 1);
    EXPECT_FALSE(OkShown());
}

TEST_F(WalletTest, AFailedCoinVideoPaysNothingShowsTheNoticeAndLeavesTheButtonWorking) {
    CoinManager& wallet = OpenKitchen(10);
    CoinVideoDueIn(-1.0);
    const GameData before = Data();
    TapCoinVideo();
    rt.StepFrames(3);
    Press("OkButton");
    video.Fail();
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieFailure));
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieCoin));
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieCoinGet));
    EXPECT_EQ(wallet.OwnCoin(), 10);
    EXPECT_EQ(Data().adCount, before.adCount);
    EXPECT_EQ(Data().kitchenRefreshTime, before.kitchenRefreshTime);
    EXPECT_FALSE(wallet.IsCoinVideoOpen());

    Press("CloseButton");  // the failure notice
    rt.StepSeconds(0.4f);
    TapCoinVideo();
    rt.StepFrames(3);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->Position(), "Coin");  // offered again
}

}  // namespace
}  // namespace popshop
