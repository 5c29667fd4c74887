// The recipe list: which recipes, in which order, and the rows' taps.
#include "kitchen/RecipeSelectDialog.h"

#include <algorithm>
#include <set>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "kitchen/PopcornGameManager.h"
#include "kitchen/RecipeDetailView.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/UiStreams.h"
#include "shop/ShopData.h"

namespace popshop {

// Opens the recipe scene, fills its list and passes a tapped recipe on to the detail dialog.
// ShowDialog and the scene's own instance share no object, so the view type and the close callback
// travel through LocalCacheManager and are stored before the scene is loaded. Start then clears
// the content, adds one row per entry of ListedRecipes, and rebuilds the layout before it scrolls
// or places the tutorial mask. Rows are kept as handles, which Rows and the mask code test before
// use.
void RecipeSelectDialog::ShowDialog(ProductViewType type, std::function<void()> onClose) {
    LocalCacheManager::Save<ProductViewType>(Const::ProductViewTypeTag, type);
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Recipe, SceneType::Default);
}

std::vector<std::shared_ptr<ProductData>> RecipeSelectDialog::ListedRecipes() {
    auto& sheets = SpreadsheetDataManager::Instance();
    std::set<int> shopRecipes;  // hidden rows count too: the recipe is still the shop's
    for (const auto& row : sheets.GetBaseDataList<ShopData>(Const::ShopDataSheet))
        if (row->Category() == ItemCategory::Recipe) shopRecipes.insert(row->itemId);
    const std::vector<int>& owned = GameDataManager::GameData().MyRecipes;
    auto isOwned = [&owned](int id) { return std::find(owned.begin(), owned.end(), id) != owned.end(); };

    std::vector<std::shared_ptr<ProductData>> listed;
    // A recipe at SpecialShopLevel is listed only with a Recipe row in the shop sheet; one at
    // another level is always listed. Ownership affects only the order.
    for (const auto& recipe : sheets.GetBaseDataList<ProductData>(Const::ProductDataSheet))
        if (recipe->shopLevel != Const::SpecialShopLevel || shopRecipes.count(recipe->id)) listed.push_back(recipe);
    auto group = [&](const std::shared_ptr<ProductData>& r) {
        // Ownership weighs 2 and a shop row 1, so ownership decides first: owned ordinary 0, owned
        // shop 1, locked ordinary 2, locked shop 3.
        return (isOwned(r->id) ? 0 : 2) + (shopRecipes.count(r->id) ? 1 : 0);
    };
    // The sort must be stable, because recipes with equal group numbers keep their worksheet order
    // this way.
    std::stable_sort(listed.begin(), listed.end(),
                     [&](const auto& a, const auto& b) { return group(a) < group(b); });
    return listed;
}

void RecipeSelectDialog::Start() {
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            // Loaded at the click, not when the scene starts; an empty function is the default
            // when nothing was stored.
            auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
            DialogClosing::CloseScene(*this, &transform(), backgroundAnimator, GameScenes::Recipe, callback);
        });
    auto* scroll = scrollRect.get();
    auto* content = scroll ? scroll->content.get() : nullptr;
    // AddRow dereferences the scroll rect and its content unchecked, so it may run only after this
    // test.
    if (!content) return;
    TransformExtensions::DestroyAllChildrens(*content);

    const std::vector<int>& owned = GameDataManager::GameData().MyRecipes;
    for (const auto& recipe : ListedRecipes())
        AddRow(recipe, std::find(owned.begin(), owned.end(), recipe->id) != owned.end());

    // The new rows change the content's size, so the layout is brought up to date before the
    // scroll position is set; 1 is the top.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    scroll->SetVerticalNormalizedPosition(1.f);
    if (!HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay)) {
        // Before the first play is finished the list cannot scroll, which keeps the first row
        // under the mask placed next.
        scroll->vertical = false;
        PlaceTutorialMask();
    }
}

void RecipeSelectDialog::AddRow(const std::shared_ptr<ProductData>& recipe, bool owned) {
    if (!recipePrefab) return;
    auto& object = engine::Object::Instantiate(*recipePrefab, scrollRect.get()->content.get());
    auto* row = object.GetComponent<RecipeView>();
    if (!row) return;
    rows_.emplace_back(*row);
    row->SetRecipe(*recipe);
    row->SetLockPanel(!owned);
    if (!owned) {
        // A locked row returns here without a subscription, so it has neither a working button nor
        // a tap handler.
        if (auto* button = row->detailButton.get()) button->SetInteractable(false);
        return;
    }
    row->RecipeClickObservable()
        .ThrottleFirst(DetailThrottleSeconds)
        .Subscribe([this, recipe](engine::Unit) {
            if (auto* mask = tutorialMask_.get()) engine::Object::Destroy(*mask);
            // The recipe goes into the cache before the detail is opened, as ShowDialog is not
            // given it.
            LocalCacheManager::Save<std::shared_ptr<ProductData>>(PopcornGameManager::CookingDataTag, recipe);
            RecipeDetailView::ShowDialog({});
        })
        .AddTo(*row);
}

// Needs the rows to exist and be laid out, hence its place at the end of Start. The mask is aimed
// at the first row's first child, and nothing is shown if that child is not a RectTransform.
void RecipeSelectDialog::PlaceTutorialMask() {
    if (rows_.empty() || !TutorialManager::ExistsInstance()) return;
    auto* first = rows_.front().get();
    auto* parent = transform().parent();
    if (!first || !parent || first->transform().childCount() == 0) return;
    auto* target = dynamic_cast<engine::ui::RectTransform*>(&first->transform().GetChild(0));
    if (!target) return;
    if (engine::GameObject* mask = TutorialManager::Instance().ShowTutorialMask(*parent, *target, false))
        tutorialMask_ = mask;
}

std::vector<RecipeView*> RecipeSelectDialog::Rows() const {
    std::vector<RecipeView*> rows;
    for (const auto& row : rows_)
        if (auto* r = row.get()) rows.push_back(r);
    return rows;
}

}  // namespace popshop
