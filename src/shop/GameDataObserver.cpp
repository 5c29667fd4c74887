// The progress record's poll, the mission flag's checks and the daily roll-over.
#include "shop/GameDataObserver.h"

#include <algorithm>

#include "core/Const.h"
#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/ListExtensions.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/Rx.h"

namespace popshop {

namespace {

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Reaching the count exactly is enough: progress 10 against a count of 10 is reachable.
bool Reachable(const MissionData& row) { return MissionManager::GetProgressValue(row) >= row.count; }
bool DailyReachable(const MissionData& row) { return MissionManager::GetDailyProgressValue(row) >= row.count; }

bool OfCondition(const MissionData& row, MissionCondition condition) { return row.Condition() == condition; }
// Accepts every row; its callers pass an empty MissionCondition{} that is not looked at.
bool AnyCondition(const MissionData&, MissionCondition) { return true; }

}  // namespace

void GameDataObserver::Awake() {
    // One instance is expected for the whole run; there is no duplicate check of its own.
    checkInterval.AddTo(*this);
    updateMissionAchieved.AddTo(*this);
}

// The lists are filled before anything is subscribed, because the checks behind the streams read
// them. If the sheet fails to load they stay empty and the streams are still set up.
void GameDataObserver::Start() {
    try {
        missionList_ = SpreadsheetDataManager::Instance().GetBaseDataList<MissionData>(Const::MissionDataSheet);
    } catch (const WorksheetLoadError& e) {
        // Without missions the badge only ever shows the all-daily row of an empty set.
        engine::Log::Error(std::string("GameDataObserver: ") + e.what());
    }
    // Daily rows are left out here; the daily check and the roll-over find them in missionList_.
    for (const auto& row : missionList_)
        if (row->Category() == MissionCategory::Normal) normalMissionList_.push_back(row);
    latestMissionList_ = GetLatestMissionList();

    // Switch drops the running interval when checkInterval gets a new value; without it the old
    // and the new poll would both go on.
    checkInterval.AsObservable()
        .Select([](float seconds) { return engine::rx::Interval(seconds); })
        .Switch()
        .Subscribe([this](std::int64_t) { Poll(); })
        .AddTo(*this);

    // The level and the number of rewarded missions decide which rows are offered, so a change in
    // either needs the full check, which rebuilds the list. The first value pushed also counts as
    // a change.
    shopLevelObserver_.AsObservable().DistinctUntilChanged().Subscribe([this](int) { FullCheck(); }).AddTo(*this);
    achievedMissionObserver_.AsObservable().DistinctUntilChanged().Subscribe([this](int) { FullCheck(); }).AddTo(*this);
    // No DistinctUntilChanged here: one Unit equals the next, so only the first request would get
    // through.
    updateMissionProgress_.AsObservable().Subscribe([this](engine::Unit) { FullCheck(); }).AddTo(*this);
    const std::pair<engine::Subject<int>*, MissionCondition> counters[] = {
        {&subCoinObserver_, MissionCondition::CoinConsumeCount},
        {&addCornObserver_, MissionCondition::CornCount},
        {&addCustomerObserver_, MissionCondition::CustomerCount},
        {&hasRecipeObserver_, MissionCondition::RecipeCount},
        {&deliveredBulkOrderObserver_, MissionCondition::BulkOrderDeliveredCount},
    };
    // The condition is copied into the lambda by name because a structured binding cannot be
    // captured directly before C++20.
    for (auto [stream, condition] : counters)
        stream->AsObservable()
            .DistinctUntilChanged()
            .Subscribe([this, condition = condition](int) { CounterCheck(condition); })
            .AddTo(*this);
    addSalesObserver_.AsObservable().DistinctUntilChanged().Subscribe([this](int) { SalesCheck(); }).AddTo(*this);
    addRareSalesObserver_.AsObservable().DistinctUntilChanged().Subscribe([this](int) { SalesCheck(); }).AddTo(*this);
    // Fewer than two scenes means that no dialog lies over the screen. Repeated counts are let
    // through on purpose: a day that ends while the same screen stays open must still reach
    // RollOver.
    sceneCounter_.AsObservable().Where([](int count) { return count < 2; }).Subscribe([this](int count) {
        RollOver(count);
    }).AddTo(*this);
}

// The record is held by reference and the scene count is pushed before the mission counters, so
// when this poll rolls the day over, the checks that follow already see the new daily set and the
// reset daily counts.
void GameDataObserver::Poll() {
    const GameData& data = GameDataManager::GameData();
    heartObserver_.OnNext(data.Heart);
    sceneCounter_.OnNext(engine::SceneManager::sceneCount());
    shopLevelObserver_.OnNext(data.ViewedShopLevel);
    achievedMissionObserver_.OnNext(static_cast<int>(data.AchievedMission.size()));
    subCoinObserver_.OnNext(data.TotalSubCoin);
    addCornObserver_.OnNext(data.TotalAddCornSeed);
    addCustomerObserver_.OnNext(data.TotalCustomerCount);
    addSalesObserver_.OnNext(data.TotalSales());
    addRareSalesObserver_.OnNext(data.RareTotalSales());
    hasRecipeObserver_.OnNext(static_cast<int>(data.MyRecipes.size()));
    deliveredBulkOrderObserver_.OnNext(data.BulkOrderDeliveredCount);
}

void GameDataObserver::CheckMissionProgress() { updateMissionProgress_.OnNext(engine::Unit{}); }

// A row is offered from its own level upwards: at viewed level 3, rows of levels 1 to 3 qualify
// and a row of level 4 does not. Rewarded ids are dropped before the rows are reduced to one per
// condition.
MissionRows GameDataObserver::GetLatestMissionList() const {
    const GameData& data = GameDataManager::GameData();
    MissionRows offered;
    for (const auto& row : normalMissionList_)
        if (row->shopLevel <= data.ViewedShopLevel && !Contains(data.AchievedMission, row->id)) offered.push_back(row);
    return MissionManager::FirstOpenRowPerCondition(offered, data.AchievedMission, false);
}

// A daily row counts only if its id is in today's set, its reward is not yet taken and its daily
// progress has reached the count.
bool GameDataObserver::AnyOpenDailyReachable() const {
    const GameData& data = GameDataManager::GameData();
    for (const auto& row : missionList_)
        if (Contains(data.dailyMissionIdArray, row->id) && !Contains(data.dailyMissionAchievedIdArray, row->id) &&
            DailyReachable(*row))
            return true;
    return false;
}

// Tests the list as the last full check left it; an empty list gives false.
bool GameDataObserver::AnyLatestReachable(bool (*accept)(const MissionData&, MissionCondition),
                                          MissionCondition condition) const {
    return std::any_of(latestMissionList_.begin(), latestMissionList_.end(),
                       [&](const auto& row) { return accept(*row, condition) && Reachable(*row); });
}

// The list is rebuilt first because AnyLatestReachable reads it. The flag is then the result of
// three tests, each tried only if the one before failed. In the last one, three daily ids with
// three rewarded keep the flag up until dailyMissionCompleted is set; with two rewarded it adds
// nothing.
void GameDataObserver::FullCheck() {
    latestMissionList_ = GetLatestMissionList();
    const GameData& data = GameDataManager::GameData();
    // The only place the flag can drop back to false.
    bool achieved = AnyLatestReachable(AnyCondition, MissionCondition{});
    if (!achieved) achieved = AnyOpenDailyReachable();
    // Zero of zero daily missions counts as all achieved: the all-daily reward waits.
    if (!achieved)
        achieved = !data.dailyMissionCompleted && data.dailyMissionAchievedIdArray.size() >= data.dailyMissionIdArray.size();
    updateMissionAchieved.SetValue(achieved);
}

// Looks at the offered rows of the changed condition only, but at all open daily rows. It can
// raise the flag and never lowers it, so a counter change does not hide a reward that is waiting.
void GameDataObserver::CounterCheck(MissionCondition condition) {
    if (AnyLatestReachable(OfCondition, condition) || AnyOpenDailyReachable()) updateMissionAchieved.SetValue(true);
}

// Sales are not tied to one condition here, so every offered row is tested. Like CounterCheck, it
// only raises the flag.
void GameDataObserver::SalesCheck() {
    if (AnyLatestReachable(AnyCondition, MissionCondition{}) || AnyOpenDailyReachable())
        updateMissionAchieved.SetValue(true);
}

// Splits the candidates by condition before drawing, so special rows cannot take the ordinary
// places. With five candidates, one of them UseAdWalker, the ordinary draw is from four rows and
// the special draw can only give that one.
std::vector<int> GameDataObserver::PickDailyMissions(const MissionRows& candidates) {
    auto special = [](const MissionData& row) {
        return std::find(std::begin(staticMissionConditions), std::end(staticMissionConditions), row.Condition()) !=
               std::end(staticMissionConditions);
    };
    MissionRows ordinary, specials;
    for (const auto& row : candidates) (special(*row) ? specials : ordinary).push_back(row);
    std::vector<int> ids;
    for (const auto& row : ListExtensions::RandomChoose(ordinary, DailyOrdinaryCount)) ids.push_back(row->id);
    // The single pick is dereferenced at once, so it is made only when there is a special row to
    // pick.
    if (specials.empty())
        engine::Log::Warning("GameDataObserver: no fertiliser, walker or automatic-cooker mission is open at this "
                             "level; today's set has the ordinary missions only");
    else
        ids.push_back(ListExtensions::RandomChoose(specials)->id);
    return ids;
}

void GameDataObserver::RollOver(int) {
    GameData& data = GameDataManager::GameData();
    // At level 0 nothing is drawn or saved, and the next poll tries again.
    if (data.ViewedShopLevel == 0) return;
    // The device clock was set back past the last roll-over: wait until it is later again.
    if (engine::DateTime::FromBinary(data.lastDailyMissionSetTime) > GameClock::UtcNow()) return;
    // Any time left means the current set still stands; at exactly zero the roll-over goes ahead.
    if (data.GetDailyMissionLimitTime() > engine::TimeSpan()) return;

    // The rewarded ids must go together with the old set: an id drawn again today would otherwise
    // count as already rewarded and never raise the flag.
    data.dailyMissionAchievedIdArray.clear();
    data.dailyMissionCompleted = false;
    data.ResetDailyTotalCount();
    MissionRows candidates;
    for (const auto& row : missionList_)
        if (row->Category() == MissionCategory::Daily && row->shopLevel <= data.ViewedShopLevel &&
            MissionManager::CheckAvailableMission(*row, data.MyRecipes))
            candidates.push_back(row);
    data.dailyMissionIdArray = PickDailyMissions(candidates);
    // This stamp is what the clock check above compares with the current time.
    data.lastDailyMissionSetTime = GameClock::UtcNowBinary();
    // Goes up by one per roll-over, however many days have passed since the last one.
    data.dailyLoginCount = WrapAdd(data.dailyLoginCount, 1);
    // Saved once at the end, so the new set, the resets and the stamp are written together.
    GameDataManager::SaveGameData();
}

}  // namespace popshop
