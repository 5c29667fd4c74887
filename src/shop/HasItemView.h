// The rows of the information screen's stock lists: a product or a material held, with its
// icon, name and amount, or the list's "nothing held" look. HasProductItemView and
// HasMaterialItemView differ only in the row they read.
#pragma once
#include <string>

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "shop/ShopData.h"

namespace popshop {

class HasItemView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> nameText;
    engine::Handle<engine::ui::Text> amountText;
    engine::Handle<engine::GameObject> viewObject;
    engine::Handle<engine::GameObject> noStockObject;

    void SetNoStock(bool noStock);

protected:
    // Name, amount ("{0}{1}" with the unit) and a fresh copy of the icon under `iconParent`.
    void Show(const std::string& name, int amount, engine::Transform* iconParent, const engine::ObjectTemplate* icon);
};

class HasProductItemView : public HasItemView {
public:
    engine::Handle<engine::Transform> productTarget;  // the icon's parent
    void SetData(const ProductData& product, int amount);
};

class HasMaterialItemView : public HasItemView {
public:
    engine::Handle<engine::Transform> materialTarget;  // the icon's parent
    void SetData(const ShopData& material, int amount);
};

}  // namespace popshop
