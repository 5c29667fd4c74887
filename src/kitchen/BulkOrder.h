// The bulk-order dialog (scene BulkOrder): the order in progress, its items, delivery and cancel.
#pragma once
#include <functional>
#include <string>

namespace popshop {

class BulkOrder {
public:
    static inline const std::string AchievedCallbackTag = "BulkOrderAchievedCallback";
    static inline const std::string CancelCallbackTag = "BulkOrderCancelCallback";

    // Forgets the road an item was sent on ("ProductViewType"), stores the delivery and cancel
    // actions and opens the dialog over the kitchen. `onComplete` is not used.
    static void ShowDialog(std::function<void()> onComplete, std::function<void()> onAchieved,
                           std::function<void()> onCancel);
};

}  // namespace popshop
