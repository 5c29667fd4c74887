// The 0.2 s poll of the progress record.
#include "shop/GameDataObserver.h"

#include "core/GameDataManager.h"
#include "engine/core/SceneManager.h"
#include "engine/rx/FrameStreams.h"

namespace popshop {

void GameDataObserver::Start() {
    engine::rx::Interval(PollSeconds).Subscribe([this](std::int64_t) { Poll(); }).AddTo(*this);
}

void GameDataObserver::Poll() {
    const GameData& data = GameDataManager::GameData();
    heart_.OnNext(data.Heart);
    sceneCounter_.OnNext(engine::SceneManager::sceneCount());
    shopLevel_.OnNext(data.ViewedShopLevel);
    CheckMissionProgress();
}

void GameDataObserver::CheckMissionProgress() {
    // No mission rows yet: nothing can be claimed.
    updateMissionAchieved.SetValue(false);
}

}  // namespace popshop
