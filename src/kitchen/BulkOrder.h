// The bulk-order dialog (scene BulkOrder): the caller, the request, the reward and up to three
// item slots of the order in progress. From it each item goes to cooking through the recipe
// detail, missing materials are bought (the slot), the order is delivered once every item is
// cooked (the thanks dialog books the reward and the coins and hearts fly) or cancelled (the
// cooked popcorn goes to tasting customers).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataRecords.h"
#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/BulkOrderData.h"
#include "shell/DialogClosing.h"

namespace popshop {

class BulkOrderItemView;
class BulkOrderCharacter;

class BulkOrder : public engine::Component {
public:
    // Cache tags: the delivery and cancel actions of the opener (the order's row travels under
    // BulkOrderData::DataTag). An item sent to cooking goes as a copy of its product under
    // PopcornGameManager::CookingDataTag and its slot under CookingResult::BulkOrderMaterialNumberTag.
    static inline const std::string AchievedCallbackTag = "BulkOrderAchievedCallback";
    static inline const std::string CancelCallbackTag = "BulkOrderCancelCallback";
    static constexpr double TapThrottleSeconds = 1.0;  // deliver, cancel and cook buttons

    using OrderRow = std::shared_ptr<BulkOrderData>;  // as it travels under BulkOrderData::DataTag

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, cancelButton, deliveredButton;
    engine::Handle<engine::GameObject> disabledButtonObject;  // shown while delivery is not possible
    engine::Handle<engine::ui::Text> messageText, coinText, heartText;
    engine::Handle<BulkOrderItemView> itemView1, itemView2, itemView3;
    engine::Handle<BulkOrderCharacter> bulkOrderCharacter;
    engine::Handle<engine::ui::Image> orderCharacterImage;

    // Forgets the road an item was sent on ("ProductViewType"), stores the delivery and cancel
    // actions and opens the dialog over the kitchen. `onComplete` is not used.
    static void ShowDialog(std::function<void()> onComplete, std::function<void()> onAchieved,
                           std::function<void()> onCancel);
    // The bonus coins: the grades' bonus factors of the perfect items times `heart`, summed in
    // single precision, divided by the number of all items and rounded up; 0 with no perfect item.
    static int CalcBonus(const std::vector<std::shared_ptr<RarityData>>& rarityList,
                         const std::vector<BulkOrderResultData>& resultData, int heart);

    // The caller's portrait of the record's index (GameData.OrderIconIndex), asking or thanking;
    // none, with a warning, when the saved index is beyond the dialog's callers.
    static engine::SpritePtr CallerPortrait(const BulkOrderCharacter* character, int index, bool thanks);

    // Whether the delivery button takes taps now.
    bool CanDeliver() const;

protected:
    void Start() override;

private:
    void ShowSlots();
    void Deliver();
    void Cancel();

    OrderRow order_;
    bool canDeliver_ = false;
    bool cancelled_ = false;
};

}  // namespace popshop
