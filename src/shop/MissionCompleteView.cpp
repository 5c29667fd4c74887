// The achievement dialog's set-up and its paying close.
#include "shop/MissionCompleteView.h"

#include <stdexcept>
#include <utility>

#include "core/LocalCacheManager.h"
#include "core/GameObjectExtensions.h"
#include "engine/base/Log.h"
#include "shell/UiStreams.h"
#include "shop/MissionManager.h"

namespace popshop {

// Shows the reward of a completed mission and pays it when the dialog is closed. The opener leaves
// the mission row and its payment in the local cache; Start takes both out, fills the view from
// the row and keeps the payment for the first click on the close button.
void MissionCompleteView::Start() {
    MissionData row;
    if (LocalCacheManager::Exists(MissionManager::MissionDataTag)) {
        auto payment = LocalCacheManager::Load<MissionPayment>(MissionManager::MissionDataTag);
        // The entry is removed once read, so a later opening cannot load the same payment again.
        LocalCacheManager::Remove(MissionManager::MissionDataTag);
        row = payment.first;
        payment_ = std::move(payment.second);
    } else {
        engine::Log::Warning("MissionCompleteView: opened without a mission; it pays nothing");
    }
    GameObjectExtensions::SetActive(normalMissionObject, row.Category() == MissionCategory::Normal);
    GameObjectExtensions::SetActive(dailyMissionObject, row.Category() == MissionCategory::Daily);
    if (auto* text = coinText.get()) text->SetText(std::to_string(row.reward));
    GameObjectExtensions::SetActive(coinObject, row.RewardType() == MissionRewardType::Coin);
    GameObjectExtensions::SetActive(shopCustomizeCoinObject, row.RewardType() == MissionRewardType::ShopCustomizeCoin);
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            try {
                // The exchange empties payment_ before the call, so the payment cannot run a
                // second time, even if it throws.
                if (auto pay = std::exchange(payment_, {})) pay();
            } catch (const std::out_of_range& e) {
                // A worksheet row with an unknown reward type pays nothing; the dialog still closes.
                engine::Log::Error(std::string("MissionCompleteView: the reward was not paid: ") + e.what());
            }
            // This stands after the try block, so the scene closes whether the reward was paid,
            // absent or refused with out_of_range.
            DialogClosing::CloseScene(*this, &transform(), backgroundAnimator, GameScenes::MissionAchievement);
        });
}

}  // namespace popshop
