// The recipe list (scene Recipe) that the kitchen's cook button opens: every recipe of the
// "ProductData" worksheet that can be had (a shop-only recipe only while the shop sells it),
// owned ones first and tappable, then the locked ones with the reason; within each group the
// ordinary recipes come before the shop's. A tap on an owned row opens its detail over the list.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "kitchen/ProductViewType.h"
#include "kitchen/RecipeView.h"
#include "shell/DialogClosing.h"

namespace popshop {

class RecipeSelectDialog : public engine::Component {
public:
    static inline const std::string CallbackTag = "RecipeSelectDialogCallback";
    static constexpr double DetailThrottleSeconds = 0.3;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::ScrollRect> scrollRect;  // its content holds the rows
    const engine::ObjectTemplate* recipePrefab = nullptr;  // a RecipeView row
    engine::Handle<engine::ui::Button> closeButton;

    // Stores the road under "ProductViewType" and `onClose` (may be empty), then opens the list
    // over the screen.
    static void ShowDialog(ProductViewType type, std::function<void()> onClose);

    // The recipes the list shows, in its order, from the worksheet rows and the owned ids.
    static std::vector<std::shared_ptr<ProductData>> ListedRecipes();

    // The rows made, in list order; a pointer is good for this frame only.
    std::vector<RecipeView*> Rows() const;
    engine::GameObject* TutorialMask() const { return tutorialMask_.get(); }

protected:
    void Start() override;

private:
    void AddRow(const std::shared_ptr<ProductData>& recipe, bool owned);
    void PlaceTutorialMask();

    std::vector<engine::Handle<RecipeView>> rows_;
    engine::Handle<engine::GameObject> tutorialMask_;
};

}  // namespace popshop
