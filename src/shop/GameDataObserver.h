// Watches the progress record for the whole run: every poll (0.2 s by default) it reads GameData
// once and pushes hearts, the number of loaded scenes, the shop level and the mission counters
// into streams; it keeps the mission flag the header shows as its badge, and rolls the daily
// missions over at the first poll after local midnight on which no dialog is open.
#pragma once
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "shop/MissionData.h"
#include "shop/MissionManager.h"

namespace popshop {

class GameDataObserver : public SingletonBehaviour<GameDataObserver> {
public:
    static constexpr float DefaultCheckInterval = 0.2f;
    // How many ordinary (not special) rows a day's set holds; one special row follows them.
    static constexpr int DailyOrdinaryCount = 2;

    // Poll period in seconds; every new value restarts the poll with that period.
    engine::ReactiveProperty<float> checkInterval{DefaultCheckInterval};

    // Pushed at every poll, changed or not (a new subscriber gets the next push, not a stored value).
    engine::Observable<int> HeartObserver() const { return heartObserver_.AsObservable(); }
    engine::Observable<int> ShopLevelObserver() const { return shopLevelObserver_.AsObservable(); }
    // The number of scenes loaded (the screen and its dialogs), repeats dropped; a new stream on
    // each call.
    engine::Observable<int> SceneCounter() const { return sceneCounter_.AsObservable().DistinctUntilChanged(); }
    // True while a mission reward waits to be claimed; only a full check clears it.
    engine::ReactiveProperty<bool> updateMissionAchieved{false};
    const engine::ReactiveProperty<bool>& UpdateMissionAchieved() const { return updateMissionAchieved; }

    // Runs the full check before it returns.
    void CheckMissionProgress();

    // The working lists (tests and the benchmark look at them).
    const MissionRows& MissionList() const { return missionList_; }
    const MissionRows& LatestMissionList() const { return latestMissionList_; }
    // The normal rows open now: per condition the first not yet rewarded at the viewed level.
    MissionRows GetLatestMissionList() const;
    // The day's new set from the candidates (daily rows open at this level, sheet order): two
    // ordinary rows at random, then one special (fertiliser, advertising walker, automatic
    // cooker) row at random.
    static std::vector<int> PickDailyMissions(const MissionRows& candidates);

protected:
    void Awake() override;
    void Start() override;

private:
    void Poll();
    void FullCheck();
    void CounterCheck(MissionCondition condition);
    void SalesCheck();
    void RollOver(int sceneCount);
    bool AnyOpenDailyReachable() const;
    bool AnyLatestReachable(bool (*accept)(const MissionData&, MissionCondition), MissionCondition condition) const;

    engine::Subject<int> heartObserver_, sceneCounter_, shopLevelObserver_, achievedMissionObserver_, subCoinObserver_,
        addCornObserver_, addCustomerObserver_, addSalesObserver_, addRareSalesObserver_, hasRecipeObserver_,
        deliveredBulkOrderObserver_;
    engine::Subject<engine::Unit> updateMissionProgress_;

    MissionRows missionList_, normalMissionList_, latestMissionList_;
    static constexpr MissionCondition staticMissionConditions[] = {
        MissionCondition::UseFertilizer, MissionCondition::UseAdWalker, MissionCondition::UseAutoCook};
};

}  // namespace popshop
