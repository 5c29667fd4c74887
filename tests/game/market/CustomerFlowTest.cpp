// Who comes to the street: paying customers at the shop level's rate, passers-by, advertising
// bursts, VIP series and tasting customers, and what each newcomer wants.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Time.h"
#include "tests/game/market/MarketTestSupport.h"

namespace popshop {
namespace {

// A customer flow on its own, its arrivals recorded with their times.
class Arrivals : public testing::ShopFloorFixture {
protected:
    // Adds the component while its object is inactive, so walkerInterval is set before the flow
    // wakes. The recording is subscribed only after activation. The default of 1000 s outlasts
    // every run here, which keeps passers-by out of the tests that do not ask for them.
    void Start(float walkerInterval = 1000.f) {
        auto& object = engine::GameObject::Create("Flow");
        object.SetActive(false);
        flow_ = &object.AddComponent<CustomerFlow>();
        flow_->walkerInterval = walkerInterval;
        object.SetActive(true);
        flow_->Flow().Subscribe([this](CustomerType type) {
            arrivals.push_back({type, engine::Time::time()});
        }).AddTo(*flow_);
    }
    int Count(CustomerType type) const {
        int n = 0;
        for (const auto& a : arrivals) n += a.type == type;
        return n;
    }
    // The times come back in arrival order, so neighbouring entries can be subtracted to get the
    // interval between two customers.
    std::vector<float> Times(CustomerType type) const {
        std::vector<float> t;
        for (const auto& a : arrivals)
            if (a.type == type) t.push_back(a.at);
        return t;
    }
    struct Arrival {
        CustomerType type;
        float at;
    };
    std::vector<Arrival> arrivals;
};

TEST_F(Arrivals, PayingCustomersComeAtTheLevelsRateFromTheFirstReading) {
    Start();
    // Arrivals fall near 61, 121 and 181 s and the next would be at 241 s, so 200 s holds exactly
    // three.
    rt_.StepSeconds(200.f, 0.1f);
    const auto times = Times(CustomerType::Customer);
    ASSERT_EQ(times.size(), 3u);  // 600 s / 10 customers, one interval after the reading at 1 s
    EXPECT_NEAR(times[0], 61.f, 0.15f);
    EXPECT_NEAR(times[1], 121.f, 0.15f);
}

TEST_F(Arrivals, ABonusCountsFromTheNextChangeOfTheHearts) {
    Start();
    rt_.StepSeconds(2.f, 0.1f);  // the first reading has been taken
    // The second number of a pair is added to the rate: 10 + 5 customers in 600 s makes one every
    // 40 s. It is set after the first reading, so the running 60 s interval must stay in force
    // until the hearts change.
    flow_->UpdateBonus({{ShopCustomizeBonusCategory::Customer, {1, 5}}, {ShopCustomizeBonusCategory::AdWalker, {0, 0}}});
    rt_.StepSeconds(128.f, 0.1f);
    EXPECT_EQ(Count(CustomerType::Customer), 2);  // still every 60 s
    data_->Heart = 1;
    rt_.StepSeconds(1.f, 0.1f);
    const float changed = engine::Time::time();
    rt_.StepSeconds(81.f, 0.1f);
    const auto times = Times(CustomerType::Customer);
    ASSERT_EQ(times.size(), 4u);
    // The flow notices the new hearts somewhere within the one second step before `changed`, hence
    // the wide tolerance. The following gap no longer depends on that moment and is held to 40 s
    // closely.
    EXPECT_NEAR(times[2] - changed, 40.f, 1.1f);
    EXPECT_NEAR(times[3] - times[2], 40.f, 0.15f);
}

TEST_F(Arrivals, AnAdvertisingBurstBringsItsWalkersForAMinuteThenCompletes) {
    Start();
    // A burst brings 20 walkers a minute without a bonus; 10 more make 30, one every 2 s.
    flow_->UpdateBonus({{ShopCustomizeBonusCategory::AdWalker, {2, 10}}});
    int completed = 0;
    flow_->StartAdWalker([&] { ++completed; });
    EXPECT_EQ(Count(CustomerType::Walker), 1);  // at once
    EXPECT_EQ(flow_->AdActiveCount(), 1);
    rt_.StepSeconds(59.f, 0.05f);
    EXPECT_EQ(completed, 0);
    rt_.StepSeconds(1.2f, 0.05f);
    // Walkers come at 0, 2, 4 and so on up to 58 s, which is 30. None comes at 60 s, where the
    // burst ends.
    EXPECT_EQ(Count(CustomerType::Walker), 30);  // every 2 s
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(flow_->AdActiveCount(), 0);
    // Ten more seconds would show up to five extra walkers if the stream outlived its completion.
    rt_.StepSeconds(10.f, 0.05f);
    EXPECT_EQ(Count(CustomerType::Walker), 30);
}

TEST_F(Arrivals, ANewBurstTakesTheArrivalsAndEachBurstCompletesOnItsOwn) {
    Start();
    std::vector<float> completions;
    flow_->StartAdWalker([&] { completions.push_back(engine::Time::time()); });
    // Without a bonus a walker comes every 3 s: 0, 3 and so on up to 27 s gives the first ten
    // before the second burst starts at 29 s.
    rt_.StepSeconds(29.f, 0.05f);
    flow_->StartAdWalker([&] { completions.push_back(engine::Time::time()); });
    EXPECT_EQ(flow_->AdActiveCount(), 2);
    rt_.StepSeconds(95.f, 0.05f);
    ASSERT_EQ(completions.size(), 2u);
    // Each burst keeps its own minute. The first completes near 60 s and the second near 89 s, so
    // the gap equals the 29 s between their starts.
    EXPECT_NEAR(completions[1] - completions[0], 29.f, 0.2f);
    EXPECT_EQ(Count(CustomerType::Walker), 10 + 20);  // the first burst's walkers stop at the second
}

TEST_F(Arrivals, ASecondVipSeriesReplacesTheFirst) {
    Start();
    flow_->StartVip();
    rt_.StepSeconds(12.f, 0.05f);
    EXPECT_EQ(Count(CustomerType::Vip), 3);
    flow_->StartVip();
    rt_.StepSeconds(60.f, 0.05f);
    // The three VIPs already sent stay in the record and the second series adds six. Leftovers of
    // the first series would push the count above nine.
    EXPECT_EQ(Count(CustomerType::Vip), 9);
}

TEST_F(Arrivals, PassersByComeOnTheirOwnTimer) {
    Start(10.f);
    rt_.StepSeconds(35.f, 0.1f);
    // Passers-by arrive at 10, 20 and 30 s. One at the very start would make four, so the first
    // waits a full interval.
    EXPECT_EQ(Count(CustomerType::Walker), 3);
}

TEST_F(Arrivals, TastingCustomersWaitForTheBurstThenComeUntilThePortionsAreGone) {
    // A rate of 1 means one paying customer in 600 s, far beyond this run. Tasting customers
    // arrive as the same Customer type, so without this the count could not tell them apart.
    Author("ShopLevelData", R"([{"id": 1, "shopLevel": 1, "heart": 0, "customer": 1}])");  // none paying meanwhile
    data_->TastingCount = 2;
    data_->ShopStock = Units(1, ProductRarity::Normal, 5);
    Start();
    flow_->StartAdWalker({});
    rt_.StepSeconds(59.f, 0.1f);
    EXPECT_EQ(data_->TastingCount, 2);
    EXPECT_EQ(Count(CustomerType::Customer), 0);
    // The burst ends at about 60 s, and the remaining 11 s leave room for two ticks 5 s apart, one
    // for each portion.
    rt_.StepSeconds(12.f, 0.1f);
    EXPECT_EQ(data_->TastingCount, 0);
    EXPECT_EQ(Count(CustomerType::Customer), 2);
}

// Each blocked phase lasts 12 s, long enough for at least two tasting ticks, so an unchanged count
// means that ticks came and used nothing.
TEST_F(Arrivals, ATastingTickWhileThePortionCannotBeGivenKeepsIt) {
    data_->TastingCount = 3;
    data_->ShopStock = Units(1, ProductRarity::Normal, 5);
    BuildFloor();
    Start();
    market_->IsPause.SetValue(true);  // the tank screen is open
    rt_.StepSeconds(12.f, 0.1f);
    EXPECT_EQ(data_->TastingCount, 3);
    market_->IsPause.SetValue(false);
    data_->FinishedFlags = TutorialFlag::None;  // before the first play is done
    rt_.StepSeconds(12.f, 0.1f);
    EXPECT_EQ(data_->TastingCount, 3);
    data_->FinishedFlags = TutorialFlag::FirstPlay;
    data_->ShopStock.clear();  // nothing to taste
    rt_.StepSeconds(12.f, 0.1f);
    EXPECT_EQ(data_->TastingCount, 3);
    data_->ShopStock = Units(1, ProductRarity::Normal, 5);
    // Just over one tick: with stock, flag and pause all in order again, exactly one portion goes.
    // This also shows that the blocked ticks did not stop the timer.
    rt_.StepSeconds(5.1f, 0.1f);
    EXPECT_EQ(data_->TastingCount, 2);
}

// Adds nothing to the fixture; it only gives the test below a suite name of its own.
class ZeroRates : public Arrivals {};

TEST_F(ZeroRates, NoRateOrNoLevelSpawnsNoPayingCustomersAndTheOtherStreamsGoOn) {
    // The first level needs hearts the player does not have; the next has a rate of 0.
    Author("ShopLevelData", R"([{"id": 1, "shopLevel": 1, "heart": 5, "customer": 0},
                                {"id": 2, "shopLevel": 2, "heart": 10, "customer": -3}])");
    Start(10.f);
    // Minus 20 cancels the 20 walkers a minute a burst has by itself. The burst must then bring
    // nobody, yet still run its minute and complete.
    flow_->UpdateBonus({{ShopCustomizeBonusCategory::AdWalker, {0, -20}}});
    int completed = 0;
    flow_->StartAdWalker([&] { ++completed; });
    // The three runs cover no level reached (0 hearts), a rate of 0 (5 hearts) and a negative rate
    // (12 hearts). Together they last 100 s, which gives the ten passers-by at 10 s each.
    rt_.StepSeconds(30.f, 0.1f);
    data_->Heart = 5;
    rt_.StepSeconds(30.f, 0.1f);
    data_->Heart = 12;
    rt_.StepSeconds(40.f, 0.1f);
    EXPECT_EQ(Count(CustomerType::Customer), 0);
    EXPECT_EQ(Count(CustomerType::Walker), 10);  // the passers-by only: the burst had a rate of 0
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CustomerFlow::PayingCustomerInterval(4, 0), std::nullopt);
    EXPECT_EQ(CustomerFlow::PayingCustomerInterval(7, 0), std::nullopt);
    // The bonus is added before the rate is tested, so a level rate of 0 with a bonus of 4 still
    // gives 600 / 4 = 150 s.
    EXPECT_EQ(CustomerFlow::PayingCustomerInterval(7, 4), std::optional<double>(150.0));
}

TEST_F(Arrivals, TheSpecialLevelIsNeverARate) {
    Author("ShopLevelData", R"([{"id": 1, "shopLevel": 1, "heart": 0, "customer": 10},
                                {"id": 2, "shopLevel": 9999, "heart": 3, "customer": 600}])");
    // 100 hearts would also reach the row of level 9999, whose rate of 600 would mean a customer
    // every second. The row is passed over, so level 1 gives 600 / 10 = 60 s.
    EXPECT_EQ(CustomerFlow::PayingCustomerInterval(100, 0), std::optional<double>(60.0));
}

TEST(OrderCounts, TheWeightTableGivesMostOneUnitAndSomeNothing) {
    struct Case { float roll; int count; };
    // The rolls sit on either side of the steps between counts: 0.879 is still one unit and 0.8801
    // already two. Everything past 0.95 orders nothing, including a roll of exactly 1.
    for (auto [roll, count] : {Case{0.f, 1}, {0.879f, 1}, {0.8801f, 2}, {0.9299f, 2}, {0.931f, 3}, {0.9491f, 4},
                               {0.94995f, 5}, {0.9501f, 0}, {0.99f, 0}, {1.f, 0}})
        EXPECT_EQ(CustomerSetting::OrderCountOf(roll), count) << roll;
    // A roll is a share of the whole, so the weights have to add up to 100 for the steps above to
    // hold. Change one weight and another must make up for it.
    float total = 0.f;
    for (const auto& entry : CustomerSetting::CustomerWeightTable) total += entry.weight;
    EXPECT_NEAR(total, 100.f, 1e-4f);
}

TEST(OrderCounts, VipsWantFiveAndOtherTypesAreRefused) {
    engine::TestRuntime rt;
    auto& setting = engine::GameObject::Create("Setting").AddComponent<CustomerSetting>();
    EXPECT_EQ(setting.GetCustomerData(CustomerType::Vip), (std::pair<bool, int>{true, 5}));
    // A rate above 1 lies beyond any roll, so the result does not depend on the random state. A
    // special customer gets the same five units as a VIP.
    setting.customerSpecialRate = 1.1f;  // always special
    EXPECT_EQ(setting.GetCustomerData(CustomerType::Customer), (std::pair<bool, int>{true, 5}));
    setting.walkerSpecialRate = 0.f;
    // Only the flag is checked, since the count of an ordinary walker is still drawn at random.
    EXPECT_FALSE(setting.GetCustomerData(CustomerType::Walker).first);
    try {
        setting.GetCustomerData(static_cast<CustomerType>(3));
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("customerType"), std::string::npos);
    }
    auto& looks = engine::GameObject::Create("Looks").AddComponent<CustomerData>();
    // No prefabs have been assigned, and an empty list gives null instead of an index out of
    // range.
    EXPECT_EQ(looks.ChooseNormalPrefab(), nullptr);
}

}  // namespace
}  // namespace popshop
