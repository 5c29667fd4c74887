// A row of the shop's history on the information screen: a level ("Lv.{0}" and its achievement)
// or a tutorial's title, a button that replays the brothers' conversation, the alternate
// background, and a locked look for levels not reached yet. Its template makes the level text empty.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"
#include "shop/ShopLevelData.h"

namespace popshop {

class ShopHistoryItemView : public engine::Component {
public:
    static inline const std::string levelTextFormat = "Lv.{0}";

    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<engine::ui::Text> achievementText;
    engine::Handle<engine::ui::Button> playButton;
    engine::Handle<engine::GameObject> oddColorBG;
    engine::Handle<engine::GameObject> viewObject;
    engine::Handle<engine::GameObject> unreleasedObject;

    ClickStream PlayButton();  // ends with the row
    void SetData(const ShopLevelData* levelData);
    void SetAchievementText(const std::string& text);
    void SetUnreleased(bool active);
    void SetButtonAcive(bool active);
    void SetOddBG(bool active);
};

}  // namespace popshop
