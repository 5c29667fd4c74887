// The information dialog. Index: opening and tabs; the shop tab's texts; the stock lists; the
// record tab and its rows.
#include "shop/Information.h"

#include <algorithm>
#include <numeric>

#include "core/AutoCookData.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/ProductData.h"
#include "core/ScriptLocalization.h"
#include "core/ShopCustomizeLevelData.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "shell/BrotherConversation.h"
#include "shell/UiStreams.h"
#include "shop/HasItemView.h"
#include "shop/ShopData.h"

namespace popshop {

namespace {

// Fills the dialog once, in Start, from the saved game data and the worksheets; after that it only
// switches tabs, replays conversations and closes. Start filters the level rows and hands the same
// list to the shop texts and to the record. Where a lookup finds no row, the texts fall back to
// another row or stay empty, while the stock lists leave the entry out. The list builders clear
// their target and then instantiate one template per entry. Record rows all pass through
// CreateItemView, which alternates their background, so the order of the SetHistory calls matters.
template <class T>
SpreadsheetDataManager::RowList<T> Rows(const std::string& sheet) {
    return SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<T>(sheet);
}

// The first match wins and null means none. The row still belongs to the list, so callers keep
// that list in a local for as long as they use the pointer.
template <class Row, class Key>
const Row* FirstWith(const SpreadsheetDataManager::RowList<Row>& rows, Key Row::*field, Key value) {
    for (const auto& row : rows)
        if ((*row).*field == value) return row.get();
    return nullptr;
}

void SetText(const engine::Handle<engine::ui::Text>& handle, const std::string& text) {
    if (auto* shown = handle.get()) shown->SetText(text);
}

// The held amount is capped at the goal, so 120 of 100 reads 100/100. A null goal, meaning the
// worksheet gave no row, yields an empty text.
std::string Progress(int held, const int* goal) {
    return goal ? engine::Format(Information::progressFormat, std::min(held, *goal), *goal) : "";
}

// A tutorial's lines: the rows of its ids in the order of the list, sheet order within an id.
std::vector<BrotherScriptData> TutorialScript(const SpreadsheetDataManager::RowList<BrotherScriptData>& rows,
                                              const std::vector<int>& ids) {
    // Ids {7, 5} give all lines of 7 before those of 5, even where the worksheet has 5 first. An
    // id without rows adds nothing.
    std::vector<BrotherScriptData> lines;
    for (int id : ids)
        for (const auto& row : rows)
            if (row->id == id) lines.push_back(*row);
    return lines;
}

}  // namespace

// ---- opening and tabs ----------------------------------------------------------------------

void Information::Start() {
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::Information);
        });
    if (auto* button = shopInfoButton.get())
        OnClickAsObservable(*button).Subscribe([this](engine::Unit) { SelectTab(true); }).AddTo(*this);
    if (auto* button = recordButton.get())
        OnClickAsObservable(*button).Subscribe([this](engine::Unit) { SelectTab(false); }).AddTo(*this);

    const GameData& data = GameDataManager::GameData();
    std::vector<std::shared_ptr<ShopLevelData>> levels;
    // The special level is no step in the progress. Left in, it would get a record row of its own
    // and could be picked as a fallback or as the next level.
    for (auto& row : Rows<ShopLevelData>(Const::ShopLevelDataSheet))
        if (row->shopLevel != Const::SpecialShopLevel) levels.push_back(row);
    SetShopTexts(data, levels);
    SetRecord(data, levels);
    SetProducts(data);
    SetMaterials(data);

    // Both tabs stay active from here on, because SelectTab hides a tab by its scale alone. A tab
    // left inactive would stay invisible when selected.
    if (auto* shop = shopInfoObject.get()) shop->gameObject().SetActive(true);
    if (auto* record = recordObject.get()) record->gameObject().SetActive(true);
    SelectTab(true);
    // The rebuild comes last, when all texts and rows are in place, so that both tabs are sized
    // for their final content, the hidden one included.
    if (auto* record = recordObject.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*record);
    if (auto* shop = shopInfoObject.get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*shop);
}

void Information::SelectTab(bool shopTab) {
    // The open tab swaps its button for its marker, so only the other tab can be pressed.
    if (auto* button = shopInfoButton.get()) button->gameObject().SetActive(!shopTab);
    if (auto* marker = shopInfoEnabled.get()) marker->SetActive(shopTab);
    if (auto* button = recordButton.get()) button->gameObject().SetActive(shopTab);
    if (auto* marker = recordEnabled.get()) marker->SetActive(!shopTab);
    const float shown = 1.f, hidden = 0.f;
    // Scaling to 0 hides a tab without deactivating it, so its layout and its rows stay as Start
    // built them.
    if (auto* shop = shopInfoObject.get()) shop->SetLocalScale(engine::Vector3::one() * (shopTab ? shown : hidden));
    if (auto* record = recordObject.get()) record->SetLocalScale(engine::Vector3::one() * (shopTab ? hidden : shown));
    if (auto* scroll = scrollRect.get()) {
        // Both tabs share one scroll view, so its content has to follow the selection. Position 1
        // is the top: a tab opens at its beginning, not where the other was left.
        scroll->SetContent(shopTab ? shopInfoObject.get() : recordObject.get());
        scroll->SetVerticalNormalizedPosition(1.f);
    }
}

// ---- the shop tab's texts ------------------------------------------------------------------

void Information::SetShopTexts(const GameData& data, const std::vector<std::shared_ptr<ShopLevelData>>& levels) {
    SetText(totalDayText, engine::Format("{0}{1}", data.dailyLoginCount, Translate("Unit/Day")));
    SetText(totalSalesText, engine::Format("{0}{1}", data.TotalSales(), Translate("Unit/Amount")));
    SetText(totalCoinText, std::to_string(data.TotalAddCoin));

    const ShopLevelData* level = nullptr;
    for (const auto& row : levels)
        if (row->shopLevel == data.ViewedShopLevel) {
            level = row.get();
            break;
        }
    // A viewed level without a row borrows the first row for its achievement; the level number
    // shown below still comes from the saved data.
    if (!level && !levels.empty()) level = levels.front().get();
    const ShopLevelData* next = nullptr;
    for (const auto& row : levels)
        if (row->shopLevel == data.ViewedShopLevel + 1) {
            next = row.get();
            break;
        }
    // The goal is the heart value of the next level: at level 3 it is read from the row of level
    // 4. At the top there is no next row, so the level's own value serves and the text stays at
    // its cap.
    const ShopLevelData* goalRow = next ? next : level;
    SetText(achievementText, level ? level->Achievement() : "");
    SetText(shopLevelText, engine::Format(shopLevelFormat, data.ViewedShopLevel));
    SetText(progressText, Progress(data.Heart, goalRow ? &goalRow->heart : nullptr));

    const auto customize = Rows<ShopCustomizeLevelData>(Const::ShopCustomizeLevelDataSheet);
    // The same pattern as for the shop level: the goal is the point value of the row one level up,
    // and the current row, or failing that the first, stands in when there is none.
    const ShopCustomizeLevelData* customizeRow = FirstWith(customize, &ShopCustomizeLevelData::level, data.ShopCustomizeLevel);
    if (!customizeRow && !customize.empty()) customizeRow = customize.front().get();
    const ShopCustomizeLevelData* pointRow =
        FirstWith(customize, &ShopCustomizeLevelData::level, data.ShopCustomizeLevel + 1);
    if (!pointRow) pointRow = customizeRow;
    SetText(shopCustomizeLevelText, engine::Format(shopLevelFormat, data.ShopCustomizeLevel));
    SetText(shopCustomizeProgressText, Progress(data.ShopCustomizePoint, pointRow ? &pointRow->point : nullptr));

    const bool cooker = data.ViewedShopLevel >= Const::AutoCookAvailableLevel;
    if (auto* object = autoCookLevelObject.get()) object->SetActive(cooker);
    if (auto* object = autoCookProgressObject.get()) object->SetActive(cooker);
    if (!cooker) return;  // the cooker's worksheet is read only once it is shown
    const auto cookers = Rows<AutoCookData>(Const::AutoCookDataSheet);
    // Here the goal is in the row of the current level, not the next: clearCount is set against
    // the uses counted so far.
    const AutoCookData* cookerRow = FirstWith(cookers, &AutoCookData::level, data.AutoCookLevel);
    if (!cookerRow && !cookers.empty()) cookerRow = cookers.front().get();
    SetText(autoCookLevelText, engine::Format(shopLevelFormat, data.AutoCookLevel));
    SetText(autoCookProgressText, Progress(data.AutoCookUsesCount, cookerRow ? &cookerRow->clearCount : nullptr));
}

// ---- the stock lists -----------------------------------------------------------------------

std::map<int, int> Information::HeldProducts(const GameData& data) {
    std::map<int, int> held;
    for (const auto& unit : data.ShopStock) ++held[unit.FlavorId];
    // Empty tanks are skipped before the map is touched, because held[...] would create an entry
    // of 0 and the caller's test for an empty map would fail. Two shelf entries and a tank of 5,
    // all of flavour 3, give 7.
    for (const auto& tank : data.StorageTanks)
        if (tank.Stock() > 0) held[tank.FlavorId] += tank.Stock();
    return held;
}

void Information::SetProducts(const GameData& data) {
    auto* target = productTarget.get();
    if (!target || !productPrefab) return;
    TransformExtensions::DestroyAllChildrens(*target);
    const std::map<int, int> held = HeldProducts(data);
    // With nothing held, a single row in its no-stock state takes the place of the list.
    if (held.empty()) {
        auto& row = engine::Object::Instantiate(*productPrefab, target);
        if (auto* view = row.GetComponent<HasProductItemView>()) view->SetNoStock(true);
        return;
    }
    // Walking the worksheet instead of the map lists the products in sheet order, not by flavour
    // id.
    for (const auto& product : Rows<ProductData>(Const::ProductDataSheet)) {
        const auto found = held.find(product->id);
        if (found == held.end()) continue;
        auto& row = engine::Object::Instantiate(*productPrefab, target);
        if (auto* view = row.GetComponent<HasProductItemView>()) view->SetData(*product, found->second);
    }
}

void Information::SetMaterials(const GameData& data) {
    auto* target = materialTarget.get();
    if (!target || !materialPrefab) return;
    TransformExtensions::DestroyAllChildrens(*target);
    // The sum decides between the no-stock row and the list, since the saved list may hold entries
    // whose amount is 0.
    const int total = std::accumulate(data.Material.begin(), data.Material.end(), 0,
                                      [](int sum, const MaterialData& m) { return sum + m.Amount; });
    if (total == 0) {
        auto& row = engine::Object::Instantiate(*materialPrefab, target);
        if (auto* view = row.GetComponent<HasMaterialItemView>()) view->SetNoStock(true);
        return;
    }
    const auto shopRows = Rows<ShopData>(Const::ShopDataSheet);
    for (const auto& material : data.Material) {
        if (material.Amount == 0) continue;
        // Recipe and pan rows share item ids with materials: only a material row names one.
        const ShopData* shopRow = nullptr;
        for (const auto& row : shopRows)
            if (row->itemId == material.Id && row->Category() == ItemCategory::Material) {
                shopRow = row.get();
                break;
            }
        if (!shopRow) {
            engine::Log::Warning("Information: material " + std::to_string(material.Id) + " has no shop row; not listed");
            continue;
        }
        auto& row = engine::Object::Instantiate(*materialPrefab, target);
        if (auto* view = row.GetComponent<HasMaterialItemView>()) view->SetData(*shopRow, material.Amount);
    }
}

// ---- the record tab ------------------------------------------------------------------------

void Information::SetRecord(const GameData& data, const std::vector<std::shared_ptr<ShopLevelData>>& levels) {
    if (auto* target = historyTarget.get()) TransformExtensions::DestroyAllChildrens(*target);
    const auto tutorials = Rows<BrotherScriptData>(Const::TutorialScriptDataSheet);
    const auto scripts = Rows<BrotherScriptData>(Const::ScriptDataSheet);
    // The lambda refers to the local scripts list, so it must not outlive this call. It copies the
    // lines, which is what lets a row keep them.
    auto levelScript = [&scripts](int level) {
        std::vector<BrotherScriptData> lines;
        for (const auto& row : scripts)
            if (row->id == level) lines.push_back(*row);
        return lines;
    };

    // The first level has no script under its own number here: it replays the main tutorial and is
    // never shown as unreleased. The three tutorial rows follow it, ahead of the second level.
    if (!levels.empty()) SetHistory(*levels.front(), TutorialScript(tutorials, Const::MainTutorial), false);
    SetHistory(ScriptLocalization::Item::ShopHistoryText0001(), TutorialScript(tutorials, Const::FieldTutorial));
    SetHistory(ScriptLocalization::Item::ShopHistoryText0002(), TutorialScript(tutorials, Const::ShoppingTutorial));
    SetHistory(ScriptLocalization::Item::ShopHistoryText0003(), TutorialScript(tutorials, Const::ManagementTutorial));
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const ShopLevelData& level = *levels[i];
        // With a viewed level of 3, levels 2 and 3 show their achievement and script, while level
        // 4 and up become unreleased rows with an empty script.
        const bool unreleased = data.ViewedShopLevel < level.shopLevel;
        SetHistory(level, unreleased ? std::vector<BrotherScriptData>{} : levelScript(level.shopLevel), unreleased);
        // The index counts from 0, so the cooker tutorial follows the seventh ordinary level. A
        // shorter list has no such row.
        if (i == AutoCookRowAfterLevel)
            SetHistory(ScriptLocalization::Item::ShopHistoryText0004(), TutorialScript(tutorials, Const::AutoCookTutorial));
    }
}

// Returns null when the target or the template is missing, or when the new object lacks the view,
// so callers test the result. The flag starts false, which gives the first row the odd background,
// the second the even one, and so on.
ShopHistoryItemView* Information::CreateItemView() {
    auto* target = historyTarget.get();
    if (!target || !historyPrefab) return nullptr;
    auto* row = engine::Object::Instantiate(*historyPrefab, target).GetComponent<ShopHistoryItemView>();
    if (row) row->SetOddBG(!isOdd_);
    isOdd_ = !isOdd_;
    return row;
}

void Information::SetHistory(const ShopLevelData& levelData, const std::vector<BrotherScriptData>& scripts,
                             bool unreleased) {
    ShopHistoryItemView* row = CreateItemView();
    if (!row) return;
    // An unreleased row returns before any text or script is set, so nothing of the level ahead is
    // passed to it.
    if (unreleased) {
        row->SetUnreleased(true);
        return;
    }
    row->SetUnreleased(false);
    row->SetData(&levelData);
    SetScript(*row, scripts);
}

void Information::SetHistory(const std::string& text, const std::vector<BrotherScriptData>& scripts) {
    ShopHistoryItemView* row = CreateItemView();
    if (!row) return;
    row->SetUnreleased(false);
    row->SetAchievementText(text);
    SetScript(*row, scripts);
}

// Without lines there is nothing to replay, so the button is turned off. Otherwise the
// subscription holds its own copy of the lines, because the caller's vector is gone by the time of
// a click. ThrottleFirst lets the first click through and drops those of the following second, so
// a double tap opens one conversation.
void Information::SetScript(ShopHistoryItemView& row, const std::vector<BrotherScriptData>& scripts) {
    if (scripts.empty()) {
        row.SetButtonAcive(false);
        return;
    }
    row.PlayButton()
        .ThrottleFirst(PlayThrottleSeconds)
        .Subscribe([scripts](engine::Unit) { BrotherConversation::Open(scripts, {}); })
        .AddTo(row);
}

}  // namespace popshop
