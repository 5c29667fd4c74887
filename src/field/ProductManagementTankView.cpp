/*
 * Draws one numbered tank slot from three reactive values: its state, whether it is empty, and
 * whether details are allowed. Initialize sets the number, price and product rows and must come
 * before SetData, which looks up the flavour's icon in those rows. The setters change the values,
 * and the subscriptions made in Start turn them into visible objects. Clicks are only passed on as
 * streams; the controller decides what they mean.
 */
#include "field/ProductManagementTankView.h"

#include "core/ColorExtensions.h"
#include "core/Const.h"
#include "core/GameObjectExtensions.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Object.h"
#include "engine/rx/Rx.h"
#include "shell/UiStreams.h"

namespace popshop {

namespace {

}  // namespace

void ProductManagementTankView::Awake() {
    isEmply_.AddTo(*this);
    detailButtonActive_.AddTo(*this);
    state_.AddTo(*this);
    tankClick_.AddTo(*this);
    // The price's own colour is kept before SetCanBuy can turn it red, so it can be restored
    // later.
    if (auto* text = price.get()) defaultColor_ = text->color;
    redColor_ = ColorExtensions::FromColorCode(Const::RedColorString);
}

void ProductManagementTankView::Start() {
    state_.Subscribe([this](TankState state) { ShowState(state); }).AddTo(*this);
    isEmply_.Subscribe([this](bool empty) {
            if (auto* target = packageImageTarget.get()) target->gameObject().SetActive(!empty);
            if (auto* image = popcornImage.get()) image->gameObject().SetActive(!empty);
            if (auto* lamps = rarityView.get()) lamps->gameObject().SetActive(!empty);
            ShowDetailButton();
        })
        .AddTo(*this);
    detailButtonActive_.Subscribe([this](bool) { ShowDetailButton(); }).AddTo(*this);
}

// An unavailable slot and one for sale share the locked look; the purchase button tells them
// apart.
void ProductManagementTankView::ShowState(TankState state) {
    const bool owned = state == TankState::Unlock || state == TankState::Selected;
    GameObjectExtensions::SetActive(tankObject, owned);
    GameObjectExtensions::SetActive(lockedTankObject, !owned);
    if (auto* button = purchaseButton.get()) button->gameObject().SetActive(state == TankState::Lock);
    GameObjectExtensions::SetActive(selectedIndicateObject, state == TankState::Selected);
    // Leaving Lock hides the disabled look, but entering it does not show it; that takes a later
    // SetCanBuy or SetPurchaseButtonActive.
    if (state != TankState::Lock) GameObjectExtensions::SetActive(purchaseButtonDisabledObject, false);
    ShowDetailButton();
}

// Needs all three: details allowed, some stock and an owned tank. Each of the subscriptions in
// Start ends up here, so the order of changes does not matter.
void ProductManagementTankView::ShowDetailButton() {
    const TankState state = state_.Value();
    const bool owned = state == TankState::Unlock || state == TankState::Selected;
    if (auto* button = detailButton.get())
        button->gameObject().SetActive(detailButtonActive_.Value() && !isEmply_.Value() && owned);
}

void ProductManagementTankView::Initialize(int number, int tankPrice) {
    state_.SetValue(TankState::Unavailable);
    tankNumberInt_ = number;
    if (auto* text = tankNumber.get()) text->SetText(engine::Format("{0}", number));
    if (auto* text = lockedTankNumber.get()) text->SetText(engine::Format("{0}", number));
    if (auto* text = price.get()) text->SetText(engine::Format("{0}", tankPrice));
    productList_ = SpreadsheetDataManager::Instance().GetBaseDataList<ProductData>(Const::ProductDataSheet);
}

void ProductManagementTankView::SetData(const StorageTank& tank) {
    // Zero stock hides the package, popcorn and rarity lamps through the subscription and replaces
    // the quantity with the empty text. A stock of 30 in a tank of 100 reads "30/100" and the
    // unit.
    isEmply_.SetValue(tank.Stock() == 0);
    if (auto* text = tankStock.get())
        text->SetText(tank.Stock() == 0 ? ScriptLocalization::UI::ManagementTankEmpty()
                                        : engine::Format("{0}/{1} {2}", tank.Stock(), tank.Capacity,
                                                         ScriptLocalization::UI::ManagementTankQuantityUnit()));
    if (auto* lamps = rarityView.get()) lamps->SetHasRarity(tank.Stocks);
    if (auto* target = packageImageTarget.get()) {
        // The old icon goes first, so repeated calls do not pile icons up; an unknown flavour
        // leaves the target empty.
        TransformExtensions::DestroyAllChildrens(*target);
        for (const auto& row : productList_)
            if (row->id == tank.FlavorId) {
                if (const auto* icon = row->GetIconPrefab()) engine::Object::Instantiate(*icon, target);
                break;
            }
    }
}

void ProductManagementTankView::SetCanBuy(bool canBuy) {
    // Stored before SetPurchaseButtonActive, which reads it.
    canBuy_ = canBuy;
    if (auto* text = price.get()) text->color = canBuy ? defaultColor_ : redColor_;
    SetPurchaseButtonActive(canBuy);
}

void ProductManagementTankView::SetPurchaseButtonActive(bool active) {
    if (auto* button = purchaseButton.get()) button->SetInteractable(active);
    // Being too poor keeps the disabled look even when the button is made active: active true with
    // canBuy_ false gives a clickable button under the disabled look.
    GameObjectExtensions::SetActive(purchaseButtonDisabledObject, state_.Value() == TankState::Lock && (!active || !canBuy_));
}

void ProductManagementTankView::SetArrow(bool active) { GameObjectExtensions::SetActive(arrow, active); }

// Without a button the caller gets a default-constructed stream, so it can subscribe without a
// null check.
engine::Observable<engine::Unit> ProductManagementTankView::PurchaseButtonObservable() const {
    auto* button = purchaseButton.get();
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

engine::Observable<engine::Unit> ProductManagementTankView::DetailButtonObservable() const {
    auto* button = detailButton.get();
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

// Passes on taps in every state; the controller drops those on slots without a tank.
void ProductManagementTankView::OnPointerClick(engine::PointerEventData&) { tankClick_.OnNext(engine::Unit{}); }

}  // namespace popshop
