// A mission row's texts, bar and button states.
#include "shop/MissionView.h"

#include <algorithm>

#include "core/GameObjectExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

// The stream is cut when this row is destroyed, even if the button lives on; a row without a
// button returns a default-constructed stream.
engine::Observable<engine::Unit> MissionView::RewardButton() {
    auto* button = rewardButton.get();
    if (!button) return engine::Observable<engine::Unit>();
    return OnClickAsObservable(*button).TakeUntilDestroy(*this);
}

// Sets both icons on each call, so a reused row changes from one reward type to the other, and a
// type that is neither shows no icon. The collect button, plate and done mark are left alone:
// SetButtonActive and SetRewarded handle those.
void MissionView::SetData(const MissionData& data, int currentValue, const std::string& specialText) {
    if (auto* text = coinText.get()) text->SetText(std::to_string(data.reward));
    if (auto* text = missionText.get()) text->SetText(specialText.empty() ? data.Text() : specialText);
    ChangeProgress(data.count, currentValue);
    GameObjectExtensions::SetActive(coinObject, data.RewardType() == MissionRewardType::Coin);
    GameObjectExtensions::SetActive(shopCustomizeCoinObject, data.RewardType() == MissionRewardType::ShopCustomizeCoin);
}

// Also clears the done mark, so for a collected row SetRewarded has to be the later call.
void MissionView::SetButtonActive(bool active) {
    if (auto* button = rewardButton.get()) button->gameObject().SetActive(active);
    GameObjectExtensions::SetActive(disableObject, !active);
    GameObjectExtensions::SetActive(rewardedObject, false);
}

void MissionView::SetRewarded() {
    GameObjectExtensions::SetActive(coinFrame, false);
    if (auto* button = rewardButton.get()) button->gameObject().SetActive(false);
    GameObjectExtensions::SetActive(disableObject, false);
    GameObjectExtensions::SetActive(rewardedObject, true);
}

// With a goal of 10, a value of 3 fills the bar to 0.3, and 12 fills it to 1 while the text reads
// "12 / 10". A goal of 0 is caught before the division and leaves the bar empty.
void MissionView::ChangeProgress(int goalValue, int currentValue) {
    // The bar is full at the goal; the text shows the true count, also past the goal.
    const float ratio = goalValue == 0 ? 0.f : std::clamp(static_cast<float>(currentValue) / goalValue, 0.f, 1.f);
    if (auto* bar = progressBar.get()) bar->SetValueWithoutNotify(ratio);
    if (auto* text = progressText.get()) text->SetText(engine::Format(progressFormat, currentValue, goalValue));
}

}  // namespace popshop
