// The arrival timers.
#include "market/CustomerFlow.h"

#include <cmath>
#include <memory>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/rx/FrameStreams.h"
#include "market/Market.h"
#include "shop/ShopLevelData.h"

namespace popshop {

namespace {

// Turns timers into one stream of customer types. Flow merges the paying and walker timers with
// three subjects, fed by StartAdWalker, StartVip and the tasting tick that Awake starts. The
// advertising and VIP subjects carry whole streams, of which Switch hears the newest. Subjects do
// not replay, so Flow has to be subscribed before a burst or series starts.
engine::Observable<CustomerType> Every(engine::Observable<std::int64_t> ticks, CustomerType type) {
    return ticks.Select([type](std::int64_t) { return type; });
}

}  // namespace

void CustomerFlow::Awake() {
    adStartObservable_.AddTo(*this);
    vipCustomerSubject_.AddTo(*this);
    tastingCustomerObservable_.AddTo(*this);
    engine::rx::Interval(tastingCustomerInterval).Subscribe([this](std::int64_t) { OnTastingTick(); }).AddTo(*this);
}

std::optional<double> CustomerFlow::PayingCustomerInterval(int hearts, int bonus) {
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopLevelData>(Const::ShopLevelDataSheet);
    const ShopLevelData* reached = nullptr;
    // The loop runs on after a match, so the last matching row in sheet order wins; this relies on
    // rows sorted by rising hearts. With 20 customers and a bonus of 5 the result is 600 / 25 = 24
    // seconds.
    for (const auto& row : rows)
        if (row->shopLevel != Const::SpecialShopLevel && row->heart <= hearts) reached = row.get();
    if (!reached) return std::nullopt;
    const int perTenMinutes = reached->customer + bonus;
    if (perTenMinutes <= 0) return std::nullopt;  // nobody comes, rather than a division by zero
    return TenMinutes / perTenMinutes;
}

engine::Observable<CustomerType> CustomerFlow::Flow() const {
    const auto* self = this;
    // The first DistinctUntilChanged spares the sheet lookup while the hearts stand still. The
    // second keeps the running timer when new hearts give the same interval; without it Switch
    // would restart the wait and delay the next customer. The bonus is read at the moment the
    // hearts change.
    auto paying = engine::rx::Interval(CheckHeartInterval)
                      .Select([](std::int64_t) { return GameDataManager::GameData().Heart; })
                      .DistinctUntilChanged()
                      .Select([self](int hearts) { return PayingCustomerInterval(hearts, self->customerBonus_); })
                      .DistinctUntilChanged()
                      .Select([](std::optional<double> interval) {
                          // Passing on a stream here, instead of filtering the value out, makes
                          // Switch let go of the timer of the earlier rate.
                          if (!interval) return engine::Observable<CustomerType>();
                          return Every(engine::rx::Interval(*interval), CustomerType::Customer);
                      })
                      .Switch();
    auto walkers = Every(engine::rx::Interval(walkerInterval), CustomerType::Walker);
    return engine::rx::Merge(paying, walkers, adStartObservable_.AsObservable().Switch(),
                             vipCustomerSubject_.AsObservable().Switch(), tastingCustomerObservable_.AsObservable());
}

void CustomerFlow::StartAdWalker(std::function<void()> onComplete) {
    const int perBurst = adWalkerCount + adWalkerBonus_;
    // Ticks at 0, period, 2 × period ... before the burst's end; none at a rate of 0 or less.
    int ticks = 0;
    double period = 0.0;
    if (perBurst > 0) {
        period = adWalkerDuration / static_cast<double>(perBurst);
        // With 60 seconds and 20 walkers the period is 3 and the count 20. The small subtraction
        // absorbs a rounding error that could lift the quotient just above 20 and give a 21st
        // walker.
        ticks = static_cast<int>(std::ceil(adWalkerDuration / period - 1e-6));
    }
    auto burst = std::make_shared<engine::Subject<CustomerType>>();
    ++adActiveCount_;
    // Published before its ticks are started, so that Switch already listens when the tick at 0
    // comes.
    adStartObservable_.OnNext(burst->AsObservable());
    if (ticks > 0)
        Every(engine::rx::Timer(0.0, period), CustomerType::Walker)
            .Take(ticks)
            .Subscribe([burst](CustomerType type) { burst->OnNext(type); })
            .AddTo(*this);
    // Each burst lowers the count once, at its own end. Two overlapping bursts count as 2, and
    // tasting customers stay away until both are over.
    engine::rx::Timer(adWalkerDuration)
        .Subscribe([this, burst, onComplete](std::int64_t) {
            burst->OnCompleted();
            --adActiveCount_;
            if (onComplete) onComplete();
        })
        .AddTo(*this);
}

void CustomerFlow::StartVip() {
    // The timer starts when Switch subscribes to it. With the default settings the customers come
    // at 0, 5, 10, 15, 20 and 25 seconds.
    vipCustomerSubject_.OnNext(
        Every(engine::rx::Timer(0.0, vipCustomerInterval), CustomerType::Vip).Take(vipCustomerCount));
}

void CustomerFlow::UpdateBonus(const ShopCustomizeBonusList& bonusList) {
    auto value = [&bonusList](ShopCustomizeBonusCategory category) {
        const auto found = bonusList.find(category);
        return found == bonusList.end() ? 0 : found->second.second;
    };
    customerBonus_ = value(ShopCustomizeBonusCategory::Customer);
    adWalkerBonus_ = value(ShopCustomizeBonusCategory::AdWalker);
}

void CustomerFlow::OnTastingTick() {
    if (adActiveCount_ > 0) return;
    GameData& data = GameDataManager::GameData();
    if (data.ShopStock.empty() || data.TastingCount <= 0) return;
    // A portion is handed out only to a customer who can come: not while the floor is paused
    // (the tank screen pauses it while it makes portions) nor before the first play is done.
    if (Market::ExistsInstance() && Market::Instance().IsPause.Value()) return;
    if (!HasFlag(data.FinishedFlags, TutorialFlag::FirstPlay)) return;
    // Taken off before the arrival is announced, so subscribers already see the reduced count.
    --data.TastingCount;
    tastingCustomerObservable_.OnNext(CustomerType::Customer);
}

}  // namespace popshop
