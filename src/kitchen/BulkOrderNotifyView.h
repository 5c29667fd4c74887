// The call dialog (scene BulkOrderTelephone) that announces an accepted bulk order: the caller's
// portrait and request, the products and units ordered and the reward; closing it runs the
// kitchen's next step, the order dialog.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/BulkOrderCharacter.h"
#include "kitchen/BulkOrderNotifyItemView.h"
#include "shell/DialogClosing.h"

namespace popshop {

class BulkOrderNotifyView : public engine::Component {
public:
    static inline const std::string CallbackTag = "BulkOrderNotifyViewCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> messageText, coinText, heartText;
    engine::Handle<BulkOrderNotifyItemView> itemView1, itemView2, itemView3;
    engine::Handle<BulkOrderCharacter> bulkOrderCharacter;
    engine::Handle<engine::ui::Image> orderCharacterImage;

    static void ShowDialog(std::function<void()> onComplete);

protected:
    void Start() override;

private:
    void ShowOrder();
};

}  // namespace popshop
