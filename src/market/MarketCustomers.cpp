// The shop floor's customer side: arrivals, move-end routing, joining the stall, order slots,
// order batches, the tutorial customer, the promotion and the pink brother's walk check.
//
// Index: wiring · spawning and arrivals · routing and joining · order slots · order batches ·
//        promotion and the pink brother
#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/BehaviourExtensions.h"
#include "core/GameDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/OwnerStreams.h"
#include "market/BrotherPinkView.h"
#include "market/CustomerController.h"
#include "market/CustomerData.h"
#include "market/CustomerFlow.h"
#include "market/CustomerSetting.h"
#include "market/Market.h"

namespace popshop {

namespace {

// Carries a customer from arrival to sale through streams: the flow's type spawns one, and the end
// of a move puts it into the list or subject whose subscriber takes the next step. Entering
// customerList_ leads to Wait, entering waitCustomerList_ to a slot and the Order state, and
// reaching the slot to the batch that sells. The customer's state decides at each step whether it
// still counts, since it may have turned away meanwhile. WireCustomers has to run before customers
// arrive, or their list entries and requests reach nobody.
constexpr float kPinkCheckSeconds = 1.f;

bool SameUnit(const ProductStockData& a, const ProductStockData& b) {
    return a.FlavorId == b.FlavorId && a.Rarity == b.Rarity;
}

// An empty handle is in no state, so the lists can be scanned without a separate check.
bool InState(const Market::Customer& customer, CustomerState state) {
    return customer && customer->State().Value() == state;
}

}  // namespace

// ---- wiring ----

void Market::WireCustomers() {
    // The slot count is read once, here. Without a slot object it is 0 and AssignSlots hands out
    // nothing.
    maxOrder_ = orderPosisionObject ? orderPosisionObject->transform().childCount() : 0;

    // A slot may become usable when a customer is in a state other than Order, when one starts to
    // wait or when the shop opens. Batching turns a frame's signals into one pass at its end, so
    // AssignSlots does not change the waiting list in the middle of that list's own notification.
    engine::rx::Merge(orderSubject_.AsObservable(), waitCustomerList_.ObserveAdd().AsUnitObservable(),
                      shopState_.AsObservable().Where([](ShopState s) { return s == ShopState::Open; }).AsUnitObservable())
        .BatchFrame(0, engine::StreamPhase::EndOfFrame)
        .Subscribe([this](const auto&) { AssignSlots(); })
        .AddTo(*this);
    // Customers who reach their slots in the same frame are served together and share one
    // settlement.
    requestSubject_.AsObservable()
        .BatchFrame(0, engine::StreamPhase::EndOfFrame)
        .Subscribe([this](const std::vector<Customer>& batch) { ServeBatch(batch); })
        .AddTo(*this);
    customerList_.ObserveAdd().Subscribe([this](const auto& added) { JoinStall(added.value); }).AddTo(*this);
    if (auto* flow = customerFlow.get())
        flow->Flow().Subscribe([this](CustomerType type) { OnArrival(type); }).AddTo(*this);
    // The check depends on customer states as well as on the list, and a customer that starts to
    // leave stays in the list until it has walked off. The timer below picks up such changes
    // within a second.
    customerList_.ObserveCountChanged().Subscribe([this](int) { CheckPinkWalk(); }).AddTo(*this);
    CheckPinkWalk();
    engine::rx::Interval(kPinkCheckSeconds).Subscribe([this](std::int64_t) { CheckPinkWalk(); }).AddTo(*this);
    // Subscribing delivers the current value too, so OnPromotion runs once during wiring.
    isPromotion_.Subscribe([this](bool promoting) { OnPromotion(promoting); }).AddTo(*this);
}

std::vector<engine::Handle<engine::Transform>> Market::OrderPositions() const {
    std::vector<engine::Handle<engine::Transform>> slots;
    if (!orderPosisionObject) return slots;
    // Every transform below the slot object, in hierarchy order.
    std::vector<engine::Transform*> open(orderPosisionObject->transform().children().rbegin(),
                                         orderPosisionObject->transform().children().rend());
    // A stack walk, with children pushed in reverse so that the first is popped first. For A with
    // children A1 and A2, followed by B, the result is A, A1, A2, B.
    while (!open.empty()) {
        engine::Transform* next = open.back();
        open.pop_back();
        slots.push_back(next);
        open.insert(open.end(), next->children().rbegin(), next->children().rend());
    }
    return slots;
}

// ---- spawning and arrivals ----

CustomerController& Market::SpawnCustomer() {
    if (!customerControllerPrefab) throw std::logic_error("Market: no customer template on the shop floor");
    auto& object = engine::Object::Instantiate(*customerControllerPrefab, &transform());
    auto* customer = object.GetComponent<CustomerController>();
    if (!customer) throw std::logic_error("Market: the customer template has no CustomerController");
    // The current pause value arrives on subscribing, so a customer spawned during a pause stands
    // still from the start. The subscription ends with the customer, which is why it can hold a
    // raw pointer.
    IsPause.AsObservable()
        .TakeUntilDestroy(*customer)
        .Subscribe([customer](bool paused) { customer->IsPause = paused; })
        .AddTo(*customer);
    customer->MoveEndObservable()
        .AsObservable()
        .Skip(1)  // the value it has now is no end
        .TakeUntilDestroy(*customer)
        .Subscribe([this, customer](CustomerMovingType ended) { RouteMoveEnd(*customer, ended); })
        .AddTo(*customer);
    return *customer;
}

void Market::OnArrival(CustomerType type) {
    // Arrivals during a pause, or before the first-play tutorial is finished, are dropped and not
    // made up for later.
    if (IsPause.Value()) return;
    if (!HasFlag(Data().FinishedFlags, TutorialFlag::FirstPlay)) return;
    // Tested before spawning, so a bad value leaves no half-prepared customer on the floor.
    if (type != CustomerType::Walker && type != CustomerType::Customer && type != CustomerType::Vip)
        throw std::out_of_range("customerType: " + std::to_string(static_cast<int>(type)) + " is not a customer type");
    const auto [isSpecial, orderCount] = GetCustomerData(type);
    CustomerController& customer = SpawnCustomer();
    customer.Setup(OrderPositions());
    // Only a customer in WalkShop joins the stall by itself on reaching the centre. A Walker
    // passes by unless a tap turns it into TouchNotice.
    customer.ChangeCustomerState(type == CustomerType::Walker ? CustomerState::Walk : CustomerState::WalkShop);
    if (customerData) customer.CustomerPrefab = isSpecial ? customerData->ChooseSpecialPrefab() : customerData->ChooseNormalPrefab();
    customer.OrderCount = orderCount;
    customer.CustomerType = type;
    customerControllerList_.Add(&customer);
    CustomerController* tapped = &customer;
    // Only the first tap counts, and the shop state is read at that tap, not at the arrival.
    // TouchQuestion has no route to the stall, so tapping while the shop is closed doesn't add the
    // customer.
    customer.TappedObservable().Take(1).Subscribe([this, tapped] {
        tapped->ChangeCustomerState(shopState_.Value() == ShopState::Open ? CustomerState::TouchNotice
                                                                           : CustomerState::TouchQuestion);
    }).AddTo(customer);
}

// Skips the pause and tutorial tests of OnArrival, since it has to work before the tutorial is
// finished. A tap leads to TouchNotice whatever the shop state; JoinStall still turns the customer
// away if the shop is closed.
CustomerController& Market::SetTutorialCustomer() {
    CustomerController& customer = SpawnCustomer();
    customer.SetupCenter(OrderPositions());
    customer.OrderCount = 1;
    if (customerData) customer.CustomerPrefab = customerData->ChooseNormalPrefab();
    customerControllerList_.Add(&customer);
    customer.ChangeCustomerState(CustomerState::CenterStop);
    CustomerController* tapped = &customer;
    customer.TappedObservable().Take(1).Subscribe([tapped] {
        tapped->ChangeCustomerState(CustomerState::TouchNotice);
    }).AddTo(customer);
    return customer;
}

void Market::AdClickAction() {
    // Raised before the burst starts; if the end callback ran inside StartAdWalker, raising it
    // afterwards would leave the flag on.
    isPromotion_.SetValue(true);
    if (auto* flow = customerFlow.get()) flow->StartAdWalker([this] { isPromotion_.SetValue(false); });
}

void Market::VipAction() {
    if (auto* flow = customerFlow.get()) flow->StartVip();
}

// ---- routing and joining ----

void Market::RouteMoveEnd(CustomerController& customer, CustomerMovingType ended) {
    const Customer handle(&customer);
    switch (ended) {
        case CustomerMovingType::WalkSide:
        case CustomerMovingType::WalkSideEat:
            // Out of the lists before the object goes, so that no list keeps a handle to a
            // destroyed customer.
            Forget(handle);
            engine::Object::Destroy(&customer.gameObject());
            break;
        case CustomerMovingType::WalkCenter:
            // A customer tapped on the way is no longer in WalkShop and joins through TouchNotice
            // below, so this test keeps it from being added here as well. If the shop has closed
            // meanwhile, the customer doesn't join.
            if (customer.State().Value() == CustomerState::WalkShop && shopState_.Value() == ShopState::Open)
                customerList_.Add(handle);
            break;
        // Needs no shop test, because JoinStall sends the customer away if the shop closed after
        // the tap.
        case CustomerMovingType::TouchNotice: customerList_.Add(handle); break;
        case CustomerMovingType::StayBackOrder: requestSubject_.OnNext(handle); break;
        case CustomerMovingType::WalkBackHalf:
            // The customer enters the line only halfway back, not when its state becomes Wait, and
            // not at all if it was sent away during that walk.
            if (customer.State().Value() == CustomerState::Wait) waitCustomerList_.Add(handle);
            break;
        default: break;
    }
}

void Market::Forget(const Customer& customer) {
    customerList_.Remove(customer);
    customerControllerList_.Remove(customer);
    waitCustomerList_.Remove(customer);
}

// Runs for each customer added to customerList_. One turned away here stays in that list until
// RouteMoveEnd sees it walk off and calls Forget.
void Market::JoinStall(const Customer& customer) {
    CustomerController* joined = customer.get();
    if (!joined) return;
    if (shopState_.Value() == ShopState::Close) {
        joined->ChangeCustomerState(CustomerState::Leave);
        return;
    }
    shopState_.AsObservable()
        .Where([](ShopState s) { return s == ShopState::Close; })
        .TakeUntilDestroy(*joined)
        .Subscribe([this, joined](ShopState) {
            // A customer already ordering keeps its slot and is left to ServeBatch.
            if (joined->State().Value() == CustomerState::Order) return;
            waitCustomerList_.Remove(joined);  // a customer that leaves no longer waits for a slot
            joined->ChangeCustomerState(CustomerState::Leave);
        })
        .AddTo(*joined);
    // Reports every state but Order, since each may mean a freed slot. Surplus signals cost little
    // because they are batched by frame.
    joined->State()
        .AsObservable()
        .Where([](CustomerState s) { return s != CustomerState::Order; })
        .TakeUntilDestroy(*joined)
        .Subscribe([this](CustomerState) { orderSubject_.OnNext(); })
        .AddTo(*joined);
    // Set last, when both subscriptions are in place, so the slot signal covers this change too.
    joined->ChangeCustomerState(CustomerState::Wait);
}

// ---- order slots ----

bool Market::SlotTaken(int slot) const {
    // Leaving the Order state is what frees a slot; the index left on the customer then no longer
    // counts.
    return std::any_of(customerList_.begin(), customerList_.end(), [slot](const Customer& c) {
        return InState(c, CustomerState::Order) && c->orderPositionIndex == slot;
    });
}

void Market::AssignSlots() {
    if (waitCustomerList_.Count() == 0 || maxOrder_ <= 0) return;
    const auto& waiting = waitCustomerList_.Items();
    // A copy, because the loop removes entries from the list. It takes no more than maxOrder_ from
    // the front, as one pass can't seat more.
    const std::vector<Customer> snapshot(waiting.begin(),
                                         waiting.begin() + std::min<std::ptrdiff_t>(maxOrder_, waiting.size()));
    for (const Customer& customer : snapshot) {
        // One that has walked off or been destroyed waits for nothing any more.
        if (!InState(customer, CustomerState::Wait)) {
            waitCustomerList_.Remove(customer);
            continue;
        }
        // Counted anew for each customer, since the previous turn may have put one into Order.
        const auto ordering = std::count_if(customerList_.begin(), customerList_.end(),
                                            [](const Customer& c) { return InState(c, CustomerState::Order); });
        // Goes on instead of stopping, so that later entries that no longer wait are still
        // removed.
        if (ordering >= maxOrder_) continue;
        // The next slot after the last one handed out, in rotation, that no ordering customer holds.
        int slot = -1;
        // With 3 slots and orderIndex_ 2 the candidates are 0, 1, 2; if 0 is taken, 1 is chosen.
        // The last slot handed out is tried last.
        for (int step = 1; step <= maxOrder_ && slot < 0; ++step) {
            const int candidate = (orderIndex_ + step) % maxOrder_;
            if (!SlotTaken(candidate)) slot = candidate;
        }
        if (slot < 0) continue;
        waitCustomerList_.Remove(customer);
        orderIndex_ = slot;
        // The slot is set before the state, because SlotTaken reads the index of a customer as
        // soon as it is in Order.
        customer->orderPositionIndex = slot;
        customer->ChangeCustomerState(CustomerState::Order);
    }
}

// ---- order batches ----

void Market::LeaveLater(const Customer& customer) {
    // The state doesn't change during the delay, so an ordering customer holds its slot until it
    // leaves.
    if (auto* leaving = customer.get())
        BehaviourExtensions::CallWaitForSeconds(*leaving, LeaveDelaySeconds, [leaving] {
            leaving->ChangeCustomerState(CustomerState::Leave);
        });
}

void Market::ServeBatch(const std::vector<Customer>& batch) {
    // Counts the whole batch, including customers who end up buying nothing.
    Data().AddCustomerCount(static_cast<int>(batch.size()));
    std::vector<int> orders;
    std::vector<Customer> buyers;
    // The units the batch can still take: a position whose unit an earlier position of the batch
    // already took is off the shelf.
    std::vector<ProductStockData> unitsLeft = Data().ShopStock;
    for (const Customer& handle : batch) {
        CustomerController* customer = handle.get();
        if (!customer) continue;
        // With no display or nothing to order, the customer leaves without complaining.
        if (displayFlavors_.empty() || customer->OrderCount == 0) {
            LeaveLater(handle);
            continue;
        }
        // The display has units but no open position, so the customer shows a wish for one of
        // them, then complains and leaves sad.
        if (shuffledOrder_.empty()) {
            customer->SetWantFlavor(displayFlavors_[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(displayFlavors_.size())))]);
            BehaviourExtensions::CallWaitForSeconds(*customer, LeaveDelaySeconds, [customer] {
                customer->SetComplain();
                customer->ChangeCustomerState(CustomerState::SadLeave);
            });
            continue;
        }
        // An order of 3 with 2 open positions takes 2.
        const int n = std::min(customer->OrderCount, static_cast<int>(shuffledOrder_.size()));
        const std::vector<int> taken(shuffledOrder_.begin(), shuffledOrder_.begin() + n);
        // Removed at once, so the next customer of the batch can't get the same positions.
        shuffledOrder_.erase(shuffledOrder_.begin(), shuffledOrder_.begin() + n);
        // Such a position points past the display. The customer leaves, and none of its positions
        // reach the settlement or return to the open ones.
        if (std::any_of(taken.begin(), taken.end(), [this](int p) { return p >= static_cast<int>(displayFlavors_.size()); })) {
            std::string positions;
            for (int p : taken) positions += std::to_string(p);
            // Taken after the removal, so the logged count and maximum describe the positions
            // still open; -1 means none.
            const int maxNum = shuffledOrder_.empty() ? -1 : *std::max_element(shuffledOrder_.begin(), shuffledOrder_.end());
            engine::Log::Error(engine::Format("d:{0}, {1}", static_cast<int>(displayFlavors_.size()), positions) +
                               engine::Format("\nshuffled:{0}, maxNum:{1}", static_cast<int>(shuffledOrder_.size()), maxNum));
            LeaveLater(handle);
            continue;
        }
        orders.insert(orders.end(), taken.begin(), taken.end());
        for (int position : taken) {
            const ProductStockData& unit = displayFlavors_[static_cast<std::size_t>(position)];
            // Suppose the shelf has one unit of a kind and a customer takes two positions showing
            // it. The first finds and uses up the unit, the second finds none and lowers the order
            // from 2 to 1, so the customer still buys. With both missing, the order falls to 0 and
            // the customer leaves.
            const auto left = std::find_if(unitsLeft.begin(), unitsLeft.end(), [&](const auto& u) { return SameUnit(u, unit); });
            if (left == unitsLeft.end())
                customer->OrderCount = std::max(0, customer->OrderCount - 1);
            else
                unitsLeft.erase(left);
        }
        if (customer->OrderCount > 0) {
            // Chosen among the customer's own positions, so the flavour shown is one from its
            // order.
            customer->SetWantFlavor(displayFlavors_[static_cast<std::size_t>(
                taken[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(taken.size())))])]);
            buyers.push_back(handle);
        } else {
            LeaveLater(handle);
        }
    }
    // One call for the whole batch, made even when both lists are empty.
    Settle(std::move(orders), std::move(buyers));
}

// ---- promotion and the pink brother ----

void Market::OnPromotion(bool promoting) {
    // The floor lives on in every scene, but this view may not exist in the current one.
    if (!BrotherPinkView::ExistsInstance()) return;
    auto& pink = BrotherPinkView::Instance();
    if (promoting) {
        pink.StartPromotion();
        return;
    }
    pink.StopPromotion();
    // After a promotion, tasting starts only if tastings remain and the shop is open.
    if (Data().TastingCount > 0 && shopState_.Value() == ShopState::Open) pink.StartTasting();
}

void Market::CheckPinkWalk() {
    if (shopState_.Value() == ShopState::Close || !BrotherPinkView::ExistsInstance()) return;
    // Customers on their way out are still in the list but don't count as being at the stall.
    const auto atStall = std::count_if(customerList_.begin(), customerList_.end(), [](const Customer& c) {
        return InState(c, CustomerState::Wait) || InState(c, CustomerState::Order);
    });
    auto& pink = BrotherPinkView::Instance();
    // Strictly fewer: with a border of 3, two customers make the brother walk and three do not.
    if (atStall < pink.FewerBorder()) pink.SetWalk();
}

}  // namespace popshop
