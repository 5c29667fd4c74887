// Watches the progress record every 0.2 s and publishes what the bars show: hearts, the number of
// loaded scenes, the viewed shop level and whether a mission reward waits. Missions and the daily roll-over come with the
// shop; until then no reward waits.
#pragma once
#include "core/SingletonBehaviour.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace popshop {

class GameDataObserver : public SingletonBehaviour<GameDataObserver> {
public:
    static constexpr double PollSeconds = 0.2;

    // Pushed at every poll (a new subscriber gets the next push, not a stored value).
    engine::Observable<int> HeartObserver() const { return heart_.AsObservable(); }
    engine::Observable<int> ShopLevelObserver() const { return shopLevel_.AsObservable(); }
    // The number of scenes loaded (the screen and its dialogs), repeats dropped; a new stream on
    // each call.
    engine::Observable<int> SceneCounter() const { return sceneCounter_.AsObservable().DistinctUntilChanged(); }
    // True while a mission reward waits to be claimed.
    engine::ReactiveProperty<bool> updateMissionAchieved{false};

    void CheckMissionProgress();

protected:
    void Start() override;

private:
    void Poll();
    engine::Subject<int> heart_;
    engine::Subject<int> sceneCounter_;
    engine::Subject<int> shopLevel_;
};

}  // namespace popshop
