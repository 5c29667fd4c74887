/*
 * Runs the tank screen as a small state machine: slot taps and buttons set state_, and
 * OnStateChanged and the slots' own subscriptions react to it. Slot k always stands for the saved
 * tank at index k - 1, so Start sorts the tanks before it wires the slots. Swaps, purchases and
 * tastings change the saved data first and then redraw the slots concerned. The current tasting
 * choice travels to the dialog through selectedTank_.
 */
#include "field/ProductManagement.h"

#include <algorithm>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/rx/Rx.h"
#include "field/TankDetailView.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"
#include "shop/CoinPayment.h"
#include "shop/MainScreenProgress.h"
#include "shop/ShopItemPurchaseView.h"

namespace popshop {

namespace {

// The two states of a slot with a saved tank behind it; taps on any other slot are ignored.
bool Owned(TankState state) { return state == TankState::Unlock || state == TankState::Selected; }

}  // namespace

void ProductManagement::Awake() {
    state_.AddTo(*this);
    selectedTank_.AddTo(*this);
}

// Releases the pause taken in Start. The hook may be unset, and calling an empty std::function
// throws.
void ProductManagement::OnDestroy() {
    if (PauseMarket) PauseMarket(false);
}

// Slot numbers start at 1 and list indices at 0. A number outside the list gives null, which
// Purchase relies on when it asks for the slot after the last one.
ProductManagementTankView* ProductManagement::Slot(int number) const {
    auto* screen = view.get();
    if (!screen || number < 1 || number > static_cast<int>(screen->tankList.size())) return nullptr;
    return screen->tankList[static_cast<std::size_t>(number - 1)].get();
}

// Null when no row has the id, and also until Start has loaded the product rows.
std::shared_ptr<ProductData> ProductManagement::FlavourOf(int flavorId) const {
    for (const auto& row : products_)
        if (row->id == flavorId) return row;
    return nullptr;
}

bool ProductManagement::AnyTankHoldsStock() const {
    const auto& tanks = GameDataManager::GameData().StorageTanks;
    return std::any_of(tanks.begin(), tanks.end(), [](const StorageTank& tank) { return !tank.IsEmpty(); });
}

void ProductManagement::Start() {
    state_.SetValue(ManagementState::None);
    if (PauseMarket) PauseMarket(true);

    GameData& data = GameDataManager::GameData();
    // The flag is set in the conversation's callback, not before it, so a visit that never reaches
    // the callback shows the conversation again next time.
    if (!HasFlag(data.FinishedFlags, TutorialFlag::Management))
        TutorialManager::Instance().ShowTutorialConversation(ManagementTutorial, [] {
            GameData& record = GameDataManager::GameData();
            record.FinishedFlags = record.FinishedFlags | TutorialFlag::Management;
            GameDataManager::SaveGameData();
        });

    LevelUpOffer offer;
    offer.delaySeconds = levelUpWatchDelay;
    MainScreenProgress::Wire(*this, std::move(offer));

    auto* screen = view.get();
    screen->SetRefillType(data.RefillMode);
    // Tanks holding stock first, each group in its order: nothing lost, nothing doubled.
    std::stable_partition(data.StorageTanks.begin(), data.StorageTanks.end(),
                          [](const StorageTank& tank) { return !tank.IsEmpty(); });
    const auto& slots = screen->SetTanks(PriceList);

    auto& sheets = SpreadsheetDataManager::Instance();
    sheets.GetBaseDataList<RarityData>(Const::RarityDataSheet);
    products_ = sheets.GetBaseDataList<ProductData>(Const::ProductDataSheet);
    for (const auto& row : sheets.GetBaseDataList<ShopData>(Const::ShopDataSheet))
        if (row->id == Const::ShopTankId) {
            // The first matching row wins. Without one tankRow_ stays null, and the purchase click
            // logs an error instead of opening the dialog.
            tankRow_ = row;
            break;
        }

    const int tankCount = static_cast<int>(data.StorageTanks.size());
    for (const auto& handle : slots)
        if (auto* slot = handle.get()) FollowSlot(*slot, tankCount);

    state_.Subscribe([this](ManagementState state) { OnStateChanged(state); }).AddTo(*this);

    SetActiveTastingButton(AnyTankHoldsStock());
    if (auto* button = tastingButton.get())
        OnClickAsObservable(*button).Subscribe([this](engine::Unit) { state_.SetValue(ManagementState::Tasting); }).AddTo(*this);

    // The mode on screen is the saved one: opening saves once, with the tanks in their new order.
    screen->RefillType()
        .Subscribe([](ProductRefillMode mode) {
            GameDataManager::GameData().RefillMode = mode;
            GameDataManager::SaveGameData();
        })
        .AddTo(*this);
}

// With 3 saved tanks, slots 1 to 3 are filled, slot 4 is for sale at PriceList[3] = 3000 and slots
// 5 to 7 are unavailable. Each slot is wired once here, so the handlers test the slot's state at
// click time rather than its state when the screen opened. PriceList must hold an entry for every
// slot number beyond the saved tanks.
void ProductManagement::FollowSlot(ProductManagementTankView& slot, int tankCount) {
    const int k = slot.TankNumber();
    slot.SetArrow(k != 4 && k != 7 && k != tankCount);
    if (k > tankCount) {
        // The state comes before SetCanBuy, because the disabled look of the purchase button is
        // shown only on a slot that is already Lock.
        slot.SetState(k == tankCount + 1 ? TankState::Lock : TankState::Unavailable);
        const int price = PriceList[static_cast<std::size_t>(k - 1)];
        slot.SetCanBuy(CoinManager::Instance().OwnCoin() >= price);
        engine::Handle<ProductManagementTankView> handle(slot);
        // Unavailable slots subscribe too, so one that comes up for sale after a purchase works
        // without new wiring. The first click that finds the slot owned or destroyed ends the
        // subscription.
        slot.PurchaseButtonObservable()
            .TakeWhile([handle](engine::Unit) {
                auto* s = handle.get();
                return s && !Owned(s->State());
            })
            .Subscribe([this, k, price](engine::Unit) {
                // ChangeAllTankInteractable(true) makes the button clickable whatever the player
                // owns, so the coins are checked again on each click.
                if (CoinManager::Instance().OwnCoin() < price) return;
                if (!tankRow_) {
                    engine::Log::Error("ProductManagement: the shop rows hold no storage tank (id 20); nothing to buy");
                    return;
                }
                // All slots share this one row, so the price is written at each click; Purchase
                // reads it back when the dialog reports a unit price of -1.
                tankRow_->price = price;
                ShopItemPurchaseView::ShowDialog({tankRow_, 0}, [this, k](int, int unitPrice) { Purchase(k, unitPrice); }, {});
            })
            .AddTo(*this);
    } else {
        slot.SetData(GameDataManager::GameData().StorageTanks[static_cast<std::size_t>(k - 1)]);
        slot.SetState(TankState::Unlock);
    }
    slot.DetailButtonObservable().Subscribe([this, k](engine::Unit) { OpenDetail(k); }).AddTo(*this);
    engine::Handle<ProductManagementTankView> handle(slot);
    state_.Subscribe([handle](ManagementState state) {
            if (auto* s = handle.get()) s->SetDetailButtonActive(state != ManagementState::Tasting);
        })
        .AddTo(*this);
    slot.TankClickObservable()
        .Subscribe([this, handle, k](engine::Unit) {
            if (auto* s = handle.get(); s && Owned(s->State())) OnTankTap(k);
        })
        .AddTo(*this);
}

// ---- taps, swaps and the screen's modes ----------------------------------------------------

void ProductManagement::OnTankTap(int number) {
    // Outside tasting, two taps make a swap: the first marks the slot and enters Replacing, the
    // second goes to Swap. During tasting a tap changes the choice instead.
    auto* slot = Slot(number);
    if (!slot) return;
    switch (state_.Value()) {
        case ManagementState::None:
            ClearSelectedTank();
            slot->SetState(TankState::Selected);
            state_.SetValue(ManagementState::Replacing);
            pairingFirst_ = number;
            break;
        case ManagementState::Replacing:
            // SetState can enter Replacing from outside without a first slot; a tap then just
            // returns to None.
            if (pairingFirst_) Swap(*pairingFirst_, number);
            else state_.SetValue(ManagementState::None);
            break;
        case ManagementState::Tasting: {
            const StorageTank& tank = GameDataManager::GameData().StorageTanks[static_cast<std::size_t>(number - 1)];
            // An empty tank cannot be tasted, so the earlier choice and its mark stay.
            if (tank.IsEmpty()) return;
            ClearSelectedTank();
            slot->SetState(TankState::Selected);
            // The open tasting dialog was given this property's stream, so the new choice reaches
            // it from here.
            selectedTank_.SetValue({number, FlavourOf(tank.FlavorId)});
            break;
        }
    }
}

// Exchanges the tanks, not the slots: taps on 2 and 5 swap indices 1 and 4 and redraw both. A
// second tap on the same slot changes and saves nothing and just cancels. Setting None at the end
// also clears pairingFirst_ through OnStateChanged.
void ProductManagement::Swap(int first, int second) {
    auto& tanks = GameDataManager::GameData().StorageTanks;
    if (first != second) {
        std::swap(tanks[static_cast<std::size_t>(first - 1)], tanks[static_cast<std::size_t>(second - 1)]);
        Slot(first)->SetData(tanks[static_cast<std::size_t>(first - 1)]);
        Slot(second)->SetData(tanks[static_cast<std::size_t>(second - 1)]);
        GameDataManager::SaveGameData();
    }
    ClearSelectedTank();
    state_.SetValue(ManagementState::None);
}

// Leaving Replacing any other way than by the second tap abandons the swap for good.
void ProductManagement::OnStateChanged(ManagementState state) {
    if (state != ManagementState::Replacing) pairingFirst_.reset();
    if (state == ManagementState::None) {
        ChangeAllTankInteractable(true);
        return;
    }
    if (state != ManagementState::Tasting) return;

    const auto& tanks = GameDataManager::GameData().StorageTanks;
    // The first tank with stock is the default. Slot numbers start at 1, so 0 means none was
    // found, and the mode falls back to None.
    int chosen = 0;
    for (std::size_t i = 0; i < tanks.size() && chosen == 0; ++i)
        if (!tanks[i].IsEmpty()) chosen = static_cast<int>(i) + 1;
    if (chosen == 0) {
        state_.SetValue(ManagementState::None);
        return;
    }
    // A marked slot with stock overrides the default. With tank 1 empty and 2 and 3 stocked, a
    // mark on 3 gives 3, while a mark on 1 gives 2. This has to run before ClearSelectedTank
    // removes the mark.
    for (const auto& handle : view.get()->tankList)
        if (auto* slot = handle.get(); slot && slot->State() == TankState::Selected &&
                                        slot->TankNumber() <= static_cast<int>(tanks.size()) &&
                                        !tanks[static_cast<std::size_t>(slot->TankNumber() - 1)].IsEmpty())
            chosen = slot->TankNumber();
    ChangeAllTankInteractable(false);
    ClearSelectedTank();
    Slot(chosen)->SetState(TankState::Selected);
    selectedTank_.SetValue({chosen, FlavourOf(tanks[static_cast<std::size_t>(chosen - 1)].FlavorId)});
    // The dialog's callbacks hold a handle instead of this, so they do nothing once the screen is
    // gone.
    engine::Handle<ProductManagement> self(*this);
    TastingView::ShowDialog(
        selectedTank_.AsObservable(),
        [self] {
            if (auto* screen = self.get()) screen->state_.SetValue(ManagementState::None);
        },
        [self] {
            if (auto* screen = self.get()) screen->TastingAction();
        });
}

void ProductManagement::ClearSelectedTank() {
    for (const auto& handle : view.get()->tankList)
        if (auto* slot = handle.get(); slot && slot->State() == TankState::Selected) slot->SetState(TankState::Unlock);
}

// Touches just the slot for sale; OnStateChanged closes buying during tasting and reopens it on
// None.
void ProductManagement::ChangeAllTankInteractable(bool active) {
    for (const auto& handle : view.get()->tankList)
        if (auto* slot = handle.get(); slot && slot->State() == TankState::Lock) slot->SetPurchaseButtonActive(active);
}

void ProductManagement::SetActiveTastingButton(bool active) {
    if (auto* disabled = tastingDisabledObject.get()) disabled->SetActive(!active);
    if (auto* button = tastingButton.get()) {
        button->gameObject().SetActive(active);
        button->SetInteractable(active);
    }
}

// ---- tasting, buying and the detail --------------------------------------------------------

void ProductManagement::TastingAction() {
    state_.SetValue(ManagementState::None);
    // Returning to None leaves selectedTank_ as it was, so the number can still be read here.
    const int number = selectedTank_.Value().first;
    Tasting(number);
    if (auto* slot = Slot(number)) slot->SetData(GameDataManager::GameData().StorageTanks[static_cast<std::size_t>(number - 1)]);
    // Emptying the last stocked tank turns the tasting button off.
    SetActiveTastingButton(AnyTankHoldsStock());
}

void ProductManagement::Tasting(int tankNumber) {
    GameData& data = GameDataManager::GameData();
    if (tankNumber < 1 || tankNumber > static_cast<int>(data.StorageTanks.size())) return;
    StorageTank& tank = data.StorageTanks[static_cast<std::size_t>(tankNumber - 1)];
    // The stock is counted before it is cleared: a tank of 12 passes 12 on. Both changes are saved
    // together before the tasting starts.
    data.AddTastingCustomerCount(tank.Stock());
    tank.ClearStock();
    GameDataManager::SaveGameData();
    if (StartTasting) StartTasting();
}

void ProductManagement::Purchase(int number, int price) {
    // For slot 4, a price of -1 becomes the 3000 written to the row at the click.
    const int paid = price == -1 && tankRow_ ? tankRow_->price : price;
    // The new tank is added inside the payment step; a false result leaves the slots as they are.
    const bool bought = PayAndSave(
        paid,
        [](GameData& data) {
            StorageTank tank;
            tank.Capacity = Const::TankCapacity;
            data.StorageTanks.push_back(tank);
        },
        "ProductManagement");
    if (!bought) return;
    const auto& tanks = GameDataManager::GameData().StorageTanks;
    if (auto* slot = Slot(number)) {
        // The index is capped at the newest tank: number 4 with 4 tanks reads index 3.
        slot->SetData(tanks[std::min(static_cast<std::size_t>(number), tanks.size()) - 1]);
        slot->SetState(TankState::Unlock);
    }
    if (auto* next = Slot(number + 1)) {
        next->SetState(TankState::Lock);
        // PriceList counts from 0, so index number is the next slot's price: after buying 4, slot
        // 5 costs PriceList[4] = 5000. The coins are read after the payment.
        next->SetCanBuy(CoinManager::Instance().OwnCoin() >= PriceList[static_cast<std::size_t>(number)]);
    }
}

void ProductManagement::OpenDetail(int number) {
    // Opening a detail abandons a swap in progress.
    state_.SetValue(ManagementState::None);
    const GameData& data = GameDataManager::GameData();
    const StorageTank& tank = data.StorageTanks[static_cast<std::size_t>(number - 1)];
    TankDetailData detail;
    detail.number = number;
    detail.tank = tank;
    // The total covers the flavour everywhere: 3 units in the shop plus tanks of 10 and 5 give 18.
    // The loop below includes this tank as well.
    detail.total = static_cast<int>(std::count_if(data.ShopStock.begin(), data.ShopStock.end(),
                                                  [&](const ProductStockData& unit) { return unit.FlavorId == tank.FlavorId; }));
    for (const auto& other : data.StorageTanks)
        if (other.FlavorId == tank.FlavorId) detail.total += other.Stock();
    detail.product = FlavourOf(tank.FlavorId);
    // Each rarity row gets an entry, with 0 for a rarity the tank does not hold.
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<RarityData>(Const::RarityDataSheet)) {
        int stock = 0;
        for (const auto& entry : tank.Stocks)
            if (entry.Rarity == row->Rarity()) {
                stock = entry.Stock;
                break;
            }
        detail.grades.push_back({row->Rarity(), stock});
    }
    // Stored before the scene load is requested, so the data is already in place under the tag.
    LocalCacheManager::Save<TankDetailData>(TankDetailView::TankDetailDataTag, detail);
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::PopcornDescription, SceneType::Default);
}

}  // namespace popshop
