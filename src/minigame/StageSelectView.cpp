// The stage list's place texts, its total and its stage buttons.
#include "minigame/StageSelectView.h"

#include <stdexcept>

#include "core/Const.h"
#include "core/GameObjectExtensions.h"
#include "core/ProductData.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "shell/UiStreams.h"
#include "shop/ShopData.h"

namespace popshop {
namespace {

// Fills the stage list's texts and sets the lock of its buttons. SetPlaceData takes the names from
// the shop and product sheets by the ids in the place rows. A button's best score goes through the
// reactive hiScore, so SetStageHiScore just changes the value and the subscription made in Start
// writes the text. Labels are written through the helper here, which passes over an absent one.
void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* label = text.get()) label->SetText(value);
}

}  // namespace

void StageSelectView::SetPlaceData(const std::vector<std::shared_ptr<ScrollGamePlaceData>>& rows) {
    // The title needs a first row; without one the texts stay as they were.
    if (rows.empty()) return;
    SetText(titleText, rows.front()->StageName());
    auto& sheets = SpreadsheetDataManager::Instance();
    const auto shopRows = sheets.GetBaseDataListOrEmpty<ShopData>(Const::ShopDataSheet);
    const auto products = sheets.GetBaseDataListOrEmpty<ProductData>(Const::ProductDataSheet);
    for (const auto& row : rows) {
        // The item id is tested first, so a row with both ids counts as an item row, and a row
        // with neither adds no text.
        if (row->itemId != 0) {
            // The id has to match together with the category. The loop runs on after a match, so
            // the last of several matches stays.
            for (const auto& shop : shopRows)
                if (shop->itemId == row->itemId && shop->Category() == ItemCategory::Material)
                    SetText(itemText, Translate("UI/EarnItem") + shop->Name());
        } else if (row->recipeId != 0) {
            for (const auto& product : products)
                if (product->id == row->recipeId) SetText(recipeText, Translate("UI/RewardItem") + product->Name());
            // The needed score is written even when no product matched the recipe id.
            SetText(recipeNeedScoreText, engine::Format("{0}{1}", Translate("UI/NeedScore"), row->needScore));
        }
    }
}

void StageSelectView::SetScore(int total) {
    SetText(totalScore, engine::Format("{0}{1}", Translate("UI/TotalScore"), total));
}

void StageSelectView::SetRecipeActive(bool active) { GameObjectExtensions::SetActive(recipeObject, active); }

void StageSelectItemView::Start() {
    hiScore
        .Subscribe([this](int score) {
            SetText(stageHiScore, engine::Format("{0}{1}", Translate("UI/HiScore"), score));
        })
        .AddTo(*this);
}

// The case is the stage before, not this one: an Easy stage with needScore 300 gives this button
// the Normal lock text with 300.
void StageSelectItemView::SetPrevStageData(const ScrollGameStageData& previous) {
    switch (previous.Difficulty()) {
        case ScrollGameDifficulty::Easy:
            SetText(lockText, FormatTerm("UI/ScrollGameStageLockNormal", previous.needScore));
            return;
        case ScrollGameDifficulty::Normal:
            SetText(lockText, FormatTerm("UI/ScrollGameStageLockHard", previous.needScore));
            return;
        case ScrollGameDifficulty::Hard: SetText(lockText, ""); return;
    }
    // The difficulty is a plain int cast to the enum, so a row with 0 or 4 ends up here.
    throw std::out_of_range("StageSelectItemView::SetPrevStageData: difficulty " +
                            std::to_string(previous.difficulty));
}

void StageSelectItemView::SetStageActive(bool active) {
    if (auto* stageButton = button.get()) stageButton->SetInteractable(active);
    GameObjectExtensions::SetActive(lockObject, !active);
}

engine::Observable<engine::Unit> StageSelectItemView::OnClick() const {
    auto* stageButton = button.get();
    return stageButton ? OnClickAsObservable(*stageButton) : engine::Observable<engine::Unit>();
}

}  // namespace popshop
