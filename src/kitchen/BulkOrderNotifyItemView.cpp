// A call dialog's product slot.
#include "kitchen/BulkOrderNotifyItemView.h"

#include "core/GameObjectExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/core/Object.h"

namespace popshop {

// Draws one product slot of the call dialog. SetData writes the texts and clears the icon target
// before filling it, so repeated calls do not pile up icons, and a null icon leaves it empty.
// SetActive shows either the item or the empty-slot object.
void BulkOrderNotifyItemView::SetData(const std::string& name, int amount, const engine::ObjectTemplate* icon) {
    if (auto* text = materialAmountText.get()) text->SetText(std::to_string(amount));
    if (auto* text = materialNameText.get()) text->SetText(name);
    if (auto* target = materialIconTarget.get()) {
        TransformExtensions::DestroyAllChildrens(*target);
        if (icon) engine::Object::Instantiate(*icon, target);
    }
}

void BulkOrderNotifyItemView::SetActive(bool active) {
    GameObjectExtensions::SetActive(itemObject, active);
    GameObjectExtensions::SetActive(disabledObject, !active);
}

}  // namespace popshop
