// A cooker product tile.
#include "kitchen/AutoCookPopcornView.h"

#include "core/ColorExtensions.h"
#include "core/Const.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Object.h"

namespace popshop {

// Fills one tile with a product's icon and its amount. The red is decoded once in Awake and used
// by SetView, which writes the colour only for a red tile and otherwise leaves the text's own.
void AutoCookPopcornView::Awake() { redColor = ColorExtensions::FromColorCode(Const::RedColorString); }

void AutoCookPopcornView::SetView(const ProductData& product, bool red) {
    if (auto* parent = target.get()) {
        // Old icons go first, so showing another product in the same tile does not stack them.
        TransformExtensions::DestroyAllChildrens(*parent);
        if (const auto* icon = product.GetIconPrefab()) engine::Object::Instantiate(*icon, parent);
    }
    if (auto* text = amountText.get()) {
        text->SetText(engine::Format("\u00d7{0}", product.volume));
        if (red) text->color = redColor;
    }
}

void AutoCookPopcornView::SetActive(bool active) { gameObject().SetActive(active); }

}  // namespace popshop
