// The item detail (scene ShoppingExplanation): the name, text and picture of the shop row the
// shop cached under "ItemDetail" before opening it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class ShopItemDetailView : public engine::Component {
public:
    static inline const std::string ItemDetailTag = "ItemDetail";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Text> name, text;
    engine::Handle<engine::Transform> iconTarget;
    engine::Handle<engine::ui::Button> closeButton;

protected:
    void Start() override;
};

}  // namespace popshop
