// The mini-game's stage list: the place's title, the material it pays and the recipe it
// unlocks, its running total, and one button per stage with the best score and the lock.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "minigame/ScrollGamePlaceData.h"
#include "minigame/StageSelectItemView.h"

namespace popshop {

class StageSelectView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> titleText, itemText, recipeText, recipeNeedScoreText, totalScore;
    engine::Handle<engine::GameObject> recipeObject;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    std::vector<engine::Handle<StageSelectItemView>> itemViewList;  // one per stage button, in order

    engine::ui::ScrollRect* ScrollRect() const { return scrollRect.get(); }
    const std::vector<engine::Handle<StageSelectItemView>>& ItemViewList() const { return itemViewList; }

    // Title from the first row; the material of the item rows and the recipe of the recipe row
    // (a later row's text replaces an earlier one's).
    void SetPlaceData(const std::vector<std::shared_ptr<ScrollGamePlaceData>>& rows);
    void SetScore(int total);
    void SetRecipeActive(bool active);
};

}  // namespace popshop
