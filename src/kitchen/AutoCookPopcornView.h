// One product tile of the cooker's collection and warning dialogs: the recipe's icon and its units,
// in red when they would be lost.
#pragma once

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace popshop {

class AutoCookPopcornView : public engine::Component {
public:
    engine::Handle<engine::Transform> target;  // the icon's parent
    engine::Handle<engine::ui::Text> amountText;
    engine::Color redColor;

    void SetView(const ProductData& product, bool red);
    void SetActive(bool active);

protected:
    void Awake() override;
};

}  // namespace popshop
