// A recipe's detail (scene RecipeChoice): its materials and tank room, the pan, and the start of
// cooking. The recipe comes from the scene-parameter cache under "CookingData".
#pragma once
#include <functional>
#include <string>

namespace popshop {

class RecipeDetailView {
public:
    static inline const std::string CallbackTag = "RecipeDetailViewCallback";

    // Stores `onClose` (may be empty) and opens the detail over the screen.
    static void ShowDialog(std::function<void()> onClose);
};

}  // namespace popshop
