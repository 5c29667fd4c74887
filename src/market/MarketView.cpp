// Placing the decorations on the stall.
#include "market/MarketView.h"

#include <stdexcept>
#include <string>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "market/ShopCustomizeData.h"

namespace popshop {

namespace {

// Fills and highlights the places of the stall. GetTarget turns a category into its transform, and
// both SetItem and SetHighlight go through it, so they throw for the same unknown categories.
// SetAllItem walks this list, finds the row for each saved id and hands it to SetItem. A new
// category therefore needs an entry here as well as a case in GetTarget.
constexpr ShopCustomizeCategory kCategories[] = {ShopCustomizeCategory::Category1, ShopCustomizeCategory::Category2,
                                                 ShopCustomizeCategory::Category3, ShopCustomizeCategory::Category4,
                                                 ShopCustomizeCategory::Category5};

// The first row with the id wins if the sheet repeats it; null means that there is none.
std::shared_ptr<ShopCustomizeData> FindRow(const SpreadsheetDataManager::RowList<ShopCustomizeData>& rows, int id) {
    for (const auto& row : rows)
        if (row->id == id) return row;
    return nullptr;
}

}  // namespace

engine::Transform& MarketView::GetTarget(ShopCustomizeCategory category) const {
    const engine::Handle<engine::Transform>* target = nullptr;
    switch (category) {
        case ShopCustomizeCategory::Category1: target = &signBoardTarget; break;
        case ShopCustomizeCategory::Category2: target = &decoration1Target; break;
        case ShopCustomizeCategory::Category3: target = &cartTarget; break;
        case ShopCustomizeCategory::Category4: target = &stockTarget; break;
        case ShopCustomizeCategory::Category5: target = &decoration2Target; break;
    }
    // target stays null only for a value without a case, such as a 0 cast to the enum. For a known
    // category the handle is dereferenced directly, so the place must be assigned and alive.
    if (!target) throw std::out_of_range("category: " + std::to_string(static_cast<int>(category)) + " has no place");
    return **target;
}

void MarketView::SetItem(const ShopCustomizeData& data) {
    engine::Transform& target = GetTarget(data.Category());
    // The old decoration goes before the template is looked up, so a missing template leaves the
    // place empty and logs a warning.
    TransformExtensions::DestroyAllChildrens(target);
    if (const auto* prefab = data.GetPrefab())
        engine::Object::Instantiate(*prefab, &target);
    else
        engine::Log::Warning("MarketView: no decoration template " + data.PrefabPath());
}

void MarketView::SetAllItem() {
    const ShopCustomizeSettings& settings = GameDataManager::GameData().ShopCustomizeSettings;
    const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeData>(Const::ShopCustomizeDataSheet);
    // A freshly constructed settings object supplies the default decoration ids.
    const ShopCustomizeSettings defaults;
    for (ShopCustomizeCategory category : kCategories) {
        const int id = settings.GetSetting(category);
        auto row = FindRow(rows, id);
        if (!row) {
            engine::Log::Error("MarketView: no decoration " + std::to_string(id) + " for category " +
                               std::to_string(static_cast<int>(category)) + "; its default is shown");
            row = FindRow(rows, defaults.GetSetting(category));
            // When the default has no row either, this place keeps what it had and the others are
            // still filled.
            if (!row) continue;
        }
        SetItem(*row);
    }
}

void MarketView::SetHighlight(ShopCustomizeCategory category, bool isHighlight) {
    // The animators are looked up at each call and belong to the decoration standing there now.
    // After SetItem has replaced it, the highlight has to be set again.
    for (auto* animator : GetTarget(category).GetComponentsInChildren<engine::Animator>(true))
        animator->Play(isHighlight ? "Customize_Selection" : "Stay", 0);
}

}  // namespace popshop
