// The history row's texts and looks.
#include "shop/ShopHistoryItemView.h"

#include "engine/base/CompositeFormat.h"
#include "shell/UiStreams.h"

namespace popshop {

// A row without a play button returns a default-constructed stream.
ClickStream ShopHistoryItemView::PlayButton() {
    auto* button = playButton.get();
    return button ? OnClickAsObservable(*button) : ClickStream();
}

// A null level blanks both texts, which suits a row that is not a level; level 12 reads "Lv.12".
void ShopHistoryItemView::SetData(const ShopLevelData* levelData) {
    if (auto* text = achievementText.get()) text->SetText(levelData ? levelData->Achievement() : "");
    if (auto* text = levelText.get()) text->SetText(levelData ? engine::Format(levelTextFormat, levelData->shopLevel) : "");
}

// Writes to the same text as SetData, so a custom title has to be set after it or it is
// overwritten.
void ShopHistoryItemView::SetAchievementText(const std::string& text) {
    if (auto* shown = achievementText.get()) shown->SetText(text);
}

// The locked look and the normal content swap together, so a row never shows both when the two
// objects are set.
void ShopHistoryItemView::SetUnreleased(bool active) {
    if (auto* locked = unreleasedObject.get()) locked->SetActive(active);
    if (auto* view = viewObject.get()) view->SetActive(!active);
}

void ShopHistoryItemView::SetButtonAcive(bool active) {
    if (auto* button = playButton.get()) button->gameObject().SetActive(active);
}

void ShopHistoryItemView::SetOddBG(bool active) {
    if (auto* background = oddColorBG.get()) background->SetActive(active);
}

}  // namespace popshop
