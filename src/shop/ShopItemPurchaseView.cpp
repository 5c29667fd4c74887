// The purchase dialog: showing the row, choosing the count, buying or closing.
#include "shop/ShopItemPurchaseView.h"

#include <algorithm>
#include <utility>

#include "core/ColorExtensions.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Object.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"

namespace popshop {

// The row and both callbacks are cached before the scene loads, because the dialog takes them from
// there: the row in Start, a callback when its button is tapped.
void ShopItemPurchaseView::ShowDialog(Item data, PurchaseCallback onPurchase, std::function<void()> onClose) {
    jumpPurchase = true;
    LocalCacheManager::Save<Item>(ItemPurchaseTag, std::move(data));
    LocalCacheManager::Save<PurchaseCallback>(PurchaseCallbackTag, std::move(onPurchase));
    LocalCacheManager::Save<std::function<void()>>(CloseCallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Purchase, SceneType::Default);
}

void ShopItemPurchaseView::Start() {
    currentCount_.AddTo(*this);
    // The original colour is taken before ShowCount first runs, since that may turn the total red
    // and the colour has to come back when the count is affordable again.
    if (auto* total = totalPrice.get()) defaultColor_ = total->color;
    redColor_ = ColorExtensions::FromColorCode(Const::RedColorString);
    const Item item = LocalCacheManager::Load<Item>(ItemPurchaseTag);
    LocalCacheManager::Remove(ItemPurchaseTag);
    row_ = item.first;
    // The caller must have cached a non-null row: it is used from here on without a check.
    const ShopData& row = *row_;

    // The price is copied once. Totals, the affordability check and the purchase callback all use
    // this copy, so a later change to the row's price does not alter an open dialog.
    nowprice_ = row.price;
    if (auto* t = name.get()) t->SetText(row.Name());
    if (auto* t = price.get()) t->SetText(engine::Format("{0}", row.price));
    if (auto* t = stockCount.get()) t->SetText(ScriptLocalization::UI::RecipeChoiceMyStockPrefix() + std::to_string(item.second));
    if (auto* t = text.get()) t->SetText(row.Text());
    if (auto* target = iconTarget.get()) row.ShowPrefabIn(*target);

    // Whichever of close and buy is tapped first is the only one that acts.
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            // The exchange returns the old value: the first tap reads false and goes on, leaving
            // true for the other button. OnFirstClick is set up separately for each button, so
            // this shared flag is what stops a close after a buy, or a buy after a close.
            if (std::exchange(closing_, true)) return;
            auto callback = LocalCacheManager::Load<std::function<void()>>(CloseCallbackTag, {});
            if (callback) callback();
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::Purchase);
        });
    if (auto* buy = purchaseOnButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*buy), [this] {
            if (std::exchange(closing_, true)) return;
            // The tutorial's mask goes before the purchase is reported and the dialog closes.
            if (auto* mask = tutorialMask_.get()) engine::Object::Destroy(*mask);
            if (auto* button = purchaseOnButton.get()) button->SetInteractable(false);
            auto callback = LocalCacheManager::Load<PurchaseCallback>(PurchaseCallbackTag, {});
            // The callback gets the count and the price of one piece, not the total: three at 20
            // coins arrive as 3 and 20.
            if (callback) callback(currentCount_.Value(), nowprice_);
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::Purchase);
        });

    const bool consumable = row.ConsumeType() == ShopItemType::Consumable;
    // Set before ShowCount is subscribed, so the first count it sees is the minimum.
    currentCount_.SetValue(MinPurchaseCount);
    currentCount_.Subscribe([this](int count) { ShowCount(count); }).AddTo(*this);
    if (auto* o = stockCountObject.get()) o->SetActive(consumable);
    if (auto* o = quantitySelectObject.get()) o->SetActive(consumable);
    if (auto* o = explanationObject.get()) o->SetActive(row.ConsumeType() == ShopItemType::NonConsumable);
    ShowTutorialMask();
    // An item that is not consumable gets no plus and minus handling, so its count stays at the
    // minimum.
    if (!consumable) return;
    auto step = [this](int by) {
        // Clamping makes a tap at either end harmless: minus at the minimum sets the minimum
        // again.
        currentCount_.SetValue(std::clamp(currentCount_.Value() + by, MinPurchaseCount, MaxPurchaseCount));
    };
    if (auto* add = addCountButton.get()) OnClickAsObservable(*add).Subscribe([step](engine::Unit) { step(1); }).AddTo(*this);
    if (auto* sub = subCountButton.get()) OnClickAsObservable(*sub).Subscribe([step](engine::Unit) { step(-1); }).AddTo(*this);
}

// Runs for the counts that currentCount_ delivers and swaps the buy button with its unusable look.
// Three at 20 coins need 60: owning 60 is enough, while 59 turns the total red. Without a
// CoinManager nothing is affordable. The coins are read only here, so a change in them shows at
// the next count.
void ShopItemPurchaseView::ShowCount(int count) {
    const int total = count * nowprice_;
    const bool affordable = CoinManager::ExistsInstance() && CoinManager::Instance().OwnCoin() >= total;
    if (auto* buy = purchaseOnButton.get()) buy->gameObject().SetActive(affordable);
    if (auto* off = purchaseOffButton.get()) off->SetActive(!affordable);
    if (auto* t = totalPrice.get()) {
        t->color = affordable ? defaultColor_ : redColor_;
        t->SetText(engine::Format("{0}", total));
    }
    if (auto* t = purchaseCount.get()) t->SetText(engine::Format("{0}", count));
}

// The mask appears only while the shopping tutorial is unfinished and the coins cover one piece,
// so the player is never pointed at a purchase they can't pay for. A buy button whose transform is
// not a RectTransform makes the cast null, and no mask is shown. The handle is kept so that buying
// can remove the mask.
void ShopItemPurchaseView::ShowTutorialMask() {
    const GameData& data = GameDataManager::GameData();
    auto* buy = purchaseOnButton.get();
    auto* parent = transform().parent();
    if (HasFlag(data.FinishedFlags, TutorialFlag::Shopping) || data.coin < nowprice_ || !buy || !parent) return;
    auto* target = dynamic_cast<engine::ui::RectTransform*>(&buy->transform());
    if (!target || !TutorialManager::ExistsInstance()) return;
    tutorialMask_ = TutorialManager::Instance().ShowTutorialMask(*parent, *target, false);
}

void ShopItemPurchaseView::OnDestroy() {
    // Cleared before the actions below run, so that if one of them opens this dialog again, the
    // flag set by ShowDialog stays set.
    jumpPurchase = false;
    auto& transition = TransitionManager::Instance();
    if (jumpPurchaseAction && transition.JumpId2() != -1) {
        const int next = transition.JumpId2();
        // The id and the action are taken out and reset before the call, so the jump runs once and
        // anything the action sets up for a next jump is not wiped afterwards. An id of -1 means
        // no jump is waiting, and a waiting action is then kept.
        auto action = std::exchange(jumpPurchaseAction, {});
        transition.SetJumpId2(-1);
        action(next);
    }
    // Comes after any jump, and only while the view it belongs to still exists.
    if (refashStart.action && refashStart.view.get()) refashStart.action();
}

}  // namespace popshop
