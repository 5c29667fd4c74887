// The market screen's set-up and the streams it follows.
//
// Index: set-up · coin gift and tutorial · level-up · reward buttons and countdowns ·
// customers · sales and refills · shop state · tasting
#include "market/MarketManager.h"

#include <stdexcept>
#include <string>

#include "core/BehaviourExtensions.h"
#include "core/Const.h"
#include "core/FloatExtentions.h"
#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Object.h"
#include "engine/input/EventTrigger.h"
#include "engine/physics/Colliders2D.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/OwnerStreams.h"
#include "engine/rx/Rx.h"
#include "engine/ui/Text.h"
#include "market/BrotherBlueView.h"
#include "market/BrotherPinkView.h"
#include "market/CustomerFigure.h"
#include "market/CustomerFlow.h"
#include "market/IncreaseCustomerButtonView.h"
#include "market/Market.h"
#include "market/MarketCartView.h"
#include "market/MarketSignBoardView.h"
#include "market/MarketView.h"
#include "market/ShopCustomizeCoinManager.h"
#include "market/ShopStockView.h"
#include "market/VipCustomerButtonView.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/SoundManager.h"
#include "shell/TutorialManager.h"
#include "shell/TutorialObjectMask.h"
#include "shell/VibrationManager.h"
#include "shop/CoinGetDialog.h"
#include "shop/CoinManager.h"
#include "shop/GetRewardDialog.h"
#include "shop/MainScreenProgress.h"

namespace popshop {

namespace {

// Connects the market screen's views with the shared Market and the saved game record. Start
// fetches the Market, draws the present state and subscribes to its streams. Sales, refills and
// shop states then flow from Market to the views. Reward dialogs go the other way: they write a
// deadline to the record and signal a subject, whose subscriber works out the countdown afresh.
// Callbacks that may run after the screen has gone hold a handle to it, or look the singletons up
// again.
constexpr float kTapSize = 1.2f;  // the touch area of a customer's look, floor units
constexpr float CoinEffectRise = 50.f;  // canvas units over the counter

GameData& Data() { return GameDataManager::GameData(); }
bool FirstPlayDone() { return HasFlag(Data().FinishedFlags, TutorialFlag::FirstPlay); }

// Marks the stored time as UTC without shifting it, so that subtracting UtcNow compares two times
// on the same clock.
engine::DateTime StoredUtc(std::int64_t binary) {
    return engine::DateTime::SpecifyKind(engine::DateTime::FromBinary(binary), engine::DateTimeKind::Utc);
}

// Whole seconds from now to `binary`, cut toward zero (negative once passed), held to an int.
int SecondsUntil(std::int64_t binary) {
    const double seconds = (StoredUtc(binary) - GameClock::UtcNow()).TotalSeconds();
    // The limits come before the cast because converting a double outside int's range is undefined
    // in C++. A date more than about 63 years away passes 2e9 seconds. Within the limits, 299.7
    // gives 299 and -1.5 gives -1.
    if (seconds > 2e9) return 2000000000;
    if (seconds < -2e9) return -2000000000;
    return static_cast<int>(seconds);
}

void PlayMusic(const char* name) {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlayBGM(name, 1.f, true);
}

}  // namespace

// ---- set-up ----

ShopStockView* MarketManager::StockView() const { return stockView_.get(); }

void MarketManager::Start() {
    // The subjects and the closing sequence are tied to this component before anything subscribes
    // or signals, so a pending closing timer is dropped with the scene.
    customerRewardTimerUpdateSubject_.AddTo(*this);
    vipTimerUpdateSubject_.AddTo(*this);
    tastingComplete_.AddTo(*this);
    ShopClosedCompositeDisposable.AddTo(*this);
    // Must precede StartTutorial, RedrawCart and the wiring calls below, which use market_ without
    // a null check.
    market_ = &Market::Instance();
    GameData& data = Data();

    PlayMusic("bgm_marketing");
    if (auto* view = marketView.get()) {
        view->SetAllItem();
        // The gauge is searched for among the children of the Category4 target, after SetAllItem.
        // If none is found the handle stays empty, and later refills skip the gauge.
        stockView_ = view->GetTarget(ShopCustomizeCategory::Category4).GetComponentInChildren<ShopStockView>();
        if (auto* stock = stockView_.get()) stock->SetTextActive(true);
    }
    if (ShopCustomizeCoinManager::ExistsInstance()) ShopCustomizeCoinManager::Instance().ChangeCoin(data.ShopCustomizeCoin);
    ShowCoinGift();
    if (walkerMask) walkerMask->gameObject().SetActive(false);
    // The tutorial starts here if the first play is unfinished and the tutorial index is exactly
    // 3, the step before conversation 4.
    if (!FirstPlayDone() && TutorialManager::ExistsInstance() &&
        TutorialManager::Instance().Index() == TutorialConversationBefore)
        StartTutorial();

    // The sale flights below show the coins arriving; the wallet waits for them.
    if (CoinManager::ExistsInstance()) CoinManager::Instance().saleCoinsFly = true;
    WireLevelUp();

    productDataList_ = SpreadsheetDataManager::Instance().GetBaseDataList<ProductData>(Const::ProductDataSheet);
    if (auto* stock = stockView_.get()) stock->SetStock(data.StorageTanks);
    if (auto* cart = cartView.get()) cart->Initialize();
    RedrawCart(false);
    if (auto* target = pinkTarget.get(); target && BrotherPinkView::ExistsInstance())
        BrotherPinkView::Instance().SetBrotherView(*target);

    market_->IsPause.AsObservable().Subscribe([this](bool paused) {
        if (auto* vip = vipCustomerButtonView.get()) vip->SetActive(paused);
        if (auto* blue = blueView.get()) blue->SetActive(!paused);
        if (BrotherPinkView::ExistsInstance()) BrotherPinkView::Instance().SetActive(!paused);
    }).AddTo(*this);

    WireRewardButtons();
    WireCountdowns();
    market_->IsPromotion().AsObservable().Subscribe([](bool promoting) {
        PlayMusic(promoting ? "bgm_publicity" : "bgm_marketing");
    }).AddTo(*this);

    // Both steps are needed: ObserveAdd reports additions from the moment of subscribing, so
    // walkers already on the floor get their figures from this loop.
    for (const auto& customer : market_->CustomerControllerList())
        if (auto* walker = customer.get()) GenerateCustomer(*walker);
    market_->CustomerControllerList().ObserveAdd().Subscribe([this](const auto& added) {
        if (auto* walker = added.value.get()) GenerateCustomer(*walker);
    }).AddTo(*this);

    WireShopFloor();
    WireTasting();
}

void MarketManager::OnApplicationPause(bool paused) {
    // The clock ran on while the application was paused, so on return both countdowns are worked
    // out again from their stored deadlines.
    if (!paused) PushCountdowns();
}

// ---- coin gift and tutorial ----

// After the publisher's coin push message the first visit gives 10 to 29 coins.
void MarketManager::ShowCoinGift() {
    // Drawn once and captured by value, so the amount passed to the dialog and the amount paid out
    // are the same.
    const int amount = engine::Random::Range(CoinGiftMin, CoinGiftMaxExclusive);
    if (!FirstPlayDone() || !QuenlorAnalyticsManager::push1) return;
    // Cleared before the dialog opens, so coming back to this screen does not offer the same gift
    // again.
    QuenlorAnalyticsManager::push1 = false;
    CoinGetDialog::ShowDialog(
        amount,
        [amount] {
            GameData& data = Data();
            if (CoinManager::ExistsInstance()) {
                CoinManager& wallet = CoinManager::Instance();
                // With a wallet present, the gift goes there first and the record takes over its
                // total: 120 coins and a gift of 15 store 135. Adding to the record separately
                // could let the two drift apart.
                wallet.AddCoin(amount);
                data.SetCoin(wallet.OwnCoin());
            } else {
                data.SetCoin(data.coin + amount);  // the screen went while the dialog was open
            }
            GameDataManager::SaveGameData();
        },
        false);
}

// The pause set here lasts until the conversation's end callback lifts it. The reward button stays
// hidden longer, until the delayed finish in OnTutorialConversationEnd.
void MarketManager::StartTutorial() {
    SetRewardButtonShown(false);
    if (auto* blue = blueView.get()) blue->OpenAction();
    market_->IsPause.SetValue(true);
    engine::Handle<MarketManager> self(*this);
    TutorialManager::Instance().ShowTutorialConversation(TutorialConversation, [self] {
        if (auto* manager = self.get()) manager->OnTutorialConversationEnd();
    });
}

// The tutorial customer walks up; the arrow points at it until it waits at its slot, and 3 s
// after it leaves eating the first play is done.
void MarketManager::OnTutorialConversationEnd() {
    market_->IsPause.SetValue(false);
    TutorialObjectMask* mask = walkerMask.get();
    if (mask) mask->gameObject().SetActive(true);
    CustomerController& customer = market_->SetTutorialCustomer();
    if (mask) mask->SetTargetArrow(customer.transform(), false, TutorialArrowOffset);
    engine::Handle<TutorialObjectMask> maskHandle = walkerMask;
    // First lets one matching state through and then ends. The watch also stops if the customer is
    // destroyed or this screen goes, whichever happens sooner.
    customer.State().AsObservable().First([](CustomerState state) { return state == CustomerState::Wait; })
        .TakeUntilDestroy(customer)
        .Subscribe([maskHandle](CustomerState) {
            if (auto* shown = maskHandle.get()) {
                shown->SetBGAlpha(0.f);
                shown->SetArrowActive(false);
            }
        }).AddTo(*this);
    customer.State().AsObservable().First([](CustomerState state) { return state == CustomerState::EatingLeave; })
        .TakeUntilDestroy(customer)
        .Subscribe([this](CustomerState) {
            // The timer belongs to this component, so leaving the screen within these 3 s means
            // the tutorial is not recorded as finished.
            engine::rx::Timer(TutorialFinishDelay).Subscribe([this](std::int64_t) {
                Data().FinishTutorial();
                GameDataManager::SaveGameData();
                if (auto* shown = walkerMask.get()) shown->gameObject().SetActive(false);
                // Signalled before the button is shown, so the button appears with a countdown
                // worked out at that moment.
                customerRewardTimerUpdateSubject_.OnNext();
                SetRewardButtonShown(true);
            }).AddTo(*this);
        }).AddTo(*this);
}

// ---- level-up ----

// The gauge's level-up waits while a promotion runs and 1 s after it; the promotion's first
// value also comes 1 s late, so a full gauge opens the dialog 1.4 s after set-up at the soonest.
void MarketManager::WireLevelUp() {
    LevelUpOffer offer;
    offer.delaySeconds = LevelUpWatchDelay;
    const auto promotion = market_->IsPromotion().AsObservable().Delay(PromotionLag);
    // Gives a new subscriber `true` at once, because the delayed stream is silent for its first
    // second. Without it a full gauge could open the dialog before the promotion state is known.
    // The delay applies to both changes, so the start of a promotion is reported 1 s late as well.
    offer.busy = engine::Observable<bool>::Create([promotion](const engine::Observer<bool>& observer) {
        observer.OnNext(true);
        return promotion.Subscribe(observer);
    });
    // The shop floor is paused from just before the dialog opens until the offer completes. Both
    // callbacks look the Market up again instead of capturing this component.
    offer.beforeOpen = [] {
        if (Market::ExistsInstance()) Market::Instance().IsPause.SetValue(true);
    };
    offer.onComplete = [] {
        if (Market::ExistsInstance()) Market::Instance().IsPause.SetValue(false);
    };
    MainScreenProgress::Wire(*this, std::move(offer));
}

// ---- reward buttons and countdowns ----

void MarketManager::WireRewardButtons() {
    // ThrottleFirst lets a tap through and ignores those in the next 0.3 s, so a quick double tap
    // does not open two dialogs.
    engine::Handle<MarketManager> self(*this);
    if (auto* reward = rewardButtonView.get())
        reward->RewardButton().ThrottleFirst(ButtonThrottleSeconds).Subscribe([self] {
            GetRewardDialog::ShowIncreaseCustomerDialog(
                [self] {
                    // The customers, the deadline and the save do not depend on this screen; the
                    // countdown's redraw does. The deadline must be written before the signal,
                    // since the subscriber reads it from the record. A reward taken at 12:00:00
                    // stores 12:05:00.
                    if (Market::ExistsInstance()) Market::Instance().AdClickAction();
                    GameData& data = Data();
                    data.increaseCustomerTime = (GameClock::UtcNow() + engine::TimeSpan::FromSeconds(refreshWaitTime)).ToBinary();
                    data.AddUseAdWalker();
                    GameDataManager::SaveGameData();
                    if (auto* manager = self.get()) manager->customerRewardTimerUpdateSubject_.OnNext();
                },
                {});
        }).AddTo(*this);
    if (auto* vip = vipCustomerButtonView.get())
        vip->VipButton().ThrottleFirst(ButtonThrottleSeconds).Subscribe([self] {
            // Both ways out of the dialog use up the window: the limit is set to now, so the
            // countdown falls to 0 and the next set-up finds the window past. Watching
            // additionally starts the VIP flow.
            auto endWindow = [self](bool watched) {
                if (watched && Market::ExistsInstance())
                    if (auto* flow = Market::Instance().customerFlow.get()) flow->StartVip();
                Data().vipCustomerLimitTime = GameClock::UtcNowBinary();
                if (auto* manager = self.get()) manager->vipTimerUpdateSubject_.OnNext();
            };
            GetRewardDialog::ShowVipCustomerDialog([endWindow] { endWindow(true); }, [endWindow] { endWindow(false); });
        }).AddTo(*this);
}

void MarketManager::WireCountdowns() {
    customerRewardTimerUpdateSubject_.AsObservable().Subscribe([this] {
        if (auto* reward = rewardButtonView.get()) reward->ResetTimer(SecondsUntil(Data().increaseCustomerTime));
    }).AddTo(*this);
    GameData& data = Data();
    // Decided once per set-up. If the limit has already passed, nothing subscribes to the VIP
    // subject, and signals sent to it during this visit have no effect.
    vipWindowOpen_ = StoredUtc(data.vipCustomerLimitTime) >= GameClock::UtcNow();
    if (vipWindowOpen_) {
        if (auto* vip = vipCustomerButtonView.get()) vip->ShowButton(data.vipCustomerFirstOpen);
        data.vipCustomerFirstOpen = false;  // the next save stores it
        vipTimerUpdateSubject_.AsObservable().Subscribe([this] {
            if (auto* vip = vipCustomerButtonView.get()) vip->ResetTimer(SecondsUntil(Data().vipCustomerLimitTime));
        }).AddTo(*this);
    }
    // Has to follow the subscriptions, because a subject does not repeat earlier signals to a
    // later subscriber.
    PushCountdowns();
}

void MarketManager::PushCountdowns() {
    customerRewardTimerUpdateSubject_.OnNext();
    vipTimerUpdateSubject_.OnNext();
}

// Used by the tasting switch when the shop is not open. Moving the limit to now, instead of just
// hiding the button, also keeps the window shut at the next set-up.
void MarketManager::EndVipWindow() {
    Data().vipCustomerLimitTime = GameClock::UtcNowBinary();
    vipTimerUpdateSubject_.OnNext();
}

void MarketManager::SetRewardButtonShown(bool shown) {
    if (auto* reward = rewardButtonView.get()) reward->gameObject().SetActive(shown);
}

// ---- customers ----

void MarketManager::GenerateCustomer(CustomerController& controller) {
    CustomerFigure& figure = CustomerFigure::Generate(transform(), controller);
    CustomerAnimator* look = figure.Look();
    if (!look) return;
    // The first tap on the look takes its touch area away; only a walking or standing customer
    // answers it.
    auto& touch = look->gameObject().AddComponent<engine::BoxCollider2D>();
    // The area is 1.2 wide and 1.92 high. Raising its centre by 0.96, half the height, puts the
    // lower edge on the look's origin.
    touch.SetSize({kTapSize, kTapSize * 1.6f});
    touch.SetOffset({0.f, kTapSize * 0.8f});
    engine::Handle<CustomerController> walker(controller);
    engine::Handle<engine::BoxCollider2D> area(touch);
    auto& trigger = look->gameObject().AddComponent<engine::EventTrigger>();
    trigger.Add(engine::EventTrigger::Type::PointerClick, [walker, area](engine::PointerEventData&) {
        auto* collider = area.get();
        if (!collider) return;
        // Removed before the state is checked, so a tap in another state, such as Order, also uses
        // up the customer's single tap. The handles cover a customer or an area that has gone by
        // then.
        engine::Object::Destroy(collider);
        auto* customer = walker.get();
        if (!customer) return;
        const CustomerState state = customer->State().Value();
        if (state != CustomerState::Walk && state != CustomerState::WalkShop && state != CustomerState::CenterStop) return;
        customer->Tapped();
        if (SoundManager::ExistsInstance()) SoundManager::Instance().PlaySE("se_marketing_CustomerTap", 0, 1.f, 1.f);
        if (VibrationManager::ExistsInstance()) VibrationManager::Instance().PlayVibrationOnce();
    });
}

// ---- sales and refills ----

void MarketManager::WireShopFloor() {
    market_->SellObservable().Subscribe([this](int coin) { OnSale(coin); }).AddTo(*this);
    // Positions are places on the shelf, the same numbering that RedrawCart and OnRefill use as
    // indexes into DisplayFlavors. All three must keep to it, or the wrong unit leaves the cart.
    market_->SellOrderSubject().Subscribe([this](const std::vector<int>& positions) {
        if (auto* cart = cartView.get())
            for (int position : positions) cart->SellStock(position);
    }).AddTo(*this);
    market_->RefillSubject().Subscribe([this](const Market::RefillEvent& refill) {
        OnRefill(refill.isReorder, refill.refillList);
    }).AddTo(*this);
    market_->CurrentShopState().AsObservable().Subscribe([this](ShopState state) { SetShopView(state); }).AddTo(*this);
}

// The shop floor has already moved the sale's coins into the record and the wallet; the flight
// only shows them arriving, so nothing is added twice.
void MarketManager::OnSale(int coin) {
    // The callback runs a second later, so it captures nothing and looks for the wallet at that
    // time. The blue brother reacts at once.
    CoinEffect(coin, [](engine::Vector3 from) {
        if (CoinManager::ExistsInstance()) CoinManager::Instance().FlyCoinIn(from, {});
    });
    if (auto* blue = blueView.get()) blue->SellAction();
}

void MarketManager::CoinEffect(int count, std::function<void(engine::Vector3)> callback) {
    // Without a prefab the callback still comes after the same second, with a zero position, so
    // callers can rely on it in both cases.
    if (!coinPrefab) {
        engine::rx::Timer(CoinEffectSeconds).Subscribe([callback](std::int64_t) { callback({}); }).AddTo(*this);
        return;
    }
    auto& effect = engine::Object::Instantiate(*coinPrefab, rootTransform.get());
    effect.transform().SetLocalPosition({});
    if (auto* text = effect.GetComponentInChildren<engine::ui::Text>()) text->SetText(std::to_string(count));
    engine::Handle<engine::GameObject> shown(effect);
    // It rises over the counter while it waits.
    BehaviourExtensions::CallLerp(
        *this, CoinEffectSeconds,
        [shown](float t) {
            if (auto* rising = shown.get()) rising->transform().SetLocalPosition({0.f, CoinEffectRise * FloatExtentions::EaseOutQuadratic(t), 0.f});
        });
    // Lasts as long as the rise, so the flight starts from the raised position. The start is read
    // before the effect is destroyed; if the effect has already gone, the callback is not run.
    engine::rx::Timer(CoinEffectSeconds).Subscribe([shown, callback](std::int64_t) {
        engine::GameObject* effect = shown.get();
        if (!effect) return;
        const auto& children = effect->transform().children();
        callback(children.empty() ? effect->transform().position() : children.front()->position());
        engine::Object::Destroy(effect);
    }).AddTo(*this);
}

void MarketManager::RedrawCart(bool animate) {
    auto* cart = cartView.get();
    if (!cart) return;
    const auto& display = market_->DisplayFlavors();
    std::vector<MarketCartView::Placement> shown;
    // Placements follow the shuffled order while keeping their shelf position. Positions without a
    // flavour are passed over quietly: the order 2, 0, 5 with three flavours gives places 2 and 0.
    for (int position : market_->ShuffledOrder())
        if (position >= 0 && position < static_cast<int>(display.size()))
            shown.push_back({position, display[static_cast<std::size_t>(position)]});
    cart->SetStock(shown, animate);
}

void MarketManager::OnRefill(bool reshuffled, const std::vector<int>& positions) {
    if (auto* stock = stockView_.get()) stock->SetStock(Data().StorageTanks);
    // A reshuffle changes the order of the whole cart, so filling single places would not be
    // enough.
    if (reshuffled) {
        RedrawCart(true);
        return;
    }
    const auto& display = market_->DisplayFlavors();
    bool failed = false;
    // Valid positions are filled even when the list holds a bad one, and the exception waits until
    // the loop and the log are done. With 12 flavours, the list 3, 12, 5 fills 3 and 5 and reports
    // 12.
    for (int position : positions) {
        if (position >= 0 && position < static_cast<int>(display.size())) {
            if (auto* cart = cartView.get()) cart->Refill(position, display[static_cast<std::size_t>(position)], true);
            continue;
        }
        engine::Log::Error("mismatch order:" + std::to_string(position) + ", displayFlavors:" + std::to_string(display.size()));
        failed = true;
    }
    if (!failed) return;
    auto joined = [](const auto& list, auto value) {
        std::string text;
        for (const auto& item : list) text += "," + std::to_string(value(item));
        return text;
    };
    const auto flavour = [](const ProductStockData& unit) { return unit.FlavorId; };
    engine::Log::Error("list\n     shopStock: " + joined(Data().ShopStock, flavour) + "\ndisplayFlavors: " +
                       joined(display, flavour) + "\n    refillList: " + joined(positions, [](int p) { return p; }));
    throw std::runtime_error("RefillList Invalid");
}

// ---- shop state ----

void MarketManager::SetShopView(ShopState state) {
    // Cancels a closing sequence still waiting from an earlier state. Without this, a shop that
    // reopens during the delays would still get its closed sign and sleepy brother. Clear leaves
    // the container usable for the next sequence.
    ShopClosedCompositeDisposable.Clear();
    BrotherPinkView* pink = BrotherPinkView::ExistsInstance() ? &BrotherPinkView::Instance() : nullptr;
    auto showClosedSign = [this](bool shown) {
        if (auto* sign = closeSign.get()) sign->SetActive(shown);
    };
    switch (state) {
        case ShopState::Open:
            if (pink) pink->SetNormal();
            if (auto* blue = blueView.get()) blue->OpenAction();
            showClosedSign(false);
            return;
        // The views stay as they are, but a pending close has already been cancelled above.
        case ShopState::Busy: return;
        case ShopState::Close: break;
        default: throw std::out_of_range("state");
    }
    // A snapshot taken as the shop closes: customers who begin to order later do not hold up the
    // closing.
    std::vector<Market::Customer> ordering;
    for (const auto& customer : market_->CustomerList())
        if (auto* walker = customer.get(); walker && walker->State().Value() == CustomerState::Order) ordering.push_back(customer);
    auto closeNow = [this, showClosedSign](bool blueToo) {
        if (BrotherPinkView::ExistsInstance()) BrotherPinkView::Instance().SetSleepy();
        showClosedSign(true);
        if (auto* blue = blueView.get(); blue && blueToo) blue->CloseAction();
    };
    if (ordering.empty()) {
        closeNow(true);
        return;
    }
    // The brothers close once the last of these customers has left its order.
    auto stillOrdering = [ordering] {
        for (const auto& customer : ordering)
            if (auto* walker = customer.get(); walker && walker->State().Value() == CustomerState::Order) return true;
        return false;
    };
    // Checked every frame. Once the orders are done, 2 s pass before the sign and the sleepy pink
    // brother, then 1 s more before the blue one closes, 3 s in all. Each stage joins the
    // container, so the next SetShopView can stop the sequence wherever it stands.
    ShopClosedCompositeDisposable.Add(
        engine::rx::EveryUpdate().First([stillOrdering](std::int64_t) { return !stillOrdering(); }).Subscribe([this, closeNow](std::int64_t) {
            ShopClosedCompositeDisposable.Add(engine::rx::Timer(ClosedSignDelay).Subscribe([this, closeNow](std::int64_t) {
                closeNow(false);
                ShopClosedCompositeDisposable.Add(engine::rx::Timer(BlueCloseDelay).Subscribe([this](std::int64_t) {
                    if (auto* blue = blueView.get()) blue->CloseAction();
                }));
            }));
        }));
}

// ---- tasting ----

void MarketManager::WireTasting() {
    if (auto* board = signBoardView.get()) board->SetActiveTastingBoard(false);
    // Runs the switch once all three inputs have arrived, then again on each new one. The
    // optionals tell "nothing yet" apart from false.
    auto runIfComplete = [this] {
        if (shopOpen_ && promotion_ && tastingSignalled_) RunTastingSwitch(*shopOpen_, *promotion_);
    };
    market_->CurrentShopState().AsObservable()
        .SkipWhile([](ShopState) { return !FirstPlayDone(); })
        .Subscribe([this, runIfComplete](ShopState state) {
            // Busy counts as not open here, so it stops a tasting and ends the VIP window just as
            // Close does.
            shopOpen_ = state == ShopState::Open;
            runIfComplete();
        }).AddTo(*this);
    market_->IsPromotion().AsObservable().Subscribe([this, runIfComplete](bool promoting) {
        promotion_ = promoting;
        runIfComplete();
    }).AddTo(*this);
    tastingComplete_.AsObservable().Subscribe([this, runIfComplete] {
        tastingSignalled_ = true;
        runIfComplete();
    }).AddTo(*this);
    // Supplies the third input at set-up; sent any earlier, it would reach no subscriber. Later
    // signals come from the end of the board's timer.
    tastingComplete_.OnNext();
}

// The cases are tested in order of precedence: a shop that is not open, then a promotion, then
// tastings left over. With the shop open, the reward button is hidden just while tastings remain.
void MarketManager::RunTastingSwitch(bool open, bool promotion) {
    BrotherPinkView* pink = BrotherPinkView::ExistsInstance() ? &BrotherPinkView::Instance() : nullptr;
    MarketSignBoardView* board = signBoardView.get();
    if (!open) {
        if (pink) pink->StopTasting();
        SetRewardButtonShown(false);
        if (board) board->CancelTasting();
        EndVipWindow();
        return;
    }
    if (promotion) {
        if (board) board->SetActiveTastingBoard(false);
        SetRewardButtonShown(true);
        if (pink) pink->StartPromotion();
        return;
    }
    const int tasting = Data().TastingCount;
    if (tasting <= 0) {
        if (pink) pink->StopTasting();
        SetRewardButtonShown(true);
        return;
    }
    SetRewardButtonShown(false);
    if (board) board->SetActiveTastingBoard(true);
    if (pink) {
        pink->StartTasting();
        pink->SetTastingCount(tasting);
    }
    if (!board) return;
    // The interval is cut to whole seconds before it is multiplied: 3 tastings at 5.5 s give 15 s.
    const int seconds = tasting * static_cast<int>(market_->TastingCustomerInterval());
    board->SetTimer(
        seconds,
        [] {
            // Reads the count from the record again, since the captured number would stay at its
            // starting value.
            if (BrotherPinkView::ExistsInstance()) BrotherPinkView::Instance().SetTastingCount(Data().TastingCount);
        },
        [this] {
            // Runs the switch again with the latest shop and promotion values; with no tastings
            // left, that shows the reward button.
            tastingComplete_.OnNext();
            if (BrotherPinkView::ExistsInstance()) BrotherPinkView::Instance().StopTasting();
        });
}

}  // namespace popshop
