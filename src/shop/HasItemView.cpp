// The stock rows' texts and icons.
#include "shop/HasItemView.h"

#include "core/ScriptLocalization.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/Object.h"

namespace popshop {

// The two objects are always set to opposite states; a handle that is not set is skipped.
void HasItemView::SetNoStock(bool noStock) {
    if (auto* view = viewObject.get()) view->SetActive(!noStock);
    if (auto* none = noStockObject.get()) none->SetActive(noStock);
}

void HasItemView::Show(const std::string& name, int amount, engine::Transform* iconParent,
                       const engine::ObjectTemplate* icon) {
    // The unit follows the number with no space: 5 and a unit of "pcs" give "5pcs".
    if (auto* text = amountText.get()) text->SetText(engine::Format("{0}{1}", amount, Translate("Unit/Amount")));
    if (auto* text = nameText.get()) text->SetText(name);
    if (!iconParent) return;
    // Old icons go first, or a row filled twice would show both. With no icon the place stays
    // empty.
    TransformExtensions::DestroyAllChildrens(*iconParent);
    if (icon) engine::Object::Instantiate(*icon, iconParent);
}

void HasProductItemView::SetData(const ProductData& product, int amount) {
    Show(product.Name(), amount, productTarget.get(), product.GetIconPrefab());
}

void HasMaterialItemView::SetData(const ShopData& material, int amount) {
    Show(material.Name(), amount, materialTarget.get(), material.GetIconPrefab());
}

}  // namespace popshop
