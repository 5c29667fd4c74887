// The customisation screen's set-up and selection; the bonus and level lookups over the
// customisation worksheets, and the purchase.
#include "market/ShopCustomize.h"

#include <algorithm>
#include <vector>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/Object.h"
#include "engine/rx/Rx.h"
#include "engine/rx/Subject.h"
#include "market/Market.h"
#include "market/MarketView.h"
#include "market/ShopCustomizeCoinManager.h"
#include "market/ShopCustomizeInfoDialog.h"
#include "market/ShopCustomizeItem.h"
#include "market/ShopCustomizePurchaseDialog.h"
#include "market/ShopCustomizeSelector.h"
#include "market/ShopCustomizeTutorialDialog.h"
#include "market/ShopCustomizeView.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"

namespace popshop {

// Builds the customisation screen and keeps the progress record in step with it. Start makes one
// entry per decoration row through AddEntry, which connects the entry's streams to the dialogs and
// to Select. A confirmed purchase runs PurchaseItem, which updates and saves the record, and then
// reaches Select by the same path as a tap. selected_ remembers the chosen entry of each category.
// The bonus and level lookups keep the last matching row, so their results depend on the order of
// the sheet.
ShopCustomizeBonusList ShopCustomize::GetBonusList(int level) {
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeBonusData>(
        Const::ShopCustomizeBonusDataSheet);
    ShopCustomizeBonusList bonuses;
    for (auto category :
         {ShopCustomizeBonusCategory::Sales, ShopCustomizeBonusCategory::Customer, ShopCustomizeBonusCategory::AdWalker}) {
        // The loop does not stop at the first match; a later matching row overwrites an earlier
        // one, so the rows of a category must rise by level. With Sales rows at levels 1, 4 and 8,
        // level 5 ends with the row of level 4.
        std::pair<int, int> found{0, 0};
        for (const auto& row : rows)
            if (row->level <= level && row->Category() == category) found = {row->bonusLevel, row->value};
        bonuses[category] = found;
    }
    return bonuses;
}

int ShopCustomize::GetCustomizeLevel(int points) {
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeLevelData>(
        Const::ShopCustomizeLevelDataSheet);
    // Works like the bonus lookup: with rows at 0, 100 and 250 points, 120 points give the level
    // of the 100 row. Exactly 100 points already reach it.
    int level = 1;
    for (const auto& row : rows)
        if (row->point <= points) level = row->level;
    return level;
}

void ShopCustomize::PurchaseItem(const ShopCustomizeData& item) {
    GameData& data = GameDataManager::GameData();
    // With a counter present, its count is what gets reduced and copied back into the record. It
    // must therefore hold the record's coins beforehand, which Start ensures with ChangeCoin.
    if (ShopCustomizeCoinManager::ExistsInstance()) {
        auto& coins = ShopCustomizeCoinManager::Instance();
        coins.SubCoin(item.price);
        data.ShopCustomizeCoin = coins.OwnCoin();
    } else {
        data.ShopCustomizeCoin -= item.price;  // bought with no counter on screen
    }
    data.ShopCustomizePoint += item.point;
    data.ShopCustomizeMyItems.push_back(item.id);
    // Has to come after the points are added and before the save, so that the stored level matches
    // the stored points.
    data.ShopCustomizeLevel = GetCustomizeLevel(data.ShopCustomizePoint);
    GameDataManager::SaveGameData();
    // This method is static and has no controller to ask, so it searches the scene for the view
    // and does without one if none is found.
    if (auto* view = engine::Object::FindObjectOfType<ShopCustomizeView>()) view->SetLevel(data.ShopCustomizeLevel);
}

// ---- the screen ----

void ShopCustomize::Start() {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().PlayBGM("bgm_marketing", 1.f, true);
    GameData& data = GameDataManager::GameData();
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeData>(Const::ShopCustomizeDataSheet);
    // The flag is saved before the dialog opens, so the tutorial does not return even if the game
    // is closed while it is showing.
    if (!HasFlag(data.FinishedFlags, TutorialFlag::ShopCustomize)) {
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::ShopCustomize;
        GameDataManager::SaveGameData();
        ShopCustomizeTutorialDialog::ShowDialog({});
    }
    if (auto* view = customizeView.get()) {
        view->SetLevel(data.ShopCustomizeLevel);
        view->OnCloseObservable().Subscribe([] {
            GameDataManager::SaveGameData();
            TransitionManager::Instance().LoadScene(GameScenes::marketing);
        }).AddTo(*this);
        view->OnClickInfoObservable().Subscribe([] { ShopCustomizeInfoDialog::ShowDialog({}); }).AddTo(*this);
    }
    if (ShopCustomizeCoinManager::ExistsInstance()) ShopCustomizeCoinManager::Instance().ChangeCoin(data.ShopCustomizeCoin);
    auto* selector = customizeSelector.get();
    // The level, the coins and the view's buttons are already set up here; without a selector
    // there is nowhere to put entries.
    if (!selector) return;
    selector->Initialize(ShopCustomizeCategory::Category1);
    // Pairwise emits only once it has two values, then gives the old and the new tab together, so
    // one highlight goes off as the other comes on. The highlight of the tab open at set-up comes
    // from Select instead.
    selector->SelecedCategory().AsObservable().Pairwise().Subscribe([this](const engine::Pair<ShopCustomizeCategory>& change) {
        if (auto* view = marketView.get()) {
            view->SetHighlight(change.previous, false);
            view->SetHighlight(change.current, true);
        }
    }).AddTo(*this);
    for (auto category : {ShopCustomizeCategory::Category1, ShopCustomizeCategory::Category2, ShopCustomizeCategory::Category3,
                          ShopCustomizeCategory::Category4, ShopCustomizeCategory::Category5}) {
        const int selectedId = data.ShopCustomizeSettings.GetSetting(category);
        for (const auto& row : rows)
            if (row->Category() == category) AddEntry(row, selectedId);
    }
}

void ShopCustomize::AddEntry(const std::shared_ptr<ShopCustomizeData>& row, int selectedId) {
    const GameData& data = GameDataManager::GameData();
    // Lets code select this entry just as a tap does, both at set-up and after a purchase. It is
    // shared because the purchase callback needs it long after AddEntry has returned.
    auto rowSelect = std::make_shared<engine::Subject<engine::Unit>>();
    rowSelect->AddTo(*this);
    ShopCustomizeItem& entry = customizeSelector->GenerateItem(row->Category());
    entry.SetData(*row);
    const auto& owned = data.ShopCustomizeMyItems;
    // Ownership is tested before the level, so a bought decoration never shows as locked.
    // Otherwise a row of level 3 is locked while ViewedShopLevel is 2 and on sale from 3.
    if (std::find(owned.begin(), owned.end(), row->id) != owned.end())
        entry.SetState(ShopCustomizeItemState::Purchased);
    else
        entry.SetState(data.ViewedShopLevel < row->level ? ShopCustomizeItemState::Lock : ShopCustomizeItemState::Unlock);

    // The subscription lives as long as this controller, so it keeps a handle rather than a
    // reference; if the entry is gone by then, the tap is ignored.
    engine::Handle<ShopCustomizeItem> handle(entry);
    entry.SelectObservable().Merge(rowSelect->AsObservable()).Subscribe([this, row, handle] {
        if (auto* shown = handle.get()) Select(*row, *shown);
    }).AddTo(*this);
    entry.DetailObservable().Subscribe([row] { ShopCustomizePurchaseDialog::ShowDialog(row, true, {}, {}); }).AddTo(*this);
    entry.PurchaseObservable().Subscribe([row, rowSelect] {
        ShopCustomizePurchaseDialog::ShowDialog(
            row, false,
            [row, rowSelect] {
                // Must run first: it stores the new customise level that GetBonusList reads next.
                // The closing OnNext then selects the new decoration, which moves the entry out of
                // Unlock, so further taps no longer offer it for sale.
                PurchaseItem(*row);
                if (Market::ExistsInstance())
                    Market::Instance().UpdateBonus(GetBonusList(GameDataManager::GameData().ShopCustomizeLevel));
                rowSelect->OnNext();
            },
            {});
    }).AddTo(*this);
    // Stays at the end because a plain Subject does not replay: an OnNext sent before the
    // subscription above would be lost. Since selected_ already names this entry, Select only sets
    // its state, the record and the preview.
    if (row->id == selectedId) {
        selected_[row->Category()] = handle;
        rowSelect->OnNext();
    }
}

// The entry becomes its category's one selected decoration, in the record (saved when the screen
// closes or at the next purchase) and on the preview.
void ShopCustomize::Select(const ShopCustomizeData& row, ShopCustomizeItem& entry) {
    const ShopCustomizeCategory category = row.Category();
    auto& current = selected_[category];
    // Only a different entry is put back to Purchased. If A is selected and B is tapped, A becomes
    // Purchased and B Selected; tapping B again demotes nothing.
    if (current.get() != &entry) {
        if (auto* previous = current.get()) previous->SetState(ShopCustomizeItemState::Purchased);
        current = &entry;
    }
    entry.SetState(ShopCustomizeItemState::Selected);
    GameDataManager::GameData().ShopCustomizeSettings.SetSetting(row);
    if (auto* view = marketView.get()) {
        view->SetItem(row);
        // SetItem has just put in a new decoration whose animators know nothing of the highlight,
        // so it is started again, but only if this category's tab is open.
        if (customizeSelector && customizeSelector->SelecedCategory().Value() == category) view->SetHighlight(category, true);
    }
}

ShopCustomizeItem* ShopCustomize::SelectedItem(ShopCustomizeCategory category) const {
    // Uses find because operator[] would insert an empty handle and is not allowed in a const
    // method. A handle that is found can still give null.
    const auto found = selected_.find(category);
    return found == selected_.end() ? nullptr : found->second.get();
}

}  // namespace popshop
