// The warning before a collection drops products (scene AutomaticCookingCaution): the products that
// would find no tank in red; the player goes to the tank screen to make room, or collects anyway
// and loses them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "kitchen/AutoCookPopcornView.h"
#include "kitchen/AutoCookRun.h"
#include "shell/DialogClosing.h"

namespace popshop {

class AutoCookCaution : public engine::Component {
public:
    static inline const std::string ProductsTag = "AutoCookCompleteProducts";
    static inline const std::string CallbackTag = "UpdateDialogCallback";
    using ProductLists = std::pair<AutoCookProducts, AutoCookProducts>;  // all products, the discarded ones

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, getButton;
    std::vector<engine::Handle<AutoCookPopcornView>> popcorns;

    static void ShowDialog(AutoCookProducts products, AutoCookProducts discards, std::function<void()> onClose);

protected:
    void Start() override;

private:
    ProductLists lists_;
};

}  // namespace popshop
