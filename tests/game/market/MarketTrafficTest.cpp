// Customer traffic on the shop floor: arrivals, the walk to the stall, waiting, order slots,
// closing, pausing, the tutorial customer, the promotion and the pink brother's walk.
#include <gtest/gtest.h>

#include <map>

#include "tests/game/market/MarketTestSupport.h"

namespace popshop {
namespace {

using State = CustomerState;

// Drives customers through the shop floor in simulated time and watches their states, slots and
// lists. Build makes a floor whose scheduler stays quiet until a test calls VipAction or another
// trigger, and Open stocks the shelf and opens the shop. Watch follows the customers as they are
// added, records the slots they take in order and fails when two stand in one slot. RunUntil then
// steps frames until the awaited state is reached or a time limit passes. Most conditions are
// therefore about order and not exact times.
class Traffic : public testing::ShopFloorFixture {
protected:
    // A floor whose arrivals come only when a test asks: VIP series of `vips`, `interval` apart
    // (and passers-by when given an interval).
    void Build(int vips = 4, float interval = 0.5f, bool withPink = false, float walkerInterval = 1.e6f) {
        // The intervals are set in the callback because it runs before the scheduler wakes. A
        // million seconds is far longer than any run here, so passers-by and tasting customers
        // stay away unless a test passes a shorter walker interval.
        BuildFloor(3, true, [vips, interval, walkerInterval](CustomerFlow& flow) {
            flow.walkerInterval = walkerInterval;
            flow.vipCustomerCount = vips;
            flow.vipCustomerInterval = interval;
            flow.tastingCustomerInterval = 1.e6f;
        }, withPink);
        // The subscription is made before a test triggers any arrival, so customers spawned later
        // are watched from the moment they join the list. It is bound to the market and ends with
        // it.
        market_->CustomerControllerList().ObserveAdd().Subscribe([this](const auto& added) { Watch(added.value); }).AddTo(*market_);
    }
    // The raw pointer is captured by a subscription that is bound to the same customer, so the
    // callback does not outlive the object it points to.
    void Watch(const Market::Customer& customer) {
        CustomerController* c = customer.get();
        c->State().AsObservable().Subscribe([this, c](State state) {
            if (state != State::Order) return;
            slots.push_back(c->orderPositionIndex);
            for (const auto& other : market_->CustomerList()) {
                // An entry may refer to a customer that has been destroyed, so the handle is
                // tested before its state is read.
                if (other.get() != c && other && other->State().Value() == State::Order) {
                    EXPECT_NE(other->orderPositionIndex, c->orderPositionIndex) << "two customers in one slot";
                }
            }
        }).AddTo(*c);
    }
    // Writing the record does not tell the market about the change. ReShuffle brings the display
    // in line with the new shelf, and CheckStock makes the market open or close according to the
    // units it is given.
    void Open(int units) {
        data_->ShopStock = Units(1, ProductRarity::Normal, units);
        market_->ReShuffle(data_->ShopStock);
        market_->CheckStock(data_->ShopStock);
    }
    // The condition is tested before a frame is stepped, so one that already holds costs no time.
    // The limit is in simulated seconds; after the last step the condition is tested once more,
    // and false means it was never met.
    template <class Done>
    bool RunUntil(Done done, float limit = 60.f) {
        for (float t = 0.f; t < limit; t += kDt) {
            if (done()) return true;
            rt_.StepFrame(kDt);
        }
        return done();
    }
    // Counts over the list of all spawned customers, including those not yet at the stall, and
    // skips handles whose customer is gone.
    int InState(State state) const {
        int n = 0;
        for (const auto& c : market_->CustomerControllerList()) n += c && c->State().Value() == state;
        return n;
    }
    static constexpr float kDt = 1.f / 30.f;
    // Slot indexes in the order in which customers entered the order state. An index can appear
    // again once its slot has been freed.
    std::vector<int> slots;
};

TEST_F(Traffic, SlotsGoInRotationToFreeOnesAndTheFourthWaitsForOne) {
    Build(4, 0.2f);
    Open(20);
    market_->VipAction();
    ASSERT_TRUE(RunUntil([&] { return slots.size() >= 3; }));
    // With three slots the rotation begins at index 1, goes on to 2 and wraps to 0.
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 0}));
    ASSERT_TRUE(RunUntil([&] { return market_->WaitCustomerList().Count() == 1; }));
    EXPECT_EQ(slots.size(), 3u);  // the fourth waits
    // The fourth gets a slot only once one of the three has left the order state.
    ASSERT_TRUE(RunUntil([&] { return slots.size() == 4; }));
    EXPECT_GE(InState(State::EatingLeave), 1);
    EXPECT_LE(InState(State::Order), 3);
    ASSERT_TRUE(RunUntil([&] { return market_->CustomerControllerList().Count() == 0; }, 60.f));
    EXPECT_EQ(data_->TotalCustomerCount, 4);
    // The full shelf of 20 units is shared by four customers who take 5 each, which is why the
    // shelf must be empty at the end.
    EXPECT_EQ(data_->TotalVipCustomer, 4);  // 5 units each of 20
    EXPECT_TRUE(data_->ShopStock.empty());
}

TEST_F(Traffic, AClosedShopSendsItsWaitingCustomersAwayAndGivesThemNoSlot) {
    Build(4, 0.2f);
    Open(20);
    market_->VipAction();
    ASSERT_TRUE(RunUntil([&] { return slots.size() == 3 && market_->WaitCustomerList().Count() == 1; }));
    // A copy of the handle is kept because closing the shop takes the customer off the waiting
    // list, and the checks below still need it.
    const Market::Customer waiting = market_->WaitCustomerList()[0];
    data_->ShopStock.clear();
    // Passing the empty shelf is what closes the shop. No frame is stepped before the next two
    // checks, so the waiting customer must be sent off inside this call.
    market_->CheckStock(data_->ShopStock);
    EXPECT_EQ(market_->WaitCustomerList().Count(), 0u);  // at once
    EXPECT_EQ(waiting->State().Value(), State::Leave);
    Open(20);  // open again within the same frame: the one that left is not sent to a slot
    rt_.StepFrame(kDt);
    EXPECT_EQ(waiting->State().Value(), State::Leave);
    EXPECT_EQ(slots.size(), 3u);
}

TEST_F(Traffic, ACustomerGoneWhileWaitingGetsNoSlot) {
    Build(4, 0.2f);
    Open(20);
    market_->VipAction();
    ASSERT_TRUE(RunUntil([&] { return market_->WaitCustomerList().Count() == 1; }));
    // The customer is destroyed directly and does not leave by its normal path, so the market has
    // to cope with a waiting entry whose object no longer exists.
    engine::Object::DestroyImmediate(&market_->WaitCustomerList()[0]->gameObject());
    // Once all three served customers are leaving, their slots are free. The extra second gives a
    // mistaken handover time to appear in the record of slots.
    ASSERT_TRUE(RunUntil([&] { return InState(State::EatingLeave) == 3; }));
    rt_.StepSeconds(1.f, kDt);
    EXPECT_EQ(slots.size(), 3u);
    EXPECT_EQ(market_->WaitCustomerList().Count(), 0u);
}

TEST_F(Traffic, WithTheShopClosedAShopperWalksOnAndATappedWalkerOnlyWonders) {
    Build(1, 1.f);
    // The first customer of the series is spawned within the call, so the list can be checked
    // without stepping a frame.
    market_->VipAction();
    ASSERT_EQ(market_->CustomerControllerList().Count(), 1u);
    const Market::Customer shopper = market_->CustomerControllerList()[0];
    // Since the shop is closed, the shopper turns to walking sideways while its state stays
    // WalkShop, and it never enters the list of customers at the stall.
    ASSERT_TRUE(RunUntil([&] { return shopper->CurrentMovingType().Value() == CustomerMovingType::WalkSide; }));
    EXPECT_EQ(market_->CustomerList().Count(), 0u);
    EXPECT_EQ(shopper->State().Value(), State::WalkShop);
    // The handle turns false when the customer object is destroyed, and by then the market must
    // have dropped it from its list as well.
    ASSERT_TRUE(RunUntil([&] { return !shopper; }));
    EXPECT_EQ(market_->CustomerControllerList().Count(), 0u);
}

TEST_F(Traffic, WithTheShopClosedATappedPasserByOnlyWondersAndWalksOn) {
    // Here passers-by do come, one every 3 seconds, and no VIP series is started. The customers in
    // the list are therefore walkers.
    Build(1, 1.f, false, 3.f);
    ASSERT_TRUE(RunUntil([&] { return market_->CustomerControllerList().Count() == 1; }));
    const Market::Customer walker = market_->CustomerControllerList()[0];
    EXPECT_EQ(walker->State().Value(), State::Walk);
    walker->Tapped();
    EXPECT_EQ(walker->State().Value(), State::TouchQuestion);
    ASSERT_TRUE(RunUntil([&] { return walker->CurrentMovingType().Value() == CustomerMovingType::WalkSide; }));
    EXPECT_EQ(market_->CustomerList().Count(), 0u);

    Open(20);  // open: a tapped passer-by notices the stall and joins it
    ASSERT_TRUE(RunUntil([&] { return market_->CustomerControllerList().Count() == 2; }));
    // The first walker is still in the list at index 0, so the newcomer is at index 1.
    const Market::Customer next = market_->CustomerControllerList()[1];
    next->Tapped();
    EXPECT_EQ(next->State().Value(), State::TouchNotice);
    ASSERT_TRUE(RunUntil([&] { return next->State().Value() == State::Wait; }));
    EXPECT_EQ(market_->CustomerList().Count(), 1u);
}

TEST_F(Traffic, APausedFloorSpawnsNobodyAndItsCustomersStandStill) {
    Build(2, 0.2f);
    Open(20);
    market_->VipAction();
    rt_.StepFrame(kDt);
    const std::size_t alive = market_->CustomerControllerList().Count();
    ASSERT_GE(alive, 1u);
    const Market::Customer first = market_->CustomerControllerList()[0];
    market_->IsPause.SetValue(true);
    // The position is read after pausing, so exact equality is fair: a customer that stands still
    // must not move by even a fraction.
    const float x = first->transform().localPosition().x;
    // Two seconds is well past the 0.2 second gap to the second VIP, so its turn comes while the
    // floor is paused and must not add a customer.
    rt_.StepSeconds(2.f, kDt);
    EXPECT_EQ(first->transform().localPosition().x, x);
    EXPECT_EQ(market_->CustomerControllerList().Count(), alive);  // the series went on unspawned
    market_->IsPause.SetValue(false);
    rt_.StepFrame(kDt);
    EXPECT_NE(first->transform().localPosition().x, x);
}

TEST_F(Traffic, NobodyComesBeforeTheFirstPlayButTheTutorialCustomer) {
    Build(2, 0.2f);
    Open(20);
    // The base fixture marks the first play as finished. Clearing the flag brings back the state
    // in which ordinary arrivals are held off.
    data_->FinishedFlags = TutorialFlag::None;
    market_->IsPause.SetValue(true);
    market_->VipAction();
    EXPECT_EQ(market_->CustomerControllerList().Count(), 0u);
    market_->IsPause.SetValue(false);
    CustomerController& tutorial = market_->SetTutorialCustomer();
    EXPECT_EQ(tutorial.OrderCount, 1);
    EXPECT_EQ(tutorial.CustomerType, CustomerType::Walker);
    EXPECT_EQ(tutorial.State().Value(), State::CenterStop);
    // The tutorial customer stops in the centre first, and the test taps it only after it has gone
    // on to StayBack.
    ASSERT_TRUE(RunUntil([&] { return tutorial.CurrentMovingType().Value() == CustomerMovingType::StayBack; }));
    tutorial.Tapped();
    EXPECT_EQ(tutorial.State().Value(), State::TouchNotice);
    tutorial.Tapped();  // the first tap only
    ASSERT_TRUE(RunUntil([&] { return tutorial.State().Value() == State::EatingLeave; }));
    EXPECT_EQ(data_->TotalCustomerCount, 1);
    // The heart earned may still be waiting to be added or may already be counted, so the sum is
    // checked and the test does not depend on when that happens.
    EXPECT_EQ(data_->WaitAddHeart + data_->Heart, 1);
}

TEST_F(Traffic, APromotionWalksThePinkBrotherAndTastingFollowsIt) {
    Build(1, 1.f, true);
    Open(20);
    data_->TastingCount = 3;
    // The duration is changed before the click that starts the promotion. After 5.5 seconds the 5
    // second promotion has ended and the tasting has taken its place.
    flow_->adWalkerDuration = 5.f;
    market_->AdClickAction();
    EXPECT_TRUE(market_->IsPromotion().Value());
    EXPECT_TRUE(pink_->IsPromotion());
    rt_.StepSeconds(5.5f, kDt);
    EXPECT_FALSE(market_->IsPromotion().Value());
    EXPECT_FALSE(pink_->IsPromotion());
    EXPECT_TRUE(pink_->IsTasting());
}

TEST_F(Traffic, ThePinkBrotherWalksWhenFewCustomersAreAtTheStall) {
    Build(1, 1.f, true);
    EXPECT_TRUE(pink_->IsWaiting());  // closed: no walk
    Open(20);
    // No VIP series is started, so the stall stays empty. A little over one second after opening
    // is enough for the brother to stop waiting and set off.
    rt_.StepSeconds(1.1f, kDt);
    EXPECT_FALSE(pink_->IsWaiting());
}

}  // namespace
}  // namespace popshop
