// The kitchen: opening, a new game and the first play, the coin reward and its countdown.
#include "kitchen/KitchenManager.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/rx/Rx.h"
#include "kitchen/RecipeSelectDialog.h"
#include "shell/FooterManager.h"
#include "shell/SoundManager.h"
#include "shell/TutorialManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinGetDialog.h"
#include "shop/CoinManager.h"
#include "shop/GetRewardDialog.h"
#include "shop/MainScreenProgress.h"
#include "shop/ShopLevelUp.h"

namespace popshop {

namespace {

// Wires the kitchen's buttons, dialogs and streams in Start, then picks the opening state from the
// first-play flag, the seconds left to kitchenRefreshTime and what the player owns. Taps and other
// requests for the coin offer meet in one stream. A paid reward clears isshowad_ and restarts the
// countdown, whose loop runs only while that flag is false. Dialog callbacks that need the kitchen
// hold a Handle and look it up when they run, because it may have been destroyed by then.
bool FirstPlayDone() { return HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay); }

}  // namespace

void KitchenManager::Awake() {
    // Ties the subject and both serial disposables to the component's life, before Start puts
    // anything in them.
    showAdDialogSubject_.AddTo(*this);
    timerDisposable_.AddTo(*this);
    tapPhoneDisposable_.AddTo(*this);
}

// ---- opening -------------------------------------------------------------------------------

void KitchenManager::Start() {
    SoundManager::Instance().PlayBGM("bgm_Main", 1.f, true);
    GameData& data = GameDataManager::GameData();

    engine::Handle<KitchenManager> self(*this);
    if (auto* button = cookingButton.get())
        OnClickAsObservable(*button)
            .Subscribe([](engine::Unit) { RecipeSelectDialog::ShowDialog(ProductViewType::Default, {}); })
            .AddTo(*this);

    // The phone: its check, the completed-order badge, and the order dialog again when an item
    // of it was sent to cooking.
    {
        const BulkOrderRows rows = BulkOrderOffer::Rows();
        CheckOrderAndSetPhoneTap();
        if (auto* phone = orderIndicatorView.get()) phone->SetBadgeActive(BulkOrderOffer::AllItemsCooked(rows, data));
        if (BulkOrderOffer::CameBackFromCooking()) BulkOrderShowDialogWithSetup();
    }

    WireAutoCook();

    // Runs before the opening decision below: a new game's set-up adds a starter material, so
    // OwnedTotal is no longer 0 and the coin offer does not open over the tutorial.
    if (!FirstPlayDone()) RunFirstPlay();

    LevelUpOffer offer;
    offer.delaySeconds = LevelUpDelaySeconds;
    // Evaluated when the offer asks, not here, so finishing the first play later lifts the skip.
    offer.skip = [] { return !FirstPlayDone(); };
    offer.beforeOpen = [self] {
        if (auto* kitchen = self.get())
            if (auto* view = kitchen->kitchenView.get()) view->SetActive(false);
    };
    offer.onComplete = [self] {
        auto* kitchen = self.get();
        if (!kitchen) return;
        if (auto* view = kitchen->kitchenView.get()) view->SetActive(true);
        // The level-up may change what the phone and the cooker's button should show, so both are
        // checked again.
        kitchen->CheckOrderAndSetPhoneTap();
        kitchen->SetAutoCookVisible();
    };
    MainScreenProgress::Wire(*this, std::move(offer));

    if (auto* view = kitchenView.get()) view->Initialize();

    auto taps = adButton.get() ? OnClickAsObservable(*adButton.get()) : engine::Observable<engine::Unit>();
    // Merged ahead of the throttle, so a tap and a ShowAdDialog event within 0.3 s open a single
    // offer. The subscription must exist before the opening decision, because a subject does not
    // replay an event sent earlier.
    taps.Merge(showAdDialogSubject_.AsObservable())
        .ThrottleFirst(ButtonThrottleSeconds)
        .Subscribe([this](engine::Unit) { OpenCoinOffer(); })
        .AddTo(*this);

    // The opening decision: the offer ready, something owned, or nothing at all.
    const int remaining = GameClock::SecondsUntil(data.kitchenRefreshTime);
    // Started ahead of the branches, which then have the last word on the button. Where they set
    // isshowad_, the countdown loop stops at its next check of the flag.
    StartCountDown();
    auto showAdButton = [this](bool shown) {
        if (auto* button = adButton.get()) button->gameObject().SetActive(shown);
    };
    if (remaining < 1 && FirstPlayDone()) {
        showAdButton(true);
        ChooseAnimation(false);
        isshowad_ = true;
    } else if (OwnedTotal(data) != 0) {
        showAdButton(false);
        ChooseAnimation(remaining >= 1 && IsLivelyTime(data.kitchenRefreshTime));
    } else {
        // The countdown's first step stays as it is: the rest look too while the wait runs.
        showAdButton(true);
        ChooseAnimation(false);
        ShowAdDialog();
        isshowad_ = true;
    }
}

void KitchenManager::OnDestroy() {
    // The sound manager may already be gone when the scene is torn down, so its existence is asked
    // first.
    if (SoundManager::ExistsInstance()) SoundManager::Instance().StopSE(PhoneSound);
}

// Adds unlike things together, so only zero or not zero is meaningful to the opening decision: 2
// shelf units, 50 coins and 1 material give 53.
int KitchenManager::OwnedTotal(const GameData& data) {
    int owned = static_cast<int>(data.ShopStock.size()) + data.coin;
    for (const auto& tank : data.StorageTanks) owned += tank.Stock();
    for (const auto& material : data.Material) owned += material.Amount;
    return owned;
}

// Looks at the last digit of the time only: with livelyRate 7, a time ending in 3 is lively and
// one ending in 8 is not.
bool KitchenManager::IsLivelyTime(int64_t refreshTime) const { return refreshTime % 10 < livelyRate; }

void KitchenManager::ChooseAnimation(bool lively) {
    auto* view = kitchenView.get();
    if (!view) return;
    if (lively) view->SetLivelyAnimation();
    else view->SetNormalAnimation();
}

// ---- first play ----------------------------------------------------------------------------

void KitchenManager::SetUpNewGame(GameData& data) {
    data.ViewedShopLevel = 0;
    data.SetCornSeed(NewGameCornSeed);
    data.SetCoin(0);
    auto material = std::find_if(data.Material.begin(), data.Material.end(),
                                 [](const MaterialData& m) { return m.Id == StarterMaterialId; });
    // Inserting can move the vector's storage, so material takes the iterator that insert returns.
    // A new entry starts at 0 and leaves here with 1.
    if (material == data.Material.end()) material = data.Material.insert(data.Material.end(), MaterialData{StarterMaterialId, 0});
    material->Amount += 1;
    data.InitTank();
    data.ShopStock.clear();
    data.ResetNormalTotalCount();
    data.ResetDailyTotalCount();
}

// Tells a fresh start from a return by the tutorial's index. Index 0 resets the record, then
// chains the level-1 dialog, a conversation and the cook button's mask; any other index leaves the
// record alone and leads to the shop button. The view stays hidden until the mask step shows it
// again.
void KitchenManager::RunFirstPlay() {
    engine::Handle<KitchenManager> self(*this);
    auto* view = kitchenView.get();
    if (TutorialManager::Instance().Index() != 0) {
        // Back in the kitchen during the tutorial: on to the shop.
        if (view) view->SetActive(false);
        TutorialManager::Instance().ShowTutorialConversation(ReturnConversation, [self] {
            if (auto* kitchen = self.get()) kitchen->ShowShopMask();
        });
        return;
    }
    SetUpNewGame(GameDataManager::GameData());
    if (view) view->SetActive(false);
    ShopLevelUp::ShowDialog(1, [self] {
        TutorialManager::Instance().ShowTutorialConversation(FirstPlayConversation, [self] {
            if (auto* kitchen = self.get()) kitchen->ShowCookingMask();
        });
    });
}

void KitchenManager::ShowShopMask() {
    // Shown before the lookups, so the kitchen comes back even when the footer or its button is
    // not found.
    if (auto* view = kitchenView.get()) view->SetActive(true);
    auto* footer = engine::Object::FindObjectOfType<FooterManager>();
    if (!footer || !footer->transform().parent()) return;
    engine::Transform& parent = *footer->transform().parent();
    TransformExtensions::FindChildByName(footer->transform(), "Button_shop", [&parent](engine::Transform& shop) {
        if (auto* target = shop.gameObject().GetComponent<engine::ui::RectTransform>())
            TutorialManager::Instance().ShowTutorialMask(parent, *target, true);
    });
}

void KitchenManager::ShowCookingMask() {
    if (auto* view = kitchenView.get()) view->SetActive(true);
    auto* button = cookingButton.get();
    if (!button || !button->transform().parent()) return;
    auto* target = button->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!target) return;
    if (auto* mask = TutorialManager::Instance().ShowTutorialMask(*button->transform().parent(), *target, false))
        cookingMask_ = mask;
    // The first tap on the cook button takes the mask away (and opens the recipes as every tap does).
    OnClickAsObservable(*button)
        .Take(1)
        .Subscribe([this](engine::Unit) {
            // The handle is resolved at the tap, so a mask that has already gone is simply passed
            // over.
            if (auto* mask = cookingMask_.get()) engine::Object::DestroyImmediate(mask);
        })
        .AddTo(*this);
}

// ---- coin reward ---------------------------------------------------------------------------

void KitchenManager::SetButtonActive(bool active) {
    if (auto* button = adButton.get()) button->gameObject().SetActive(active);
    if (auto* rest = DisableObject.get()) rest->SetActive(!active);
}

void KitchenManager::SetTime(int seconds) {
    // A refresh time already past gives negative seconds, which are shown as 00:00; 125 seconds
    // give 02:05.
    const int s = std::max(0, seconds);
    if (auto* text = remainTimeText.get()) text->SetText(engine::Format(remainTimeFormat, s / 60, s % 60));
}

void KitchenManager::ResetTimer(int time) {
    // Drops the running timer first, so its ticks cannot overwrite the new time. Disposing does
    // not run the completion handler, so the old timer does not bring the button back either.
    timerDisposable_.Set(engine::Disposable());
    SetButtonActive(time <= 0);
    SetTime(time);
    // The first tick comes at once with k = 0. A time of 3 shows 3, 2 and 1, then k = 3 ends the
    // stream and the button returns; a time of 0 or less ends on the first tick.
    timerDisposable_.Set(engine::rx::Timer(0, 1)
                             .TakeWhile([time](std::int64_t k) { return time - k > 0; })
                             .Subscribe([this, time](std::int64_t k) { SetTime(time - static_cast<int>(k)); },
                                        [this] { SetButtonActive(true); }));
}

void KitchenManager::OpenCoinOffer() {
    engine::Handle<KitchenManager> self(*this);
    // Copied now, so the dialog and the payment use the same amount even if the field changes
    // meanwhile.
    const int reward = refreshRewardCoin;
    GetRewardDialog::ShowCoinDialog(
        [self, reward] {
            CoinGetDialog::ShowDialog(
                reward,
                [self, reward] {
                    // Paid before the kitchen is looked up, so the coins arrive even if the
                    // kitchen has gone.
                    CoinManager::PayCoinVideo(reward);
                    if (auto* kitchen = self.get()) kitchen->PayCoinReward();
                },
                false);
        },
        {});
}

// After the reward has been paid, booked and saved: the wait starts on the kitchen.
void KitchenManager::PayCoinReward() {
    if (auto* button = adButton.get()) button->gameObject().SetActive(false);
    // Must be cleared before the countdown starts, or its loop would end without a single pass.
    isshowad_ = false;
    StartCountDown();
    ChooseAnimation(IsLivelyTime(GameDataManager::GameData().kitchenRefreshTime));
}

void KitchenManager::StartCountDown() {
    // Stops the previous countdown so that two never write the button and the text in turn.
    StopCoroutine(countDown_);
    countDown_ = StartCoroutine(TimeCountDown());
}

// Reads the refresh time anew on each pass, so a changed time is picked up within about a second.
// When isshowad_ turns true the loop ends without touching the button.
engine::Routine KitchenManager::TimeCountDown() {
    while (!isshowad_) {
        const int remaining = GameClock::SecondsUntil(GameDataManager::GameData().kitchenRefreshTime);
        SetButtonActive(remaining <= 0);
        SetTime(remaining);
        co_await engine::WaitForSeconds(1.f);
        // This is the value from before the wait: the pass that first sees 0 or less waits one
        // more second, sets the button and text once more and ends.
        if (remaining > 0) continue;
        SetButtonActive(true);
        SetTime(remaining);
        co_return;
    }
}

}  // namespace popshop
