/*
 * Fills one shop row from its shared ShopData and passes on the taps on its buttons. SetData
 * settles the price first, by the sale and then by the fixed recipe prices, and the texts,
 * progress, looks and buy button that follow use that price. SetStockCount then lays the owned
 * look over what SetData chose, so it has to come after it. OnDestroy undoes what a sale did to
 * the shared row.
 */
#include "shop/ShopItemView.h"

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Object.h"
#include "services/CryptoPrefs.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"
#include "shop/ShopSale.h"
#include "shop/Shopping.h"

namespace popshop {
namespace {

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

int OwnCoin() { return CoinManager::ExistsInstance() ? CoinManager::Instance().OwnCoin() : 0; }

}  // namespace

engine::Observable<engine::Unit> ShopItemView::Clicks(const engine::Handle<engine::ui::Button>& button) {
    auto* b = button.get();
    return b ? OnClickAsObservable(*b) : engine::Observable<engine::Unit>();
}
engine::Observable<engine::Unit> ShopItemView::DetailButtonObservable() { return Clicks(detailButton); }
engine::Observable<engine::Unit> ShopItemView::ExchangeButtonObservable() { return Clicks(exchangeButton); }
engine::Observable<engine::Unit> ShopItemView::VideoButtonObservable() { return Clicks(videoButton); }
engine::Observable<engine::Unit> ShopItemView::PurchaseButtonObservable() {
    auto* button = purchaseButton.get();
    return button ? button->ClickObservable() : engine::Observable<engine::Unit>();
}

// The row must not be null: it is dereferenced at once. Its price is rewritten in place, which
// other holders of the same ShopData see.
void ShopItemView::SetData(std::shared_ptr<ShopData> shopData, bool sale) {
    m_shopData = std::move(shopData);
    ShopData& row = *m_shopData;
    // Runs before the fixed prices below, which would otherwise be discounted: FortyVideoRecipeId
    // would ask for 32 videos instead of 40.
    ShopSale::ApplySalePrice(row, nomalPrice, sale, GameClock::LocalNow());

    // The recipe rows cost what the list says, on sale or not.
    auto* video = videoButton.get();
    switch (row.id) {
        case ButterRecipeId:
            row.price = 1;
            // Visible until the exchange callback in Shopping stores 1 under this key.
            if (video) video->gameObject().SetActive(CryptoPrefs::GetInt(ShowButterDialogKey, 0) == 0);
            break;
        case StrawBerryRecipeId:
            row.price = 1;
            if (video) video->gameObject().SetActive(CryptoPrefs::GetInt(ShowStrawBerryDialogKey, 0) == 0);
            break;
        case TwentyVideoRecipeId: row.price = 20; break;
        case FortyVideoRecipeId: row.price = 40; break;
        default: break;
    }

    SetText(itemName, row.Name());
    SetText(price, engine::Format("{0}", row.price));
    if (auto* stock = stockCount.get(); stock && stock->transform().parent())
        stock->transform().parent()->gameObject().SetActive(row.ConsumeType() != ShopItemType::NonConsumable);

    if (auto* target = iconTarget.get()) row.ShowPrefabIn(*target);

    if (auto* button = purchaseButton.get()) button->SetItemType(row.Category(), row.ConsumeType());
    GameObjectExtensions::SetActive(purchaseObject, row.Category() != ItemCategory::Recipe);
    GameObjectExtensions::SetActive(exchangeObject, row.Category() == ItemCategory::Recipe);

    const int videos = GameDataManager::GameData().adCount;
    ShowProgress(videos, row.price);
    // 20 videos against a price of 20 are enough, 19 are not. One of the two looks is on until the
    // cases below, or SetStockCount, turn both off.
    GameObjectExtensions::SetActive(onObject, videos >= row.price);
    GameObjectExtensions::SetActive(offObject, videos < row.price);

    if (row.id == ButterRecipeId || row.id == StrawBerryRecipeId) {
        if (Shopping::GetItemAmount(row) > 0) {
            // The price is 1 here, so an owned recipe reads 1 / 1 with a full bar, whatever the
            // video count is.
            ShowProgress(1, row.price);
            if (video) video->gameObject().SetActive(false);
            GameObjectExtensions::SetActive(onObject, false);
            GameObjectExtensions::SetActive(offObject, false);
            GameObjectExtensions::SetActive(soldOutObject, true);
        } else {
            // Only the dedicated video leads to these two recipes.
            ShowVideoRecipe(row.id == ButterRecipeId ? ShowButterDialogKey : ShowStrawBerryDialogKey);
        }
    }
    // Has to follow both price steps: with a normal price of 100 and a sale, 80 coins are enough.
    SetItemActive(OwnCoin() >= row.price);
}

void ShopItemView::ShowVideoRecipe(const std::string& preferenceKey) {
    // Progress comes from this recipe's own preference, not from the total of watched videos: 0
    // gives 0 / 1 and an empty bar.
    const int watched = CryptoPrefs::GetInt(preferenceKey, 0);
    SetText(progressText, engine::Format(ProgressFormat, watched, 1));
    if (auto* bar = progressBar.get())
        bar->SetValue(engine::Mathf::InverseLerp(0.f, static_cast<float>(m_shopData->price), static_cast<float>(watched)));
    // Neither exchange look, and no owned badge: the recipe is not owned yet, whichever refresh
    // shows the row.
    GameObjectExtensions::SetActive(onObject, false);
    GameObjectExtensions::SetActive(offObject, false);
    GameObjectExtensions::SetActive(soldOutObject, false);
}

void ShopItemView::ShowProgress(int have, int need) {
    if (auto* bar = progressBar.get())
        bar->SetValue(engine::Mathf::InverseLerp(0.f, static_cast<float>(need), static_cast<float>(have)));
    SetText(progressText, engine::Format(ProgressFormat, have, need));
}

void ShopItemView::RefashItem(std::shared_ptr<ShopData> shopData, bool sale) {
    // The fallback passes a copy of the pointer, so SetData can move it into m_shopData without
    // losing the row. One of the two must be set.
    SetData(shopData ? std::move(shopData) : m_shopData, sale);
}

void ShopItemView::SetStockCount(int stock) {
    SetText(stockCount, engine::Format("{0}", stock));
    if (auto* button = purchaseButton.get()) button->SetItemPurchased(stock > 0);
    GameObjectExtensions::SetActive(soldOutObject, stock > 0);
    // Zero stock switches neither look back on; the choice SetData made stays.
    if (stock > 0) {
        GameObjectExtensions::SetActive(onObject, false);
        GameObjectExtensions::SetActive(offObject, false);
    }
}

void ShopItemView::SetItemActive(bool active) {
    if (auto* button = purchaseButton.get()) button->SetButtonActive(active);
}

void ShopItemView::OnDestroy() {
    // The row outlives the view. Left at 80, it would be taken as the normal price by the next
    // view, which starts at -1, and a sale would make it 64 instead of 80.
    if (m_shopData && nomalPrice >= 0) m_shopData->price = nomalPrice;
}

}  // namespace popshop
