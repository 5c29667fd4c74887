// Purchase and detail of a decoration.
#include "market/ShopCustomizePurchaseDialog.h"

#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "market/ButtonOnOff.h"
#include "market/ShopCustomizeData.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

namespace {

// Hands one decoration's dialog request over through LocalCacheManager, because the scene is
// loaded by name and takes no arguments. ShowDialog saves the data, the mode and both callbacks
// under fixed tags and then loads the scene; Start reads the data and the mode back and fills the
// controls. The callbacks stay in the cache until ClosePath or PurchasePath takes its own one out
// and runs it. Closing goes through DialogClosing with the backdrop's animator, while a purchase
// unloads the scene directly.
void ShowIcon(const ShopCustomizeData& data, const engine::Handle<engine::Transform>& handle) {
    auto* target = handle.get();
    if (!target) return;
    // Earlier children go first, so the target holds one picture at most; without an icon prefab
    // it stays empty.
    TransformExtensions::DestroyAllChildrens(*target);
    if (const auto* icon = data.GetIconPrefab()) engine::Object::Instantiate(*icon, target);
}

}  // namespace

void ShopCustomizePurchaseDialog::ShowDialog(std::shared_ptr<ShopCustomizeData> data, bool detailMode,
                                             Callback purchaseCallback, Callback closeCallback) {
    // The four saves come before the load, since Start looks these tags up once the scene is
    // there.
    LocalCacheManager::Save(CustomizeDataTag, std::move(data));
    LocalCacheManager::Save(DetailModeTag, detailMode);
    LocalCacheManager::Save(PurchaseCallbackTag, std::move(purchaseCallback));
    LocalCacheManager::Save(CloseCallbackTag, std::move(closeCallback));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::CustomizationPurchase, SceneType::Default);
}

void ShopCustomizePurchaseDialog::Start() {
    const auto data = LocalCacheManager::Load<std::shared_ptr<ShopCustomizeData>>(CustomizeDataTag, nullptr);
    const bool detailMode = LocalCacheManager::Load<bool>(DetailModeTag, false);
    // The cross and the detail mode's second button share one path; either handle may be empty.
    for (auto* close : {closeButton.get(), closeButton2.get()})
        if (close) DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] { ClosePath(); });
    if (auto* purchase = purchaseButton.get())
        DialogClosing::OnFirstClick(*this, purchase->OnClickObservable(), [this] { PurchasePath(); });
    if (auto* object = purchaseObject.get()) object->SetActive(!detailMode);
    if (auto* object = detailObject.get()) object->SetActive(detailMode);
    // The buttons and the mode are already set up here, so a dialog without data can still be
    // closed.
    if (!data) return;
    // The off look takes no taps, so a purchase never drives the coins below 0.
    const bool affordable = GameDataManager::GameData().ShopCustomizeCoin >= data->price;
    // The comparison includes equality: at a price of 100, 100 coins turn the button on and 99
    // leave it off.
    if (auto* purchase = purchaseButton.get()) {
        purchase->SetActive(affordable);
        if (auto* button = purchase->button.get()) button->SetInteractable(affordable);
    }
    if (auto* text = nameText.get()) text->SetText(data->Name());
    if (auto* text = textText.get()) text->SetText(data->Text());
    if (auto* text = priceText.get()) text->SetText(std::to_string(data->price));
    ShowIcon(*data, imageTransform);
    ShowIcon(*data, detailImageTransform);
}

void ShopCustomizePurchaseDialog::ClosePath() {
    auto callback = LocalCacheManager::Load<Callback>(CloseCallbackTag, Callback{});
    // Removed before the call, so a callback that opens this dialog again does not lose the
    // callback it has just saved.
    LocalCacheManager::Remove(CloseCallbackTag);
    if (callback) callback();
    DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::CustomizationPurchase);
}

void ShopCustomizePurchaseDialog::PurchasePath() {
    auto callback = LocalCacheManager::Load<Callback>(PurchaseCallbackTag, Callback{});
    LocalCacheManager::Remove(PurchaseCallbackTag);
    // The callback runs before the unload, while the dialog's scene is still loaded.
    if (callback) callback();
    TransitionManager::Instance().UnloadScene(GameScenes::CustomizationPurchase);
}

}  // namespace popshop
