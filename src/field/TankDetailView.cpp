/*
 * Fills the tank dialog once, in Start, from the TankDetailData that lies in the local cache under
 * the dialog's tag, and wires the close button. Nothing here listens for changes, so the numbers
 * stay as they were when the dialog opened. The counts per grade go on to the summary view.
 */
#include "field/TankDetailView.h"

#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Object.h"
#include "shell/UiStreams.h"

namespace popshop {

namespace {

// An unset label is passed over, so one missing text does not stop the others.
void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& value) {
    if (auto* shown = label.get()) shown->SetText(value);
}

}  // namespace

void TankDetailView::Start() {
    const auto detail = LocalCacheManager::Load<TankDetailData>(TankDetailDataTag);
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::PopcornDescription);
        });
    SetText(tankNumber, engine::Format("{0}", detail.number));
    SetText(totalStock, ScriptLocalization::UI::RecipeChoiceMyStockPrefix() + std::to_string(detail.total));
    SetText(tankStock, FormatTerm("UI/ManagementTankTankNumber", detail.number, detail.tank.Stock()));
    // A flavour the worksheet lacks shows empty texts and no icon.
    const ProductData* product = detail.product.get();
    SetText(price, product ? engine::Format("{0}", product->price) : std::string());
    SetText(name, product ? product->Name() : std::string());
    SetText(text, product ? product->Text() : std::string());
    if (auto* target = popcornImageTarget.get()) {
        // Cleared before the flavour is tested, so a missing one also removes what the target held
        // in the scene.
        TransformExtensions::DestroyAllChildrens(*target);
        if (product)
            if (const auto* icon = product->GetIconPrefab()) engine::Object::Instantiate(*icon, target);
    }
    if (auto* summary = raritySummaryView.get()) summary->SetHasRarity(detail.grades);
}

}  // namespace popshop
