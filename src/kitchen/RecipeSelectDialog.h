// The recipe list (scene Recipe) that the kitchen's cook button opens.
#pragma once
#include <functional>
#include <string>

#include "kitchen/ProductViewType.h"

namespace popshop {

class RecipeSelectDialog {
public:
    static inline const std::string CallbackTag = "RecipeSelectDialogCallback";

    // Stores the road under "ProductViewType" and `onClose` (may be empty), then opens the list
    // over the screen.
    static void ShowDialog(ProductViewType type, std::function<void()> onClose);
};

}  // namespace popshop
