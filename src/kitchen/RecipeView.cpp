// Filling a recipe row and colouring what the player lacks.
#include "kitchen/RecipeView.h"

#include "core/ColorExtensions.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "kitchen/RecipeMaterials.h"
#include "shell/UiStreams.h"

namespace popshop {

// Fills one list row from a recipe and marks in red the amounts the player cannot cover. SetRecipe
// writes the texts and icons and then calls CheckAmount, which takes its verdict from
// RecipeMaterials::Check. The red is parsed in Awake, so Awake has to run before SetRecipe. The
// lock text is written for owned recipes too; whether it is seen is decided separately by
// SetLockPanel.
void RecipeView::Awake() { redColor = ColorExtensions::FromColorCode(Const::RedColorString); }

void RecipeView::SetRecipe(ProductData& data) {
    if (auto* t = flavorName.get()) t->SetText(data.Name());
    if (auto* t = flavorPrice.get()) t->SetText(std::to_string(data.price));
    RecipeMaterials::ShowIcon(flavorImageTarget.get(), data.GetIconPrefab());

    const auto list = data.MaterialList();
    // Entry 0 carries the corn amount in its second value; an amount of 5 reads "x5".
    if (auto* t = cornAmountText.get()) t->SetText(engine::Format(amountFormat, list[0].second));
    if (auto* t = flavor1AmountText.get()) t->SetText(engine::Format(amountFormat, list[1].second));
    RecipeMaterials::ShowMaterialIcon(flavor1IconTarget.get(), list[1].first);
    const bool third = RecipeMaterials::HasThirdMaterial(data);
    // Set both ways, so a two-material recipe hides the part and a three-material one shows it.
    GameObjectExtensions::SetActive(flavor2View, third);
    if (third) {
        if (auto* t = flavor2AmountText.get()) t->SetText(engine::Format(amountFormat, list[2].second));
        RecipeMaterials::ShowMaterialIcon(flavor2IconTarget.get(), list[2].first);
    }
    CheckAmount(data);
    // A recipe at SpecialShopLevel points to the shop; otherwise the text names the shop level,
    // with the number put into the localized format.
    if (auto* t = lockPanelText.get())
        t->SetText(data.shopLevel == Const::SpecialShopLevel
                       ? ScriptLocalization::UI::RecipeChoiceLockPanelShopping()
                       : engine::Format(ScriptLocalization::UI::RecipeChoiceLockPanelShopLevel(), data.shopLevel));
}

bool RecipeView::CheckAmount(ProductData& data) {
    const MaterialCheck check = RecipeMaterials::Check(GameDataManager::GameData(), data);
    auto paint = [this](engine::Handle<engine::ui::Text>& text, bool covered) {
        // Only a shortage changes the colour; a covered amount keeps the one it has.
        if (auto* t = text.get(); t && !covered) t->color = redColor;
    };
    paint(cornAmountText, check.corn);
    paint(flavor1AmountText, check.material1);
    if (RecipeMaterials::HasThirdMaterial(data)) paint(flavor2AmountText, check.material2);
    return check.All();
}

// The list passes the negated ownership here, so true means locked.
void RecipeView::SetLockPanel(bool hasRecipe) { GameObjectExtensions::SetActive(lockPanel, hasRecipe); }

engine::Observable<engine::Unit> RecipeView::RecipeClickObservable() {
    auto* button = detailButton.get();
    if (!button) return {};
    return OnClickAsObservable(*button);
}

}  // namespace popshop
