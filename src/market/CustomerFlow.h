// Who comes to the street in front of the stall, as one merged stream of customer types:
// passers-by on a fixed timer, paying customers at the rate of the shop level plus the
// customisation bonus, bursts of advertising walkers, a series of VIP customers, and tasting
// customers while tasting portions remain. On the persistent root object beside the shop floor.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "market/CustomerTypes.h"
#include "market/ShopCustomize.h"

namespace popshop {

class CustomerFlow : public engine::Component {
public:
    static constexpr float CheckHeartInterval = 1.f;  // how often the hearts are read
    static constexpr float TenMinutes = 600.f;
    static constexpr float DefaultTastingCustomerInterval = 5.f;

    float walkerInterval = 10.f;
    float adWalkerDuration = 60.f;
    int adWalkerCount = 20;
    int vipCustomerCount = 6;
    float vipCustomerInterval = 5.f;
    float tastingCustomerInterval = DefaultTastingCustomerInterval;

    // Every arrival, each when its own timer fires. The shop floor subscribes once.
    engine::Observable<CustomerType> Flow() const;
    float TastingCustomerInterval() const { return tastingCustomerInterval; }
    // Walkers from now on for adWalkerDuration; `onComplete` (may be empty) runs when this burst
    // ends, also when a newer one has taken the arrivals over.
    void StartAdWalker(std::function<void()> onComplete);
    // vipCustomerCount VIP customers vipCustomerInterval apart, from now; a new series replaces
    // a running one.
    void StartVip();
    // Keeps the Customer and AdWalker values of the customisation bonus.
    void UpdateBonus(const ShopCustomizeBonusList& bonusList);

    int AdActiveCount() const { return adActiveCount_; }
    int CustomerBonus() const { return customerBonus_; }
    int AdWalkerBonus() const { return adWalkerBonus_; }
    // Seconds between paying customers at these hearts: 600 / (customers per ten minutes of the
    // last level reached + bonus). None when no level is reached or the rate is 0 or less.
    static std::optional<double> PayingCustomerInterval(int hearts, int bonus);

protected:
    void Awake() override;

private:
    void OnTastingTick();

    int adActiveCount_ = 0;
    int customerBonus_ = 0;
    int adWalkerBonus_ = 0;
    engine::Subject<engine::Observable<CustomerType>> adStartObservable_;
    engine::Subject<engine::Observable<CustomerType>> vipCustomerSubject_;
    engine::Subject<CustomerType> tastingCustomerObservable_;
};

}  // namespace popshop
