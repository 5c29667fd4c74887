// The market screen as the player sees it: a sale's coins fly to the wallet without being added
// again (also when the screen is left mid-flight), the increase-customer and VIP buttons follow
// their stored times, the closed stall shows its sign, and the market step of the first play
// ends with the tutorial customer's purchase.
#include <gtest/gtest.h>

#include "core/ScriptLocalization.h"
#include "engine/core/Object.h"
#include "engine/input/EventTrigger.h"
#include "market/CustomerFigure.h"
#include "market/BrotherPinkView.h"
#include "market/CustomerController.h"
#include "market/IncreaseCustomerButtonView.h"
#include "market/Market.h"
#include "market/MarketManager.h"
#include "market/MarketSignBoardView.h"
#include "market/VipCustomerButtonView.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialObjectMask.h"
#include "shop/CoinManager.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Runs the marketing screen against a stored record that SetUp puts in a quiet state, so that a
// test changes just the values it is about. Values the screen reads while opening are written
// before Open; simulated time is then stepped, and the views, the live record or a reloaded save
// are compared. Sales go through the shop floor, which sits on the persistent root and keeps
// settling them after the scene has changed. Manager() and the views reached through it need the
// marketing scene to be open.
class MarketScene : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetUtcNow(DateTime(2027, 1, 5, 9, 0, 0));
        GameData& data = Data();
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
        data.ShopStock.assign(20, ProductStockData{1, ProductRarity::Normal, 1});
        data.TastingCount = 0;
        data.ViewedShopLevel = 5;
        data.Heart = 0;
        data.coin = 100;
        data.increaseCustomerTime = UtcNow().ToBinary();
        // Ten seconds in the past means the VIP window is already over, so its offer stays out of
        // tests that do not ask for it.
        data.vipCustomerLimitTime = (UtcNow() - TimeSpan::FromSeconds(10)).ToBinary();
        // This flag is static and outlives a test; left on, it would open the coin gift over the
        // screen.
        QuenlorAnalyticsManager::push1 = false;
        rt.StepFrames(2);  // the shop floor starts on the persistent root
    }
    MarketManager& Manager() { return *engine::Object::FindObjectOfType<MarketManager>(); }
    Market& Floor() { return Market::Instance(); }
    CoinManager& Wallet() { return CoinManager::Instance(); }
    IncreaseCustomerButtonView& Reward() { return *Manager().rewardButtonView.get(); }
    bool RewardShown() { return Reward().rewardButton.get()->gameObject().activeSelf(); }
    // Sends the click straight to the trigger of the figure's current look. A look without a
    // trigger ignores the tap, and the extra frame lets the figure react before the caller checks.
    void TapLook(CustomerFigure& figure) {
        engine::PointerEventData tap;
        if (auto* trigger = figure.Look()->GetComponent<engine::EventTrigger>()) trigger->OnPointerClick(tap);
        rt.StepFrames(1);
    }
    // A customer at slot 0 ordering `count` units, served as the traffic serves a batch.
    void ServeOne(int count) {
        CustomerController& customer = Floor().SpawnCustomer();
        customer.Setup({}, {0.f, 0.8f});
        customer.OrderCount = count;
        customer.CustomerType = CustomerType::Customer;
        customer.orderPositionIndex = 0;
        // This only starts the sale. The coins move about 1.5 s later, so a caller must step time
        // before it reads them.
        Floor().ServeBatch({&customer});
    }
};

TEST_F(MarketScene, ASalesCoinsFlyToTheWalletAndAreCountedOnce) {
    struct Case {
        const char* name;
        float leaveAfter;  // seconds after the sale; 0: stay
    };
    // The coins enter the record at 1.5 s and their flight starts later: leaving at 1.8 s falls
    // between the two, leaving at 2.7 s interrupts the flight itself.
    for (auto [name, leaveAfter] : {Case{"stays", 0.f}, {"leaves before the flight", 1.8f}, {"leaves mid-flight", 2.7f}}) {
        Open(GameScenes::marketing);
        ASSERT_NE(engine::Object::FindObjectOfType<MarketManager>(), nullptr);
        EXPECT_TRUE(Wallet().saleCoinsFly);
        const int before = Data().Coin(), addedBefore = Data().TotalAddCoin;
        ServeOne(2);
        if (leaveAfter > 0.f) {
            rt.StepSeconds(leaveAfter);
            Open(GameScenes::shopping);
        }
        rt.StepSeconds(6.f);
        const int sale = Data().Coin() - before;
        EXPECT_GT(sale, 0) << name;
        // The running total exposes double counting: if a 20-coin sale were added again on
        // landing, it would grow by 40 while one sale was made.
        EXPECT_EQ(Data().TotalAddCoin - addedBefore, sale) << name;
        // The owned amount, the displayed amount and the save must all agree with the record, even
        // when the flight's scene is gone.
        EXPECT_EQ(Wallet().OwnCoin(), Data().Coin()) << name;
        EXPECT_EQ(Wallet().ShownCoin(), Data().Coin()) << name;
        EXPECT_EQ(Reloaded().Coin(), Data().Coin()) << name;
        // Each case sells two units, so the shelf is filled again to give the next one the same
        // start.
        Data().ShopStock.assign(20, ProductStockData{1, ProductRarity::Normal, 1});
    }
}

// Two wallet amounts are followed here: the owned one moves together with the record, the shown
// one lags behind until the flight lands.
TEST_F(MarketScene, TheWalletShowsASalesCoinsOnlyWhenTheirFlightArrives) {
    Open(GameScenes::marketing);
    const int before = Data().Coin();
    ServeOne(1);
    rt.StepSeconds(1.6f);  // the coins are in the record and the wallet
    EXPECT_GT(Data().Coin(), before);
    EXPECT_EQ(Wallet().OwnCoin(), Data().Coin());
    EXPECT_EQ(Wallet().ShownCoin(), before);
    // Now 2.1 s after the sale; the next step brings it to 4.1 s, enough for the flight and the
    // count-up.
    rt.StepSeconds(0.5f);  // the effect still stands over the counter
    EXPECT_EQ(Wallet().ShownCoin(), before);
    rt.StepSeconds(2.f);  // flown, counted up
    EXPECT_EQ(Wallet().ShownCoin(), Data().Coin());
}

TEST_F(MarketScene, TheIncreaseCustomerButtonWaitsOutItsStoredTime) {
    struct Case { double secondsLeft; bool shown; const char* text; };
    // 200.5 s reads as 3 x 60 + 20, with the fraction dropped. A time that is now or past shows
    // the button, and the null text skips the label check.
    for (auto [secondsLeft, shown, text] : {Case{200.5, false, "03:20"}, {0, true, nullptr}, {-50, true, nullptr}}) {
        Data().increaseCustomerTime = (UtcNow() + TimeSpan::FromSeconds(secondsLeft)).ToBinary();
        Open(GameScenes::marketing);
        EXPECT_EQ(RewardShown(), shown) << secondsLeft;
        if (text) {
            EXPECT_EQ(Reward().remainTimeText.get()->text(), text);
        }
    }
    // The cases above test the state at opening; this one checks that the button also returns
    // while the screen stays open.
    Data().increaseCustomerTime = (UtcNow() + TimeSpan::FromSeconds(2)).ToBinary();
    Open(GameScenes::marketing);
    EXPECT_FALSE(RewardShown());
    rt.StepSeconds(2.1f);
    EXPECT_TRUE(RewardShown());
}

TEST_F(MarketScene, AWatchedAdvertisingVideoStartsThePromotionAndRestsTheButtonFor300Seconds) {
    Open(GameScenes::marketing);
    ASSERT_TRUE(RewardShown());
    const int usedBefore = Data().TotalUseAdWalker;
    Reward().rewardButton.get()->Press();
    rt.StepFrames(3);
    Press("OkButton");
    ASSERT_TRUE(video.Playing());
    // Taken before the video succeeds, because the rest period is measured from this moment.
    const DateTime watched = UtcNow();
    video.Succeed();
    rt.StepFrames(3);
    EXPECT_TRUE(Floor().IsPromotion().Value());
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(Reward().remainTimeText.get()->text(), "05:00");
    const GameData saved = Reloaded();
    EXPECT_EQ(saved.TotalUseAdWalker, usedBefore + 1);
    // Read from the save, so the new time must have been stored and not just shown. The one-second
    // tolerance covers the frames stepped since.
    EXPECT_NEAR((DateTime::FromBinary(saved.increaseCustomerTime) - watched).TotalSeconds(), MarketManager::refreshWaitTime, 1.0);
}

TEST_F(MarketScene, ClosingTheVipOfferWithOrWithoutTheVideoEndsItsWindow) {
    for (bool watch : {false, true}) {
        Data().vipCustomerLimitTime = (UtcNow() + TimeSpan::FromSeconds(60)).ToBinary();
        Data().vipCustomerFirstOpen = true;
        Open(GameScenes::marketing);
        // Opening the screen uses up the first-open flag.
        EXPECT_FALSE(Data().vipCustomerFirstOpen);
        VipCustomerButtonView& vip = *Manager().vipCustomerButtonView.get();
        // The button is shown and hidden by its scale, 1 or 0, so its active state would tell
        // nothing here.
        EXPECT_EQ(vip.vipButton.get()->transform().localScale().x, 1.f);
        vip.vipButton.get()->Press();
        rt.StepFrames(3);
        if (watch) {
            Press("OkButton");
            video.Succeed();
        } else {
            Press("CloseButton");
        }
        rt.StepSeconds(1.5f);
        // The limit was 60 s ahead and under two seconds were stepped, so it can be past only if
        // closing the offer pulled it back.
        EXPECT_LE(DateTime::FromBinary(Data().vipCustomerLimitTime).Ticks(), UtcNow().Ticks()) << watch;
        EXPECT_EQ(vip.vipButton.get()->transform().localScale().x, 0.f) << watch;
    }
}

TEST_F(MarketScene, AnEmptyShelfClosesTheStallEndsTheVipWindowAndHidesTheRewardButton) {
    Data().ShopStock.clear();
    // The tanks must be emptied too, since their units could refill the shelf and keep the stall
    // open.
    for (auto& tank : Data().StorageTanks) tank.Stocks.clear();
    Data().vipCustomerLimitTime = (UtcNow() + TimeSpan::FromSeconds(60)).ToBinary();
    // Makes the floor judge the emptied shelf before the screen opens, so the screen starts with a
    // closed stall instead of watching it close.
    Floor().CheckStock(Data().ShopStock);
    Open(GameScenes::marketing);
    EXPECT_EQ(Floor().CurrentShopState().Value(), ShopState::Close);
    EXPECT_TRUE(Manager().closeSign.get()->activeSelf());
    EXPECT_FALSE(Reward().gameObject().activeSelf());
    EXPECT_LE(DateTime::FromBinary(Data().vipCustomerLimitTime).Ticks(), UtcNow().Ticks());
}

TEST_F(MarketScene, TastingPortionsShowTheBoardInsteadOfTheRewardButton) {
    Data().TastingCount = 3;
    Open(GameScenes::marketing);
    MarketSignBoardView& board = *Manager().signBoardView.get();
    EXPECT_TRUE(board.tastingBoardObject.get()->activeSelf());
    EXPECT_FALSE(Reward().gameObject().activeSelf());
    EXPECT_TRUE(BrotherPinkView::Instance().IsTasting());
}

// Unlike the test that opens on an empty shelf, the stall here closes under a running screen,
// which must react to the change.
TEST_F(MarketScene, AStallThatClosesCancelsTheTastingWithTheTimeUpText) {
    Data().TastingCount = 3;
    Data().vipCustomerLimitTime = (UtcNow() + TimeSpan::FromSeconds(60)).ToBinary();
    Open(GameScenes::marketing);
    MarketSignBoardView& board = *Manager().signBoardView.get();
    rt.StepSeconds(1.f);
    // Rules out the time-up text beforehand, so that finding it later proves the closing put it
    // there.
    EXPECT_NE(board.remainTimeText.get()->text, ScriptLocalization::UI::MarketingTastingTimeUp());
    Data().ShopStock.clear();
    for (auto& tank : Data().StorageTanks) tank.Stocks.clear();
    Floor().CheckStock(Data().ShopStock);
    rt.StepFrames(2);
    EXPECT_TRUE(Manager().closeSign.get()->activeSelf());
    EXPECT_EQ(board.remainTimeText.get()->text, ScriptLocalization::UI::MarketingTastingTimeUp());
    EXPECT_FALSE(BrotherPinkView::Instance().IsTasting());
    EXPECT_LE(DateTime::FromBinary(Data().vipCustomerLimitTime).Ticks(), UtcNow().Ticks());
}

TEST_F(MarketScene, TheMarketStepOfTheFirstPlayEndsThreeSecondsAfterItsCustomerLeavesEating) {
    // Undoes the finished first play from SetUp; otherwise the tutorial step would not run.
    Data().FinishedFlags = TutorialFlag::None;
    TutorialManager::Instance().ShowTutorialConversation(MarketManager::TutorialConversationBefore, {});
    rt.StepFrames(3);
    FinishConversation();
    Open(GameScenes::marketing);
    // The floor stays paused while the conversation is open and resumes when it is finished.
    EXPECT_TRUE(Floor().IsPause.Value());
    EXPECT_FALSE(Reward().gameObject().activeSelf());
    EXPECT_TRUE(Loaded(GameScenes::Conversation));
    FinishConversation();
    EXPECT_FALSE(Floor().IsPause.Value());
    EXPECT_TRUE(Manager().walkerMask.get()->gameObject().activeSelf());
    // The tutorial customer stands at the centre until the player taps it.
    rt.StepSeconds(3.f);
    int tapped = 0;
    for (auto* figure : engine::Object::FindObjectsOfType<CustomerFigure>())
        if (figure->Controller() && figure->Controller()->State().Value() == CustomerState::CenterStop) {
            TapLook(*figure);
            TapLook(*figure);  // a second tap does nothing more
            ++tapped;
        }
    EXPECT_EQ(tapped, 1);
    bool done = false;
    // Polls for up to 60 s, because the walk and the purchase have no fixed length here. The flag
    // is read from a reloaded save, so the step must also have been stored.
    for (int second = 0; second < 60 && !done; ++second) {
        rt.StepSeconds(1.f);
        done = HasFlag(Reloaded().FinishedFlags, TutorialFlag::FirstPlay);
    }
    EXPECT_TRUE(done);
    EXPECT_FALSE(Manager().walkerMask.get()->gameObject().activeSelf());
    EXPECT_TRUE(Reward().gameObject().activeSelf());
}

TEST_F(MarketScene, AFullGaugeOffersTheLevelUpOnceThePromotionHasBeenOverForASecond) {
    Data().ViewedShopLevel = 1;
    Data().Heart = 100000;
    Open(GameScenes::marketing);
    // The offer is due at 0.4 + 1 = 1.4 s: 1.2 s is still too early, and the next 0.4 s reaches
    // 1.6 s.
    rt.StepSeconds(1.2f);
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel)) << "listening starts after 0.4 s, the promotion's value 1 s later";
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(Loaded(GameScenes::StoreLevel));
    EXPECT_TRUE(Floor().IsPause.Value());
}

TEST_F(MarketScene, TheCoinGiftComesOnlyAfterThePushMessageOfAFinishedFirstPlay) {
    struct Case { bool firstPlay, push, opens; };
    for (auto [firstPlay, push, opens] : {Case{true, false, false}, {false, true, false}, {true, true, true}}) {
        Data().FinishedFlags = firstPlay ? TutorialFlag::FirstPlay : TutorialFlag::None;
        QuenlorAnalyticsManager::push1 = push;
        Open(GameScenes::marketing);
        rt.StepFrames(3);
        EXPECT_EQ(Loaded(GameScenes::WatchMovieCoinGet), opens) << firstPlay << push;
        // The push flag is spent only when the gift opens: with the first play unfinished it stays
        // set, with both conditions met it is cleared.
        EXPECT_EQ(QuenlorAnalyticsManager::push1, push && !opens);
        if (!opens) continue;
        // Read while the gift is still open, because its coins are paid when it is closed.
        const int before = Data().Coin();
        Press("CloseButton");
        rt.StepSeconds(1.f);
        const int gift = Reloaded().Coin() - before;
        // The range is half open: the minimum can be paid, the upper bound cannot.
        EXPECT_GE(gift, MarketManager::CoinGiftMin);
        EXPECT_LT(gift, MarketManager::CoinGiftMaxExclusive);
    }
    // Clears the static flag again so that a failed case cannot leak it into other tests.
    QuenlorAnalyticsManager::push1 = false;
}

}  // namespace
}  // namespace popshop
