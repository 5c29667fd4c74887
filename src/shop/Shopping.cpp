// Owned items and the earned-recipe test; the shopping screen, its rows' buttons and its tutorial.
#include "shop/Shopping.h"

#include <algorithm>
#include <stdexcept>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/CryptoPrefs.h"
#include "shell/GameScenes.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shop/CoinManager.h"
#include "shop/CoinPayment.h"
#include "shop/GetRewardDialog.h"
#include "shop/MainScreenProgress.h"
#include "shop/ShopItemDetailView.h"
#include "shop/ShopItemExchangeView.h"
#include "shop/ShopItemPurchaseView.h"
#include "shop/ShopItemView.h"
#include "shop/ShopListView.h"

namespace popshop {
namespace {

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

std::out_of_range BadCategory(const ShopData& row) {
    return std::out_of_range("shopData: category " + std::to_string(row.category) + " of row " +
                             std::to_string(row.id) + " is not an owned kind");
}

}  // namespace

// Looks up by itemId, the key of the saved lists, not by the row's own id. Pans and recipes count
// 0 or 1, a material its stored amount, or 0 when it has no entry yet. Other categories throw.
int Shopping::GetItemAmount(const ShopData& row) {
    const GameData& data = GameDataManager::GameData();
    switch (row.Category()) {
        case ItemCategory::Pan: return Contains(data.Pans, row.itemId) ? 1 : 0;
        case ItemCategory::Recipe: return Contains(data.MyRecipes, row.itemId) ? 1 : 0;
        case ItemCategory::Material:
            for (const auto& m : data.Material)
                if (m.Id == row.itemId) return m.Amount;
            return 0;
        default: throw BadCategory(row);
    }
}

// Changes the record in memory and leaves saving to the caller. The amount matters for materials
// alone, since a pan or recipe is held once.
void Shopping::AddItem(const ShopData& row, int amount) {
    GameData& data = GameDataManager::GameData();
    switch (row.Category()) {
        case ItemCategory::Pan:
            if (!Contains(data.Pans, row.itemId)) data.Pans.push_back(row.itemId);
            return;
        case ItemCategory::Recipe:
            // Leaves before the day's count, so a recipe granted twice is counted once.
            if (Contains(data.MyRecipes, row.itemId)) return;
            data.MyRecipes.push_back(row.itemId);
            ++data.DailyRecipeGetCount;
            return;
        case ItemCategory::Material: {
            auto found = std::find_if(data.Material.begin(), data.Material.end(),
                                      [&](const MaterialData& m) { return m.Id == row.itemId; });
            // The insertion may move the vector's storage, so the iterator it returns replaces the
            // old one.
            if (found == data.Material.end()) found = data.Material.insert(data.Material.end(), MaterialData(row.itemId, 0));
            found->Amount += amount;
            return;
        }
        default: throw BadCategory(row);
    }
}

// Stops at the first listed, unowned recipe whose price the watched videos reach: 20 videos
// satisfy a price of 20. Without a data manager or a readable sheet the answer is false.
bool Shopping::CheckEarnedRecipe() {
    SpreadsheetDataManager::RowList<ShopData> rows;
    if (!SpreadsheetDataManager::ExistsInstance()) return false;
    try {
        rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopData>(Const::ShopDataSheet);
    } catch (const WorksheetLoadError& e) {
        engine::Log::Warning(std::string("no shop rows to check recipes against: ") + e.what());
        return false;
    }
    const int videos = GameDataManager::GameData().adCount;
    // The category test stands before GetItemAmount, which throws for categories that cannot be
    // owned.
    for (const auto& row : rows)
        if (row && !row->IsHide() && row->Category() == ItemCategory::Recipe && GetItemAmount(*row) == 0 &&
            row->price <= videos)
            return true;
    return false;
}

// ---- the shopping screen -------------------------------------------------------------------

void Shopping::Start() {
    changeCoinSubject.AddTo(*this);
    SoundManager::Instance().PlayBGM("bgm_shopping", 1.f, true);
    rows_ = SpreadsheetDataManager::Instance().GetBaseDataList<ShopData>(Const::ShopDataSheet);

    GameData& data = GameDataManager::GameData();
    int tutorialPrice = TutorialDefaultPrice;
    // Read before FollowRow, which may lower the price by a sale. The first matching row counts,
    // and TutorialDefaultPrice applies when there is none.
    for (const auto& row : rows_)
        if (row->itemId == TutorialMaterialId) {
            tutorialPrice = row->price;
            break;
        }
    // With the material at 50 coins, a wallet of 49 leaves the tutorial for another visit, because
    // its purchase could not be paid.
    tutorial_ = !HasFlag(data.FinishedFlags, TutorialFlag::Shopping) && data.coin >= tutorialPrice;

    LevelUpOffer offer;
    offer.delaySeconds = levelUpWatchDelay;
    MainScreenProgress::Wire(*this, std::move(offer));

    // Special rows have no tab, and AddItemView would throw on them.
    for (const auto& row : rows_)
        if (!row->IsHide() && row->Category() != ItemCategory::Special) FollowRow(row);

    // These steps need the rows in place: the material container is made with its first row, the
    // coin value must find its subscribers, and the tutorial mask needs a row to cover.
    if (auto* list = listView.get()) list->SetTab(ItemCategory::Material);
    changeCoinSubject.OnNext(CoinManager::Instance().OwnCoin());
    ShowRecipeNotify();
    if (tutorial_) StartTutorial();
}

void Shopping::FollowRow(const std::shared_ptr<ShopData>& row) {
    ShopItemView& view = listView.get()->AddItemView(row);
    view.SetData(row, false);
    // Comes after SetData, whose exchange looks an owned item has to switch off.
    view.SetStockCount(GetItemAmount(*row));
    engine::Handle<ShopItemView> handle(view);
    // The price is read at the time of the coin change, so a sale that rewrote the shared row
    // counts: 80 coins light a row reduced from 100.
    changeCoinSubject.AsObservable()
        .Subscribe([handle, row](int coins) {
            if (auto* v = handle.get()) v->SetItemActive(coins >= row->price);
        })
        .AddTo(view);
    // The coin test stands before the throttle, so a tap without enough coins is dropped without
    // starting the wait that would swallow the next one.
    view.PurchaseButtonObservable()
        .Where([row](engine::Unit) { return CoinManager::Instance().OwnCoin() >= row->price; })
        .ThrottleFirst(ButtonThrottleSeconds)
        .Subscribe([this, row, handle](engine::Unit) { OnPurchaseTap(row, handle); })
        .AddTo(view);
    view.ExchangeButtonObservable()
        .ThrottleFirst(ButtonThrottleSeconds)
        .Subscribe([this, row, handle](engine::Unit) { OpenExchange(row, handle, false); })
        .AddTo(view);
    view.VideoButtonObservable()
        .ThrottleFirst(ButtonThrottleSeconds)
        .Subscribe([this, row, handle](engine::Unit) {
            // The reward dialog's callback may come when this screen is gone, so it goes through a
            // handle before leading on to the exchange dialog.
            engine::Handle<Shopping> self(*this);
            auto ok = [self, row, handle] {
                if (auto* shop = self.get()) shop->OpenExchange(row, handle, true);
            };
            if (row->id == ShopItemView::ButterRecipeId) GetRewardDialog::ShowButterDialog(ok, {});
            else GetRewardDialog::ShowStrawBerryDialog(ok, {});
        })
        .AddTo(view);
    view.DetailButtonObservable()
        .ThrottleFirst(ButtonThrottleSeconds)
        .Subscribe([row](engine::Unit) {
            LocalCacheManager::Save<std::shared_ptr<ShopData>>(ShopItemDetailView::ItemDetailTag, row);
            TransitionManager::Instance().LoadSceneAdditive(GameScenes::ShoppingExplanation, SceneType::Default);
        })
        .AddTo(view);
}

// One purchase dialog at a time: a second tap while one is open would pay twice. An item owned
// once (a pan) is not sold again: its owned badge takes no purchase.
void Shopping::OnPurchaseTap(const std::shared_ptr<ShopData>& row, engine::Handle<ShopItemView> view) {
    if (ShopItemPurchaseView::jumpPurchase) return;
    if (row->ConsumeType() == ShopItemType::NonConsumable && GetItemAmount(*row) > 0) return;
    // The tutorial mask has done its work at this tap and goes before the dialog opens.
    if (auto* mask = tutorialMask_.get()) engine::Object::Destroy(*mask);
    engine::Handle<Shopping> self(*this);
    ShopItemPurchaseView::ShowDialog(
        {row, GetItemAmount(*row)},
        [self, row, view](int count, int unitPrice) {
            if (auto* shop = self.get()) shop->Purchase(row, view, count, unitPrice);
        },
        {});
}

bool Shopping::BuyItem(const ShopData& row, int count, int unitPrice, std::string_view who) {
    // -1 means no agreed price, so the row's current one applies. A price from the dialog is used
    // even if the row has changed since.
    const int unit = unitPrice == -1 ? row.price : unitPrice;
    // Widened before multiplying: 999 pieces at 3000000 make 2997000000, more than a 32-bit int
    // holds.
    const long long total = static_cast<long long>(count) * unit;
    // With a count of at least 1 and a unit of at least 0, the total lies between 0 and the coins
    // held when it reaches the cast below.
    if (count < 1 || unit < 0 || total > CoinManager::Instance().OwnCoin()) {
        engine::Log::Warning(std::string(who) + ": " + std::to_string(count) + " of shop row " + std::to_string(row.id) +
                             " cost more than the wallet holds; nothing bought");
        return false;
    }
    // The grant is handed over instead of run here, which ties it to the payment. It captures row
    // and count by reference, so it must run before this returns.
    return PayAndSave(static_cast<int>(total), [&](GameData&) { AddItem(row, count); }, who);
}

void Shopping::Purchase(const std::shared_ptr<ShopData>& row, engine::Handle<ShopItemView> view, int count,
                        int unitPrice) {
    const bool bought = BuyItem(*row, count, unitPrice, "Shopping");
    // Stock and coins are read again whether or not the purchase went through, so this row and the
    // other rows' buy buttons match the record.
    if (auto* v = view.get()) v->SetStockCount(GetItemAmount(*row));
    changeCoinSubject.OnNext(GameDataManager::GameData().coin);
    if (!bought || !tutorial_) return;
    engine::Handle<Shopping> self(*this);
    // The tutorial is marked finished from this talk's callback, after a successful purchase. The
    // flag is saved even if the screen is gone by then; tutorial_ alone needs the screen.
    TutorialManager::Instance().ShowTutorialConversation(ShoppingTutorialEnd, [self] {
        GameData& data = GameDataManager::GameData();
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::Shopping;
        GameDataManager::SaveGameData();
        if (auto* shop = self.get()) shop->tutorial_ = false;
    });
}

void Shopping::OpenExchange(const std::shared_ptr<ShopData>& row, engine::Handle<ShopItemView> view, bool byVideo) {
    engine::Handle<Shopping> self(*this);
    ShopItemExchangeView::ShowDialog(row, [self, row, view, byVideo] {
        if (byVideo)
            CryptoPrefs::SetInt(row->id == ShopItemView::ButterRecipeId ? ShopItemView::ShowButterDialogKey
                                                                         : ShopItemView::ShowStrawBerryDialogKey,
                                1);
        // The item is added before the stock is read again, and the save stands before the screen
        // test, so an exchange that completes after the screen has gone is kept.
        AddItem(*row, 1);
        if (auto* v = view.get()) v->SetStockCount(GetItemAmount(*row));
        GameDataManager::SaveGameData();
        auto* shop = self.get();
        if (!shop) return;
        shop->ShowRecipeNotify();
        // The video button is switched in SetData, so the rows are set again to make it go.
        if (byVideo)
            if (auto* list = shop->listView.get()) list->RefreshItemviews(false);
    });
}

void Shopping::ShowRecipeNotify() {
    // Asked again after an exchange, so the icon goes out once no unowned recipe is within reach.
    if (auto* icon = recipeNotifyIcon.get()) icon->SetActive(CheckEarnedRecipe());
}

void Shopping::StartTutorial() {
    if (auto* list = listView.get())
        if (auto* scroll = list->ScrollRect()) scroll->vertical = false;  // the first row stays under the mask
    engine::Handle<Shopping> self(*this);
    TutorialManager::Instance().ShowTutorialConversation(ShoppingTutorialStart, [self] {
        if (auto* shop = self.get()) shop->PlaceTutorialMask();
    });
}

void Shopping::PlaceTutorialMask() {
    auto* list = listView.get();
    auto* container = list ? list->Container(ItemCategory::Material) : nullptr;
    if (!container || container->childCount() == 0) return;
    auto* first = dynamic_cast<engine::ui::RectTransform*>(&container->GetChild(0));
    if (!first) return;
    // Kept in a handle so that OnPurchaseTap can destroy the mask.
    if (auto* mask = TutorialManager::Instance().ShowTutorialMask(transform(), *first, false)) tutorialMask_ = mask;
}

}  // namespace popshop
