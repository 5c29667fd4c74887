// The dialog of one decoration (scene CustomizationPurchase): on sale, its name, text, picture
// and price with a purchase button that is on only while the customise coins cover the price;
// in detail mode the same without the purchase.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class ButtonOnOff;
class ShopCustomizeData;

class ShopCustomizePurchaseDialog : public engine::Component {
public:
    static inline const std::string CustomizeDataTag = "ShopCustomizePurchaseDialogData";
    static inline const std::string DetailModeTag = "ShopCustomizePurchaseDialogDetailMode";
    static inline const std::string PurchaseCallbackTag = "ShopCustomizePurchaseDialogCallback";
    static inline const std::string CloseCallbackTag = "ShopCustomizePurchaseDialogCloseCallback";
    using Callback = std::function<void()>;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, closeButton2;
    engine::Handle<ButtonOnOff> purchaseButton;
    engine::Handle<engine::ui::Text> nameText, textText, priceText;
    engine::Handle<engine::Transform> imageTransform, detailImageTransform;
    engine::Handle<engine::GameObject> purchaseObject, detailObject;

    // Either callback may be empty.
    static void ShowDialog(std::shared_ptr<ShopCustomizeData> data, bool detailMode, Callback purchaseCallback,
                           Callback closeCallback);

protected:
    void Start() override;

private:
    void ClosePath();
    void PurchasePath();
};

}  // namespace popshop
