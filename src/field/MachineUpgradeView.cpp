/*
 * Fills one list entry from the machine rows it is handed, keeping no level itself. SetData and
 * SetMax switch between the normal and the maximum look through maxWindow, and both draw icons
 * through ShowMachineIcon. SetData leaves the button and its disabled look untouched, so after
 * SetMax has hidden both, a call to SetButtonActive is needed to bring one back.
 */
#include "field/MachineUpgradeView.h"

#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Object.h"
#include "shell/UiStreams.h"

namespace popshop {

// The children go before the row is checked, so a null row clears the old icon too.
void MachineUpgradeView::ShowMachineIcon(engine::Transform* target, const FieldUpgradeData* row) {
    if (!target) return;
    TransformExtensions::DestroyAllChildrens(*target);
    if (!row) return;
    if (const auto* icon = row->GetIconPrefab()) engine::Object::Instantiate(*icon, target);
}

void MachineUpgradeView::SetButtonActive(bool active) {
    if (auto* button = dialogButton.get()) button->gameObject().SetActive(active);
    if (auto* look = disableButton.get()) look->SetActive(!active);
}

// Level 3 shows rows 3 and 4. Without a row for level + 1 the next icon stays empty and its yield
// text shows the fallback from MachineYield. The price is shown as passed in, not looked up.
void MachineUpgradeView::SetData(int level, int price, const FieldUpgradeRows::Rows& rows) {
    if (auto* look = maxWindow.get()) look->SetActive(false);
    const auto* current = FieldUpgradeRows::Find(rows, CornFieldUpgradeType::Machine, level);
    const auto* next = FieldUpgradeRows::Find(rows, CornFieldUpgradeType::Machine, level + 1);
    ShowMachineIcon(currentMachineImage.get(), current);
    ShowMachineIcon(nextMachineImage.get(), next);
    if (auto* text = priceText.get()) text->SetText(std::to_string(price));
    if (auto* text = currentHarvestedText.get())
        text->SetText(engine::Format(harvestedTextFormat, FieldUpgradeRows::MachineYield(rows, level)));
    if (auto* text = nextHarvestedText.get())
        text->SetText(engine::Format(harvestedTextFormat, FieldUpgradeRows::MachineYield(rows, level + 1)));
}

void MachineUpgradeView::SetMax(int highestLevel, const FieldUpgradeRows::Rows& rows) {
    if (auto* look = maxWindow.get()) look->SetActive(true);
    // Nothing is left to buy: neither the button nor its disabled look stays over the max look.
    if (auto* button = dialogButton.get()) button->gameObject().SetActive(false);
    if (auto* look = disableButton.get()) look->SetActive(false);
    ShowMachineIcon(maxMachineImage.get(), FieldUpgradeRows::Find(rows, CornFieldUpgradeType::Machine, highestLevel));
    if (auto* text = maxHarvestedText.get())
        text->SetText(engine::Format(harvestedTextFormat, FieldUpgradeRows::MachineYield(rows, highestLevel)));
}

engine::Observable<engine::Unit> MachineUpgradeView::ButtonClickObserve() const {
    auto* button = dialogButton.get();
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

}  // namespace popshop
