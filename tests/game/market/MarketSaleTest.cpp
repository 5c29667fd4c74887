// Order batches and their settlement: who takes which positions, who complains or leaves, when
// coins and hearts move, and that an empty shelf or missing units never pay for nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "shell/SoundManager.h"
#include "core/BehaviourExtensions.h"
#include "shop/CoinManager.h"
#include "tests/game/market/MarketTestSupport.h"

namespace popshop {
namespace {

using Rarity = ProductRarity;

class OrderBatch : public testing::ShopFloorFixture {
protected:
    void SetUp() override {
        ShopFloorFixture::SetUp();
        BuildFloor();
        market_->SellObservable().Subscribe([this](int coin) { sold.push_back(coin); }).AddTo(*market_);
        market_->RefillSubject().Subscribe([this](const Market::RefillEvent& e) { refills.push_back(e); }).AddTo(*market_);
    }
    void Stock(std::vector<ProductStockData> shelf) {
        data_->ShopStock = std::move(shelf);
        market_->ReShuffle(data_->ShopStock);
        market_->CheckStock(data_->ShopStock);
    }
    std::vector<int> sold;
    std::vector<Market::RefillEvent> refills;
};

TEST_F(OrderBatch, CoinsMoveOneAndAHalfSecondsAfterTheSaleAndHeartsOneSecondLater) {
    Stock(Units(1, Rarity::Normal, 2));
    const int coinBefore = data_->Coin();
    auto buyer = OrderingCustomer(2);
    int purchased = 0;
    buyer->Purchased().Subscribe([&] { ++purchased; }).AddTo(*buyer);
    market_->ServeBatch({buyer});
    EXPECT_EQ(data_->WaitAddCoin, 20);
    EXPECT_EQ(data_->WaitAddHeart, 1);
    EXPECT_TRUE(data_->ShopStock.empty());
    EXPECT_EQ(data_->TotalCustomerCount, 1);
    EXPECT_EQ(market_->CurrentShopState().Value(), ShopState::Open);  // until the coins move

    rt_.StepSeconds(1.4f);
    EXPECT_TRUE(sold.empty());
    EXPECT_EQ(market_->CurrentShopState().Value(), ShopState::Open);
    rt_.StepSeconds(0.2f);
    EXPECT_EQ(sold, std::vector<int>{20});
    EXPECT_EQ(data_->Coin(), coinBefore + 20);
    EXPECT_EQ(data_->WaitAddCoin, 0);
    EXPECT_EQ(market_->CurrentShopState().Value(), ShopState::Close);
    EXPECT_EQ(data_->WaitAddHeart, 1);

    rt_.StepSeconds(0.8f);
    EXPECT_EQ(purchased, 0);
    rt_.StepSeconds(0.2f);
    EXPECT_EQ(data_->Heart, 1);
    EXPECT_EQ(data_->WaitAddHeart, 0);
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(buyer->State().Value(), CustomerState::EatingLeave);
    ASSERT_EQ(refills.size(), 1u);
}

TEST_F(OrderBatch, TwoBuyersOfThreeUnitsBringTwoHeartsAndAThirdComplains) {
    Stock(Units(2, Rarity::Normal, 4));
    const std::vector<int> order = market_->ShuffledOrder();
    auto first = OrderingCustomer(3), second = OrderingCustomer(2), third = OrderingCustomer(1);
    int complaints = 0;
    third->IsComplain().AsObservable().Skip(1).Subscribe([&](bool) { ++complaints; }).AddTo(*third);
    std::vector<int> sellOrder;
    market_->SellOrderSubject().Subscribe([&](const std::vector<int>& p) { sellOrder = p; }).AddTo(*market_);

    market_->ServeBatch({first, second, third});
    EXPECT_EQ(data_->WaitAddHeart, 2);
    EXPECT_EQ(data_->WaitAddCoin, 80);
    EXPECT_EQ(second->OrderCount, 2);  // one position, still a buyer with its count
    EXPECT_TRUE(third->WantFlavor().Value().has_value());
    EXPECT_EQ(data_->TotalCustomerCount, 3);
    rt_.StepSeconds(1.6f);
    EXPECT_EQ(sellOrder, order);  // first the three front positions, then the fourth
    EXPECT_EQ(complaints, 1);
    EXPECT_EQ(third->State().Value(), CustomerState::SadLeave);
    rt_.StepSeconds(1.f);
    EXPECT_EQ(first->State().Value(), CustomerState::EatingLeave);
    EXPECT_EQ(second->State().Value(), CustomerState::EatingLeave);
}

TEST_F(OrderBatch, ACustomerWantingNothingLeavesWithoutComplaintAndWithoutAHeart) {
    Stock(Units(1, Rarity::Normal, 3));
    auto idle = OrderingCustomer(0);
    market_->ServeBatch({idle});
    EXPECT_EQ(data_->TotalCustomerCount, 1);
    EXPECT_EQ(data_->WaitAddHeart, 0);
    EXPECT_EQ(market_->ShuffledOrder().size(), 3u);
    rt_.StepSeconds(1.6f);
    EXPECT_EQ(idle->State().Value(), CustomerState::Leave);
    EXPECT_FALSE(idle->IsComplain().Value());
}

TEST_F(OrderBatch, AnEmptyShelfClosesAtOnceAndItsCustomersLeaveWithNoHeartsOrErrors) {
    Stock(Units(1, Rarity::Normal, 2));
    data_->ShopStock.clear();  // sold elsewhere while the display still shows them
    auto customer = OrderingCustomer(1);
    engine::LogCapture log;
    market_->ServeBatch({customer});
    EXPECT_EQ(market_->CurrentShopState().Value(), ShopState::Close);
    EXPECT_EQ(data_->WaitAddHeart, 0);
    EXPECT_EQ(data_->WaitAddCoin, 0);
    rt_.StepSeconds(3.f);
    EXPECT_EQ(data_->Heart, 0);
    EXPECT_EQ(customer->State().Value(), CustomerState::Leave);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(OrderBatch, APositionIsOffTheShelfOnlyWhenNoEqualUnitIsLeftForIt) {
    // Three positions show the same unit but only two such units are left on the shelf.
    Stock(Units(3, Rarity::Silver, 3));
    data_->ShopStock.pop_back();
    auto first = OrderingCustomer(1), second = OrderingCustomer(2);
    engine::LogCapture log;
    market_->ServeBatch({first, second});
    EXPECT_EQ(first->OrderCount, 1);
    EXPECT_EQ(second->OrderCount, 1);  // its second position had no unit left
    EXPECT_EQ(data_->WaitAddHeart, 2);
    EXPECT_EQ(data_->WaitAddCoin, 120);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stockData: 3, Silver"));  // the display was wrong
}

TEST_F(OrderBatch, VipBuyersAreCountedAsVip) {
    Stock(Units(1, Rarity::Normal, 5));
    market_->ServeBatch({OrderingCustomer(5, CustomerType::Vip)});
    EXPECT_EQ(data_->TotalVipCustomer, 1);
    EXPECT_EQ(data_->DailyVipCustomer, 1);
}

TEST_F(OrderBatch, NewTankUnitsGetTheLowestFreePositionsAfterASale) {
    Stock(Units(1, Rarity::Normal, 20));
    data_->StorageTanks = {Tank(2, 3)};
    const std::vector<int> taken(market_->ShuffledOrder().begin(), market_->ShuffledOrder().begin() + 10);
    market_->ServeBatch({OrderingCustomer(5), OrderingCustomer(5)});
    EXPECT_EQ(data_->ShopStock.size(), 13u);
    rt_.StepSeconds(2.6f);
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_FALSE(refills[0].isReorder);
    std::vector<int> expected;
    for (int p = 0; p < 13 && expected.size() < 3; ++p)
        if (std::find(taken.begin(), taken.end(), p) != taken.end()) expected.push_back(p);
    auto got = refills[0].refillList;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    for (int p : refills[0].refillList) EXPECT_EQ(market_->DisplayFlavors()[static_cast<std::size_t>(p)].FlavorId, 2);
}

// A wallet on screen and a sound manager that would make any coin sound heard.
class SaleWallet : public OrderBatch {
protected:
    void SetUp() override {
        OrderBatch::SetUp();
        SoundManager::UseClipLoader([](std::string_view path) -> engine::AudioClipPtr {
            return std::make_shared<engine::AudioClip>(engine::AudioClip::NameFromPath(path), 100, 1,
                                                       std::vector<std::int16_t>(1000));
        });
        auto& screen = engine::GameObject::Create("Kitchen");
        sound = &screen.AddComponent<SoundManager>();
        wallet = &screen.AddComponent<CoinManager>();
    }
    void TearDown() override {
        SoundManager::UseClipLoader({});
        OrderBatch::TearDown();
    }
    SoundManager* sound = nullptr;
    CoinManager* wallet = nullptr;
};

TEST_F(SaleWallet, SaleCoinsReachTheWalletSilentlySoCopyingItBackKeepsThem) {
    data_->coin = 100;
    wallet->ChangeCoin(100);
    Stock(Units(1, Rarity::Gold, 2));
    market_->ServeBatch({OrderingCustomer(2)});
    rt_.StepSeconds(0.5f);
    wallet->ChangeCoin(data_->Coin());  // a screen opened while the coins were pending
    rt_.StepSeconds(1.1f);
    EXPECT_EQ(wallet->OwnCoin(), 200);
    EXPECT_TRUE(sound->SESources().empty());
    data_->SetCoin(wallet->OwnCoin());  // a purchase elsewhere copies the wallet into the record
    EXPECT_EQ(data_->Coin(), 200);
}

// A purchase copies the wallet into the record at some moment after a sale: whether the screen
// counts the sale's coins up at once or waits for a market flight that lands 1 s after the coins
// moved, the record keeps them and books only the price as spent.
TEST_F(SaleWallet, CopyingTheWalletBackAfterASaleKeepsItsCoinsAndBooksOnlyThePrice) {
    struct Case {
        bool flights;        // the market scene: its flight shows the coins 1 s after they move
        float purchaseAfter;  // seconds after the coins moved
    };
    for (auto [flights, purchaseAfter] : {Case{false, 0.2f}, {false, 2.f}, {true, 0.5f}, {true, 2.f}}) {
        data_->coin = 100;
        wallet->ChangeCoin(100);
        wallet->saleCoinsFly = flights;
        const int addedBefore = data_->TotalAddCoin, spentBefore = data_->TotalSubCoin;
        engine::Disposable flight;
        if (flights)
            flight = market_->SellObservable().Subscribe([this](int) {
                BehaviourExtensions::CallWaitForSeconds(*wallet, 1.f, [this] { wallet->FlyCoinIn({0.f, 0.f, 0.f}, {}); });
            });
        Stock(Units(1, Rarity::Gold, 2));
        market_->ServeBatch({OrderingCustomer(2)});
        rt_.StepSeconds(1.6f);  // the coins have moved
        const int sale = data_->Coin() - 100;
        ASSERT_GT(sale, 0);
        EXPECT_EQ(wallet->OwnCoin(), 100 + sale) << flights;
        rt_.StepSeconds(purchaseAfter);
        wallet->SubCoin(30);
        data_->SetCoin(wallet->OwnCoin());
        EXPECT_EQ(data_->Coin(), 100 + sale - 30) << flights << " " << purchaseAfter;
        EXPECT_EQ(data_->TotalSubCoin - spentBefore, 30) << flights << " " << purchaseAfter;
        EXPECT_EQ(data_->TotalAddCoin - addedBefore, sale) << flights << " " << purchaseAfter;
        rt_.StepSeconds(3.f);
        EXPECT_EQ(wallet->OwnCoin(), 100 + sale - 30) << flights;  // a flight never adds again
        flight.Dispose();
    }
}

}  // namespace
}  // namespace popshop
