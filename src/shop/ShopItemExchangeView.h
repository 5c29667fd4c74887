// The exchange notice (scene ExchangeAchievement): announces the recipe the player takes, with
// its name and picture. The opener's close callback grants the recipe at the first close tap.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"
#include "shop/ShopData.h"

namespace popshop {

class ShopItemExchangeView : public engine::Component {
public:
    static inline const std::string ShopDataTag = "ShopItemExchangeViewShopData";
    static inline const std::string CloseCallbackTag = "ShopItemExchangeViewCloseCallbackTag";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Text> name;
    engine::Handle<engine::Transform> iconTarget;
    engine::Handle<engine::ui::Button> closeButton;

    static void ShowDialog(std::shared_ptr<ShopData> shopData, std::function<void()> onClose);

protected:
    void Start() override;
};

}  // namespace popshop
